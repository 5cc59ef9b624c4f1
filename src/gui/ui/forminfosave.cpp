/*
 * Keeps at most one notice alive through a guarded static pointer. ShowNotice creates the notice
 * under the main window or reuses the one that exists, then sets its text, modality and stacking.
 * CloseNotice clears the pointer before ending the dialog. The label starts with a translated
 * default that language changes refresh only until a caller sets its own text, and every show
 * recentres the notice.
 */
#include "forminfosave.h"

#include "windowplacement.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<TFormInfoSave> &current()
{
    // QPointer turns null when the delete-on-close notice is destroyed, so a closed notice is
    // never handed out again.
    static QPointer<TFormInfoSave> c;
    return c;
}
} // namespace

TFormInfoSave::TFormInfoSave(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormInfoSave"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(300, 60);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    FPaMain = new QLabel(tr("Saving data..."), this);
    FPaMain->setObjectName(QStringLiteral("PaMain"));
    FPaMain->setAlignment(Qt::AlignCenter);
    FPaMain->setFrameShape(QFrame::Panel);
    FPaMain->setFrameShadow(QFrame::Raised);
    QFont font = FPaMain->font();
    font.setBold(true);
    FPaMain->setFont(font);
    layout->addWidget(FPaMain);
    ApplyColours();
}

TFormInfoSave::~TFormInfoSave() = default;

TFormInfoSave *TFormInfoSave::ShowNotice(const QString &text, bool modal)
{
    TFormInfoSave *notice = current();
    if (!notice) {
        // MainWindow() may be nullptr, in which case the notice is a parentless top-level window.
        notice = new TFormInfoSave(MainWindow());
        current() = notice;
    }
    notice->SetText(text);
    notice->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // A notice that is already visible only gets the new text and is raised; it is not shown a
    // second time.
    if (!notice->isVisible())
        notice->show();
    notice->raise();
    return notice;
}

TFormInfoSave *TFormInfoSave::Current()
{
    return current();
}

void TFormInfoSave::CloseNotice()
{
    if (TFormInfoSave *notice = current()) {
        // The pointer is cleared first, so a ShowNotice call made while this one closes builds a
        // fresh notice.
        current() = nullptr;
        // Also ends the event loop of a notice run with exec(); the notice deletes itself later.
        notice->done(QDialog::Accepted);
    }
}

QString TFormInfoSave::Text() const
{
    return FPaMain->text();
}

void TFormInfoSave::SetText(const QString &text)
{
    // ShowNotice always goes through here, so its notices never fall back to the translated
    // default on a language change.
    FCustomText = true;
    FPaMain->setText(text);
}

void TFormInfoSave::ApplyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::WindowText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    // Without auto-fill the Window colour set above is not painted behind the label.
    setAutoFillBackground(true);
}

void TFormInfoSave::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !FCustomText)
        FPaMain->setText(tr("Saving data..."));
    QDialog::changeEvent(event);
}

void TFormInfoSave::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring comes after the base show, so each show places the notice again.
    CentreOnMainWindow(this);
}
