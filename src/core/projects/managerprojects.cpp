#include "managerprojects.h"

#include "helper/errorreport.h"
#include "helper/helpfunctions.h"
#include "helper/inixml.h"
#include "helper/programfolder.h"
#include "settings/managerprogsettings.h"
#include "ui/formresources.h"

#include <QFileInfo>

namespace {
const QString kCategories = QStringLiteral("CATEGORIES");

std::unique_ptr<TManagerProjects> &instance()
{
    static std::unique_ptr<TManagerProjects> i;
    return i;
}

QString withBackslash(QString path)
{
    if (!path.endsWith(QLatin1Char('\\')) && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('\\');
    return path;
}

// Empties a branch so that it can be written afresh in list order: whatever the entries were
// called and in whatever order they stood, the branch then holds exactly what is written.
void clearBranch(TIniXml &ini, const QString &path)
{
    QStringList names;
    ini.ReadChildNames(path, names);
    for (const QString &name : names)
        ini.DeleteChild(path, name);
}

bool finish(TIniXml &ini)
{
    if (!ini.Error().isEmpty()) {
        TErrorReport::ReportError(ini.Error());
        return false;
    }
    if (!ini.Flush()) {
        TErrorReport::ReportError(
            TManagerProjects::tr("The file %1 could not be written.").arg(ini.FileName()));
        return false;
    }
    return true;
}

bool usable(TIniXml &ini)
{
    if (!ini.Error().isEmpty())
        TErrorReport::ReportError(ini.Error());
    else if (ini.NotReady())
        TErrorReport::ReportError(
            TManagerProjects::tr("The file %1 could not be written.").arg(ini.FileName()));
    else
        return true;
    return false;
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

TManagerProjects::TManagerProjects()
    : FSettingsFile(TManagerProgSettings::Instance().SettingsFileName())
{
}

void TManagerProjects::LoadCategories()
{
    if (!QFileInfo::exists(FSettingsFile))
        return;
    TIniXml ini(FSettingsFile);
    if (!ini.Error().isEmpty()) {
        // An unreadable file must not empty the list: a later save would drop every category.
        TErrorReport::ReportError(ini.Error());
        return;
    }
    Categories.clear();
    QStringList categoryNames;
    ini.ReadChildNames(kCategories, categoryNames);
    for (const QString &c : categoryNames) {
        auto category = std::make_unique<TItemDirectoryProjet>();
        const QString prefix = kCategories + QLatin1Char('/') + c + QLatin1Char('/');
        category->Id = ini.ReadInteger(prefix + QStringLiteral("ID"));
        category->Name = ini.ReadString(prefix + QStringLiteral("NAME"));
        category->Path = ini.ReadString(prefix + QStringLiteral("PATH"));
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
            category->Projects.push_back(std::move(project));
        }
        Categories.push_back(std::move(category));
    }
    if (!ini.Error().isEmpty())
        TErrorReport::ReportError(ini.Error());
}

bool TManagerProjects::SaveCategories()
{
    TIniXml ini(FSettingsFile);
    if (!usable(ini))
        return false;
    clearBranch(ini, kCategories);
    int written = 0;
    for (const auto &category : Categories) {
        if (category->Removed)
            continue;
        const QString prefix =
            kCategories + QStringLiteral("/CATEGORY_%1/").arg(written + 1);
        ini.WriteInteger(prefix + QStringLiteral("ID"), written);
        ini.WriteString(prefix + QStringLiteral("NAME"), category->Name);
        ini.WriteString(prefix + QStringLiteral("PATH"), category->Path);
        QStringList unused; // a category without projects still gets its PROJECTS element
        ini.ReadChildNames(prefix + QStringLiteral("PROJECTS"), unused);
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
    return finish(ini);
}

void TManagerProjects::LoadProject(TItemProject &project, bool absolute, TResultRec &result)
{
    const QString path = ProjectFile(project, absolute);
    result.Ok = false;
    result.Message.clear();
    if (!QFileInfo(path).isFile()) {
        result.Message = TFormResources::Text("strtxtManaggerProjects_000").arg(path);
        return;
    }
    TIniXml ini(path);
    result.Ok = true;
    if (!ini.Error().isEmpty()) {
        TErrorReport::ReportError(ini.Error());
        return;
    }
    project.Caption = ini.ReadString(QStringLiteral("GENERAL/CAPTION"));
    project.Frame = ini.ReadString(QStringLiteral("GENERAL/FRAME"));
    project.LpFromVkt = ini.ReadBool(QStringLiteral("TABLE/LP_VKT"));
    project.DateFromVkt = ini.ReadBool(QStringLiteral("TABLE/DATE_VKT"));
    project.TimeFromVkt = ini.ReadBool(QStringLiteral("TABLE/TIME_VKT"));
    project.SplitData = ini.ReadInteger(QStringLiteral("GENERAL/SPLITDATA"));
    project.LimitUpper = ini.ReadFloat(QStringLiteral("GENERAL/LIMITUPPER"));
    project.LimitLower = ini.ReadFloat(QStringLiteral("GENERAL/LIMITLOWER"));
    project.Conditions.clear();
    QStringList names;
    ini.ReadChildNames(QStringLiteral("CONDITIONS"), names);
    for (const QString &n : names) {
        const QString prefix = QStringLiteral("CONDITIONS/") + n + QLatin1Char('/');
        auto condition = std::make_unique<TItemCondition>();
        condition->Id = ini.ReadInteger(prefix + QStringLiteral("ID"));
        condition->Name = ini.ReadString(prefix + QStringLiteral("NAME"));
        condition->StartByte = ini.ReadInteger(prefix + QStringLiteral("START_BYTE"));
        condition->StopByte = ini.ReadInteger(prefix + QStringLiteral("STOP_BYTE"));
        condition->CodeType = ini.ReadInteger(prefix + QStringLiteral("CODE_TYPE"));
        project.Conditions.push_back(std::move(condition));
    }
    if (!ini.Error().isEmpty())
        TErrorReport::ReportError(ini.Error());
}

bool TManagerProjects::SaveProject(TItemProject &project)
{
    TIniXml ini(ProjectFile(project, false));
    if (!usable(ini))
        return false;
    ini.WriteString(QStringLiteral("GENERAL/NAME"), project.Name);
    ini.WriteString(QStringLiteral("GENERAL/CAPTION"), project.Caption);
    ini.WriteString(QStringLiteral("GENERAL/FRAME"), project.Frame);
    ini.WriteInteger(QStringLiteral("GENERAL/SPLITDATA"), project.SplitData);
    ini.WriteFloat(QStringLiteral("GENERAL/LIMITUPPER"), project.LimitUpper);
    ini.WriteFloat(QStringLiteral("GENERAL/LIMITLOWER"), project.LimitLower);
    ini.WriteBool(QStringLiteral("TABLE/LP_VKT"), project.LpFromVkt);
    ini.WriteBool(QStringLiteral("TABLE/DATE_VKT"), project.DateFromVkt);
    ini.WriteBool(QStringLiteral("TABLE/TIME_VKT"), project.TimeFromVkt);
    clearBranch(ini, QStringLiteral("CONDITIONS"));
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
    return finish(ini);
}

QString TManagerProjects::CreateCategoryFolder(const QString &name)
{
    if (!NameFault(name).isEmpty())
        return QString();
    const QString root = ProjectsRoot();
    if (!THelpFunctions::CreateFolderPath(root) || !THelpFunctions::CreateFolderPath(root + name))
        return QString();
    return QStringLiteral("Projects\\") + name;
}

void TManagerProjects::DiscoverProjects(const QString &folder, TItemDirectoryProjet &category)
{
    const QString stored = withBackslash(folder);
    QStringList files;
    THelpFunctions::ListFiles(files, CategoryFolder(stored), false, QStringLiteral("*.pvkt"));
    bool added = false;
    for (const QString &file : files) {
        const QString fileName = QFileInfo(file).fileName();
        bool listed = false;
        for (const auto &p : category.Projects)
            listed = listed || p->Name == fileName;
        if (listed)
            continue;
        auto project = std::make_unique<TItemProject>();
        project->CategoryPath = stored;
        project->Name = fileName;
        project->CategoryId = category.Id;
        project->CategoryName = category.Name;
        project->Id = int(category.Projects.size());
        TResultRec result;
        LoadProject(*project, false, result);
        category.Projects.push_back(std::move(project));
        SaveProject(*category.Projects.back());
        added = true;
    }
    // Start-up runs this for every category: an unchanged list is not written again.
    if (added)
        SaveCategories();
}

TItemDirectoryProjet *TManagerProjects::CategoryAt(int index)
{
    if (index < 0 || size_t(index) >= Categories.size())
        return nullptr;
    return Categories[size_t(index)].get();
}

TItemProject *TManagerProjects::SelectedProject()
{
    TItemDirectoryProjet *category = CategoryAt(CurrentCategory);
    if (!category || CurrentProject < 0 || size_t(CurrentProject) >= category->Projects.size())
        return nullptr;
    return category->Projects[size_t(CurrentProject)].get();
}
