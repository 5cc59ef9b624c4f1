/*
 * Declares the main window, which hosts data windows and the project editor in an MDI area beside
 * a ribbon and a docked project tree. The services passed to the constructor supply the hooks
 * behind the commands: opening a data window, creating or editing a project, device settings, and
 * the import and export locations. The execute methods read the tree's focused node, then either
 * open or reuse child windows, or change projects through the project manager and rebuild the
 * tree. SubWindowActivated keeps the ribbon's child toolbar in step with the active child window.
 */
#pragma once

#include "mainservices.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QTreeWidget;
class TItemProject;
class TProjectTreeNode;
class TDataModuleLang;
class TFormResources;
class TRibbon;

// The program's main window: a multi-document frame with the ribbon, the project tree and the
// category and project commands.
class TFormMainVKT final : public QMainWindow
{
    Q_OBJECT
public:
    // An empty DataWindow, NewProject, EditProject or DeviceConfig hook disables its action
    // through UpdateCommands; empty ImportFiles or ExportFolder hooks fall back to file dialogs.
    explicit TFormMainVKT(TMainServices services = {}, QWidget *parent = nullptr);
    // Defined out of line, where TFormResources and TDataModuleLang are complete, since the
    // unique_ptr members hold these forward-declared types.
    ~TFormMainVKT() override;
    Q_DISABLE_COPY_MOVE(TFormMainVKT)

    QMdiArea *MdiArea() const { return FMdiArea; }
    // Owned through FDataModuleLang: callers must not delete it or keep it past the window's
    // lifetime.
    TDataModuleLang *DataModuleLang() const { return FDataModuleLang.get(); }

    // Rebuilds the tree from the project manager; nodes start collapsed, the selection is lost.
    void RefreshProjectTree();
    // Shows a child window maximised and brings its ribbon tab forward.
    void ShowChildWindow(QMdiSubWindow *window);

    using TProjectWindowFactory = TMainServices::TProjectWindowFactory;
    using TNewProjectFactory = TMainServices::TNewProjectFactory;
    using TDialogRunner = TMainServices::TDialogRunner;

    // These start null; UpdateCommands and the execute methods use them without checks, so they
    // must be created before any command runs.
    TRibbon *dxRibbonMain = nullptr;
    QTreeWidget *VSTreeProject = nullptr;
    QComboBox *cmbLanguageApp = nullptr;
    QMenu *PopupMenuProjects = nullptr;

    QAction *AkcClose = nullptr;
    QAction *AkcData = nullptr;
    QAction *AkcProjects = nullptr;
    QAction *AkcEditProject = nullptr;
    QAction *AkcRename = nullptr;
    QAction *AkcDeleteProject = nullptr;
    QAction *AkcImportProject = nullptr;
    QAction *AkcExportProject = nullptr;
    QAction *akcAddCategory = nullptr;
    QAction *akcDeleteCategory = nullptr;
    QAction *akcSettingsVKT = nullptr;
    QAction *actSoftSettings = nullptr;
    QAction *ackAbout = nullptr;
    QAction *akcHelpOnline = nullptr;
    QAction *AkcCloseAll = nullptr;
    QAction *AkcHorizontal = nullptr;
    QAction *akcVertical = nullptr;
    QAction *AkcCascade = nullptr;
    QAction *AkcMaximize = nullptr;
    QAction *AkcMinimalize = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateActions();
    void CreateRibbon();
    void CreateTree();
    void RetranslateUi();
    void FillLanguages();
    void UpdateCommands();
    void FirstPaint();
    void LanguageChanged(int index);
    void SubWindowActivated(QMdiSubWindow *window);
    void BringChildTabForward(QMdiSubWindow *window);
    // Callers check HasSelection first and then dereference the result without a null test.
    TProjectTreeNode *FocusedNode() const;
    bool HasSelection() const;
    bool CloseChildWindowsBeforeDeleting();
    void CloseAllChildren();
    void Tile(Qt::Orientation orientation);

    void AkcDataExecute();
    void AkcProjectsExecute();
    void AkcEditProjectExecute();
    void AkcRenameExecute();
    void AkcDeleteProjectExecute();
    void AkcImportProjectExecute();
    void AkcExportProjectExecute();
    void akcAddCategoryExecute();
    void akcDeleteCategoryExecute();
    void akcSettingsVKTExecute();
    void actSoftSettingsExecute();
    void ackAboutExecute();
    void akcHelpOnlineExecute();

    QMdiArea *FMdiArea = nullptr;
    QDockWidget *FTreeDock = nullptr;
    QLabel *FLanguageLabel = nullptr;
    QAction *FMenuHeader = nullptr;
    // Every hook is tested for emptiness before it is called.
    TMainServices FServices;
    std::vector<QToolBar *> FGroups;
    std::vector<int> FTabs;
    bool FFirstPaint = true;
    std::unique_ptr<TFormResources> FFormResources;
    std::unique_ptr<TDataModuleLang> FDataModuleLang;
};
