/*
 * Builds one parameter's editing panel: a header, a group box holding the caption, an editor
 * widget and a button, and a read-only help text. CreateEditor picks the widget and the action the
 * button triggers from the node's editor kind, and ShowValue fills the editor from the
 * configuration record. The triggered action stops polling, stores the value through
 * TConfParameters and queues the matching write on the link; a path that stops polling but stores
 * nothing queues an identification read so polling goes on. FBusy is raised through a scoped
 * rollback while akcOkExecute or the mask dialog runs.
 */
#include "frameconf.h"

#include "config/confparametertable.h"
#include "config/confwrite.h"
#include "config/vktconf.h"
#include "helper/inixml.h"
#include "formsetoutput.h"
#include "link/vkkttrans.h"
#include "ui/formappmessages.h"
#include "ui/forminfosave.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
using TEditor = TConfParameters::TEditor;
using TWrite = TConfParameters::TWrite;

// EditorLeft is the group box's left margin, EditorWidth the editor's fixed width, and the two
// button widths are minimums.
constexpr int EditorLeft = 15;
constexpr int EditorWidth = 200;
constexpr int ButtonWidth = 75;
constexpr int ClockButtonWidth = 150;

const VktParameterTable::TRow *rowOf(int id)
{
    return VktParameterTable::Find(id);
}

// A null key gives an empty string instead of a lookup.
QString textOf(const char *key)
{
    return key ? qtTrId(key) : QString();
}
} // namespace

TFrameConf::TFrameConf(QWidget *parent, TVkktTrans &link, TVKTConf &conf, int nodeId)
    : QFrame(parent), FLink(link), FConf(conf), FNodeId(nodeId)
{
    setObjectName(QStringLiteral("FrameConf"));
    PaHead = new QLabel(this);
    PaHead->setObjectName(QStringLiteral("PaHead"));
    PaHead->setFrameShape(QFrame::Panel);
    PaHead->setFrameShadow(QFrame::Raised);
    PaHead->setWordWrap(true);
    PaHead->setAlignment(Qt::AlignCenter);
    PaHead->setMinimumHeight(32);
    QFont bold = PaHead->font();
    bold.setBold(true);
    PaHead->setFont(bold);

    GroupBoxButton = new QGroupBox(this);
    GroupBoxButton->setObjectName(QStringLiteral("GroupBoxButton"));
    LblCaption = new QLabel(GroupBoxButton);
    LblCaption->setObjectName(QStringLiteral("LblCaption"));
    LblCaption->setWordWrap(true);
    LblCaption->setFont(bold);
    btnOk = new QPushButton(GroupBoxButton);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    RichEdtInfo = new QTextEdit(this);
    RichEdtInfo->setObjectName(QStringLiteral("RichEdtInfo"));
    RichEdtInfo->setReadOnly(true);

    akcOk = new QAction(this);
    akcSetDateTime = new QAction(this);
    AkcSetOutputs = new QAction(this);
    connect(akcOk, &QAction::triggered, this, &TFrameConf::akcOkExecute);
    connect(akcSetDateTime, &QAction::triggered, this, &TFrameConf::akcSetDateTimeExecute);
    connect(AkcSetOutputs, &QAction::triggered, this, &TFrameConf::AkcSetOutputsExecute);

    // CreateEditor must run before btnOk is connected, because it decides FButtonAction; the three
    // actions it chooses from are made just above.
    CreateEditor();
    connect(btnOk, &QPushButton::clicked, FButtonAction, &QAction::trigger);

    auto *box = new QVBoxLayout(GroupBoxButton);
    box->setContentsMargins(EditorLeft, 10, 10, 10);
    box->addWidget(LblCaption);
    // The None kind leaves FEditor null, so only the caption and the disabled button are shown.
    if (FEditor) {
        FEditor->setParent(GroupBoxButton);
        FEditor->setFixedWidth(EditorWidth);
        box->addWidget(FEditor, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    auto *row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(btnOk);
    box->addLayout(row);
    // Wider where a language's caption needs it.
    btnOk->setMinimumWidth(FButtonAction == akcSetDateTime ? ClockButtonWidth : ButtonWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PaHead);
    layout->addWidget(GroupBoxButton);
    layout->addWidget(RichEdtInfo, 1);

    // RetranslateUi runs after FButtonAction is set, because the button copies that action's text
    // and tool tip.
    RetranslateUi();
    ShowValue();
}

TFrameConf::~TFrameConf() = default;

void TFrameConf::CreateEditor()
{
    // akcOk is the default; only the Mask and Clock kinds switch the button to another action.
    FButtonAction = akcOk;
    switch (TConfParameters::EditorOf(FNodeId)) {
    case TEditor::List: {
        auto *combo = new QComboBox(this);
        // Each item carries the entry's Id as its data; with no list the combo stays empty and
        // ShowValue's findData then gives -1.
        if (const TValueList *list = TConfParameters::ValueListOf(FConf, FNodeId)) {
            for (const auto &entry : *list)
                combo->addItem(entry->Name(), entry->Id());
        }
        FEditor = combo;
        break;
    }
    case TEditor::Number:
    case TEditor::Decimal: {
        auto *spin = new QDoubleSpinBox(this);
        const TConfParameters::TNumberRange range = TConfParameters::NumberRange(FNodeId);
        spin->setDecimals(range.Decimals);
        spin->setRange(range.Low, range.High);
        // One decimal steps by 0.1; any other decimal count steps by 1.
        spin->setSingleStep(range.Decimals == 1 ? 0.1 : 1);
        spin->setGroupSeparatorShown(false);
        FEditor = spin;
        break;
    }
    case TEditor::HexByte:
    case TEditor::HexList:
    case TEditor::Format:
    case TEditor::Address: {
        auto *edit = new QLineEdit(this);
        const TEditor kind = TConfParameters::EditorOf(FNodeId);
        // HexByte accepts one or two hex digits; HexList accepts any run of hex digits, commas and
        // blanks, the empty text included.
        if (kind == TEditor::HexByte)
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("([A-Fa-f0-9]?[A-Fa-f0-9])")), edit));
        else if (kind == TEditor::HexList)
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9A-Fa-f, ]*")), edit));
        // Format nodes are always read-only here; the other text kinds are read-only when the
        // record says the node is not editable, and the button follows the editor.
        const bool disabled =
            kind == TEditor::Format || !TConfParameters::IsEditable(FConf, FNodeId);
        edit->setEnabled(!disabled);
        btnOk->setEnabled(!disabled);
        FEditor = edit;
        break;
    }
    // A Mask node shows its mask as text, and its button opens the tick dialog instead of storing
    // a typed value.
    case TEditor::Mask: {
        auto *label = new QLabel(this);
        label->setWordWrap(true);
        FEditor = label;
        FButtonAction = AkcSetOutputs;
        break;
    }
    case TEditor::Clock: {
        auto *label = new QLabel(this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        FEditor = label;
        FButtonAction = akcSetDateTime;
        break;
    }
    case TEditor::None:
        btnOk->setEnabled(false);
        break;
    }
    // The event filter lets Enter in the editor trigger the button's action.
    if (FEditor) {
        FEditor->setObjectName(QStringLiteral("Editor"));
        FEditor->installEventFilter(this);
    }
}

