/*
 * Builds the program's main window: a ribbon of tabs and groups holding table-driven actions, a
 * docked tree of categories and projects on the left, and an MDI area for child windows. The
 * constructor works in a fixed order: settings, string table and language dispatcher, actions,
 * ribbon, tree, the saved language, then categories and project discovery. It collects failure
 * messages along the way and shows each distinct one only at the end. The language combo box
 * drives TManagerProgSettings::SetLanguage, and a LanguageChange event re-texts the window through
 * RetranslateUi. After the first show, a queued call fills the tree, or asks how to start when
 * there are no categories.
 */
#include "formmainvkt.h"

#include "formfirststart.h"
#include "itemstart.h"
#include "projecttreenode.h"
#include "ribbon.h"
#include "ribbonicons.h"
#include "config/managerdevsettings.h"
#include "helper/helpfunctions.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/datamodulelang.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Smallest width, in pixels, of both the project tree and its dock.
constexpr int kMinimumPanel = 100;

// One row per action: the member pointer that receives the created action, its object name, a
// standard icon, and an untranslated caption and hint. A null hint makes the caption serve as the
// tooltip and leaves the status tip empty.
struct TActionText
{
    QAction *TFormMainVKT::*Action;
    const char *Name;
    QStyle::StandardPixmap Icon;
    const char *Caption;
    const char *Hint;
};

