/*
 * Builds the recorder configuration dialog and drives it from the link's state. A toolbar sits
 * over a body holding the parameter tree, a no-layout label and an editor panel, with a floating
 * info label over them. The first show defers FormPaint, which connects or opens the port
 * settings; while connecting or offline, ShowInfo hides the body and disables the online actions.
 * Each link notification lands in Refresh, which builds the tree once, refreshes its values and
 * consumes the flags set by the read and write-failure signals. Selecting a tree item triggers the
 * hidden frame action, which replaces the editor frame.
 */
#include "formdeviceconfig.h"

#include "app/mainservices.h"
#include "config/confimage.h"
#include "config/confwrite.h"
#include "config/managerdevsettings.h"
#include "config/vktconfstructure.h"
#include "frameconf.h"
#include "helper/helpfunctions.h"
#include "helper/programfolder.h"
#include "link/vkkttrans.h"
#include "settings/formcomportsettings.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Frame id meaning no editor frame is shown; it equals the header's initial FCurrentFrameId, and
// akcCreateConfFrameExecute compares item ids against the current one.
constexpr int NoFrameId = 100;
// Wide enough for the longer parameter names of the other languages.
constexpr int ConfPanelWidth = 300;
// Item data roles on column 0: the node id under NodeRole and the raw address of the structure
// object under RootRole.
constexpr int NodeRole = Qt::UserRole;
constexpr int RootRole = Qt::UserRole + 1;

// Turns the stored address back into a pointer. It stays valid only while the structure FillTree
// took the addresses from lives; an item without RootRole data yields 0, which UpdateTreeTexts
// checks as nullptr.
const TConfRoot *rootOf(const QTreeWidgetItem *item)
{
    return reinterpret_cast<const TConfRoot *>(item->data(0, RootRole).value<quintptr>());
}
} // namespace

