#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: a picture, the program's name and version, the build date and the Qt version.
class TFormAbout final : public QDialog
{
    Q_OBJECT
public:
    static void Execute(QWidget *parent = nullptr);
    static TFormAbout *Current();

protected:
    void changeEvent(QEvent *event) override;

private:
    explicit TFormAbout(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TFormAbout)
    void RetranslateUi();

    QLabel *FDetails = nullptr;
    QPushButton *FBtnOk = nullptr;
};
