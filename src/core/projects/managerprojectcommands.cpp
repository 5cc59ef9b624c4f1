// The category and project commands of the main window, kept here so that they run and are
// tested without windows.
#include "managerprojects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

bool TManagerProjects::RemoveCategory(int categoryId)
{
    TItemDirectoryProjet *category = nullptr;
    for (const auto &c : Categories)
        if (!category && c->Id == categoryId)
            category = c.get();
    if (!category)
        return false;
    category->Removed = true;
    for (const auto &p : category->Projects)
        p->Removed = true;
    if (!SaveCategories())
        return false;
    DeleteCategoryFolder(*category);
    LoadCategories();
    return true;
}

bool TManagerProjects::RemoveProject(int categoryId, const QString &fileName)
{
    TItemProject *project = nullptr;
    for (const auto &c : Categories) {
        if (c->Id != categoryId)
            continue;
        for (const auto &p : c->Projects)
            if (!project && p->Name == fileName)
                project = p.get();
        break;
    }
    if (!project)
        return false;
    project->Removed = true;
    if (!SaveCategories())
        return false;
    DeleteProjectFile(*project);
    LoadCategories();
    return true;
}

bool TManagerProjects::CheckImport(const QStringList &files, QString &clash,
                                   const TItemDirectoryProjet *target) const
{
    clash.clear();
    QSet<QString> chosen;
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (!info.isFile())
            return false;
        const QString name = info.fileName();
        // Two chosen files of one name would end as one file in the category folder.
        if (FindProjectByName(name) || chosen.contains(name.toLower()) ||
            (target && QFileInfo::exists(CategoryFolder(target->Path) + name))) {
            clash = name;
            return false;
        }
        chosen.insert(name.toLower());
    }
    return true;
}

bool TManagerProjects::ImportProjects(const QStringList &files, int categoryIndex, QString &clash)
{
    TItemDirectoryProjet *category = CategoryAt(categoryIndex);
    if (!category || !CheckImport(files, clash, category))
        return false;
    bool allSaved = true;
    for (const QString &file : files) {
        const QFileInfo info(file);
        auto project = std::make_unique<TItemProject>();
        project->CategoryPath = info.absolutePath();
        project->Name = info.fileName();
        TResultRec result;
        LoadProject(*project, true, result);
        project->CategoryId = category->Id;
        project->CategoryName = category->Name;
        project->CategoryPath = category->Path;
        project->Id = int(category->Projects.size());
        // A copy that could not be written is not listed: the list would name a missing file.
        if (!SaveProject(*project)) {
            allSaved = false;
            continue;
        }
        category->Projects.push_back(std::move(project));
    }
    return SaveCategories() && allSaved;
}

bool TManagerProjects::ExportProjects(const std::vector<const TItemProject *> &projects,
                                      const QString &folder)
{
    bool lastOk = false;
    for (const TItemProject *project : projects) {
        const QString source = ProjectFile(*project);
        const QString target = QDir(folder).filePath(project->Name);
        const QFileInfo si(source);
        // Exporting into the project's own folder must not remove the file it copies.
        if (si.exists() && si.canonicalFilePath() == QFileInfo(target).canonicalFilePath()) {
            lastOk = true;
            continue;
        }
        lastOk = si.isFile();
        if (lastOk && QFileInfo::exists(target))
            lastOk = QFile::remove(target);
        lastOk = lastOk && QFile::copy(source, target);
        if (!lastOk)
            break;
    }
    return lastOk;
}