// Order matters: the actions exist before the toolbar adds them, the tree and file dialogs exist
// before RetranslateUi sets their texts, and the link is created last so its signals find every
// widget in place.
TFormDeviceConfig::TFormDeviceConfig(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDeviceConfig"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1040, 640);
    setMinimumSize(640, 420);

    CreateActions();
    RibbonBar = new QToolBar(this);
    RibbonBar->setObjectName(QStringLiteral("RibbonBar"));
    RibbonBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    RibbonBar->addActions({AkcPortSettings, akcSaveSettings, akcLoadConfigFromFile});
    RibbonBar->addSeparator();
    RibbonBar->addActions({akcSetToDefault, actSetToDefaultNet});
    RibbonBar->addSeparator();
    RibbonBar->addAction(akcClose);

    // The tree and the no-layout label share the stretch, and only one of them is shown at a time.
    PaBackGroung = new QWidget(this);
    PaBackGroung->setObjectName(QStringLiteral("PaBackGroung"));
    VSTreeConfig = new QTreeWidget(PaBackGroung);
    VSTreeConfig->setObjectName(QStringLiteral("VSTreeConfig"));
    VSTreeConfig->setColumnCount(2);
    VSTreeConfig->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    VSTreeConfig->header()->setStretchLastSection(true);
    VSTreeConfig->setColumnWidth(0, 400);
    VSTreeConfig->setAlternatingRowColors(true);
    LblNoLayout = new QLabel(PaBackGroung);
    LblNoLayout->setObjectName(QStringLiteral("LblNoLayout"));
    LblNoLayout->setWordWrap(true);
    LblNoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblNoLayout->setTextFormat(Qt::PlainText);
    LblNoLayout->setMargin(16);
    LblNoLayout->hide();
    // Editor frames are added to this panel's layout; the fixed width means swapping frames does
    // not change the tree's width.
    paConf = new QWidget(PaBackGroung);
    paConf->setObjectName(QStringLiteral("paConf"));
    paConf->setFixedWidth(ConfPanelWidth);
    auto *confLayout = new QVBoxLayout(paConf);
    confLayout->setContentsMargins(0, 0, 0, 0);
    auto *background = new QHBoxLayout(PaBackGroung);
    background->setContentsMargins(0, 0, 0, 0);
    background->addWidget(VSTreeConfig, 1);
    background->addWidget(LblNoLayout, 1);
    background->addWidget(paConf);

    // The body keeps its place while the background panel is hidden, so the bar stays on top.
    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(PaBackGroung);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(RibbonBar);
    layout->addWidget(body, 1);

    // A child of the dialog outside any layout, so it floats above the body; CentreInfoPanel
    // positions it by hand on show and resize.
    paInfo = new QLabel(this);
    paInfo->setObjectName(QStringLiteral("paInfo"));
    paInfo->setFixedSize(400, 100);
    paInfo->setAlignment(Qt::AlignCenter);
    paInfo->setWordWrap(true);
    paInfo->setFrameShape(QFrame::Panel);
    paInfo->setFrameShadow(QFrame::Raised);
    QFont bold = paInfo->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    paInfo->setFont(bold);

    CreateFileDialogs();
    // A change of the current item and a click both open the editor; a click on the item already
    // current reaches akcCreateConfFrameExecute too, which returns early when that parameter's
    // frame is already shown.
    connect(VSTreeConfig, &QTreeWidget::currentItemChanged, akcCreateConfFrame, &QAction::trigger);
    connect(VSTreeConfig, &QTreeWidget::itemClicked, akcCreateConfFrame, &QAction::trigger);

    // Without a serial port the recorder may still be reached over TCP: the window goes on and
    // only warns at its first paint.
    FNoSerialPort = THelpFunctions::SerialPortList() == 0;
    TManagerDevSettings &devices = TManagerDevSettings::Instance();
    // The dialog is the link's parent, yet the destructor deletes it explicitly, after the frame
    // that refers to it.
    FLink = new TVkktTrans(devices.Conf(), devices.Info(), this);
    connect(FLink, &TVkktTrans::OwnerNotify, this, &TFormDeviceConfig::Refresh);
    // A connection refused or a port that cannot be opened ends the attempt at once; the link
    // goes on retrying on its own.
    connect(FLink, &TVkktTrans::LinkError, this, [this] {
        if (!FLink->Online())
            ShowOffline();
    });
    // These flags are only recorded here; Refresh acts on them at the link's next notification,
    // after the tree texts have been updated.
    connect(FLink, &TVkktTrans::ConfigurationRead, this, [this] { FConfigRead = true; });
    connect(FLink, &TVkktTrans::WriteFailed, this, [this] { FWriteFailed = true; });
    RetranslateUi();
    // Starts offline; connecting waits for the first show.
    ShowOffline();
}

TFormDeviceConfig::~TFormDeviceConfig()
{
    // Any open notice is closed and the frame is deleted before the link, since the frame was
    // built around a reference to the link.
    TFrameConf::CloseNotice();
    delete FFrame;
    delete FLink;
}

void TFormDeviceConfig::AddTo(TMainServices &services)
{
    // Each call opens a new dialog modally; no instance outlives the call.
    services.DeviceConfig = [](QWidget *parent) { Execute(parent); };
}

void TFormDeviceConfig::Execute(QWidget *parent)
{
    // The dialog lives on the stack for the duration of exec, so the link and all flags are fresh
    // for each opening.
    TFormDeviceConfig form(parent);
    form.exec();
}

void TFormDeviceConfig::CreateActions()
{
    // Each action is named, wired to its slot and added to the dialog, so its shortcut works
    // whether or not it is on the toolbar.
    const auto make = [this](const char *name, void (TFormDeviceConfig::*slot)()) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    AkcPortSettings = make("AkcPortSettings", &TFormDeviceConfig::AkcPortSettingsExecute);
    akcSaveSettings = make("akcSaveSettings", &TFormDeviceConfig::akcSaveSettingsExecute);
    akcLoadConfigFromFile =
        make("akcLoadConfigFromFile", &TFormDeviceConfig::akcLoadConfigFromFileExecute);
    akcSetToDefault = make("akcSetToDefault", &TFormDeviceConfig::akcSetToDefaultExecute);
    actSetToDefaultNet = make("actSetToDefaultNet", &TFormDeviceConfig::actSetToDefaultNetExecute);
    akcClose = make("akcClose", &TFormDeviceConfig::akcCloseExecute);
    akcCreateConfFrame = make("akcCreateConfFrame", &TFormDeviceConfig::akcCreateConfFrameExecute);
    // Only the tree's signals trigger this action; it is never offered to the user.
    akcCreateConfFrame->setVisible(false);
    akcClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
}