void TFrameConf::ShowValue()
{
    // The text is fetched once; the spin box, the line edit and the label's fallback all read it.
    const QString text = TConfParameters::EditText(FConf, FNodeId);
    if (auto *combo = qobject_cast<QComboBox *>(FEditor)) {
        // The combo is matched by the stored entry's Id; an Id not found gives index -1, so
        // nothing appears selected.
        combo->setCurrentIndex(
            combo->findData(TConfParameters::SelectedEntryId(FConf, FNodeId)));
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(FEditor)) {
        // The value starts at 0, which is what the spin box shows if ParseFloat leaves it
        // untouched.
        double value = 0;
        TIniXml::ParseFloat(text, value);
        spin->setValue(value);
    } else if (auto *edit = qobject_cast<QLineEdit *>(FEditor)) {
        edit->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(FEditor)) {
        // A label with a value list shows that list's mask text; a label without one, such as the
        // clock, shows the record's text.
        if (const TValueList *list = TConfParameters::ValueListOf(FConf, FNodeId))
            label->setText(TVKTConf::MaskText(*list));
        else
            label->setText(text);
    }
}

bool TFrameConf::EditorText(QString &text) const
{
    // A combo gives false because akcOkExecute stores it by Id itself; a label also gives false,
    // so it never reaches Store.
    if (qobject_cast<QComboBox *>(FEditor)) {
        return false;
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(FEditor)) {
        const double v = spin->value();
        // With no decimals the value is rounded to a whole number, so 7.0 gives "7"; with one
        // decimal 2.5 gives "2.5".
        text = spin->decimals() == 0 ? QString::number(qint64(std::llround(v)))
                                     : QString::number(v, 'f', spin->decimals());
    } else if (auto *edit = qobject_cast<QLineEdit *>(FEditor)) {
        text = edit->text();
    } else {
        return false;
    }
    return true;
}

