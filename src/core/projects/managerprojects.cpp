/*
 * Keeps the category list in the program settings file and each project in its own file, both read
 * and written through TIniXml. LoadCategories rebuilds Categories from the CATEGORIES tree and
 * checks every folder and project path; entries that fail are still listed, and their faults are
 * joined into one result. SaveCategories writes back only entries not marked Removed, numbering
 * them afresh. A project file is read into a scratch project and copied over only when every value
 * passed its check, and SaveProject will not write into an existing file whose layout is not a
 * project's. DiscoverProjects lists the *.pvkt files found in a category folder, and Instance
 * builds the single manager on first use.
 */
#include "managerprojects.h"

#include "helper/filecheck.h"
#include "helper/helpfunctions.h"
#include "helper/inixml.h"
#include "helper/programfolder.h"
#include "settings/managerprogsettings.h"
#include "ui/formresources.h"

#include <QFileInfo>

#include <climits>

namespace {
const QString kCategories = QStringLiteral("CATEGORIES");
// Far beyond any recorded frame; a larger byte index is not from a project file.
constexpr int kMaxByteIndex = 65535;

std::unique_ptr<TManagerProjects> &instance()
{
    // Held in a unique_ptr so that ReleaseInstance can destroy the manager and a later Instance
    // call can build a new one.
    static std::unique_ptr<TManagerProjects> i;
    return i;
}

QString withBackslash(QString path)
{
    // Adds a backslash unless the path already ends in either separator, so "Projects\Scales"
    // becomes "Projects\Scales\".
    if (!path.endsWith(QLatin1Char('\\')) && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('\\');
    return path;
}

// Several refusals in one message, one a line.
TResult joined(const QStringList &faults)
{
    return faults.isEmpty() ? TResult::Success()
                            : TResult::Failure(faults.join(QLatin1Char('\n')));
}

// The project file as read, kept apart until every value passed its check.
TResult readProject(const TIniXml &ini, TItemProject &into)
{
    // The three sections are checked before any value. The lambdas below share r: once one check
    // fails, every later call skips its own check and yields 0, so the first fault found is the
    // one returned.
    TResult r = TFileCheck::Layout(
        ini, {QStringLiteral("GENERAL"), QStringLiteral("TABLE"), QStringLiteral("CONDITIONS")});
    if (!r)
        return r;
    const auto integer = [&ini, &r](const QString &path, qint64 min, qint64 max) {
        qint64 v = 0;
        if (r)
            r = TFileCheck::Integer(ini, path, min, max, 0, v);
        return int(v);
    };
    const auto flag = [&integer](const QString &path) {
        // Any stored value of 1 or more reads as true; 0 and negative values read as false.
        return integer(path, INT_MIN, INT_MAX) >= 1;
    };
    const auto fraction = [&ini, &r](const QString &path) {
        double v = 0;
        if (r)
            r = TFileCheck::Float(ini, path, -1e300, 1e300, 0, v);
        return v;
    };
    // Caption and frame text are taken as they stand, with no check.
    into.Caption = ini.ReadString(QStringLiteral("GENERAL/CAPTION"));
    into.Frame = ini.ReadString(QStringLiteral("GENERAL/FRAME"));
    into.LpFromVkt = flag(QStringLiteral("TABLE/LP_VKT"));
    into.DateFromVkt = flag(QStringLiteral("TABLE/DATE_VKT"));
    into.TimeFromVkt = flag(QStringLiteral("TABLE/TIME_VKT"));
    into.SplitData = integer(QStringLiteral("GENERAL/SPLITDATA"), INT_MIN, INT_MAX);
    into.LimitUpper = fraction(QStringLiteral("GENERAL/LIMITUPPER"));
    into.LimitLower = fraction(QStringLiteral("GENERAL/LIMITLOWER"));
    QStringList names;
    ini.ReadChildNames(QStringLiteral("CONDITIONS"), names);
    into.Conditions.reserve(size_t(names.size()));
    // Each condition is checked as it is read. The first failure returns at once, and LoadProject
    // then throws the partly filled project away.
    for (const QString &n : names) {
        const QString prefix = QStringLiteral("CONDITIONS/") + n + QLatin1Char('/');
        auto condition = std::make_unique<TItemCondition>();
        condition->Id = integer(prefix + QStringLiteral("ID"), INT_MIN, INT_MAX);
        condition->Name = ini.ReadString(prefix + QStringLiteral("NAME"));
        condition->StartByte =
            integer(prefix + QStringLiteral("START_BYTE"), 0, kMaxByteIndex);
        condition->StopByte =
            integer(prefix + QStringLiteral("STOP_BYTE"), 0, kMaxByteIndex);
        // The code type may only be 0 or 1.
        condition->CodeType = integer(prefix + QStringLiteral("CODE_TYPE"), 0, 1);
        if (!r)
            return r;
        into.Conditions.push_back(std::move(condition));
    }
    return r;
}
} // namespace

TManagerProjects &TManagerProjects::Instance()
{
    if (!instance())
        instance().reset(new TManagerProjects());
    return *instance();
}

void TManagerProjects::ReleaseInstance()
{
    instance().reset();
}

// The settings file name is taken once, when the manager is built.
TManagerProjects::TManagerProjects()
    : FSettingsFile(TManagerProgSettings::Instance().SettingsFileName())
{
}

TResult TManagerProjects::LoadCategories()
{
    // A missing settings file is not an error and leaves Categories as it was.
    if (!QFileInfo::exists(FSettingsFile))
        return TResult::Success();
    const TIniXml ini(FSettingsFile);
    // An unreadable file must not empty the list: a later save would drop every category.
    if (!ini.Error().isEmpty())
        return ini.Status();
    // The old list is cleared only after the file was read without error.
    Categories.clear();
    QStringList faults;
    QStringList categoryNames;
    ini.ReadChildNames(kCategories, categoryNames);
    for (const QString &c : categoryNames) {
        auto category = std::make_unique<TItemDirectoryProjet>();
        const QString prefix = kCategories + QLatin1Char('/') + c + QLatin1Char('/');
        category->Id = ini.ReadInteger(prefix + QStringLiteral("ID"));
        category->Name = ini.ReadString(prefix + QStringLiteral("NAME"));
        category->Path = ini.ReadString(prefix + QStringLiteral("PATH"));
        // A category with a bad folder is still listed. Its projects' own faults are left out of
        // the message, so one bad folder yields one line.
        const TResult folder = CheckCategoryPath(category->Path);
        if (!folder)
            faults << folder.Message();
        QStringList projectNames;
        ini.ReadChildNames(prefix + QStringLiteral("PROJECTS"), projectNames);
        for (const QString &p : projectNames) {
            auto project = std::make_unique<TItemProject>();
            const QString pp = prefix + QStringLiteral("PROJECTS/") + p + QLatin1Char('/');
            project->Id = ini.ReadInteger(pp + QStringLiteral("PROJ_ID"));
            project->Name = ini.ReadString(pp + QStringLiteral("PROJ_NAME"));
            project->Caption = ini.ReadString(pp + QStringLiteral("PROJ_CAPTION"));
            project->CategoryName = category->Name;
            project->CategoryPath = category->Path;
            project->CategoryId = category->Id;
            const TResult file = CheckProjectFile(*project);
            if (folder && !file)
                faults << file.Message();
            category->Projects.push_back(std::move(project));
        }
        Categories.push_back(std::move(category));
    }
    return joined(faults);
}

TResult TManagerProjects::SaveCategories()
{
    // The whole CATEGORIES tree is rewritten. ID is the 0-based position among the categories
    // written and the element number is 1-based: with the second of three removed, CATEGORY_1 gets
    // ID 0 and CATEGORY_2 gets ID 1. The Ids in memory keep their old values until the list is
    // loaded again.
    TIniXml ini(FSettingsFile);
    if (!ini.Error().isEmpty())
        return ini.Status();
    ini.DeleteChildren(kCategories);
    // Writes the CATEGORIES element itself, so it is there even when no category is written.
    ini.WriteString(kCategories, QString());
    int written = 0;
    for (const auto &category : Categories) {
        if (category->Removed)
            continue;
        const QString prefix =
            kCategories + QStringLiteral("/CATEGORY_%1/").arg(written + 1);
        ini.WriteInteger(prefix + QStringLiteral("ID"), written);
        ini.WriteString(prefix + QStringLiteral("NAME"), category->Name);
        ini.WriteString(prefix + QStringLiteral("PATH"), category->Path);
        // A category without projects still gets its PROJECTS element.
        ini.WriteString(prefix + QStringLiteral("PROJECTS"), QString());
        int projects = 0;
        for (const auto &project : category->Projects) {
            if (project->Removed)
                continue;
            const QString pp = prefix + QStringLiteral("PROJECTS/PROJECT_%1/").arg(projects + 1);
            ini.WriteInteger(pp + QStringLiteral("PROJ_ID"), projects);
            ini.WriteString(pp + QStringLiteral("PROJ_NAME"), project->Name);
            ini.WriteString(pp + QStringLiteral("PROJ_CAPTION"), project->Caption);
            ++projects;
        }
        ++written;
    }
    return ini.Flush();
}

TResult TManagerProjects::LoadProject(TItemProject &project, bool absolute)
{
    // With absolute set, the path is taken as a full folder outside Projects, as an import reads
    // it, so the confinement check is skipped.
    if (!absolute) {
        const TResult confined = CheckProjectFile(project);
        if (!confined)
            return confined;
    }
    const QString path = ProjectFile(project, absolute);
    if (!QFileInfo(path).isFile())
        return TResult::Failure(TFormResources::Text("strtxtManaggerProjects_000").arg(path));
    const TIniXml ini(path);
    TItemProject read;
    // The project is read into a scratch copy, so a failed read leaves the caller's project
    // untouched.
    const TResult r = readProject(ini, read);
    if (!r)
        return r;
    project.Caption = read.Caption;
    project.Frame = read.Frame;
    project.LpFromVkt = read.LpFromVkt;
    project.DateFromVkt = read.DateFromVkt;
    project.TimeFromVkt = read.TimeFromVkt;
    project.SplitData = read.SplitData;
    project.LimitUpper = read.LimitUpper;
    project.LimitLower = read.LimitLower;
    // Name, Id and the category fields stay as the caller set them; the old conditions are
    // released.
    project.Conditions = std::move(read.Conditions);
    return TResult::Success();
}

TResult TManagerProjects::SaveProject(TItemProject &project)
{
    const TResult confined = CheckProjectFile(project);
    if (!confined)
        return confined;
    TIniXml ini(ProjectFile(project, false));
    if (!ini.Error().isEmpty())
        return ini.Status();
    // A file of that name that is not a project is not written into.
    if (ini.FileExisted()) {
        const TResult layout = TFileCheck::Layout(
            ini, {QStringLiteral("GENERAL"), QStringLiteral("TABLE"), QStringLiteral("CONDITIONS")});
        if (!layout)
            return layout;
    }
    ini.WriteString(QStringLiteral("GENERAL/NAME"), project.Name);
    ini.WriteString(QStringLiteral("GENERAL/CAPTION"), project.Caption);
    ini.WriteString(QStringLiteral("GENERAL/FRAME"), project.Frame);
    ini.WriteInteger(QStringLiteral("GENERAL/SPLITDATA"), project.SplitData);
    ini.WriteFloat(QStringLiteral("GENERAL/LIMITUPPER"), project.LimitUpper);
    ini.WriteFloat(QStringLiteral("GENERAL/LIMITLOWER"), project.LimitLower);
    ini.WriteBool(QStringLiteral("TABLE/LP_VKT"), project.LpFromVkt);
    ini.WriteBool(QStringLiteral("TABLE/DATE_VKT"), project.DateFromVkt);
    ini.WriteBool(QStringLiteral("TABLE/TIME_VKT"), project.TimeFromVkt);
    // Conditions are deleted and written again. Conditions 0, 1 and 2 with 1 removed become
    // CONDITION_1 with ID 0 and CONDITION_2 with ID 2.
    ini.DeleteChildren(QStringLiteral("CONDITIONS"));
    ini.WriteString(QStringLiteral("CONDITIONS"), QString());
    int written = 0;
    for (size_t k = 0; k < project.Conditions.size(); ++k) {
        const TItemCondition &c = *project.Conditions[k];
        if (c.Removed)
            continue;
        // ID keeps the index in the editor's list, removed conditions included.
        const QString prefix = QStringLiteral("CONDITIONS/CONDITION_%1/").arg(++written);
        ini.WriteInteger(prefix + QStringLiteral("ID"), int(k));
        ini.WriteString(prefix + QStringLiteral("NAME"), c.Name);
        ini.WriteInteger(prefix + QStringLiteral("START_BYTE"), c.StartByte);
        ini.WriteInteger(prefix + QStringLiteral("STOP_BYTE"), c.StopByte);
        ini.WriteInteger(prefix + QStringLiteral("CODE_TYPE"), c.CodeType);
    }
    return ini.Flush();
}

QString TManagerProjects::CreateCategoryFolder(const QString &name)
{
    // Returns an empty string for a refused name or when a folder cannot be made; otherwise the
    // stored form "Projects\<name>".
    if (!NameFault(name).isEmpty())
        return QString();
    const QString root = ProjectsRoot();
    if (!THelpFunctions::CreateFolderPath(root) || !THelpFunctions::CreateFolderPath(root + name))
        return QString();
    return QStringLiteral("Projects\\") + name;
}

TResult TManagerProjects::DiscoverProjects(const QString &folder, TItemDirectoryProjet &category)
{
    // The backslash makes the stored path match the form that CategoryFolder and CheckCategoryPath
    // expect.
    const QString stored = withBackslash(folder);
    const TResult confined = CheckCategoryPath(stored);
    if (!confined)
        return confined;
    QStringList files;
    THelpFunctions::ListFiles(files, CategoryFolder(stored), false, QStringLiteral("*.pvkt"));
    QStringList faults;
    bool added = false;
    for (const QString &file : files) {
        const QString fileName = QFileInfo(file).fileName();
        bool listed = false;
        // A file whose name is already listed in this category, by exact match, is skipped.
        for (const auto &p : category.Projects)
            listed = listed || p->Name == fileName;
        if (listed)
            continue;
        auto project = std::make_unique<TItemProject>();
        project->CategoryPath = stored;
        project->Name = fileName;
        project->CategoryId = category.Id;
        project->CategoryName = category.Name;
        // The Id is the project's position in the category when it is added.
        project->Id = int(category.Projects.size());
        // The file is listed as it stands: finding it is no reason to write it.
        const TResult loaded = LoadProject(*project, false);
        if (!loaded) {
            // A file that fails to load is not listed; its reason joins the result.
            faults << loaded.Message();
            continue;
        }
        category.Projects.push_back(std::move(project));
        added = true;
    }
    // Start-up runs this for every category: an unchanged list is not written again.
    if (added) {
        const TResult saved = SaveCategories();
        if (!saved)
            faults << saved.Message();
    }
    return joined(faults);
}

TItemDirectoryProjet *TManagerProjects::CategoryAt(int index)
{
    // The index is a position in Categories, not a category Id; any index outside the list gives
    // null.
    if (index < 0 || size_t(index) >= Categories.size())
        return nullptr;
    return Categories[size_t(index)].get();
}

TItemDirectoryProjet *TManagerProjects::CategoryById(int id)
{
    // The first category with that Id is returned, or null when none has it.
    for (const auto &category : Categories)
        if (category->Id == id)
            return category.get();
    return nullptr;
}