void TFormDeviceConfig::CreateFileDialogs()
{
    // The loop takes the members' addresses so it can assign both dialogs with the shared
    // settings: Qt's own dialog, the cvkt suffix and the program folder to start in.
    for (QFileDialog **dialog : {&siSaveDialogList, &OpenDialog}) {
        *dialog = new QFileDialog(this);
        (*dialog)->setOption(QFileDialog::DontUseNativeDialog);
        (*dialog)->setDefaultSuffix(QStringLiteral("cvkt"));
        (*dialog)->setDirectory(TProgramFolder::Path());
    }
    siSaveDialogList->setObjectName(QStringLiteral("siSaveDialogList"));
    siSaveDialogList->setAcceptMode(QFileDialog::AcceptSave);
    siSaveDialogList->setFileMode(QFileDialog::AnyFile);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
}

void TFormDeviceConfig::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreInfoPanel();
    // Every show re-centres the info panel; only the first queues FormPaint, with a zero timer so
    // it runs once the window has appeared.
    if (FFirstPaint) {
        FFirstPaint = false;
        QTimer::singleShot(0, this, &TFormDeviceConfig::FormPaint);
    }
}

void TFormDeviceConfig::FormPaint()
{
    // A missing serial port only warns; a TCP link or a configured port name connects, otherwise
    // the port settings dialog opens and connects afterwards.
    if (FNoSerialPort)
        ShowWarning(qtTrId("strtxtFormDeviceConfig_002"));
    const TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    // A TCP link needs no COM port name.
    if (s.DeviceIsTcp || !s.DeviceComPort.isEmpty())
        StartConnecting(false);
    else
        AkcPortSettingsExecute();
}

void TFormDeviceConfig::AkcPortSettingsExecute()
{
    // The reconnect is held and the link dropped before the settings dialog opens; the settings
    // are applied only when it is accepted, but a connection is attempted in both cases.
    FLink->HoldReconnect();
    FLink->Disconnect();
    ShowOffline();
    if (TFormComPortSettings::Execute(this))
        FLink->ApplySerialSettings();
    // The user is waiting for the recorder: connect now rather than at the next retry; a
    // failed attempt is retried every 5000 ms as before.
    StartConnecting(true);
}

void TFormDeviceConfig::StartConnecting(bool reconnect)
{
    // Connecting drops a connection still open, which reports itself lost on the way: the state
    // is shown after that.
    if (!(reconnect ? FLink->ReconnectNow() : FLink->Connect(true))) {
        // On failure the offline text is shown at once; on success FConnecting keeps the
        // connecting text until Refresh or a link error replaces it.
        ShowOffline();
        return;
    }
    FConnecting = true;
    ShowInfo(tr("Connecting…"));
}

// Group items carry ids whose editor is None, so selecting one removes the frame and shows
// nothing. The same parameter keeps its frame, and a busy frame is never replaced, so the
// selection may move while the old editor stays.
void TFormDeviceConfig::akcCreateConfFrameExecute()
{
    const QTreeWidgetItem *item = VSTreeConfig->currentItem();
    if (!item)
        return;
    const int id = item->data(0, NodeRole).toInt();
    const bool parameter = TConfParameters::EditorOf(id) != TConfParameters::TEditor::None;
    if (parameter && id == FCurrentFrameId && FFrame)
        return;
    if (FFrame && FFrame->Busy())
        return;
    delete FFrame;
    FFrame = nullptr;
    // Reset before the early return so a group selection leaves no stale id.
    FCurrentFrameId = NoFrameId;
    if (!parameter)
        return;
    // The new frame edits the device settings' configuration of node id through the link and is
    // laid out in paConf.
    FFrame = new TFrameConf(paConf, *FLink, TManagerDevSettings::Instance().Conf(), id);
    paConf->layout()->addWidget(FFrame);
    FFrame->show();
    FCurrentFrameId = id;
}

void TFormDeviceConfig::akcCloseExecute()
{
    close();
}

