// Where categories and projects live on disk, the checks of names that become files or
// folders, and deletion kept inside the program folder's Projects.
#include "managerprojects.h"

#include "helper/helpfunctions.h"
#include "helper/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Appends a forward slash only when one is missing, so a file name can be added straight on:
// "Projects" becomes "Projects/", and "Projects/" stays as it is.
QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The path with "..", "." and links resolved as far as it exists: a link inside Projects that
// points elsewhere is followed, also for a file not made yet.
QString resolved(const QString &path)
{
    // Cuts one "/segment" at a time off the end into rest until an existing ancestor is found,
    // then canonicalises that ancestor and puts rest back. For a program folder holding only
    // Projects, "Projects/new/a.pvkt" keeps "/new/a.pvkt" and resolves "Projects". If the cut
    // reaches the start of the path, the cleaned absolute path is returned unresolved.
    QString rest;
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(existing)) {
        const int cut = existing.lastIndexOf(QLatin1Char('/'));
        if (cut <= 0)
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        rest.prepend(existing.mid(cut));
        existing = existing.left(cut);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}
} // namespace

QString TManagerProjects::ProjectsRoot()
{
    return TProgramFolder::Path() + QStringLiteral("Projects/");
}

QString TManagerProjects::CategoryFolder(const QString &storedPath)
{
    return withSlash(TProgramFolder::Path() + THelpFunctions::ToNativeRelative(storedPath));
}

QString TManagerProjects::ProjectFile(const TItemProject &project, bool absolute)
{
    const QString folder = absolute ? withSlash(THelpFunctions::ToNativeRelative(project.CategoryPath))
                                    : CategoryFolder(project.CategoryPath);
    return folder + project.Name;
}

bool TManagerProjects::IsInsideProjects(const QString &path)
{
    // Both sides are resolved, so neither ".." nor a link can lead out. The prefix carries a
    // slash, so a sibling such as "Projects2" does not match. The size test refuses the root
    // itself: only a path strictly below it counts.
    const QString root = resolved(ProjectsRoot());
    const QString target = resolved(path);
    return target.startsWith(root + QLatin1Char('/')) && target.size() > root.size() + 1;
}

TResult TManagerProjects::CheckCategoryPath(const QString &storedPath)
{
    // A blank stored path is refused before any path is built.
    if (!storedPath.trimmed().isEmpty() && IsInsideProjects(CategoryFolder(storedPath)))
        return TResult::Success();
    return TResult::Failure(tr("The category folder \"%1\" does not lie inside the program's "
                               "Projects folder; it is not used.")
                                .arg(storedPath));
}

TResult TManagerProjects::CheckProjectFile(const TItemProject &project)
{
    const TResult folder = CheckCategoryPath(project.CategoryPath);
    if (!folder)
        return folder;
    // A project's Name is a bare file name; anything else was not written by this program.
    if (!NameFault(project.Name).isEmpty() || !IsInsideProjects(ProjectFile(project, false)))
        return TResult::Failure(tr("The project file \"%1\" of category \"%2\" is not a plain "
                                   "file name inside its category folder; it is not used.")
                                    .arg(project.Name, project.CategoryPath));
    return TResult::Success();
}

bool TManagerProjects::DeleteCategoryFolder(const TItemDirectoryProjet &category)
{
    // Nothing is deleted when the folder fails its check; otherwise the whole tree goes.
    if (!CheckCategoryPath(category.Path))
        return false;
    return THelpFunctions::DeleteFolderTree(CategoryFolder(category.Path));
}

bool TManagerProjects::DeleteProjectFile(const TItemProject &project)
{
    if (!CheckProjectFile(project))
        return false;
    const QString file = ProjectFile(project, false);
    const QFileInfo info(file);
    // A file that is already gone counts as deleted. A folder or any other non-file of that name
    // is never removed.
    if (!info.exists())
        return true;
    if (!info.isFile())
        return false;
    // The owner is given write permission first, so a read-only project file can still be removed.
    QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner);
    return QFile::remove(file);
}

QString TManagerProjects::NameFault(const QString &name)
{
    // Returns an empty string for a usable name, otherwise the message for the first rule broken:
    // blank, then length, then characters.
    if (name.trimmed().isEmpty())
        return tr("Enter a name!");
    // A file or folder name holds at most 255 bytes on the common file systems; the rest of the
    // limit is kept for the ".pvkt" of a project file.
    constexpr int kLongestName = 100;
    // For "Scale.pvkt" the typed part is "Scale", 5 characters, measured against the 100 limit.
    // The 250-byte limit applies to the full name in UTF-8.
    const QString typed =
        name.endsWith(QLatin1String(".pvkt"), Qt::CaseInsensitive) ? name.chopped(5) : name;
    if (typed.size() > kLongestName || name.toUtf8().size() > 250)
        return tr("The name is too long (%1 characters): a name may hold at most %2 characters.")
            .arg(typed.size())
            .arg(kLongestName);
    static const QString forbidden = QStringLiteral("/\\<>:\"|?*");
    // A trailing dot, surrounding spaces and control characters below 0x20 are refused, as are
    // ".." and the listed characters.
    bool bad = name.contains(QLatin1String("..")) || name != name.trimmed() ||
               name.endsWith(QLatin1Char('.'));
    for (QChar c : name)
        bad = bad || forbidden.contains(c) || c.unicode() < 0x20;
    if (bad)
        return tr("The name \"%1\" cannot be used: a name may not hold \"..\", a path separator "
                  "or any of the characters < > : \" | ? *, nor begin or end with a space or end "
                  "with a dot.")
            .arg(name);
    return QString();
}

QString TManagerProjects::CategoryNameFault(const QString &name) const
{
    const QString fault = NameFault(name);
    if (!fault.isEmpty())
        return fault;
    for (const auto &category : Categories) {
        // Takes the folder name from the stored path, so "Projects\Scales" gives "Scales". A new
        // name is refused, ignoring case, when it equals either the name or the folder of any
        // category not marked Removed.
        const QString existing = category->Path.section(QLatin1Char('\\'), -1);
        if (!category->Removed && (category->Name.compare(name, Qt::CaseInsensitive) == 0 ||
                                   existing.compare(name, Qt::CaseInsensitive) == 0))
            return tr("The category \"%1\" already exists.").arg(name);
    }
    return QString();
}

QString TManagerProjects::ProjectFileNameFault(const QString &fileName,
                                               const QString &categoryPath) const
{
    const QString fault = NameFault(fileName);
    if (!fault.isEmpty())
        return fault;
    // A name is taken when a file of that name already lies in the folder, or when any project
    // listed under a category of that path has it, ignoring case; projects marked Removed count
    // too.
    bool taken = QFileInfo::exists(CategoryFolder(categoryPath) + fileName);
    for (const auto &category : Categories) {
        if (category->Path.compare(categoryPath, Qt::CaseInsensitive) != 0)
            continue;
        for (const auto &project : category->Projects)
            taken = taken || project->Name.compare(fileName, Qt::CaseInsensitive) == 0;
    }
    if (taken)
        return tr("A project file named \"%1\" already exists in this category.").arg(fileName);
    return QString();
}

TItemProject *TManagerProjects::FindProjectByName(const QString &fileName) const
{
    // Exact, case-sensitive match across every category; the first hit is returned, and projects
    // marked Removed are included.
    for (const auto &category : Categories)
        for (const auto &project : category->Projects)
            if (project->Name == fileName)
                return project.get();
    return nullptr;
}
