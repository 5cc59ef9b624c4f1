/*
 * Modal message dialog of fixed size with a white text area and a button bar, in four kinds:
 * error, information, warning and question. The kind picks the picture, the caption and the
 * buttons. Each button triggers an action that ends the dialog with that action's result, and
 * Escape ends it with the cancel result. Execute builds, runs and deletes one dialog per call
 * unless a test hook is set, and the free functions wrap Execute for each kind.
 */
#include "formappmessages.h"

#include "ui/formresources.h"
#include "windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kWidth = 380;
constexpr int kTextAreaHeight = 120;
constexpr int kButtonBarHeight = 41;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 27;
constexpr int kIconSize = 48;

// Word wrap breaks lines only between words; paths and other long runs without a space would
// widen the text beyond the dialog. Zero-width spaces after separators and inside long runs give
// the line breaker places to break without changing what the user reads.
QString breakableText(const QString &text)
{
    // A break goes after each separator in the set below and after every 24 non-space characters
    // in a row; whitespace resets the count. For example a 50-letter word gets breaks after its
    // 24th and 48th letters, and C:\data gets one after the colon and one after the backslash.
    constexpr int kLongestRun = 24;
    const QChar zeroWidthSpace(0x200B);
    QString result;
    result.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (const QChar c : text) {
        result += c;
        if (c.isSpace()) {
            run = 0;
            continue;
        }
        if (QStringView(u"\\/_.:;=&?|").contains(c) || ++run >= kLongestRun) {
            result += zeroWidthSpace;
            run = 0;
        }
    }
    return result;
}

// A function-local static, so the hook exists from first use; while it is empty, dialogs are
// shown.
TFormAppMessages::TTestHook &testHook()
{
    static TFormAppMessages::TTestHook hook;
    return hook;
}

struct TKindInfo
{
    const char *CaptionKey;
    QStyle::StandardPixmap Picture;
    const char *PictureName;
};

TKindInfo kindInfo(TFormAppMessages::TKind kind)
{
    switch (kind) {
    case TFormAppMessages::TKind::Error:
        return {"strtxtFormAppMesssages_001", QStyle::SP_MessageBoxCritical, "ImgError"};
    case TFormAppMessages::TKind::Information:
        return {"strtxtFormAppMesssages_002", QStyle::SP_MessageBoxInformation, "ImgInformation"};
    case TFormAppMessages::TKind::Question:
        return {"strtxtFormAppMesssages_003", QStyle::SP_MessageBoxQuestion, "ImgQuestion"};
    case TFormAppMessages::TKind::Warning:
        break;
    }
    // Warning, and any value outside the enum, take the warning entry.
    return {"strtxtFormAppMesssages_004", QStyle::SP_MessageBoxWarning, "ImgWarning"};
}
} // namespace

TFormAppMessages::TFormAppMessages(TKind kind, const QString &text, QWidget *parent,
                                   bool destructive)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      FKind(kind), FDestructive(destructive && kind == TKind::Question)
{
    setObjectName(QStringLiteral("FormAppMessages"));
    setModal(true);
    // 380 by 161 pixels; the layout has no margins or spacing, so the text area and the button bar
    // fill it exactly.
    setFixedSize(kWidth, kTextAreaHeight + kButtonBarHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The white area: one picture per kind on the left, the text beside it.
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("PaText"));
    area->setAutoFillBackground(true);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    area->setPalette(white);
    area->setFixedHeight(kTextAreaHeight);
    auto *areaLayout = new QHBoxLayout(area);
    areaLayout->setContentsMargins(12, 12, 12, 8);
    areaLayout->setSpacing(12);
    // All four pictures are created, and only the one for this kind is shown.
    for (TKind k : {TKind::Error, TKind::Information, TKind::Question, TKind::Warning}) {
        const TKindInfo info = kindInfo(k);
        auto *picture = new QLabel(area);
        picture->setObjectName(QString::fromLatin1(info.PictureName));
        picture->setPixmap(style()->standardIcon(info.Picture, nullptr, this).pixmap(kIconSize));
        picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        picture->setFixedWidth(kIconSize);
        picture->setVisible(k == kind);
        areaLayout->addWidget(picture);
    }

    // Long texts wrap; a text taller than the area scrolls instead of growing the dialog.
    auto *scroll = new QScrollArea(area);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setPalette(white);
    // The original text is kept for Text; the label shows the copy with break points added.
    FText = text;
    FLblText = new QLabel(breakableText(text), scroll);
    FLblText->setObjectName(QStringLiteral("LblText"));
    FLblText->setWordWrap(true);
    // Plain text, so markup characters in a message are shown as typed.
    FLblText->setTextFormat(Qt::PlainText);
    FLblText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FLblText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FLblText->setAutoFillBackground(true);
    FLblText->setPalette(white);
    scroll->setWidget(FLblText);
    areaLayout->addWidget(scroll, 1);
    layout->addWidget(area);

    // The button bar; the buttons are placed by hand, centred as a group.
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PaButtons"));
    bar->setFixedHeight(kButtonBarHeight);
    layout->addWidget(bar);

    auto makeAction = [this](const char *name, int result) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, result] { done(result); });
        addAction(action);
        return action;
    };
    FAkcYes = makeAction("AkcYes", ResultYes);
    FAkcOk = makeAction("AkcOk", ResultOk);
    FAkcNo = makeAction("AkcNo", ResultNo);
    FAkcCancel = makeAction("AkcCancel", ResultCancel);
    // Cancel has no button; Escape reaches it through this shortcut, which works because the
    // action was added to the dialog.
    FAkcCancel->setShortcut(QKeySequence(Qt::Key_Escape));

    auto makeButton = [bar](const char *name, QAction *action) {
        auto *button = new QPushButton(bar);
        button->setObjectName(QString::fromLatin1(name));
        button->resize(kButtonWidth, kButtonHeight);
        // A click goes through the action, so when the action is disabled the click does nothing.
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        return button;
    };
    FBtnYes = makeButton("BtnYes", FAkcYes);
    FBtnOk = makeButton("BtnOk", FAkcOk);
    FBtnNo = makeButton("BtnNo", FAkcNo);

    ArrangeButtons();
    RetranslateUi();
}

