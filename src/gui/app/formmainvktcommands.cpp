// The category and project commands of the ribbon and the help commands.
#include "formmainvkt.h"

#include "formabout.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"
#include "projecttreenode.h"
#include "helper/programfolder.h"
#include "projects/formaddproject.h"
#include "projects/formprojrename.h"
#include "projects/formsetname.h"
#include "projects/managerprojects.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QUrl>

namespace {
// Path relative to the program folder and to the executable's folder; akcHelpOnlineExecute tries
// it with and without .exe.
const char kSupportTool[] = "tools/VKT - Support Online";
} // namespace

bool TFormMainVKT::CloseChildWindowsBeforeDeleting()
{
    // Nothing open means nothing to close and no question.
    if (MdiArea()->subWindowList().isEmpty())
        return true;
    if (!AskDestructiveQuestion(TFormResources::Text("strtxtFormMainVKT_015")))
        return false;
    CloseAllChildren();
    // A child window may refuse to close; its project must then stay.
    return MdiArea()->subWindowList().isEmpty();
}

void TFormMainVKT::akcAddCategoryExecute()
{
    // The tree is rebuilt only when the dialog returns true.
    if (TFormSetName::Execute(TFormSetName::TMode::AddCategory, QString(), this))
        RefreshProjectTree();
}

void TFormMainVKT::akcDeleteCategoryExecute()
{
    if (!HasSelection()) {
        ShowWarning(TFormResources::Text("strtxtFormMainVKT_010"));
        return;
    }
    TProjectTreeNode *node = FocusedNode();
    if (node->IsProjectNode()) {
        ShowWarning(TFormResources::Text("strtxtFormMainVKT_011"));
        return;
    }
    // A child window that saves while closing rebuilds the tree and frees the node.
    const QString caption = node->CaptionText();
    const int categoryId = node->CategoryId();
    // An empty caption ends the command silently.
    if (caption.isEmpty())
        return;
    if (!CloseChildWindowsBeforeDeleting())
        return;
    if (!AskDestructiveQuestion(TFormResources::Text("strtxtFormMainVKT_012").arg(caption)))
        return;
    // A failed removal shows its message, and the tree is rebuilt either way, since closing
    // children may already have changed it.
    const TResult removed = TManagerProjects::Instance().RemoveCategory(categoryId);
    if (!removed)
        ShowError(removed.Message());
    RefreshProjectTree();
}

void TFormMainVKT::AkcDeleteProjectExecute()
{
    if (!HasSelection() || !FocusedNode()->IsProjectNode()) {
        ShowWarning(TFormResources::Text("strtxtFormMainVKT_013"));
        return;
    }
    TItemProject *project = FocusedNode()->Project();
    // Name and category id are copied before the children close, because a child that saves while
    // closing rebuilds the tree and frees the focused node.
    const QString name = project->Name;
    const int categoryId = project->CategoryId;
    if (!CloseChildWindowsBeforeDeleting())
        return;
    if (!AskDestructiveQuestion(TFormResources::Text("strtxtFormMainVKT_014").arg(name)))
        return;
    // Removal goes by category id and name, not by the project pointer.
    const TResult removed = TManagerProjects::Instance().RemoveProject(categoryId, name);
    if (!removed)
        ShowError(removed.Message());
    RefreshProjectTree();
}

void TFormMainVKT::AkcRenameExecute()
{
    if (!HasSelection()) {
        ShowWarning(TFormResources::Text("strtxtFormMainVKT_001"));
        return;
    }
    TProjectTreeNode *node = FocusedNode();
    if (!node->IsProjectNode())
        return;
    // The node holds the manager's own project: no lookup by position.
    TManagerProjects &manager = TManagerProjects::Instance();
    TItemProject *project = node->Project();
    const QString shown = project->Caption;
    // A load failure is shown as a warning and nothing is renamed.
    const TResult loaded = manager.LoadProject(*project, false);
    if (!loaded) {
        ShowWarning(loaded.Message());
        return;
    }
    const std::optional<QString> caption = TFormProjRename::Execute(shown, this);
    // No value ends the command with the caption unchanged.
    if (!caption)
        return;
    project->Caption = *caption;
    TResult saved = manager.SaveProject(*project);
    // Categories are saved only when the project saved, so the message shown is the first
    // failure's; the new caption stays in memory even if saving fails.
    if (saved)
        saved = manager.SaveCategories();
    if (!saved)
        ShowError(saved.Message());
    RefreshProjectTree();
}

