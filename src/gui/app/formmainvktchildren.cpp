// The main window's child windows: data windows and the project editor, their ribbon tabs, and
// the commands that arrange them.
#include "formmainvkt.h"

#include "ui/formappmessages.h"
#include "ui/formresources.h"
#include "projectchildwindow.h"
#include "projecttreenode.h"
#include "ribbon.h"
#include "projects/itemproject.h"
#include "settings/formsoftsettings.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

namespace {
// Null for a null window or for one whose widget is not a TProjectChildWindow; every caller tests
// the result before use.
TProjectChildWindow *projectWindow(QMdiSubWindow *window)
{
    return window ? dynamic_cast<TProjectChildWindow *>(window->widget()) : nullptr;
}
} // namespace

// Each action is enabled only while its service hook is set.
void TFormMainVKT::UpdateCommands()
{
    AkcData->setEnabled(bool(FServices.DataWindow));
    AkcProjects->setEnabled(bool(FServices.NewProject));
    AkcEditProject->setEnabled(bool(FServices.EditProject));
    akcSettingsVKT->setEnabled(bool(FServices.DeviceConfig));
}

void TFormMainVKT::SubWindowActivated(QMdiSubWindow *window)
{
    TProjectChildWindow *child = projectWindow(window);
    // A null window, or one holding another kind of widget, passes null to ShowChildToolBar.
    dxRibbonMain->ShowChildToolBar(child ? child->RibbonToolBar() : nullptr);
}

void TFormMainVKT::ShowChildWindow(QMdiSubWindow *window)
{
    window->showMaximized();
    FMdiArea->setActiveSubWindow(window);
    dxRibbonMain->BringForward(window->windowTitle());
}

void TFormMainVKT::CloseAllChildren()
{
    // Walks a copy of the list from last to first, so windows deleted on close don't disturb the
    // loop; a window may refuse to close and stay open.
    const QList<QMdiSubWindow *> list = FMdiArea->subWindowList();
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        list[i]->close();
}

void TFormMainVKT::Tile(Qt::Orientation orientation)
{
    QList<QMdiSubWindow *> list;
    // Minimised windows keep their place and are not counted in n.
    for (QMdiSubWindow *w : FMdiArea->subWindowList())
        if (!w->isMinimized())
            list << w;
    if (list.isEmpty())
        return;
    const QRect area = FMdiArea->viewport()->rect();
    const int n = int(list.size());
    for (int i = 0; i < n; ++i) {
        list[i]->showNormal();
        // Horizontal tiling lays the windows one below the other, each the full width.
        if (orientation == Qt::Horizontal) {
            // Integer division: a 700-pixel viewport shared by 3 windows gives each 233 pixels,
            // and the last pixel row stays empty.
            const int h = area.height() / n;
            list[i]->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            list[i]->setGeometry(i * w, 0, w, area.height());
        }
    }
}

void TFormMainVKT::AkcDataExecute()
{
    if (!HasSelection()) {
        ShowWarning(TFormResources::Text("strtxtFormMainVKT_001"));
        return;
    }
    TProjectTreeNode *node = FocusedNode();
    // A category node or a missing DataWindow hook ends the command without a message.
    if (!node->IsProjectNode() || !FServices.DataWindow)
        return;
    // Project ids repeat across categories: a data window is the node's only when both agree.
    const QList<QMdiSubWindow *> list = FMdiArea->subWindowList();
    // Newest windows are searched first; a matching data window is shown again rather than a
    // second one being opened.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        TProjectChildWindow *child = projectWindow(list[i]);
        if (child && !child->IsProjectEditor() && child->Project() &&
            child->Project()->SameProjectAs(*node->Project())) {
            list[i]->showMaximized();
            FMdiArea->setActiveSubWindow(list[i]);
            BringChildTabForward(list[i]);
            return;
        }
    }
    QWidget *window = FServices.DataWindow(*node->Project(), *this);
    // A null window from the hook adds nothing.
    if (!window)
        return;
    QMdiSubWindow *sub = FMdiArea->addSubWindow(window);
    // A closed data window is then destroyed rather than hidden.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(node->Project()->Caption);
    sub->showMaximized();
    FMdiArea->setActiveSubWindow(sub);
    BringChildTabForward(sub);
}

void TFormMainVKT::BringChildTabForward(QMdiSubWindow *window)
{
    // The data window's commands are on its own tab: a user who asked for the window sees them.
    TProjectChildWindow *child = projectWindow(window);
    // A child whose toolbar is not one of the ribbon's tabs leaves the current tab as it is.
    if (child && dxRibbonMain->indexOf(child->RibbonToolBar()) >= 0)
        dxRibbonMain->setCurrentWidget(child->RibbonToolBar());
}

void TFormMainVKT::AkcProjectsExecute()
{
    if (!FServices.NewProject)
        return;
    // The question is asked before an open editor is looked for; its answer reaches NewProject
    // only when a new editor is made.
    const bool haveData = AskQuestion(TFormResources::Text("strtxtFormProjects_006"));
    for (QMdiSubWindow *w : FMdiArea->subWindowList()) {
        TProjectChildWindow *child = projectWindow(w);
        // An open project editor, whatever project it holds, is shown instead of a new one being
        // made.
        if (child && child->IsProjectEditor()) {
            ShowChildWindow(w);
            return;
        }
    }
    QWidget *editor = FServices.NewProject(haveData, *this);
    if (!editor)
        return;
    QMdiSubWindow *sub = FMdiArea->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ShowChildWindow(sub);
}

void TFormMainVKT::AkcEditProjectExecute()
{
    if (!HasSelection()) {
        ShowWarning(TFormResources::Text("strtxtFormMainVKT_006"));
        return;
    }
    TProjectTreeNode *node = FocusedNode();
    if (!node->IsProjectNode() || !FServices.EditProject)
        return;
    for (QMdiSubWindow *w : FMdiArea->subWindowList()) {
        TProjectChildWindow *child = projectWindow(w);
        // Likewise any open editor is reused, even one for a different project than the focused
        // node's.
        if (child && child->IsProjectEditor()) {
            ShowChildWindow(w);
            return;
        }
    }
    QWidget *editor = FServices.EditProject(*node->Project(), *this);
    if (!editor)
        return;
    QMdiSubWindow *sub = FMdiArea->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ShowChildWindow(sub);
}

void TFormMainVKT::akcSettingsVKTExecute()
{
    // Without the hook the command does nothing.
    if (FServices.DeviceConfig)
        FServices.DeviceConfig(this);
}

void TFormMainVKT::actSoftSettingsExecute()
{
    TFormSoftSettings::Execute(this);
}
