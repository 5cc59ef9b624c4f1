/*
 * Window for a project's data: a hidden toolbar of actions, and a hidden tree of parts beside a
 * read-only table over whose viewport a centred "no records" label is laid. The constructor loads
 * the project, builds the actions and widgets and shows an empty record list; a double-click on a
 * tree row shows the part whose index that row carries. The folder hook, the save-file hook and
 * the window the device link reports to are function-local statics, so all windows share them.
 * AddTo registers a factory that makes the window for a project.
 */
#include "formdata.h"

#include "app/mainservices.h"
#include "data/datasourcevkt.h"
#include "helper/errorreport.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/itemproject.h"
#include "projects/managerprojects.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The B link comes from the TManagerDevB singleton.
TVktDevBTrans &devB()
{
    return TManagerDevB::Instance().DevBTrans();
}
} // namespace

// A default-constructed std::function is empty until something sets it.
std::function<QString()> &TFormData::FolderHook()
{
    static std::function<QString()> hook;
    return hook;
}

std::function<QString()> &TFormData::SaveFileHook()
{
    static std::function<QString()> hook;
    return hook;
}

// The QPointer still equals this inside TFormData's destructor body, because it is cleared only
// once QObject's own destructor runs.
QPointer<TFormData> &TFormData::LinkReceiver()
{
    static QPointer<TFormData> receiver;
    return receiver;
}

void TFormData::AddTo(TMainServices &services)
{
    // The factory ignores its main-form argument.
    services.DataWindow = [](TItemProject &project, TFormMainVKT &) {
        return new TFormData(project);
    };
}

void TFormData::SetFolderHookForTests(std::function<QString()> hook)
{
    FolderHook() = std::move(hook);
}

void TFormData::SetSaveFileHookForTests(std::function<QString()> hook)
{
    SaveFileHook() = std::move(hook);
}

TFormData::TFormData(TItemProject &project, QWidget *parent)
    : QWidget(parent), FProject(project)
{
    setObjectName(QStringLiteral("FormData"));
    setWindowTitle(tr("Managing data"));
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("ToolBarData"));
    FToolBar->setWindowTitle(windowTitle());
    FToolBar->hide();

    // A missing project file leaves the project as the tree knows it; a file that was refused
    // is said.
    const TResult loaded = TManagerProjects::Instance().LoadProject(FProject, false);
    // A refusal is reported only when the project file exists, so a project without a file opens
    // silently.
    if (!loaded && QFileInfo::exists(TManagerProjects::ProjectFile(FProject)))
        TErrorReport::ReportError(loaded.Message());

    CreateActions();

    VSTreeData = new QTreeWidget(this);
    VSTreeData->setObjectName(QStringLiteral("VSTreeData"));
    VSTreeData->setHeaderHidden(true);
    VSTreeData->setRootIsDecorated(false);
    VSTreeData->setSelectionBehavior(QAbstractItemView::SelectRows);
    VSTreeData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VSTreeData->hide();
    connect(VSTreeData, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // The row's UserRole data holds an index into FParts; an index out of range is ignored.
        const size_t i = item->data(0, Qt::UserRole).toULongLong();
        if (i < FParts.size())
            ShowPart(FParts[i]);
    });

    gridDisplayData = new QTableView(this);
    gridDisplayData->setObjectName(QStringLiteral("gridDisplayData"));
    gridDisplayData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridDisplayData->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDisplayData->setWordWrap(false);
    gridDisplayData->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    gridDisplayData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gridDisplayData->verticalHeader()->setDefaultSectionSize(
        gridDisplayData->fontMetrics().height() + 6);
    gridDisplayData->verticalHeader()->hide();

    // The label is a child of the viewport so that it sits over the cells; it lets mouse events
    // through to the table, and eventFilter keeps it covering the viewport.
    lblNoRecords = new QLabel(gridDisplayData->viewport());
    lblNoRecords->setObjectName(QStringLiteral("lblNoRecords"));
    lblNoRecords->setAlignment(Qt::AlignCenter);
    lblNoRecords->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette quiet = lblNoRecords->palette();
    // The label's text takes the palette's Dark colour, so it reads as a quiet hint.
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::Dark));
    lblNoRecords->setPalette(quiet);
    gridDisplayData->viewport()->installEventFilter(this);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(VSTreeData);
    splitter->addWidget(gridDisplayData);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    // The split starts at 300 to 900, and neither side can be collapsed.
    splitter->setSizes({300, 900});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    RetranslateUi();
    // At first only Connect is enabled among the link actions.
    actConnect->setEnabled(true);
    actDisconnect->setEnabled(false);
    actLoadDataFromDevice->setEnabled(false);
    // An empty shared record list gives the grid a model from the start.
    ShowPart(std::make_shared<const TRecordList>());
    resize(900, 600);
}