void TFormMainVKT::AkcImportProjectExecute()
{
    QStringList files;
    // A set ImportFiles hook replaces the file dialog entirely.
    if (FServices.ImportFiles) {
        files = FServices.ImportFiles();
    } else {
        QFileDialog dialog(this, tr("Select project file..."));
        dialog.setObjectName(QStringLiteral("OpenDialogImport"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilter(tr("Projects files (*.pvkt)"));
        dialog.setDefaultSuffix(QStringLiteral("pvkt"));
        if (dialog.exec() == QDialog::Accepted)
            files = dialog.selectedFiles();
    }
    if (files.isEmpty())
        return;
    TManagerProjects &manager = TManagerProjects::Instance();
    QString clash;
    if (!manager.CheckImport(files, clash)) {
        // A failed check with an empty clash ends silently; otherwise the clashing name is shown.
        if (!clash.isEmpty())
            ShowInformation(TFormResources::Text("strtxtFormMainVKT_002").arg(clash));
        return;
    }
    // Only the category chosen in the dialog is read from scratch.
    TItemProject scratch;
    if (!TFormAddProject::Execute(scratch, TFormAddProject::TForm::Import, this))
        return;
    const TResult imported = manager.ImportProjects(files, scratch.CategoryId, clash);
    // A failure that reports a clash is shown as information and any other failure as an error;
    // the tree is rebuilt in every case.
    if (!imported && !clash.isEmpty())
        ShowInformation(imported.Message());
    else if (!imported)
        ShowError(imported.Message());
    RefreshProjectTree();
}

void TFormMainVKT::AkcExportProjectExecute()
{
    if (!HasSelection()) {
        ShowWarning(TFormResources::Text("strtxtFormMainVKT_006"));
        return;
    }
    TProjectTreeNode *node = FocusedNode();
    std::vector<const TItemProject *> projects;
    if (!node->IsProjectNode()) {
        if (node->CaptionText().isEmpty())
            return;
        if (!AskQuestion(TFormResources::Text("strtxtFormMainVKT_009")))
            return;
        // An unknown category id leaves the list empty, and the export is still attempted.
        if (TItemDirectoryProjet *category =
                TManagerProjects::Instance().CategoryById(node->CategoryId()))
            for (const auto &p : category->Projects)
                projects.push_back(p.get());
    } else {
        projects.push_back(node->Project());
    }
    // A set ExportFolder hook replaces the directory dialog; an empty folder cancels the export.
    const QString folder =
        FServices.ExportFolder ? FServices.ExportFolder()
                           : QFileDialog::getExistingDirectory(this, TFormResources::Text("strtxtFormMainVKT_008"));
    if (folder.isEmpty())
        return;
    const TResult exported = TManagerProjects::ExportProjects(projects, folder);
    // With an empty project list the manager's message is left out of the error.
    if (exported)
        ShowInformation(tr("Export completed successfully!"));
    else if (projects.empty())
        ShowError(tr("An error occurred during the export."));
    else
        ShowError(tr("An error occurred during the export.") + QStringLiteral("\n\n") +
                  exported.Message());
}

void TFormMainVKT::ackAboutExecute()
{
    TFormAbout::Execute(this);
}

void TFormMainVKT::akcHelpOnlineExecute()
{
    const QString name = QString::fromLatin1(kSupportTool);
    // The program folder comes before the executable's folder, and in each the .exe name comes
    // before the bare name.
    const QStringList candidates = {
        TProgramFolder::Path() + name + QStringLiteral(".exe"), TProgramFolder::Path() + name,
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QStringLiteral(".exe"),
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + name};
    // The first candidate that is a file is used and the loop ends; if none exists the command
    // does nothing.
    for (const QString &path : candidates) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        // Executables start detached with their own folder as working directory; other files go to
        // the desktop's handler for their type.
        if (info.isExecutable())
            QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
        return;
    }
}
