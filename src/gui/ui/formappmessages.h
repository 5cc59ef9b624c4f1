#pragma once

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QPushButton;

// The one dialog through which the program shows its messages: error, information, question and
// warning. It has a fixed size, stays above the other windows and opens centred on the main
// window; the text wraps inside it.
class TFormAppMessages final : public QDialog
{
    Q_OBJECT
public:
    enum class TKind { Error, Information, Question, Warning };
    // Results: Ok, Yes and No from the buttons, Cancel from Escape; Rejected from the close box.
    enum TResult { ResultOk = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

    // A destructive question has "No" as its default button, so that Enter does not destroy.
    TFormAppMessages(TKind kind, const QString &text, QWidget *parent = nullptr,
                     bool destructive = false);
    Q_DISABLE_COPY_MOVE(TFormAppMessages)

    TKind Kind() const { return FKind; }
    QString Text() const;

    // Creates the dialog, shows it modally and returns true when the answer is Yes.
    static bool Execute(TKind kind, const QString &text, bool destructive = false);

    // Tests only: while set, Execute shows no dialog and returns the hook's answer (the answer
    // counts for questions only). Returns the hook that was set before.
    using TTestHook = std::function<bool(TKind kind, const QString &text)>;
    static TTestHook SetTestHook(TTestHook hook);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void RetranslateUi();
    void ArrangeButtons();

    TKind FKind;
    bool FDestructive = false;
    QString FText;
    QLabel *FLblText = nullptr;
    QPushButton *FBtnYes = nullptr;
    QPushButton *FBtnOk = nullptr;
    QPushButton *FBtnNo = nullptr;
    QAction *FAkcYes = nullptr;
    QAction *FAkcOk = nullptr;
    QAction *FAkcNo = nullptr;
    QAction *FAkcCancel = nullptr;
};

// The four message operations; the caller passes the finished text.
void ShowError(const QString &text);
void ShowInformation(const QString &text);
bool AskQuestion(const QString &text);
// A question whose "Yes" removes or overwrites something: "No" is the default answer.
bool AskDestructiveQuestion(const QString &text);
void ShowWarning(const QString &text);