QString TFormAppMessages::Text() const
{
    return FText;
}

void TFormAppMessages::ArrangeButtons()
{
    // With the fixed width, top is (41 - 27) / 2 = 7 and half is 190, so Ok sits at x 145, Yes at
    // 90 and No at 200, 20 pixels apart.
    const int top = (kButtonBarHeight - kButtonHeight) / 2;
    const int half = int(std::lround(width() / 2.0));
    const bool question = FKind == TKind::Question;
    FBtnOk->move(int(std::lround(width() / 2.0 - FBtnOk->width() / 2.0)), top);
    FBtnYes->move(half - FBtnYes->width() - 10, top);
    FBtnNo->move(half + 10, top);
    // The other kind's buttons are hidden, and both they and their actions are disabled, so the
    // hidden ones cannot end the dialog.
    FBtnOk->setVisible(!question);
    FBtnOk->setEnabled(!question);
    FAkcOk->setEnabled(!question);
    for (QPushButton *b : {FBtnYes, FBtnNo}) {
        b->setVisible(question);
        b->setEnabled(question);
    }
    FAkcYes->setEnabled(question);
    FAkcNo->setEnabled(question);
    // The default is Ok for a non-question, No for a destructive question and Yes for any other
    // question.
    QPushButton *preferred = !question ? FBtnOk : FDestructive ? FBtnNo : FBtnYes;
    preferred->setDefault(true);
    preferred->setFocus();
}

void TFormAppMessages::RetranslateUi()
{
    setWindowTitle(TFormResources::Text(kindInfo(FKind).CaptionKey));
    FBtnYes->setText(tr("Yes"));
    FBtnOk->setText(tr("Ok"));
    FBtnNo->setText(tr("No"));
}

void TFormAppMessages::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormAppMessages::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred after the base show, once the dialog is visible at its fixed size.
    CentreOnMainWindow(this);
}

bool TFormAppMessages::Execute(TKind kind, const QString &text, bool destructive)
{
    // With a hook set, no dialog appears; the result is true only for a question that the hook
    // answered true.
    if (testHook())
        return testHook()(kind, text) && kind == TKind::Question;
    // A guarded pointer: if the dialog is deleted while exec runs, the delete below gets null.
    QPointer<TFormAppMessages> dialog = new TFormAppMessages(kind, text, DialogParent(), destructive);
    const int result = dialog->exec();
    delete dialog;
    // Lets events queued while the dialog ran be handled before the caller continues.
    QCoreApplication::processEvents();
    // True only for the Yes result, which only a question can give, since the Yes action is
    // otherwise disabled.
    return result == ResultYes;
}

TFormAppMessages::TTestHook TFormAppMessages::SetTestHook(TTestHook hook)
{
    // Returns the previous hook so that a test can restore it; setting an empty hook turns hooking
    // off.
    TTestHook old = std::move(testHook());
    testHook() = std::move(hook);
    return old;
}

void ShowError(const QString &text)
{
    TFormAppMessages::Execute(TFormAppMessages::TKind::Error, text);
}

void ShowInformation(const QString &text)
{
    TFormAppMessages::Execute(TFormAppMessages::TKind::Information, text);
}

bool AskQuestion(const QString &text)
{
    return TFormAppMessages::Execute(TFormAppMessages::TKind::Question, text);
}

bool AskDestructiveQuestion(const QString &text)
{
    // Same as AskQuestion, but No is the default button.
    return TFormAppMessages::Execute(TFormAppMessages::TKind::Question, text, true);
}

void ShowWarning(const QString &text)
{
    TFormAppMessages::Execute(TFormAppMessages::TKind::Warning, text);
}