void TFrameConf::akcOkExecute()
{
    // FBusy stays true until the method returns, on every path.
    const QScopedValueRollback<bool> busy(FBusy, true);
    // Every path below ends either in a queued write or in a queued identification read that
    // resumes polling.
    FLink.StopPolling();
    TConfParameters::TResult result;
    QString text;
    if (auto *combo = qobject_cast<QComboBox *>(FEditor)) {
        // The entry is stored by the Id the combo box carries, never by the name it shows.
        if (combo->currentIndex() < 0) {
            // No selected entry means nothing to store.
            FLink.QueueRead(TVkktTrans::TypeIdentification);
            return;
        }
        result = TConfParameters::StoreEntry(FConf, FNodeId, combo->currentData().toInt());
    } else if (EditorText(text)) {
        result = TConfParameters::Store(FConf, FNodeId, text);
    } else {
        FLink.QueueRead(TVkktTrans::TypeIdentification);
        return;
    }
    if (!result.Ok()) {
        // The message is built from the error kind and the caption the user sees.
        const QString message =
            TConfParameters::ErrorText(result.Error, LblCaption->text());
        // TooManyBytes is shown only as a warning; any other error is shown as an error.
        if (result.Error == TConfParameters::TError::TooManyBytes)
            ShowWarning(message);
        else
            ShowError(message);
        // Nothing was stored: polling goes on, and the typed text stays for correcting.
        FLink.QueueRead(TVkktTrans::TypeIdentification);
        return;
    }
    // A failed send has already shown its message in SendWrite, and no read is queued after it.
    if (!SendWrite(int(result.Write)))
        return;
    // A FileNumber write shows no saving notice.
    if (result.Write != TWrite::FileNumber)
        ShowSavingNotice();
}

bool TFrameConf::SendWrite(int write)
{
    // The int is turned back into the write kind for the queue.
    const TResult sent = TConfWrite::Queue(FLink, TWrite(write));
    if (!sent.Ok())
        ShowError(sent.Message());
    return sent.Ok();
}

void TFrameConf::akcSetDateTimeExecute()
{
    // The clock write needs no stored value and does not stop polling; a failure shows the send's
    // message.
    SendWrite(int(TWrite::SetClock));
}

void TFrameConf::AkcSetOutputsExecute()
{
    TValueList *list = TConfParameters::ValueListOf(FConf, FNodeId);
    // Acts only for Mask nodes that have a value list.
    if (!list || TConfParameters::EditorOf(FNodeId) != TEditor::Mask)
        return;
    const QScopedValueRollback<bool> busy(FBusy, true);
    // No configuration read may overwrite the record between the dialog's OK and the write.
    FLink.StopPolling();
    const VktParameterTable::TRow *row = rowOf(FNodeId);
    // The dialog works on the same list and record by reference, so the mask is already stored
    // when exec returns with OK.
    TFormSetOutput dialog(this, FNodeId, *list, FConf);
    dialog.setWindowTitle(textOf(row->MaskCaptionKey));
    dialog.PaHead->setText(textOf(row->MaskHeaderKey));
    if (dialog.exec() != QDialog::Accepted) {
        // A cancel stores nothing and resumes polling.
        FLink.QueueRead(TVkktTrans::TypeIdentification);
        return;
    }
    // The label is redrawn with the new mask text before the write is queued.
    ShowValue();
    if (SendWrite(int(TWrite::Configuration)))
        ShowSavingNotice();
}

void TFrameConf::ShowSavingNotice()
{
    TFormInfoSave::ShowNotice(qtTrId("strtxtFormInfo_001"), true);
}

void TFrameConf::CloseNotice()
{
    TFormInfoSave::CloseNotice();
}

void TFrameConf::RetranslateUi()
{
    // The header, caption and help come from the node's tables, so they are retranslated along
    // with the action texts.
    PaHead->setText(TConfParameters::EditorGroupText(FNodeId));
    LblCaption->setText(TConfParameters::EditorCaptionText(FNodeId));
    RichEdtInfo->setPlainText(TConfParameters::HelpLines(FNodeId).join(QLatin1Char('\n')));
    akcOk->setText(tr("OK"));
    akcOk->setToolTip(tr("Save"));
    akcSetDateTime->setText(tr("Set the time and date"));
    AkcSetOutputs->setText(tr("Change settings"));
    // The button copies whichever action CreateEditor chose.
    btnOk->setText(FButtonAction->text());
    btnOk->setToolTip(FButtonAction->toolTip());
}

bool TFrameConf::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the editor presses the button; it goes no further, so the window's own
    // default handling never sees it.
    if (watched == FEditor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A disabled button still swallows Enter; the action is just not triggered.
            if (btnOk->isEnabled())
                FButtonAction->trigger();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TFrameConf::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QFrame::changeEvent(event);
}
