#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
struct TItemStart;

// The question shown at a start without any category: create a new project, load one, or not.
class TFormFirstStart final : public QDialog
{
    Q_OBJECT
public:
    TFormFirstStart(TItemStart &answer, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TFormFirstStart)

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void RetranslateUi();

    TItemStart &FAnswer;
    QLabel *FText = nullptr;
    QPushButton *FBtnNew = nullptr;
    QPushButton *FBtnLoad = nullptr;
    QPushButton *FBtnCancel = nullptr;
};