void TFormDeviceConfig::Refresh()
{
    // Called for every link notification: offline shows the info panel, online reveals the body
    // and enables the online actions.
    if (!FLink->Online()) {
        ShowOffline();
        return;
    }
    FConnecting = false;
    PaBackGroung->show();
    paInfo->hide();
    SetOnlineActions(true);

    TManagerDevSettings &devices = TManagerDevSettings::Instance();
    const int version = devices.Info().VersionNumber;
    // The versions with a parameter tree are those with a configuration layout.
    if (VSTreeConfig->topLevelItemCount() == 0 && TConfImage::CanDecode(version)) {
        devices.BuildTree(TVKTConfStructure::TreeVersion(version));
        devices.UpdateTreeTexts();
        FillTree();
    }
    // Still empty: either no layout for this version or nothing was built; the text view is shown
    // on every refresh in that case.
    if (VSTreeConfig->topLevelItemCount() == 0) {
        ShowNoLayout(version);
        return;
    }
    LblNoLayout->hide();
    VSTreeConfig->show();
    paConf->show();
    // Value texts are recomputed from the device data first, then copied into the tree's value
    // column.
    devices.UpdateTreeTexts();
    UpdateTreeTexts();

    // Forgetting the current id makes the next frame request rebuild the frame even for the same
    // parameter, so after a configuration read the editor shows the new values; a later click on
    // the same item rebuilds it too.
    FCurrentFrameId = NoFrameId;
    if (FConfigRead) {
        FConfigRead = false;
        akcCreateConfFrameExecute();
    }
    TFrameConf::CloseNotice();
    // Each failure signal is reported once, at the next refresh.
    if (FWriteFailed) {
        FWriteFailed = false;
        ShowError(TConfWrite::FailedText());
    }
}

void TFormDeviceConfig::ShowOffline()
{
    // Cleared so RetranslateUi picks the offline text rather than the connecting one.
    FConnecting = false;
    ShowInfo(qtTrId("strtxtFormDeviceConfig_001"));
}

// Hides the whole body, disables the online actions, and brings the info panel centred to the top;
// any open notice of the frame class is closed.
void TFormDeviceConfig::ShowInfo(const QString &text)
{
    PaBackGroung->hide();
    SetOnlineActions(false);
    paInfo->setText(text);
    paInfo->show();
    paInfo->raise();
    CentreInfoPanel();
    TFrameConf::CloseNotice();
}

void TFormDeviceConfig::ShowNoLayout(int version)
{
    // Nothing of the configuration can be read or written, but the user should still learn
    // which recorder answered.
    TManagerDevSettings &devices = TManagerDevSettings::Instance();
    QStringList lines = {tr("The configuration of this recorder cannot be edited: this program "
                            "knows no configuration layout for firmware version %1.")
                             .arg(version),
                         QString()};
    // Seven caption ids, in step with the ids 200 to 206 below; QT_TRID_NOOP only marks them,
    // qtTrId translates them at use.
    static const char *const captions[] = {
        QT_TRID_NOOP("strtxtManagerDevSettings_018"), QT_TRID_NOOP("strtxtManagerDevSettings_019"),
        QT_TRID_NOOP("strtxtManagerDevSettings_020"), QT_TRID_NOOP("strtxtManagerDevSettings_021"),
        QT_TRID_NOOP("strtxtManagerDevSettings_022"), QT_TRID_NOOP("strtxtManagerDevSettings_023"),
        QT_TRID_NOOP("strtxtManagerDevSettings_024")};
    // The index id - 200 runs from 0 to 6 over the seven captions; ValueTextOf gives each value's
    // text from the device data and info.
    for (int id = 200; id <= 206; ++id)
        lines << QStringLiteral("%1: %2").arg(
            qtTrId(captions[id - 200]),
            TVKTConfStructure::ValueTextOf(id, devices.Conf(), devices.Info()));
    LblNoLayout->setText(lines.join(QLatin1Char('\n')));
    VSTreeConfig->hide();
    paConf->hide();
    LblNoLayout->show();
    // Only these three are disabled: Refresh had just enabled all four online actions, so the
    // Ethernet default command stays available.
    for (QAction *action : {akcSaveSettings, akcLoadConfigFromFile, akcSetToDefault})
        action->setEnabled(false);
}

