/*
 * Builds a tab widget that works as a ribbon, with an application menu button in the top-left
 * corner. Each page is a row of groups, and each group is a toolbar above a caption label, packed
 * to the left of a trailing stretch. One child window's toolbar at a time can be borrowed as an
 * extra tab. On hide it goes back to its former parent, or is deleted when that parent is gone.
 */
#include "ribbon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Dynamic property name under which each group toolbar keeps a pointer to its caption label, so
// SetGroupCaption needs only the toolbar.
const char kCaptionLabel[] = "groupCaption";
}

TRibbon::TRibbon(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("dxRibbonMain"));
    setDocumentMode(true);
    FMenu = new QMenu(this);
    FMenuButton = new QToolButton(this);
    FMenuButton->setObjectName(QStringLiteral("ribbonApplicationButton"));
    FMenuButton->setMenu(FMenu);
    FMenuButton->setPopupMode(QToolButton::InstantPopup);
    FMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FMenuButton->setAutoRaise(true);
    setCornerWidget(FMenuButton, Qt::TopLeftCorner);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int TRibbon::AddTab(const QString &objectName)
{
    auto *page = new QWidget;
    page->setObjectName(objectName);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    layout->addStretch(1);
    return addTab(page, QString());
}

QToolBar *TRibbon::AddGroup(int tab, const QString &objectName)
{
    QWidget *page = widget(tab);
    auto *group = new QWidget(page);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *toolBar = new QToolBar(group);
    toolBar->setObjectName(objectName);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setIconSize(QSize(32, 32));
    auto *caption = new QLabel(group);
    caption->setAlignment(Qt::AlignHCenter);
    QPalette quiet = caption->palette();
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::Dark));
    caption->setPalette(quiet);
    toolBar->setProperty(kCaptionLabel, QVariant::fromValue<QObject *>(caption));
    column->addWidget(toolBar);
    column->addWidget(caption);
    // A page's layout holds only the trailing stretch until its first group arrives. A count above
    // one therefore means a group already exists and needs a separator. Every insert goes just
    // before the stretch.
    auto *layout = static_cast<QHBoxLayout *>(page->layout());
    // Groups are separated by a thin line, as on a ribbon.
    if (layout->count() > 1) {
        auto *line = new QFrame(page);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->insertWidget(layout->count() - 1, line);
    }
    layout->insertWidget(layout->count() - 1, group);
    return toolBar;
}

void TRibbon::SetGroupCaption(QToolBar *group, const QString &caption)
{
    if (auto *label = qobject_cast<QLabel *>(group->property(kCaptionLabel).value<QObject *>()))
        label->setText(caption);
}

void TRibbon::ShowChildToolBar(QToolBar *toolBar)
{
    // Showing the toolbar already shown does nothing. Otherwise the previous toolbar is handed
    // back first, and a null toolbar just leaves no child tab.
    if (toolBar == FChildToolBar)
        return;
    HideChildToolBar();
    if (!toolBar)
        return;
    FChildToolBar = toolBar;
    // Saved before addTab, which reparents the toolbar into the tab stack. Being a QPointer, it
    // reads null if the child window is destroyed meanwhile.
    FChildOwner = toolBar->parentWidget();
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addTab(toolBar, toolBar->windowTitle());
    connect(toolBar, &QToolBar::windowTitleChanged, this, [this, toolBar](const QString &title) {
        const int i = indexOf(toolBar);
        if (i >= 0)
            setTabText(i, title);
    });
    // If the shown toolbar is destroyed, the pointer is cleared so HideChildToolBar never touches
    // it.
    connect(toolBar, &QObject::destroyed, this, [this, toolBar] {
        if (FChildToolBar == toolBar)
            FChildToolBar = nullptr;
    });
}

void TRibbon::HideChildToolBar()
{
    if (!FChildToolBar)
        return;
    const int i = indexOf(FChildToolBar);
    if (i >= 0)
        removeTab(i);
    // Drops both lambda connections before the toolbar leaves the ribbon.
    disconnect(FChildToolBar, nullptr, this, nullptr);
    // The toolbar goes back to its child window, or with it when that is gone.
    QToolBar *toolBar = FChildToolBar;
    FChildToolBar = nullptr;
    toolBar->hide();
    if (FChildOwner)
        toolBar->setParent(FChildOwner);
    else
        toolBar->deleteLater();
}

bool TRibbon::BringForward(const QString &caption)
{
    for (int i = count() - 1; i >= 0; --i) {
        if (tabText(i) == caption) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}
