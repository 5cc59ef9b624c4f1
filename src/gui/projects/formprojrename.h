#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a project's new caption, exchanged through the project manager's RenameText.
class TFormProjRename final : public QDialog
{
    Q_OBJECT
public:
    static bool Execute(QWidget *parent = nullptr);
    static TFormProjRename *Current();

    QLineEdit *edtName = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    explicit TFormProjRename(QWidget *parent);
    Q_DISABLE_COPY_MOVE(TFormProjRename)
    void RetranslateUi();
    void OkClicked();

    QLabel *FLabel = nullptr;
};