TFormData::~TFormData()
{
    // Only the window the link reports to takes it down; another window's link stays up.
    if (LinkReceiver() == this) {
        TVktDevBTrans &link = devB();
        // The link's signals to this window are cut before Disconnect, so anything the link emits
        // while disconnecting no longer reaches a window that is being destroyed.
        disconnect(&link, nullptr, this, nullptr);
        LinkReceiver() = nullptr;
        link.Disconnect();
    }
    // Any long work still running is ended before the window goes.
    if (FLongWork)
        EndLongWork();
    // The grid lets go of its model before the model goes.
    gridDisplayData->setModel(nullptr);
}

void TFormData::CreateActions()
{
    // Each call makes an action with a standard icon, names it, connects it to its handler and
    // appends it to the toolbar, so the order of the calls is the toolbar's order.
    auto make = [this](QAction *&action, const char *name, QStyle::StandardPixmap icon,
                       void (TFormData::*handler)()) {
        action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        FToolBar->addAction(action);
    };
    make(AkcClose, "AkcClose", QStyle::SP_DialogCloseButton, &TFormData::AkcCloseExecute);
    make(akcImportData, "akcImportData", QStyle::SP_DirOpenIcon, &TFormData::akcImportDataExecute);
    make(AkcSaveDataToFile, "AkcSaveDataToFile", QStyle::SP_DialogSaveButton,
         &TFormData::AkcSaveDataToFileExecute);
    akcImportData->setShortcut(QKeySequence::Open);
    AkcSaveDataToFile->setShortcut(QKeySequence::Save);
    make(AkcChart, "AkcChart", QStyle::SP_FileDialogDetailedView, &TFormData::AkcChartExecute);
    FToolBar->addSeparator();
    make(actConnect, "actConnect", QStyle::SP_MediaPlay, &TFormData::actConnectExecute);
    make(actDisconnect, "actDisconnect", QStyle::SP_MediaStop, &TFormData::actDisconnectExecute);
    make(actLoadDataFromDevice, "actLoadDataFromDevice", QStyle::SP_ArrowDown,
         &TFormData::actLoadDataFromDeviceExecute);
    make(actDeviceSettings, "actDeviceSettings", QStyle::SP_ComputerIcon,
         &TFormData::actDeviceSettingsExecute);
    FToolBar->addSeparator();
    make(actSplitData, "actSplitData", QStyle::SP_FileDialogListView,
         &TFormData::actSplitDataExecute);
}

void TFormData::changeEvent(QEvent *event)
{
    // A language change that arrives before the actions exist is skipped, because RetranslateUi
    // uses them.
    if (event->type() == QEvent::LanguageChange && AkcClose)
        RetranslateUi();
    QWidget::changeEvent(event);
}

bool TFormData::eventFilter(QObject *watched, QEvent *event)
{
    // Each resize of the viewport makes the label cover it again; the event still goes on to the
    // base class.
    if (watched == gridDisplayData->viewport() && event->type() == QEvent::Resize)
        lblNoRecords->setGeometry(gridDisplayData->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

void TFormData::RetranslateUi()
{
    FToolBar->setWindowTitle(tr("Managing data"));
    AkcClose->setText(tr("Close"));
    akcImportData->setText(tr("Open"));
    akcImportData->setToolTip(tr("Select folder with *.vkt files"));
    AkcSaveDataToFile->setText(tr("Save "));
    AkcSaveDataToFile->setToolTip(tr("Save data"));
    AkcChart->setText(tr("Chart"));
    actConnect->setText(tr("Connect"));
    actDisconnect->setText(tr("Disconnect"));
    actLoadDataFromDevice->setText(tr("Download data"));
    actDeviceSettings->setText(tr("Settings"));
    actSplitData->setText(tr("Podziel dane"));
    lblNoRecords->setText(tr("Brak rekordów"));
    // The column captions are taken in the model's language: a new model takes the new one.
    if (FDataSource)
        ShowPart(FCurrentPart);
}
