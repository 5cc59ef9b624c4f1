#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: a picture and the maker's web address.
class TFormAbout final : public QDialog
{
    Q_OBJECT
public:
    static void Execute(QWidget *parent = nullptr);
    static TFormAbout *Current();

    static constexpr const char *kWebAddress = "www.vkt-software.example";

protected:
    void changeEvent(QEvent *event) override;

private:
    explicit TFormAbout(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TFormAbout)
    void RetranslateUi();

    QLabel *FAddress = nullptr;
    QPushButton *FBtnOk = nullptr;
};