void TFormDeviceConfig::SetOnlineActions(bool enabled)
{
    for (QAction *action :
         {akcSetToDefault, actSetToDefaultNet, akcSaveSettings, akcLoadConfigFromFile})
        action->setEnabled(enabled);
}

// Two levels: each group becomes a bold top item spanning both columns, each of its items a child
// with caption and value. Both store their id and structure address for FindItem, rootOf and
// akcCreateConfFrameExecute.
void TFormDeviceConfig::FillTree()
{
    VSTreeConfig->clear();
    for (const auto &group : TManagerDevSettings::Instance().Structure().Groups) {
        auto *top = new QTreeWidgetItem(VSTreeConfig, {group->Caption});
        top->setData(0, NodeRole, group->Id);
        top->setData(0, RootRole, QVariant::fromValue(quintptr(group.get())));
        QFont bold = top->font(0);
        bold.setBold(true);
        top->setFont(0, bold);
        top->setFirstColumnSpanned(true);
        for (const auto &node : group->Items) {
            auto *child = new QTreeWidgetItem(top, {node->Caption, node->ValueText});
            child->setData(0, NodeRole, node->Id);
            child->setData(0, RootRole, QVariant::fromValue(quintptr(node.get())));
        }
    }
    VSTreeConfig->expandAll();
    // Room for the longest caption, with a gap before the values; the user may still resize it.
    VSTreeConfig->resizeColumnToContents(0);
    VSTreeConfig->setColumnWidth(0, VSTreeConfig->columnWidth(0) + 24);
}

// Only children get a value text; top items span both columns and show their caption only.
void TFormDeviceConfig::UpdateTreeTexts()
{
    for (int g = 0; g < VSTreeConfig->topLevelItemCount(); ++g) {
        QTreeWidgetItem *top = VSTreeConfig->topLevelItem(g);
        for (int c = 0; c < top->childCount(); ++c) {
            QTreeWidgetItem *child = top->child(c);
            if (const TConfRoot *root = rootOf(child))
                child->setText(1, root->ValueText);
        }
    }
}

// Searches only the children, so a group id yields nullptr; the first matching child wins.
QTreeWidgetItem *TFormDeviceConfig::FindItem(int nodeId) const
{
    for (int g = 0; g < VSTreeConfig->topLevelItemCount(); ++g) {
        QTreeWidgetItem *top = VSTreeConfig->topLevelItem(g);
        for (int c = 0; c < top->childCount(); ++c) {
            if (top->child(c)->data(0, NodeRole).toInt() == nodeId)
                return top->child(c);
        }
    }
    return nullptr;
}

void TFormDeviceConfig::CentreInfoPanel()
{
    // Integer centring in the dialog's coordinates; at the minimum size of 640 by 420 the 400 by
    // 100 panel sits at (120, 160).
    paInfo->move((width() - paInfo->width()) / 2, (height() - paInfo->height()) / 2);
}

void TFormDeviceConfig::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    CentreInfoPanel();
}

// Also reached on language changes. The info text is rebuilt from FConnecting, since that is the
// only state the panel shows; the tree items' captions are not retranslated here.
void TFormDeviceConfig::RetranslateUi()
{
    setWindowTitle(tr("Device configuration"));
    VSTreeConfig->setHeaderLabels({tr("Parameter"), tr("Value")});
    AkcPortSettings->setText(tr("COM port settings"));
    akcSaveSettings->setText(tr("Save settings "));
    akcLoadConfigFromFile->setText(tr("Load configuration from file"));
    akcSetToDefault->setText(tr("Restore the default settings"));
    actSetToDefaultNet->setText(tr("Ethernet - restore the default"));
    akcClose->setText(tr("Close"));
    const QString filter = tr("Device settings (*.cvkt)");
    siSaveDialogList->setWindowTitle(tr("Save settings"));
    siSaveDialogList->setNameFilter(filter);
    OpenDialog->setWindowTitle(tr("Select configuration file..."));
    OpenDialog->setNameFilter(filter);
    if (!paInfo->isHidden())
        paInfo->setText(FConnecting ? tr("Connecting…") : qtTrId("strtxtFormDeviceConfig_001"));
}

void TFormDeviceConfig::changeEvent(QEvent *event)
{
    // Retranslated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
