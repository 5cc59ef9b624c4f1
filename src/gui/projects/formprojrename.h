#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a project's new caption.
class TFormProjRename final : public QDialog
{
    Q_OBJECT
public:
    // Shows the single instance modally with the caption; the new caption (trimmed) when it
    // closed confirmed.
    static std::optional<QString> Execute(const QString &caption, QWidget *parent = nullptr);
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
    QString FEntered;
};
