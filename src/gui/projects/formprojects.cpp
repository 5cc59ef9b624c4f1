// The project editor's window: its toolbar, grids, lists and options, and their texts.
#include "formprojects.h"

#include "bytegridmodel.h"
#include "bytegridview.h"
#include "framegrids.h"
#include "projects/itemproject.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace {
// The delay, in milliseconds, between a change of the column count and ApplyColumns.
constexpr int kColumnDelayMs = 300;

// Scrolling one grid scrolls the other to the same row and column.
void keepScrolledTogether(QScrollBar *a, QScrollBar *b)
{
    // The two connections do not loop, because QScrollBar::setValue emits valueChanged only when
    // the value really changes; with per-item scrolling, both values count rows and columns.
    QObject::connect(a, &QScrollBar::valueChanged, b, &QScrollBar::setValue);
    QObject::connect(b, &QScrollBar::valueChanged, a, &QScrollBar::setValue);
}
} // namespace

TFormProjects::TFormProjects(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormProjects"));
    // FGrids comes first, because the toolbar reads its column count and both grids are built on
    // it. The actions are made before the toolbar, grids and options that add them.
    FGrids = new TFrameGrids(this);
    CreateActions();
    CreateToolBar();

    StringGridHEX = new TByteGridView(*FGrids, this);
    StringGridHEX->setObjectName(QStringLiteral("StringGridHEX"));
    StringGridHEX->setModel(FGrids->HexModel());
    // Both views drive the same TFrameGrids, each over its own model taken from it.
    StringGridASCII = new TByteGridView(*FGrids, this);
    StringGridASCII->setObjectName(QStringLiteral("StringGridASCII"));
    StringGridASCII->setModel(FGrids->CharModel());
    for (TByteGridView *grid : {StringGridHEX, StringGridASCII}) {
        // Right-clicking a grid shows akcSetCondition. The menu takes focus with PopupFocusReason,
        // which TByteGridView does not treat as leaving, so the selection survives for the action.
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        grid->addAction(akcSetCondition);
    }
    keepScrolledTogether(StringGridHEX->verticalScrollBar(), StringGridASCII->verticalScrollBar());
    keepScrolledTogether(StringGridHEX->horizontalScrollBar(), StringGridASCII->horizontalScrollBar());
    FTopPanel = new QWidget(this);
    auto *top = new QHBoxLayout(FTopPanel);
    top->setContentsMargins(0, 0, 0, 0);
    // The hex grid takes the stretch, while resizeEvent pins the ASCII grid to half the panel.
    top->addWidget(StringGridHEX, 1);
    top->addWidget(StringGridASCII);

    LvCondition = new QTreeWidget(this);
    LvCondition->setObjectName(QStringLiteral("LvCondition"));
    LvCondition->setRootIsDecorated(false);
    LvCondition->setColumnCount(5);
    LvCondition->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The condition list's right-click menu offers rename, delete and test.
    LvCondition->addActions({AkcRenameCondition, akcDeleteCondition, akcTestCondition});
    connect(LvCondition, &QTreeWidget::currentItemChanged, this, &TFormProjects::ConditionChosen);
    // Both signals reach ConditionChosen, so a click on the item that is already current still
    // runs it.
    connect(LvCondition, &QTreeWidget::itemClicked, this, &TFormProjects::ConditionChosen);
    lvTestCondition = new QTreeWidget(this);
    lvTestCondition->setObjectName(QStringLiteral("lvTestCondition"));
    lvTestCondition->setRootIsDecorated(false);
    lvTestCondition->setColumnCount(1);
    lvTestCondition->setUniformRowHeights(true);
    // A single empty header label gives the one column a blank title.
    lvTestCondition->setHeaderLabels({QString()});

    FBottomPanel = new QWidget(this);
    auto *bottom = new QHBoxLayout(FBottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(LvCondition, 3);
    bottom->addWidget(lvTestCondition, 1);
    bottom->addWidget(CreateOptions());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FTopPanel, 1);
    layout->addWidget(FBottomPanel);

    // Each CellSelected shows the index it carries after "Id: ".
    connect(FGrids, &TFrameGrids::CellSelected, this, [this](int index) {
        lblActivItem->setText(tr("Id: ") + QString::number(index));
    });
    // RetranslateUi runs once every widget it sets text on has been built.
    RetranslateUi();
    lblActivItem->setText(tr("Active Id: "));
    resize(1100, 700);
}

