#pragma once

#include "helper/result.h"
#include "itemdirectoryprojet.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

// The single owner of all categories, projects and conditions. The category list lives in the
// CATEGORIES branch of vkt_conf.xml; each project is a *.pvkt file in its category's folder
// below the program folder.
class TManagerProjects final
{
    Q_DECLARE_TR_FUNCTIONS(TManagerProjects)
public:
    static TManagerProjects &Instance();
    // Tests only: drops the single manager so that the next Instance() starts afresh.
    static void ReleaseInstance();

    std::vector<std::unique_ptr<TItemDirectoryProjet>> Categories;

    QString SettingsFile() const { return FSettingsFile; }

    // Reads the category list; a file that cannot be read leaves the list as it was. Categories
    // and projects whose stored folder or file name leads outside Projects are listed but never
    // used; the result names them.
    TResult LoadCategories();
    TResult SaveCategories();
    // Reads a project file into project; on any failure project is left as it was. A file that
    // is not a project file, or holds values out of their range, is refused with the key named.
    TResult LoadProject(TItemProject &project, bool absolute);
    TResult SaveProject(TItemProject &project);
    // Returns "Projects\<name>", or empty text when the folder could not be made.
    QString CreateCategoryFolder(const QString &name);
    // Lists the folder's project files the category does not list yet, and saves the list when
    // it added any. Files that are refused are not listed; the result names them.
    TResult DiscoverProjects(const QString &folder, TItemDirectoryProjet &category);
    TItemDirectoryProjet *CategoryAt(int index);
    // The category whose Id is id, wherever it stands in the list; null when there is none.
    TItemDirectoryProjet *CategoryById(int id);

    // Where things are on disk (absolute, native separators).
    static QString ProjectsRoot();
    static QString CategoryFolder(const QString &storedPath);
    static QString ProjectFile(const TItemProject &project, bool absolute = false);
    // True when path lies strictly below the program folder's Projects.
    static bool IsInsideProjects(const QString &path);
    // Whether a stored category folder, or a project's file, lies inside Projects; the message
    // names what was refused.
    static TResult CheckCategoryPath(const QString &storedPath);
    static TResult CheckProjectFile(const TItemProject &project);

    // Deleting never reaches outside Projects, whatever vkt_conf.xml says; false when refused
    // or when the deletion failed.
    bool DeleteCategoryFolder(const TItemDirectoryProjet &category);
    bool DeleteProjectFile(const TItemProject &project);

    // Checks of names that become files or folders; each returns the message to show, or empty
    // text when the name may be used.
    static QString NameFault(const QString &name);
    QString CategoryNameFault(const QString &name) const;
    QString ProjectFileNameFault(const QString &fileName, const QString &categoryPath) const;
    // The project of any category stored under fileName, or null.
    TItemProject *FindProjectByName(const QString &fileName) const;

    // The commands of the main window, each ending in a reload of the list. Removing marks the
    // items, saves the list and only then deletes their files; false when the save failed or
    // nothing matched.
    TResult RemoveCategory(int categoryId);
    TResult RemoveProject(int categoryId, const QString &fileName);
    // Checks the chosen files before anything is imported: false when a file is missing or its
    // name is taken (by a listed project, by another chosen file, or by a file in the target
    // folder when a target is given); clash then holds that name.
    bool CheckImport(const QStringList &files, QString &clash,
                     const TItemDirectoryProjet *target = nullptr) const;
    // Copies the files into the category at categoryIndex and lists them; the chosen files stay
    // where they are. Checks first and imports nothing when the check fails.
    TResult ImportProjects(const QStringList &files, int categoryIndex, QString &clash);
    // Copies the project files into folder, each replacing a file of the same name in one step
    // (the old file stays whole when a copy fails); stops at the first failure. Ok when the last
    // copy made succeeded (a failure for an empty list).
    static TResult ExportProjects(const std::vector<const TItemProject *> &projects,
                                  const QString &folder);

private:
    TManagerProjects();
    Q_DISABLE_COPY_MOVE(TManagerProjects)

    QString FSettingsFile;
};
