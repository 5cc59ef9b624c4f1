#pragma once

#include <QDialog>

class QLabel;

// The notice shown while a long operation runs: a borderless one-line window in the colour of an
// active window caption, above the other windows and centred on the main window. At most one
// exists at a time; it releases itself when closed.
class TFormInfoSave final : public QDialog
{
    Q_OBJECT
public:
    // Shows the notice with the text, or gives the one already shown the new text. Modal blocks
    // input to the other windows (Qt::ApplicationModal) without blocking the caller; a caller that
    // wants to wait until the notice is closed calls exec() on it instead of show.
    static TFormInfoSave *ShowNotice(const QString &text, bool modal);
    // The notice that exists at the moment, or nullptr.
    static TFormInfoSave *Current();
    // Closes the notice if one is open.
    static void CloseNotice();

    QString Text() const;
    void SetText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    explicit TFormInfoSave(QWidget *parent = nullptr);
    ~TFormInfoSave() override;
    Q_DISABLE_COPY_MOVE(TFormInfoSave)

    void ApplyColours();

    QLabel *FPaMain = nullptr;
    bool FCustomText = false;
};
