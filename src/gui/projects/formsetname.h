#pragma once

#include <QDialog>
#include <QString>

#include <optional>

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

    // Shows the single instance modally, a condition being renamed showing its name; the name
    // entered when it closed confirmed (for a category, the one it tried to create).
    static std::optional<QString> Execute(TMode mode, const QString &name = QString(),
                                          QWidget *parent = nullptr);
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
    QString FEntered;
    QLabel *FLabel = nullptr;
    QAction *AkcOkCondition = nullptr;
    QAction *AkcOkCategory = nullptr;
};
