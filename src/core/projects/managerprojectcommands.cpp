// The category and project commands of the main window, kept here so that they run and are
// tested without windows.
#include "managerprojects.h"

#include "helper/inixml.h"
#include "ui/formresources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

TResult TManagerProjects::RemoveCategory(int categoryId)
{
    TItemDirectoryProjet *category = nullptr;
    for (const auto &c : Categories)
        if (!category && c->Id == categoryId)
            category = c.get();
    if (!category)
        return TResult::Failure(tr("The category was not found."));
    category->Removed = true;
    for (const auto &p : category->Projects)
        p->Removed = true;
    const TResult saved = SaveCategories();
    if (!saved)
        return saved;
    // A folder outside Projects is left alone; the category is gone from the list all the same.
    DeleteCategoryFolder(*category);
    return LoadCategories();
}

TResult TManagerProjects::RemoveProject(int categoryId, const QString &fileName)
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
        return TResult::Failure(tr("The project \"%1\" was not found.").arg(fileName));
    project->Removed = true;
    const TResult saved = SaveCategories();
    if (!saved)
        return saved;
    DeleteProjectFile(*project);
    return LoadCategories();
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

TResult TManagerProjects::ImportProjects(const QStringList &files, int categoryIndex,
                                         QString &clash)
{
    TItemDirectoryProjet *category = CategoryAt(categoryIndex);
    if (!category)
        return TResult::Failure(tr("The category was not found."));
    if (!CheckImport(files, clash, category))
        return TResult::Failure(clash.isEmpty()
                                    ? tr("A chosen project file was not found.")
                                    : TFormResources::Text("strtxtFormMainVKT_002").arg(clash));
    const TResult confined = CheckCategoryPath(category->Path);
    if (!confined)
        return confined;
    // Every chosen file is read and checked before anything is written.
    std::vector<std::unique_ptr<TItemProject>> read;
    for (const QString &file : files) {
        const QFileInfo info(file);
        auto project = std::make_unique<TItemProject>();
        project->CategoryPath = info.absolutePath();
        project->Name = info.fileName();
        const TResult loaded = LoadProject(*project, true);
        if (!loaded)
            return loaded;
        read.push_back(std::move(project));
    }
    QStringList faults;
    for (auto &project : read) {
        project->CategoryId = category->Id;
        project->CategoryName = category->Name;
        project->CategoryPath = category->Path;
        project->Id = int(category->Projects.size());
        // A copy that could not be written is not listed: the list would name a missing file.
        const TResult saved = SaveProject(*project);
        if (!saved) {
            faults << saved.Message();
            continue;
        }
        category->Projects.push_back(std::move(project));
    }
    const TResult listed = SaveCategories();
    if (!listed)
        faults << listed.Message();
    return faults.isEmpty() ? TResult::Success()
                            : TResult::Failure(faults.join(QLatin1Char('\n')));
}

TResult TManagerProjects::ExportProjects(const std::vector<const TItemProject *> &projects,
                                         const QString &folder)
{
    if (projects.empty())
        return TResult::Failure(tr("There is no project to export."));
    for (const TItemProject *project : projects) {
        const TResult confined = CheckProjectFile(*project);
        if (!confined)
            return confined;
        const QString source = ProjectFile(*project);
        // The name is a bare file name (checked above): the copy stays in the chosen folder.
        const QString target = QDir(folder).filePath(project->Name);
        const QFileInfo si(source);
        // Exporting into the project's own folder must not touch the file it copies.
        if (si.exists() && si.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
            continue;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return TResult::Failure(
                TIniXml::tr("The file %1 could not be read: %2").arg(source, in.errorString()));
        const QByteArray bytes = in.readAll();
        // The old file is replaced in one step: it stays whole when the copy fails.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return TResult::Failure(
                TIniXml::tr("The file %1 could not be written: %2").arg(target, out.errorString()));
    }
    return TResult::Success();
}