TFormProjects::~TFormProjects()
{
    // The toolbar may sit in the main window's ribbon; it goes with this window.
    delete FToolBar.data();
}

void TFormProjects::CreateActions()
{
    // Each action is owned by this window, with a standard style icon and no text; RetranslateUi
    // supplies the texts.
    auto make = [this](QAction *&action, const char *name, QStyle::StandardPixmap icon) {
        action = new QAction(style()->standardIcon(icon), QString(), this);
        action->setObjectName(QString::fromLatin1(name));
    };
    make(AkcClose, "AkcClose", QStyle::SP_DialogCloseButton);
    make(akcSetCondition, "akcSetCondition", QStyle::SP_DialogApplyButton);
    make(AkcRenameCondition, "AkcRenameCondition", QStyle::SP_FileDialogInfoView);
    make(akcDeleteCondition, "akcDeleteCondition", QStyle::SP_TrashIcon);
    make(akcPrevItem, "akcPrevItem", QStyle::SP_ArrowBack);
    make(akcNextItem, "akcNextItem", QStyle::SP_ArrowForward);
    make(akcTestCondition, "akcTestCondition", QStyle::SP_MediaPlay);
    make(akcSaveEdit, "akcSaveEdit", QStyle::SP_DialogSaveButton);
    make(AkcSaveProj, "AkcSaveProj", QStyle::SP_DialogSaveButton);
    make(ActSetCustomCondition, "ActSetCustomCondition", QStyle::SP_FileDialogDetailedView);
    make(ActSelectAll, "ActSelectAll", QStyle::SP_DialogYesButton);
    make(ActDeselectAll, "ActDeselectAll", QStyle::SP_DialogNoButton);
    akcSaveEdit->setEnabled(false);
    AkcSaveProj->setEnabled(false);

    connect(AkcClose, &QAction::triggered, this, &TFormProjects::AkcCloseExecute);
    connect(akcSetCondition, &QAction::triggered, this, &TFormProjects::akcSetConditionExecute);
    connect(AkcRenameCondition, &QAction::triggered, this, &TFormProjects::AkcRenameConditionExecute);
    connect(akcDeleteCondition, &QAction::triggered, this, &TFormProjects::akcDeleteConditionExecute);
    connect(akcPrevItem, &QAction::triggered, this, &TFormProjects::akcPrevItemExecute);
    connect(akcNextItem, &QAction::triggered, this, &TFormProjects::akcNextItemExecute);
    connect(akcTestCondition, &QAction::triggered, this, &TFormProjects::akcTestConditionExecute);
    connect(akcSaveEdit, &QAction::triggered, this, &TFormProjects::akcSaveEditExecute);
    connect(AkcSaveProj, &QAction::triggered, this, &TFormProjects::AkcSaveProjExecute);
    connect(ActSetCustomCondition, &QAction::triggered, this, &TFormProjects::ActSetCustomConditionExecute);
    connect(ActSelectAll, &QAction::triggered, this, [this] { SetAllFlags(true); });
    connect(ActDeselectAll, &QAction::triggered, this, [this] { SetAllFlags(false); });
}

