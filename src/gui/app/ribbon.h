#pragma once

#include <QPointer>
#include <QTabWidget>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

// A ribbon of our own: tabs, each holding captioned groups of tool buttons, and an application
// menu button in the corner. A child window's toolbar can be shown as a tab of its own.
class TRibbon final : public QTabWidget
{
    Q_OBJECT
public:
    explicit TRibbon(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TRibbon)

    // Adds an empty tab and returns its index.
    int AddTab(const QString &objectName);
    // Adds a captioned group to a tab and returns its toolbar.
    QToolBar *AddGroup(int tab, const QString &objectName);
    void SetGroupCaption(QToolBar *group, const QString &caption);

    // A child window's toolbar as a tab captioned with the toolbar's title.
    void ShowChildToolBar(QToolBar *toolBar);
    void HideChildToolBar();
    QToolBar *ChildToolBar() const { return FChildToolBar; }
    // Compares the tab captions from the last to the first; false when none equals caption.
    bool BringForward(const QString &caption);

    QToolButton *MenuButton() const { return FMenuButton; }
    QMenu *ApplicationMenu() const { return FMenu; }

private:
    QToolButton *FMenuButton = nullptr;
    QMenu *FMenu = nullptr;
    QToolBar *FChildToolBar = nullptr;
    QPointer<QWidget> FChildOwner;
};