// The object name is made from the same token as the member pointer, so each action's object name
// always equals its member name.
#define ACT(member, icon, caption, hint)                                                           \
    TActionText { &TFormMainVKT::member, #member, QStyle::icon, caption, hint }
// This order is only the order in which actions are created and re-texted. Their slots are
// connected member by member in CreateActions.
const TActionText kActions[] = {
    ACT(AkcClose, SP_DialogCloseButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Close program"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Close program")),
    ACT(AkcData, SP_FileDialogDetailedView, QT_TRANSLATE_NOOP("TFormMainVKT", "Loading data"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Managing data")),
    ACT(AkcProjects, SP_FileIcon, QT_TRANSLATE_NOOP("TFormMainVKT", "New project"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Create new project")),
    ACT(AkcEditProject, SP_FileDialogContentsView, QT_TRANSLATE_NOOP("TFormMainVKT", "Edit project"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Edit project")),
    ACT(AkcRename, SP_FileDialogInfoView, QT_TRANSLATE_NOOP("TFormMainVKT", "Rename project"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Change project name")),
    ACT(AkcDeleteProject, SP_TrashIcon, QT_TRANSLATE_NOOP("TFormMainVKT", "Delete project"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Delete project")),
    ACT(AkcImportProject, SP_DialogOpenButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Import project"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Load finished project")),
    ACT(AkcExportProject, SP_DialogSaveButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Export project"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Export project")),
    ACT(akcAddCategory, SP_FileDialogNewFolder, QT_TRANSLATE_NOOP("TFormMainVKT", "Add category"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Add category")),
    ACT(akcDeleteCategory, SP_DialogDiscardButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Delete category"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Delete category")),
    ACT(akcSettingsVKT, SP_DriveHDIcon, QT_TRANSLATE_NOOP("TFormMainVKT", "Device configuration"),
        QT_TRANSLATE_NOOP("TFormMainVKT", "Device configuration")),
    ACT(actSoftSettings, SP_ComputerIcon, QT_TRANSLATE_NOOP("TFormMainVKT", "Software Configuration"),
        nullptr),
    ACT(ackAbout, SP_MessageBoxInformation, QT_TRANSLATE_NOOP("TFormMainVKT", "About"), nullptr),
    ACT(akcHelpOnline, SP_DialogHelpButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Online help"), nullptr),
    ACT(AkcCloseAll, SP_TitleBarCloseButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Close all"), nullptr),
    ACT(AkcHorizontal, SP_ToolBarVerticalExtensionButton,
        QT_TRANSLATE_NOOP("TFormMainVKT", "Horizontal"), nullptr),
    ACT(akcVertical, SP_ToolBarHorizontalExtensionButton,
        QT_TRANSLATE_NOOP("TFormMainVKT", "Vertical"), nullptr),
    ACT(AkcCascade, SP_TitleBarNormalButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Cascade"), nullptr),
    ACT(AkcMaximize, SP_TitleBarMaxButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Maximize"), nullptr),
    ACT(AkcMinimalize, SP_TitleBarMinButton, QT_TRANSLATE_NOOP("TFormMainVKT", "Minimize"), nullptr),
};
#undef ACT

// Ribbon tabs and groups: the tab and group captions are the same text except on "Projects".
const char *const kTabCaptions[] = {
    QT_TRANSLATE_NOOP("TFormMainVKT", "Data"),          QT_TRANSLATE_NOOP("TFormMainVKT", "Projects"),
    QT_TRANSLATE_NOOP("TFormMainVKT", "Configuration"), QT_TRANSLATE_NOOP("TFormMainVKT", "View"),
    QT_TRANSLATE_NOOP("TFormMainVKT", "Help")};
// Group captions are indexed in the order CreateRibbon adds groups. The Projects tab holds two
// groups, so this list has six entries against five tabs.
const char *const kGroupCaptions[] = {
    QT_TRANSLATE_NOOP("TFormMainVKT", "Data"),          QT_TRANSLATE_NOOP("TFormMainVKT", "Projects"),
    QT_TRANSLATE_NOOP("TFormMainVKT", "Categories"),    QT_TRANSLATE_NOOP("TFormMainVKT", "Configuration"),
    QT_TRANSLATE_NOOP("TFormMainVKT", "View"),          QT_TRANSLATE_NOOP("TFormMainVKT", "Help")};
} // namespace

TFormMainVKT::TFormMainVKT(TMainServices services, QWidget *parent)
    : QMainWindow(parent), FServices(std::move(services))
{
    setObjectName(QStringLiteral("FormMainVKT"));
    FMdiArea = new QMdiArea(this);
    FMdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(FMdiArea);
    resize(1200, 800);
    connect(FMdiArea, &QMdiArea::subWindowActivated, this, &TFormMainVKT::SubWindowActivated);

    // Set before any show, so the first showEvent queues FirstPaint exactly once.
    FFirstPaint = true;
    TManagerProgSettings &settings = TManagerProgSettings::Instance();
    QStringList faults;
    // Collects each failed result's message. A message equal to one already held is dropped, so
    // the same fault is shown only once.
    const auto note = [&faults](const TResult &r) {
        if (!r && !faults.contains(r.Message()))
            faults << r.Message();
    };
    // Settings load first, because the saved language id used below comes from them.
    note(settings.LoadSettings());
    setWindowTitle(QStringLiteral("VKT Software ") + THelpFunctions::ProgramVersionText());

    // The string table comes up in Polish; the saved language (English when none is saved)
    // then switches it and every window, and writes the settings file.
    FFormResources = std::make_unique<TFormResources>();
    // Created before the actions, ribbon and tree exist. Their texts are set afterwards by
    // RetranslateUi.
    FDataModuleLang = std::make_unique<TDataModuleLang>(FFormResources.get());
    CreateActions();
    CreateRibbon();
    CreateTree();
    statusBar()->setSizeGripEnabled(true);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    // A stored id of 0 means no language was saved. For example, a first run switches to 2
    // (English), while a saved 3 switches to German.
    note(settings.SetLanguage(settings.LanguageId() == 0 ? int(TDataModuleLang::LangEnglish)
                                                         : settings.LanguageId()));

    // The project lists come after the language, so that what they refuse is said in it.
    TManagerProjects &projects = TManagerProjects::Instance();
    const TResult categories = projects.LoadCategories();
    note(categories);
    for (const auto &category : projects.Categories) {
        // A category refused by the load is named once, not again by the discovery.
        const TResult found = projects.DiscoverProjects(category->Path, *category);
        // If LoadCategories failed, a category whose path fails CheckCategoryPath has its
        // discovery fault skipped. After a successful load, every discovery fault is noted.
        if (categories || TManagerProjects::CheckCategoryPath(category->Path))
            note(found);
    }
    // Filled after SetLanguage, so the combo box selects the language that was just made active.
    FillLanguages();
    // Needed because the actions were created without text and the tabs, groups and labels have
    // none yet.
    RetranslateUi();
    UpdateCommands();
    // The window opens on the Data tab.
    dxRibbonMain->setCurrentIndex(0);
    // Collected faults are shown one by one at the end of construction, in the order they were
    // noted.
    for (const QString &fault : faults)
        ShowError(fault);
}

TFormMainVKT::~TFormMainVKT()
{
    // Child windows may hold projects of the manager: they go first.
    FMdiArea->closeAllSubWindows();
    // The dispatcher is released before the string table it points to.
    FDataModuleLang.reset();
    FFormResources.reset();
    // The settings and device-settings singletons are released after the window's own members.
    TManagerProgSettings::ReleaseInstance();
    TManagerDevSettings::ReleaseInstance();
}

void TFormMainVKT::CreateActions()
{
    for (const TActionText &a : kActions) {
        // Actions start without text. RetranslateUi later gives them their captions and hints.
        auto *action = new QAction(style()->standardIcon(a.Icon), QString(), this);
        action->setObjectName(QString::fromLatin1(a.Name));
        // Stores the new action into the member the row names; for example, the AkcClose row sets
        // this->AkcClose.
        this->*(a.Action) = action;
    }
    using RibbonIcons::TKind;
    // These nine actions replace their standard icon with one from RibbonIcons.
    const std::pair<QAction *, TKind> own[] = {
        {AkcCloseAll, TKind::CloseAll}, {AkcHorizontal, TKind::Horizontal},
        {akcVertical, TKind::Vertical}, {AkcCascade, TKind::Cascade},
        {AkcMaximize, TKind::Maximize}, {AkcMinimalize, TKind::Minimize},
        {akcSettingsVKT, TKind::Device}, {actSoftSettings, TKind::Software},
        {AkcRename, TKind::Rename}};
    for (const auto &[action, kind] : own)
        action->setIcon(RibbonIcons::Icon(kind));
    // Alt+F4 goes through QWidget::close, so the window's normal close handling runs.
    AkcClose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(AkcClose, &QAction::triggered, this, &QWidget::close);
    connect(AkcData, &QAction::triggered, this, &TFormMainVKT::AkcDataExecute);
    connect(AkcProjects, &QAction::triggered, this, &TFormMainVKT::AkcProjectsExecute);
    connect(AkcEditProject, &QAction::triggered, this, &TFormMainVKT::AkcEditProjectExecute);
    connect(AkcRename, &QAction::triggered, this, &TFormMainVKT::AkcRenameExecute);
    connect(AkcDeleteProject, &QAction::triggered, this, &TFormMainVKT::AkcDeleteProjectExecute);
    connect(AkcImportProject, &QAction::triggered, this, &TFormMainVKT::AkcImportProjectExecute);
    connect(AkcExportProject, &QAction::triggered, this, &TFormMainVKT::AkcExportProjectExecute);
    connect(akcAddCategory, &QAction::triggered, this, &TFormMainVKT::akcAddCategoryExecute);
    connect(akcDeleteCategory, &QAction::triggered, this, &TFormMainVKT::akcDeleteCategoryExecute);
    connect(akcSettingsVKT, &QAction::triggered, this, &TFormMainVKT::akcSettingsVKTExecute);
    connect(actSoftSettings, &QAction::triggered, this, &TFormMainVKT::actSoftSettingsExecute);
    connect(ackAbout, &QAction::triggered, this, &TFormMainVKT::ackAboutExecute);
    connect(akcHelpOnline, &QAction::triggered, this, &TFormMainVKT::akcHelpOnlineExecute);
    connect(AkcCloseAll, &QAction::triggered, this, &TFormMainVKT::CloseAllChildren);
    connect(AkcHorizontal, &QAction::triggered, this, [this] { Tile(Qt::Horizontal); });
    connect(akcVertical, &QAction::triggered, this, [this] { Tile(Qt::Vertical); });
    connect(AkcCascade, &QAction::triggered, FMdiArea, &QMdiArea::cascadeSubWindows);
    // Maximizes the active child. With none active, the top of the stacking order (last in the
    // list) is taken; with no child at all, nothing happens.
    connect(AkcMaximize, &QAction::triggered, this, [this] {
        QMdiSubWindow *active = FMdiArea->activeSubWindow();
        const QList<QMdiSubWindow *> list = FMdiArea->subWindowList(QMdiArea::StackingOrder);
        if (!active && !list.isEmpty())
            active = list.last();
        if (active)
            active->showMaximized();
    });
    // Minimizes every child window, not only the active one.
    connect(AkcMinimalize, &QAction::triggered, this, [this] {
        for (QMdiSubWindow *w : FMdiArea->subWindowList())
            w->showMinimized();
    });
}

void TFormMainVKT::CreateRibbon()
{
    dxRibbonMain = new TRibbon(this);
    setMenuWidget(dxRibbonMain);
    // The five tabs are created in this order, and kTabCaptions is matched to them by index.
    static const char *const tabNames[] = {"tabData", "tabProjects", "tabConfiguration", "tabView",
                                           "tabHelp"};
    for (const char *name : tabNames)
        FTabs.push_back(dxRibbonMain->AddTab(QString::fromLatin1(name)));
    // Adds a toolbar group to the tab at the given index, and a null entry becomes a separator.
    // Groups are appended to FGroups in call order, which must match kGroupCaptions.
    auto group = [this](int tab, const char *name, std::initializer_list<QAction *> actions) {
        QToolBar *bar = dxRibbonMain->AddGroup(FTabs[size_t(tab)], QString::fromLatin1(name));
        for (QAction *a : actions) {
            if (a)
                bar->addAction(a);
            else
                bar->addSeparator();
        }
        FGroups.push_back(bar);
        return bar;
    };
    group(0, "grpData", {AkcData});
    group(1, "grpProjects", {AkcProjects, AkcEditProject, AkcRename, AkcDeleteProject, nullptr,
                             AkcImportProject, AkcExportProject});
    group(1, "grpCategories", {akcAddCategory, akcDeleteCategory});
    QToolBar *configuration = group(2, "grpConfiguration", {akcSettingsVKT, actSoftSettings});
    group(3, "grpView", {AkcCloseAll, nullptr, AkcHorizontal, akcVertical, AkcCascade, nullptr,
                         AkcMaximize, AkcMinimalize});
    group(4, "grpHelp", {ackAbout, akcHelpOnline});

    // The language picker, a label above a combo box, is placed in the Configuration group after
    // its two actions.
    auto *languageBox = new QWidget(configuration);
    auto *column = new QVBoxLayout(languageBox);
    column->setContentsMargins(6, 2, 6, 2);
    FLanguageLabel = new QLabel(languageBox);
    cmbLanguageApp = new QComboBox(languageBox);
    cmbLanguageApp->setObjectName(QStringLiteral("cmbLanguageApp"));
    cmbLanguageApp->setMinimumWidth(120);
    column->addWidget(FLanguageLabel);
    column->addWidget(cmbLanguageApp);
    column->addStretch(1);
    configuration->addWidget(languageBox);
    // Any change of the selected index, including one made in code, reaches LanguageChanged unless
    // signals are blocked, as FillLanguages does.
    connect(cmbLanguageApp, &QComboBox::currentIndexChanged, this, &TFormMainVKT::LanguageChanged);

    QMenu *menu = dxRibbonMain->ApplicationMenu();
    // Section header whose text RetranslateUi sets to the program name, untranslated.
    FMenuHeader = menu->addSection(QString());
    menu->addAction(AkcClose);
    dxRibbonMain->MenuButton()->setText(QStringLiteral("VKT"));
}

void TFormMainVKT::CreateTree()
{
    VSTreeProject = new QTreeWidget(this);
    VSTreeProject->setObjectName(QStringLiteral("VSTreeProject"));
    VSTreeProject->setColumnCount(1);
    VSTreeProject->setSelectionBehavior(QAbstractItemView::SelectRows);
    VSTreeProject->setSelectionMode(QAbstractItemView::SingleSelection);
    // The context menu opens only over an item, and that item is made current first so the menu's
    // actions apply to it.
    VSTreeProject->setContextMenuPolicy(Qt::CustomContextMenu);
    VSTreeProject->setMinimumWidth(kMinimumPanel);
    VSTreeProject->setIconSize(QSize(16, 16));
    FTreeDock = new QDockWidget(this);
    FTreeDock->setObjectName(QStringLiteral("dockProjects"));
    FTreeDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    FTreeDock->setWidget(VSTreeProject);
    FTreeDock->setMinimumWidth(kMinimumPanel);
    addDockWidget(Qt::LeftDockWidgetArea, FTreeDock);
    // The dock starts 260 pixels wide.
    resizeDocks({FTreeDock}, {260}, Qt::Horizontal);

    PopupMenuProjects = new QMenu(this);
    PopupMenuProjects->setObjectName(QStringLiteral("PopupMenuProjects"));
    PopupMenuProjects->addAction(AkcRename);
    PopupMenuProjects->addAction(AkcEditProject);
    PopupMenuProjects->addAction(AkcExportProject);
    connect(VSTreeProject, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QTreeWidgetItem *item = VSTreeProject->itemAt(pos)) {
            VSTreeProject->setCurrentItem(item);
            PopupMenuProjects->popup(VSTreeProject->viewport()->mapToGlobal(pos));
        }
    });
    connect(VSTreeProject, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click loads data only while AkcData is enabled, so it follows the same rule as
        // the ribbon button.
        if (AkcData->isEnabled())
            AkcDataExecute();
    });
}

void TFormMainVKT::changeEvent(QEvent *event)
{
    // dxRibbonMain is null until CreateRibbon has run, so a LanguageChange arriving before the
    // widgets exist is ignored.
    if (event->type() == QEvent::LanguageChange && dxRibbonMain)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

void TFormMainVKT::RetranslateUi()
{
    for (const TActionText &a : kActions) {
        QAction *action = this->*(a.Action);
        action->setText(tr(a.Caption));
        // A row without a hint uses the translated caption as its tooltip and clears its status
        // tip. For example, About gets the tooltip "About" and no status-bar text.
        const QString hint = a.Hint ? tr(a.Hint) : action->text();
        action->setToolTip(hint);
        action->setStatusTip(a.Hint ? hint : QString());
    }
    // Tabs and groups are matched to their captions by index, so their creation order in
    // CreateRibbon must follow the caption tables.
    for (size_t i = 0; i < FTabs.size(); ++i)
        dxRibbonMain->setTabText(FTabs[i], tr(kTabCaptions[i]));
    for (size_t i = 0; i < FGroups.size(); ++i)
        dxRibbonMain->SetGroupCaption(FGroups[i], tr(kGroupCaptions[i]));
    FLanguageLabel->setText(tr("Language"));
    cmbLanguageApp->setToolTip(tr("Select language"));
    FMenuHeader->setText(QStringLiteral("VKT Software"));
    dxRibbonMain->MenuButton()->setToolTip(tr("Application menu"));
    VSTreeProject->setHeaderLabels({tr("Projects")});
    FTreeDock->setWindowTitle(tr("Projects"));
}

void TFormMainVKT::FillLanguages()
{
    TManagerProgSettings &settings = TManagerProgSettings::Instance();
    // Signals are blocked while the list is rebuilt, so clearing and refilling it does not call
    // LanguageChanged and save the language again.
    const QSignalBlocker block(cmbLanguageApp);
    cmbLanguageApp->clear();
    for (const auto &language : settings.Languages())
        cmbLanguageApp->addItem(language->Name(), language->Id());
    // Each item's data is a language id. findData gives -1 for an id that is not listed, which
    // leaves no item selected.
    cmbLanguageApp->setCurrentIndex(cmbLanguageApp->findData(settings.LanguageId()));
}

void TFormMainVKT::LanguageChanged(int index)
{
    const QVariant id = cmbLanguageApp->itemData(index);
    // An index of -1, as after a clear, gives an invalid QVariant, and nothing is switched.
    if (!id.isValid())
        return;
    const TResult saved = TManagerProgSettings::Instance().SetLanguage(id.toInt());
    // A failed save is reported, yet the value lists below are still refilled.
    if (!saved)
        ShowError(saved.Message());
    // The configuration's value lists carry names in the language they were filled in.
    TVKTConf &conf = TManagerDevSettings::Instance().Conf();
    conf.ClearValueLists();
    conf.FillValueLists();
}

void TFormMainVKT::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show queues FirstPaint. The zero-delay timer runs it from the event loop
    // after this show has been handled.
    if (FFirstPaint) {
        FFirstPaint = false;
        QTimer::singleShot(0, this, &TFormMainVKT::FirstPaint);
    }
}

void TFormMainVKT::FirstPaint()
{
    // With at least one category, only the tree is filled. The start question is asked only when
    // there are none.
    if (!TManagerProjects::Instance().Categories.empty()) {
        RefreshProjectTree();
        return;
    }
    TItemStart start;
    TFormFirstStart dialog(start, this);
    // Cancel or closing the dialog changes nothing. Otherwise the pressed button has set exactly
    // one of the two flags.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // trigger runs the chosen action's slot just as a click on the ribbon would.
    if (start.CreateProject)
        AkcProjects->trigger();
    else if (start.ImportProject)
        AkcImportProject->trigger();
}

void TFormMainVKT::RefreshProjectTree()
{
    // Repainting is suspended while the tree is cleared and rebuilt from the manager's categories.
    VSTreeProject->setUpdatesEnabled(false);
    VSTreeProject->clear();
    for (const auto &category : TManagerProjects::Instance().Categories) {
        // Top-level nodes are categories, shown in bold, and each project becomes a child node
        // under its category.
        auto *node = new TProjectTreeNode(category->Name, category->Id);
        QFont bold = node->font(0);
        bold.setBold(true);
        node->setFont(0, bold);
        for (const auto &project : category->Projects)
            new TProjectTreeNode(node, project.get());
        VSTreeProject->addTopLevelItem(node);
    }
    VSTreeProject->setUpdatesEnabled(true);
}

TProjectTreeNode *TFormMainVKT::FocusedNode() const
{
    // Every tree item is created as a TProjectTreeNode in RefreshProjectTree, which the
    // static_cast relies on. The result is null when there is no current item.
    return static_cast<TProjectTreeNode *>(VSTreeProject->currentItem());
}

bool TFormMainVKT::HasSelection() const
{
    // True only when some item is selected and a current item also exists; either one alone is not
    // enough.
    return !VSTreeProject->selectedItems().isEmpty() && VSTreeProject->currentItem();
}