void TFormProjects::CreateToolBar()
{
    // The toolbar is built hidden, and the destructor deletes it wherever it has been placed.
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("ToolBarProjects"));
    FToolBar->hide();
    FToolBar->addAction(AkcClose);
    FToolBar->addSeparator();
    FLblColumns = new QLabel(FToolBar);
    SpinEdtColumnNo = new QSpinBox(FToolBar);
    SpinEdtColumnNo->setObjectName(QStringLiteral("SpinEdtColumnNo"));
    // Wider than 10..30 so that a typed number is taken, then clamped when applied.
    SpinEdtColumnNo->setRange(0, 999);
    SpinEdtColumnNo->setSingleStep(5);
    SpinEdtColumnNo->setValue(FGrids->Columns());
    auto *columns = new QWidget(FToolBar);
    auto *columnsLayout = new QVBoxLayout(columns);
    columnsLayout->setContentsMargins(4, 0, 4, 0);
    columnsLayout->addWidget(FLblColumns);
    columnsLayout->addWidget(SpinEdtColumnNo);
    FToolBar->addWidget(columns);
    TimerSetColumn = new QTimer(this);
    TimerSetColumn->setObjectName(QStringLiteral("TimerSetColumn"));
    // Being single-shot, the timer calls ApplyColumns once, kColumnDelayMs after it is started;
    // spin box changes go to ColumnsEdited first.
    TimerSetColumn->setSingleShot(true);
    TimerSetColumn->setInterval(kColumnDelayMs);
    connect(SpinEdtColumnNo, &QSpinBox::valueChanged, this, &TFormProjects::ColumnsEdited);
    connect(TimerSetColumn, &QTimer::timeout, this, &TFormProjects::ApplyColumns);
    FToolBar->addAction(akcSetCondition);
    FToolBar->addAction(AkcRenameCondition);
    FToolBar->addAction(akcDeleteCondition);
    FToolBar->addSeparator();
    FToolBar->addAction(akcPrevItem);
    FToolBar->addAction(akcNextItem);
    FToolBar->addAction(akcTestCondition);
    lblItemCount = new QLabel(FToolBar);
    lblItemCount->setObjectName(QStringLiteral("lblItemCount"));
    lblItemCount->setContentsMargins(6, 0, 6, 0);
    FToolBar->addWidget(lblItemCount);
    FToolBar->addSeparator();
    btnSave = new QToolButton(FToolBar);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FToolBar->addWidget(btnSave);
    lblActivItem = new QLabel(FToolBar);
    lblActivItem->setObjectName(QStringLiteral("lblActivItem"));
    // The label stays at least 90 pixels wide as its Id text changes.
    lblActivItem->setMinimumWidth(90);
    lblActivItem->setContentsMargins(6, 0, 6, 0);
    FToolBar->addWidget(lblActivItem);
    FToolBar->addAction(ActSetCustomCondition);
    BindSave(AkcSaveProj);
}

QWidget *TFormProjects::CreateOptions()
{
    // The group box is kept in FGrpOptions so that RetranslateUi can set its title.
    auto *box = FGrpOptions = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GrpOptions"));
    ChBoxLpFromVKT = new QCheckBox(box);
    ChBoxLpFromVKT->setObjectName(QStringLiteral("ChBoxLpFromVKT"));
    ChBoxDateFromVKT = new QCheckBox(box);
    ChBoxDateFromVKT->setObjectName(QStringLiteral("ChBoxDateFromVKT"));
    ChBoxTimeFromVKT = new QCheckBox(box);
    ChBoxTimeFromVKT->setObjectName(QStringLiteral("ChBoxTimeFromVKT"));
    auto *selectAll = new QToolButton(box);
    selectAll->setDefaultAction(ActSelectAll);
    auto *deselectAll = new QToolButton(box);
    deselectAll->setDefaultAction(ActDeselectAll);
    for (QToolButton *b : {selectAll, deselectAll})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ChBoxSplitDataActive = new QCheckBox(box);
    ChBoxSplitDataActive->setObjectName(QStringLiteral("ChBoxSplitDataActive"));
    seSplitData = new QSpinBox(box);
    seSplitData->setObjectName(QStringLiteral("seSplitData"));
    // The split value is at least 1 and starts disabled, matching the unchecked split box.
    seSplitData->setRange(1, std::numeric_limits<int>::max());
    seSplitData->setValue(1);
    seSplitData->setEnabled(false);
    lblBoundaryValues = new QLabel(box);
    lblBoundaryValues->setObjectName(QStringLiteral("lblBoundaryValues"));
    seLimitUpper = new QDoubleSpinBox(box);
    seLimitUpper->setObjectName(QStringLiteral("seLimitUpper"));
    seLimitLower = new QDoubleSpinBox(box);
    seLimitLower->setObjectName(QStringLiteral("seLimitLower"));
    for (QDoubleSpinBox *limit : {seLimitUpper, seLimitLower}) {
        limit->setRange(-1e12, 1e12);
        limit->setDecimals(3);
    }
    // The limits are kept in the project but not edited here.
    for (QWidget *w : std::initializer_list<QWidget *>{lblBoundaryValues, seLimitUpper, seLimitLower}) {
        w->setVisible(false);
        w->setEnabled(false);
    }

    auto *grid = new QGridLayout(box);
    grid->addWidget(ChBoxLpFromVKT, 0, 0, 1, 2);
    grid->addWidget(ChBoxDateFromVKT, 1, 0, 1, 2);
    grid->addWidget(ChBoxTimeFromVKT, 2, 0, 1, 2);
    auto *flags = new QHBoxLayout;
    flags->addWidget(selectAll);
    flags->addWidget(deselectAll);
    flags->addStretch(1);
    grid->addLayout(flags, 3, 0, 1, 2);
    grid->addWidget(ChBoxSplitDataActive, 4, 0);
    grid->addWidget(seSplitData, 4, 1);
    grid->addWidget(lblBoundaryValues, 5, 0, 1, 2);
    grid->addWidget(seLimitUpper, 6, 0);
    grid->addWidget(seLimitLower, 6, 1);
    grid->setRowStretch(7, 1);

    // flag ties a check box to one bool member of TItemProject through a member pointer. A toggle
    // writes that member and marks the project modified, unless FFilling is set or FProject is
    // null.
    auto flag = [this](QCheckBox *box, bool TItemProject::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            if (FFilling || !FProject)
                return;
            FProject->*field = on;
            SetModified(true);
        });
    };
    flag(ChBoxLpFromVKT, &TItemProject::LpFromVkt);
    flag(ChBoxDateFromVKT, &TItemProject::DateFromVkt);
    flag(ChBoxTimeFromVKT, &TItemProject::TimeFromVkt);
    connect(ChBoxSplitDataActive, &QCheckBox::toggled, this, [this](bool on) {
        // The split field follows the check box even while FFilling is set; only the modified mark
        // is skipped then.
        seSplitData->setEnabled(on);
        if (!FFilling)
            SetModified(true);
    });
    // Value edits mark the project modified except while FFilling is set; unlike the flags, they
    // write nothing back to the project here.
    auto changed = [this] {
        if (!FFilling)
            SetModified(true);
    };
    connect(seSplitData, &QSpinBox::valueChanged, this, changed);
    connect(seLimitUpper, &QDoubleSpinBox::valueChanged, this, changed);
    connect(seLimitLower, &QDoubleSpinBox::valueChanged, this, changed);
    return box;
}

