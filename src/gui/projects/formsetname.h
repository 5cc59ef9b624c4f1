#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a condition (new or renamed) or of a new category, which it creates.
class TFormSetName final : public QDialog
{
    Q_OBJECT
public:
    enum class TMode { AddCondition, RenameCondition, AddCategory };

    // Shows the single instance modally; true when it closed confirmed.
    static bool Execute(TMode mode, QWidget *parent = nullptr);
    static TFormSetName *Current();
    // The error shown when a category's folder cannot be made.
    static QString CategoryErrorText();

    QLineEdit *edtName = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    TFormSetName(TMode mode, QWidget *parent);
    Q_DISABLE_COPY_MOVE(TFormSetName)
    void RetranslateUi();
    void AkcOkConditionExecute();
    void AkcOkCategoryExecute();

    TMode FMode;
    QLabel *FLabel = nullptr;
    QAction *AkcOkCondition = nullptr;
    QAction *AkcOkCategory = nullptr;
};