void TFormProjects::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormProjects::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The ASCII grid gets half the top panel less 3 pixels, and the hex grid takes the rest
    // through its stretch: a 1000-pixel panel gives the ASCII grid 497. qMax holds the width at 0
    // for a panel under 6 pixels.
    StringGridASCII->setFixedWidth(qMax(0, FTopPanel->width() / 2 - 3));
    // The bottom panel takes a third of the window, rounded down: 700 gives 233.
    FBottomPanel->setFixedHeight(height() / 3);
}

void TFormProjects::RetranslateUi()
{
    setWindowTitle(tr("Managing projects"));
    FToolBar->setWindowTitle(windowTitle());
    AkcClose->setText(tr("Close"));
    FLblColumns->setText(tr("Column No."));
    akcSetCondition->setText(tr("Set condition"));
    AkcRenameCondition->setText(tr("Rename"));
    AkcRenameCondition->setToolTip(tr("Rename condition"));
    akcDeleteCondition->setText(tr("Delete"));
    akcDeleteCondition->setToolTip(tr("Delete condition"));
    akcPrevItem->setText(tr("Previous frame"));
    akcNextItem->setText(tr("Next frame"));
    akcTestCondition->setText(tr("Test"));
    for (QAction *save : {akcSaveEdit, AkcSaveProj}) {
        save->setText(tr("Save"));
        save->setToolTip(tr("Save project"));
    }
    ActSetCustomCondition->setText(tr("Set custom condition"));
    LvCondition->setHeaderLabels({tr("Conditions"), tr("Value [ASCII]"), tr("Value [HEX]"),
                                  tr("Start byte"), tr("Stop byte")});
    ChBoxLpFromVKT->setText(tr("Number from VKT"));
    ChBoxDateFromVKT->setText(tr("Date from VKT"));
    ChBoxTimeFromVKT->setText(tr("Time from VKT"));
    ActSelectAll->setText(tr("Select all"));
    ActSelectAll->setToolTip(tr("Select all"));
    ActDeselectAll->setText(tr("Deselect all"));
    ActDeselectAll->setToolTip(tr("Deselect all"));
    ChBoxSplitDataActive->setText(tr("Podział danych"));
    lblBoundaryValues->setText(tr("Wartości graniczne"));
    FGrpOptions->setTitle(tr("Options"));
    // ShowFrameCounter is called here so the frame count text follows a language change.
    ShowFrameCounter();
    const int active = FGrids->ActiveIndex();
    // The active-cell label is rebuilt from FGrids, so a language change keeps the current Id;
    // with no active cell it shows the prompt.
    lblActivItem->setText(active < 0 ? tr("Active Id: ") : tr("Id: ") + QString::number(active));
}
