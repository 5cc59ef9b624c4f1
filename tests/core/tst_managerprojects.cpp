/*
 * Tests TManagerProjects, the singleton that keeps a list of project categories in vkt_conf.xml in
 * the program folder and reads and writes .pvkt project files in folders under Projects. init
 * gives each test a new temporary folder as the program folder and collects error reports into
 * FErrors; cleanup releases the projects and program-settings singletons and resets the folder,
 * the report handler and the locale, so no state passes between tests. The tests cover renumbering
 * of entries after removals, reading entries in document order, numbers that load under any
 * locale, name checks, discovery of unlisted files, and refusal of malformed files, out-of-range
 * values and paths that lead outside Projects.
 */
#include "helper/errorreport.h"
#include "helper/programfolder.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/formresources.h"

#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void writeFile(const QString &path, const QByteArray &text)
{
    // Creates missing parent folders first, so tests can place files under Projects or in other
    // folders before the manager creates them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A missing or unparsable file gives an empty document whose root is null, so later lookups return
// empty names and text and the comparisons fail.
QDomDocument readXml(const QString &path)
{
    QFile f(path);
    QDomDocument doc;
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f);
    return doc;
}

// Names of the direct child elements in order, used to check the CATEGORY_n, PROJECT_n and
// CONDITION_n tags after renumbering.
QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

QString text(const QDomElement &e, const QString &child)
{
    // Empty text when no child has that name.
    return e.firstChildElement(child).text();
}
} // namespace

class TestManagerProjects : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    // Filled by the error-report handler set in init; cleared before each test.
    QStringList FErrors;

    TManagerProjects &manager() { return TManagerProjects::Instance(); }
    // The category list lives at the root of the program folder, next to the Projects folder.
    QString settingsFile() const { return FDir->path() + QStringLiteral("/vkt_conf.xml"); }

    // Categories "C0".."Cn-1", each with projects "Cx-Py.pvkt", written through the manager.
    void makeCategories(int categories, int projects)
    {
        // Each category's Id equals its index c, and its projects take the same value as
        // CategoryId.
        for (int c = 0; c < categories; ++c) {
            auto category = std::make_unique<TItemDirectoryProjet>();
            category->Id = c;
            category->Name = QStringLiteral("C%1").arg(c);
            // Returns the stored relative path, such as "Projects\\C1" with a backslash, which the
            // deletion test compares against.
            category->Path = manager().CreateCategoryFolder(category->Name);
            for (int p = 0; p < projects; ++p) {
                auto project = std::make_unique<TItemProject>();
                project->Id = p;
                project->Name = QStringLiteral("C%1-P%2.pvkt").arg(c).arg(p);
                project->Caption = QStringLiteral("Caption %1-%2").arg(c).arg(p);
                project->CategoryId = c;
                project->CategoryPath = category->Path;
                // Each project file is written before the list, so the list never names a file
                // that does not exist yet.
                QVERIFY(manager().SaveProject(*project));
                category->Projects.push_back(std::move(project));
            }
            // Ownership of the category passes to the manager's list.
            manager().Categories.push_back(std::move(category));
        }
        // The list is saved once, after every category has been added.
        QVERIFY(manager().SaveCategories());
    }

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        // The folder must exist before SetPathForTests, so the manager resolves every path inside
        // it.
        TProgramFolder::SetPathForTests(FDir->path());
        FErrors.clear();
        // The lambda captures this; cleanup clears the handler before the test object can go away.
        TErrorReport::SetHandler([this](const QString &t) { FErrors << t; });
    }
    void cleanup()
    {
        // The singletons are released before the folder is reset, so a later Instance() starts
        // from the new folder.
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
        TErrorReport::SetHandler(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    void loadWithoutCategoriesBranchOrFileGivesEmptyList()
    {
        // With no list file the load still succeeds, gives an empty list and creates no file.
        QVERIFY(manager().LoadCategories());
        QVERIFY(manager().Categories.empty());
        QVERIFY(!QFileInfo::exists(settingsFile()));
        // A list file without a CATEGORIES branch is also an empty list, and no error is reported.
        writeFile(settingsFile(), "<CONFIGURATION><GENERAL><LANG>3</LANG></GENERAL></CONFIGURATION>");
        QVERIFY(manager().LoadCategories());
        QVERIFY(manager().Categories.empty());
        QVERIFY(FErrors.isEmpty());
    }

    void deletingFirstOfThreeCategoriesRenumbersAndKeepsOtherBranches()
    {
        // The LANG value in GENERAL must survive the category save.
        writeFile(settingsFile(), "<CONFIGURATION><GENERAL><LANG>3</LANG></GENERAL></CONFIGURATION>");
        makeCategories(3, 2);
        // Removed on a category and on its projects makes the save drop them; C1 and C2 then take
        // Ids 0 and 1, and their projects' CategoryId follows.
        manager().Categories[0]->Removed = true;
        for (auto &p : manager().Categories[0]->Projects)
            p->Removed = true;
        QVERIFY(manager().SaveCategories());
        QVERIFY(manager().LoadCategories());

        QCOMPARE(manager().Categories.size(), size_t(2));
        for (int i = 0; i < 2; ++i) {
            const TItemDirectoryProjet &c = *manager().Categories[i];
            QCOMPARE(c.Id, i);
            QCOMPARE(c.Name, QStringLiteral("C%1").arg(i + 1));
            // Folders are not renamed: the category that was C1 keeps the path "Projects\\C1".
            QCOMPARE(c.Path, QStringLiteral("Projects\\C%1").arg(i + 1));
            QCOMPARE(c.Projects.size(), size_t(2));
            QCOMPARE(c.Projects[1]->Name, QStringLiteral("C%1-P1.pvkt").arg(i + 1));
            QCOMPARE(c.Projects[1]->CategoryId, i);
            QCOMPARE(c.Projects[1]->CategoryPath, c.Path);
        }
        const QDomElement root = readXml(settingsFile()).documentElement();
        const QDomElement categories = root.firstChildElement(QStringLiteral("CATEGORIES"));
        QCOMPARE(childNames(categories), (QStringList{"CATEGORY_1", "CATEGORY_2"}));
        // Tags count from 1 and ids from 0, so CATEGORY_2 holds ID 1.
        QCOMPARE(text(categories.firstChildElement("CATEGORY_2"), "ID"), QStringLiteral("1"));
        QCOMPARE(text(root.firstChildElement("GENERAL"), "LANG"), QStringLiteral("3"));
    }

    void deletingAProjectRenumbersOnlyItsCategory()
    {
        makeCategories(2, 3);
        // Only category 0 is renumbered: C0-P1 becomes Id 0 and its tags become PROJECT_1 and
        // PROJECT_2, while category 1 keeps all three.
        manager().Categories[0]->Projects[0]->Removed = true;
        QVERIFY(manager().SaveCategories());
        QVERIFY(manager().LoadCategories());
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(2));
        QCOMPARE(manager().Categories[0]->Projects[0]->Name, QStringLiteral("C0-P1.pvkt"));
        QCOMPARE(manager().Categories[0]->Projects[0]->Id, 0);
        QCOMPARE(manager().Categories[1]->Projects.size(), size_t(3));
        const QDomElement categories =
            readXml(settingsFile()).documentElement().firstChildElement("CATEGORIES");
        QCOMPARE(childNames(categories.firstChildElement("CATEGORY_1").firstChildElement("PROJECTS")),
                 (QStringList{"PROJECT_1", "PROJECT_2"}));
        QCOMPARE(childNames(categories.firstChildElement("CATEGORY_2").firstChildElement("PROJECTS")),
                 (QStringList{"PROJECT_1", "PROJECT_2", "PROJECT_3"}));
    }

    // Entries are taken in document order whatever they are called, and a save rewrites them
    // so that an oddly named entry is neither lost nor doubled.
    void entriesReadInDocumentOrderWhateverTheirNames()
    {
        // Entry names are deliberately out of pattern: CATEGORY_2 comes first, X second, and the
        // project entry is Z.
        writeFile(settingsFile(),
                  "<CONFIGURATION><CATEGORIES>"
                  "<CATEGORY_2><ID>0</ID><NAME>First</NAME><PATH>Projects\\First</PATH>"
                  "<PROJECTS><Z><PROJ_ID>0</PROJ_ID><PROJ_NAME>a.pvkt</PROJ_NAME></Z></PROJECTS>"
                  "</CATEGORY_2>"
                  "<X><ID>1</ID><NAME>Second</NAME><PATH>Projects\\Second</PATH></X>"
                  "</CATEGORIES></CONFIGURATION>");
        // Condition entries X and CONDITION_7 must load in that order whatever their tags are.
        writeFile(FDir->path() + "/Projects/First/a.pvkt",
                  "<CONFIGURATION><GENERAL><CAPTION>A</CAPTION></GENERAL><CONDITIONS>"
                  "<X><ID>0</ID><NAME>weight</NAME><START_BYTE>2</START_BYTE></X>"
                  "<CONDITION_7><ID>1</ID><NAME>unit</NAME><CODE_TYPE>1</CODE_TYPE></CONDITION_7>"
                  "</CONDITIONS></CONFIGURATION>");
        QVERIFY(manager().LoadCategories());
        QCOMPARE(manager().Categories.size(), size_t(2));
        QCOMPARE(manager().Categories[0]->Name, QStringLiteral("First"));
        QCOMPARE(manager().Categories[1]->Name, QStringLiteral("Second"));
        TItemProject &project = *manager().Categories[0]->Projects[0];
        QVERIFY(manager().LoadProject(project, false));
        QCOMPARE(project.Caption, QStringLiteral("A"));
        QCOMPARE(project.Conditions.size(), size_t(2));
        QCOMPARE(project.Conditions[0]->Name, QStringLiteral("weight"));
        QCOMPARE(project.Conditions[0]->StartByte, 2);
        QCOMPARE(project.Conditions[1]->CodeType, 1);

        // Save and reload must give the same two categories and one project: the odd entries are
        // rewritten, not lost or doubled.
        QVERIFY(manager().SaveCategories());
        QVERIFY(manager().LoadCategories());
        QCOMPARE(manager().Categories.size(), size_t(2));
        QCOMPARE(manager().Categories[0]->Name, QStringLiteral("First"));
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(1));
    }

    void removedConditionIsDroppedAndEntriesRenumbered()
    {
        TItemProject project;
        project.Name = QStringLiteral("p.pvkt");
        project.CategoryPath = manager().CreateCategoryFolder(QStringLiteral("Scales"));
        // Four conditions c0 to c3 saved once; then the second is removed and the project saved
        // again.
        for (int i = 0; i < 4; ++i) {
            project.Conditions.push_back(std::make_unique<TItemCondition>());
            project.Conditions.back()->Name = QStringLiteral("c%1").arg(i);
        }
        QVERIFY(manager().SaveProject(project));
        project.Conditions[1]->Removed = true;
        QVERIFY(manager().SaveProject(project));

        const QDomElement conditions =
            readXml(FDir->path() + "/Projects/Scales/p.pvkt").documentElement().firstChildElement("CONDITIONS");
        // The remaining tags are renumbered from 1, while the stored IDs are expected as 0, 2 and
        // 3.
        QCOMPARE(childNames(conditions), (QStringList{"CONDITION_1", "CONDITION_2", "CONDITION_3"}));
        QCOMPARE(text(conditions.firstChildElement("CONDITION_1"), "ID"), QStringLiteral("0"));
        QCOMPARE(text(conditions.firstChildElement("CONDITION_2"), "ID"), QStringLiteral("2"));
        QCOMPARE(text(conditions.firstChildElement("CONDITION_2"), "NAME"), QStringLiteral("c2"));
        QCOMPARE(text(conditions.firstChildElement("CONDITION_3"), "ID"), QStringLiteral("3"));
    }

    void projectRoundTripsAcrossLocales()
    {
        // German uses a comma decimal separator; the project is saved under it and loaded under
        // the C locale.
        QLocale::setDefault(QLocale(QLocale::German));
        TItemProject project;
        project.Name = QStringLiteral("Scale A.pvkt");
        // The non-ASCII caption must come back unchanged.
        project.Caption = QStringLiteral("Waga ąę");
        project.CategoryPath = manager().CreateCategoryFolder(QStringLiteral("Scales"));
        project.Frame = QStringLiteral("0102AB");
        project.LpFromVkt = false;
        project.SplitData = 50;
        project.LimitUpper = 12.5;
        project.LimitLower = -0.25;
        project.Conditions.push_back(std::make_unique<TItemCondition>());
        project.Conditions[0]->StartByte = 3;
        project.Conditions[0]->StopByte = 9;
        QVERIFY(manager().SaveProject(project));
        // The file keeps the project name as given, including its space.
        QVERIFY(QFileInfo::exists(FDir->path() + "/Projects/Scales/Scale A.pvkt"));

        QLocale::setDefault(QLocale::c());
        TItemProject read;
        read.Name = project.Name;
        read.CategoryPath = project.CategoryPath;
        QVERIFY(manager().LoadProject(read, false));
        QCOMPARE(read.Caption, project.Caption);
        QCOMPARE(read.Frame, project.Frame);
        QCOMPARE(read.LpFromVkt, false);
        // DateFromVkt is not set on the saved project, so true here comes from the value written
        // by the save.
        QCOMPARE(read.DateFromVkt, true);
        QCOMPARE(read.SplitData, 50);
        QCOMPARE(read.LimitUpper, 12.5);
        QCOMPARE(read.LimitLower, -0.25);
        QCOMPARE(read.Conditions[0]->StopByte, 9);
    }

    void loadProjectAbsoluteAndMissing()
    {
        TFormResources strings;
        writeFile(FDir->path() + "/exchange/name.pvkt",
                  "<CONFIGURATION><GENERAL><CAPTION>Imported</CAPTION></GENERAL></CONFIGURATION>");
        TItemProject project;
        project.CategoryPath = FDir->path() + QStringLiteral("/exchange");
        project.Name = QStringLiteral("name.pvkt");
        // With true the category path is used as an absolute folder; here it lies outside Projects
        // and the load succeeds.
        TResult result = manager().LoadProject(project, true);
        QVERIFY(result.Ok());
        QCOMPARE(project.Caption, QStringLiteral("Imported"));

        project.Name = QStringLiteral("gone.pvkt");
        result = manager().LoadProject(project, true);
        QVERIFY(!result.Ok());
        // For a missing file the message holds the full path, and the caption from the earlier
        // load stays.
        QVERIFY2(result.Message().contains(FDir->path() + "/exchange/gone.pvkt"), qPrintable(result.Message()));
        QCOMPARE(project.Caption, QStringLiteral("Imported"));
    }

    void discoverAddsOnlyUnlistedFiles()
    {
        makeCategories(1, 0);
        TItemDirectoryProjet &category = *manager().Categories[0];
        // a.pvkt is already listed, b.pvkt is new and notes.txt is not a project file, so only
        // b.pvkt is added.
        writeFile(FDir->path() + "/Projects/C0/a.pvkt", "<CONFIGURATION/>");
        writeFile(FDir->path() + "/Projects/C0/b.pvkt",
                  "<CONFIGURATION><GENERAL><CAPTION>Bee</CAPTION></GENERAL></CONFIGURATION>");
        writeFile(FDir->path() + "/Projects/C0/notes.txt", "x");
        auto listed = std::make_unique<TItemProject>();
        listed->Name = QStringLiteral("a.pvkt");
        category.Projects.push_back(std::move(listed));

        QVERIFY(manager().DiscoverProjects(category.Path, category));
        QCOMPARE(category.Projects.size(), size_t(2));
        QCOMPARE(category.Projects[1]->Name, QStringLiteral("b.pvkt"));
        // The new entry takes the next Id after the listed one and its caption read from the file.
        QCOMPARE(category.Projects[1]->Id, 1);
        QCOMPARE(category.Projects[1]->Caption, QStringLiteral("Bee"));
        // The reload still shows two projects, so discovery also wrote the new entry into the list
        // file.
        QVERIFY(manager().LoadCategories());
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(2));
    }

    void discoverWithNothingNewLeavesTheListFileAlone()
    {
        makeCategories(2, 1);
        QVERIFY(manager().LoadCategories());
        const QDateTime old(QDate(2020, 1, 1), QTime(0, 0));
        {
            QFile f(settingsFile());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The list file's modification time is set back; discovery that finds nothing new must
            // not rewrite the file.
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        for (const auto &category : manager().Categories)
            QVERIFY(manager().DiscoverProjects(category->Path, *category));
        QCOMPARE(QFileInfo(settingsFile()).lastModified(), old);
        QCOMPARE(manager().Categories[1]->Projects.size(), size_t(1));
    }

    void numericValue_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("expected"); // invalid: no number
        // Each row runs under C and German: comma and point both parse, while empty, text, two
        // separators and infinity give no number.
        for (const char *loc : {"C", "de_DE"}) {
            QTest::addRow("%s comma", loc) << loc << "12,5" << QVariant(12.5);
            QTest::addRow("%s point", loc) << loc << "12.5" << QVariant(12.5);
            QTest::addRow("%s negative", loc) << loc << "-3" << QVariant(-3.0);
            QTest::addRow("%s empty", loc) << loc << "" << QVariant();
            QTest::addRow("%s text", loc) << loc << "abc" << QVariant();
            QTest::addRow("%s two separators", loc) << loc << "1,2.3" << QVariant();
            QTest::addRow("%s infinity", loc) << loc << "inf" << QVariant();
        }
    }
    void numericValue()
    {
        QFETCH(QString, locale);
        QFETCH(QString, value);
        QFETCH(QVariant, expected);
        QLocale::setDefault(QLocale(locale));
        TItemCondition source;
        source.Name = QStringLiteral("n");
        source.Value = value;
        source.StartByte = 3;
        source.CodeType = 1;
        // 77 is a marker: where Value holds no number, the copy must have no NumericValue rather
        // than this one.
        source.NumericValue = 77;
        TItemCondition copy;
        // Assign copies the fields and derives NumericValue from the Value text, as the checks
        // below expect.
        copy.Assign(source);
        QCOMPARE(copy.NumericValue.has_value(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(*copy.NumericValue, expected.toDouble());
        QCOMPARE(copy.Value, value);
        QCOMPARE(copy.StartByte, 3);
        QCOMPARE(copy.CodeType, 1);
    }

    void nameFaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "Scales" << false;
        QTest::newRow("polish") << "Wagi łąka" << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << "  " << true;
        QTest::newRow("slash") << "a/b" << true;
        QTest::newRow("backslash") << "a\\b" << true;
        QTest::newRow("dotdot") << ".." << true;
        QTest::newRow("dotdot inside") << "a..b" << true;
        QTest::newRow("colon") << "C:" << true;
        QTest::newRow("star") << "a*" << true;
        QTest::newRow("trailing dot") << "abc." << true;
    }
    void nameFaults()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // NameFault and CreateCategoryFolder must agree: a refused name creates nothing and
        // returns an empty path.
        QCOMPARE(!TManagerProjects::NameFault(name).isEmpty(), refused);
        QCOMPARE(manager().CreateCategoryFolder(name).isEmpty(), refused);
        if (!refused)
            QVERIFY(QFileInfo(FDir->path() + "/Projects/" + name).isDir());
    }

    void clashingNamesAreRefused()
    {
        makeCategories(1, 1);
        // The clash check ignores letter case: "c0" clashes with C0.
        QVERIFY(!manager().CategoryNameFault(QStringLiteral("c0")).isEmpty());
        QVERIFY(manager().CategoryNameFault(QStringLiteral("Other")).isEmpty());
        const QString path = manager().Categories[0]->Path;
        QVERIFY(!manager().ProjectFileNameFault(QStringLiteral("C0-P0.pvkt"), path).isEmpty());
        writeFile(FDir->path() + "/Projects/C0/stray.pvkt", "<CONFIGURATION/>");
        // A file already in the folder clashes even when the list does not name it.
        QVERIFY(!manager().ProjectFileNameFault(QStringLiteral("stray.pvkt"), path).isEmpty());
        QVERIFY(manager().ProjectFileNameFault(QStringLiteral("new.pvkt"), path).isEmpty());
        QVERIFY(manager().FindProjectByName(QStringLiteral("C0-P0.pvkt")));
    }

    // A hand-edited vkt_conf.xml must not make a deletion reach outside Projects.
    void deletionStaysInsideProjects_data()
    {
        QTest::addColumn<QString>("categoryPath");
        QTest::addColumn<QString>("projectName");
        QTest::addColumn<bool>("categoryRefused");
        // Each row is a path written by hand; in the last row only the project name climbs out, so
        // only the file deletion is tried.
        QTest::newRow("parent folder") << "Projects\\..\\outside" << "victim.txt" << true;
        QTest::newRow("program folder") << "." << "outside/victim.txt" << true;
        QTest::newRow("projects itself") << "Projects" << "" << true;
        QTest::newRow("empty path") << "" << "" << true;
        QTest::newRow("project climbs out") << "Projects\\C0" << "..\\..\\outside\\victim.txt" << false;
    }
    void deletionStaysInsideProjects()
    {
        QFETCH(QString, categoryPath);
        QFETCH(QString, projectName);
        QFETCH(bool, categoryRefused);
        makeCategories(1, 1);
        const QString victim = FDir->path() + "/outside/victim.txt";
        writeFile(victim, "keep");
        TItemDirectoryProjet category;
        category.Path = categoryPath;
        TItemProject project;
        project.CategoryPath = categoryPath;
        project.Name = projectName;
        // The folder deletion is tried only for rows where it must be refused.
        if (categoryRefused)
            QVERIFY(!manager().DeleteCategoryFolder(category));
        QVERIFY(!manager().DeleteProjectFile(project));
        // Neither the file outside nor the real project may be deleted.
        QVERIFY(QFileInfo::exists(victim));
        QVERIFY(QFileInfo::exists(FDir->path() + "/Projects/C0/C0-P0.pvkt"));
    }

    void deletionInsideProjectsWorks()
    {
        makeCategories(2, 2);
        QVERIFY(manager().DeleteProjectFile(*manager().Categories[0]->Projects[0]));
        QVERIFY(!QFileInfo::exists(FDir->path() + "/Projects/C0/C0-P0.pvkt"));
        // Deleting a file that is already gone counts as success.
        QVERIFY(manager().DeleteProjectFile(*manager().Categories[0]->Projects[0])); // already gone
        // A read-only file inside the category must not stop the folder from being deleted.
        QFile::setPermissions(FDir->path() + "/Projects/C1/C1-P0.pvkt", QFile::ReadOwner);
        QVERIFY(manager().DeleteCategoryFolder(*manager().Categories[1]));
        QVERIFY(!QFileInfo::exists(FDir->path() + "/Projects/C1"));
        QVERIFY(QFileInfo::exists(FDir->path() + "/Projects/C0/C0-P1.pvkt"));
    }

    // A category's id is not its place in the list.
    void categoryIsFoundByItsId()
    {
        makeCategories(2, 2);
        manager().Categories[0]->Id = 7;
        QCOMPARE(manager().CategoryById(7), manager().Categories[0].get());
        QCOMPARE(manager().CategoryById(1)->Projects[1]->Name, QStringLiteral("C1-P1.pvkt"));
        // After the change no category has Id 0, so the lookup returns null.
        QVERIFY(!manager().CategoryById(0));
    }

    // Reading a project never changes its file: a windows-1250 file reads the same twice.
    void aWindows1250ProjectIsReadTwiceUnchanged()
    {
        makeCategories(1, 0);
        // The bytes are windows-1250 text; the expected strings below are what the load must
        // decode from them.
        const QByteArray bytes =
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<CONFIGURATION><GENERAL>"
            "<CAPTION>Wa\xBF" "enie</CAPTION></GENERAL><CONDITIONS><CONDITION_1>"
            "<NAME>Wa\xBF" "enie \xB9\xE6</NAME><START_BYTE>2</START_BYTE></CONDITION_1>"
            "</CONDITIONS></CONFIGURATION>\r\n";
        const QString file = FDir->path() + "/Projects/C0/w.pvkt";
        writeFile(file, bytes);
        // The file is compared byte for byte after each of the two loads.
        for (int pass = 0; pass < 2; ++pass) {
            TItemProject project;
            project.CategoryPath = manager().Categories[0]->Path;
            project.Name = "w.pvkt";
            QVERIFY(manager().LoadProject(project, false));
            QCOMPARE(project.Caption, QStringLiteral("Ważenie"));
            QCOMPARE(project.Conditions.size(), size_t(1));
            QCOMPARE(project.Conditions[0]->Name, QStringLiteral("Ważenie ąć"));
            QCOMPARE(project.Conditions[0]->StartByte, 2);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytes);
        }
    }

    void projectFilesThatCannotBeReadAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // fault is the text the message must contain: the file name for malformed XML, the root
        // tag for a wrong root, and the group, entry and key path for bad values.
        QTest::addColumn<QString>("fault");
        QTest::newRow("malformed") << QByteArray("<CONFIGURATION><GENERAL>") << "p.pvkt";
        QTest::newRow("notes") << QByteArray("<NOTES><TODO>buy milk</TODO></NOTES>") << "<NOTES>";
        QTest::newRow("negative start byte")
            << QByteArray("<CONFIGURATION><CONDITIONS><C><START_BYTE>-1</START_BYTE></C>"
                          "</CONDITIONS></CONFIGURATION>")
            << "CONDITIONS/C/START_BYTE";
        // 2147483648 is one above the int maximum.
        QTest::newRow("start byte past an int")
            << QByteArray("<CONFIGURATION><CONDITIONS><C><START_BYTE>2147483648</START_BYTE></C>"
                          "</CONDITIONS></CONFIGURATION>")
            << "CONDITIONS/C/START_BYTE";
        // Twenty digits are too large for a 64-bit integer as well.
        QTest::newRow("stop byte of twenty digits")
            << QByteArray("<CONFIGURATION><CONDITIONS><C><STOP_BYTE>99999999999999999999</STOP_BYTE>"
                          "</C></CONDITIONS></CONFIGURATION>")
            << "CONDITIONS/C/STOP_BYTE";
        QTest::newRow("unknown code type")
            << QByteArray("<CONFIGURATION><CONDITIONS><C><CODE_TYPE>7</CODE_TYPE></C>"
                          "</CONDITIONS></CONFIGURATION>")
            << "CONDITIONS/C/CODE_TYPE";
        QTest::newRow("limit not a number")
            << QByteArray("<CONFIGURATION><GENERAL><LIMITUPPER>inf</LIMITUPPER></GENERAL>"
                          "</CONFIGURATION>")
            << "GENERAL/LIMITUPPER";
    }
    // A refused file leaves the project as it was and is never reported as loaded.
    void projectFilesThatCannotBeReadAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        makeCategories(1, 0);
        writeFile(FDir->path() + "/Projects/C0/p.pvkt", bytes);
        TItemProject project;
        project.CategoryPath = manager().Categories[0]->Path;
        project.Name = "p.pvkt";
        project.Caption = "kept";
        // A refused load must leave this one condition and the caption in place.
        project.Conditions.push_back(std::make_unique<TItemCondition>());
        const TResult loaded = manager().LoadProject(project, false);
        QVERIFY(!loaded);
        QVERIFY2(loaded.Message().contains(fault), qPrintable(loaded.Message()));
        QCOMPARE(project.Caption, QStringLiteral("kept"));
        QCOMPARE(project.Conditions.size(), size_t(1));
    }

    void fiftyThousandConditionsLoad()
    {
        makeCategories(1, 0);
        QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n<CONFIGURATION>\n"
                           "  <GENERAL><CAPTION>Big</CAPTION></GENERAL>\n  <CONDITIONS>\n";
        // Entry k has ID and START_BYTE k-1 and STOP_BYTE k, so the last entry is checked as
        // "Condition 50000" starting at 49999.
        for (int k = 1; k <= 50000; ++k)
            bytes += QStringLiteral("    <CONDITION_%1><ID>%2</ID><NAME>Condition %1</NAME>"
                                    "<START_BYTE>%2</START_BYTE><STOP_BYTE>%1</STOP_BYTE>"
                                    "<CODE_TYPE>1</CODE_TYPE></CONDITION_%1>\n")
                         .arg(k)
                         .arg(k - 1)
                         .toLatin1();
        bytes += "  </CONDITIONS>\n</CONFIGURATION>\n";
        writeFile(FDir->path() + "/Projects/C0/big.pvkt", bytes);
        TItemProject project;
        project.CategoryPath = manager().Categories[0]->Path;
        project.Name = "big.pvkt";
        QVERIFY(manager().LoadProject(project, false));
        QCOMPARE(project.Conditions.size(), size_t(50000));
        QCOMPARE(project.Conditions.back()->Name, QStringLiteral("Condition 50000"));
        QCOMPARE(project.Conditions.back()->StartByte, 49999);
    }

    // Paths that come from vkt_conf.xml lead nowhere outside Projects: nothing there is read,
    // written or deleted.
    void escapingCategoryFoldersAreNotUsed_data()
    {
        QTest::addColumn<QString>("storedPath");
        QTest::newRow("parent") << "..\\victim";
        QTest::newRow("through Projects") << "Projects\\..\\..\\victim";
        QTest::newRow("absolute") << "/victim";
        QTest::newRow("Projects itself") << "Projects";
    }
    void escapingCategoryFoldersAreNotUsed()
    {
        QFETCH(QString, storedPath);
        QTemporaryDir outside;
        // The absolute row uses a new temporary folder instead of a fixed root path, so nothing
        // outside temporary folders is written.
        const bool absolute = storedPath == "/victim";
        // Relative rows reach a sibling of the program folder; FDir does not delete it, so the
        // test removes it at the end.
        const QString victimFolder = absolute ? outside.path() : FDir->path() + "/../victim";
        const QString stored = absolute ? outside.path() : storedPath;
        QDir().mkpath(victimFolder);
        const QByteArray victim = "<CONFIGURATION><GENERAL><CAPTION>mine</CAPTION></GENERAL>"
                                  "</CONFIGURATION>";
        writeFile(victimFolder + "/victim.pvkt", victim);
        writeFile(settingsFile(),
                  "<CONFIGURATION><CATEGORIES><CATEGORY_1><ID>0</ID><NAME>V</NAME><PATH>" +
                      stored.toUtf8() +
                      "</PATH><PROJECTS><PROJECT_1><PROJ_ID>0</PROJ_ID><PROJ_NAME>victim.pvkt"
                      "</PROJ_NAME></PROJECT_1></PROJECTS></CATEGORY_1></CATEGORIES>"
                      "</CONFIGURATION>");
        // The load reports the stored path but still fills the list, so the entries below can be
        // reached and each operation tried.
        const TResult loaded = manager().LoadCategories();
        QVERIFY(!loaded);
        QVERIFY2(loaded.Message().contains(stored), qPrintable(loaded.Message()));
        TItemDirectoryProjet &category = *manager().Categories[0];
        QVERIFY(!manager().DiscoverProjects(category.Path, category));
        TItemProject &project = *category.Projects[0];
        QVERIFY(!manager().LoadProject(project, false));
        project.Caption = "changed";
        QVERIFY(!manager().SaveProject(project));
        // Removing drops the entries from the list but deletes nothing outside.
        (void)manager().RemoveProject(0, "victim.pvkt");
        (void)manager().RemoveCategory(0);
        // The file outside must still hold its original bytes after every operation above.
        QFile f(victimFolder + "/victim.pvkt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), victim);
        QDir(FDir->path() + "/../victim").removeRecursively();
    }

    void escapingProjectNamesAreNotUsed()
    {
        makeCategories(1, 0);
        const QString victimFile = FDir->path() + "/victim.pvkt";
        const QByteArray victim = "<CONFIGURATION><GENERAL><CAPTION>mine</CAPTION></GENERAL>"
                                  "</CONFIGURATION>";
        writeFile(victimFile, victim);
        TItemProject project;
        project.CategoryPath = manager().Categories[0]->Path;
        // A project name that climbs out of its category folder must be refused for both save and
        // load.
        project.Name = "../../victim.pvkt";
        project.Caption = "changed";
        QVERIFY(!manager().SaveProject(project));
        QVERIFY(!manager().LoadProject(project, false));
        QFile f(victimFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), victim);
    }

    // An export writes into the chosen folder only, and replaces a file there in one step.
    void exportStaysInTheChosenFolder()
    {
        makeCategories(1, 1);
        QTemporaryDir target;
        QDir().mkpath(target.path() + "/chosen");
        const QString outsideFile = target.path() + "/x.pvkt";
        writeFile(outsideFile, "keep");
        TItemProject hostile;
        hostile.CategoryPath = manager().Categories[0]->Path;
        // This name climbs out of the chosen folder, so the whole export is refused and the file
        // outside keeps "keep".
        hostile.Name = "../x.pvkt";
        const TResult refused =
            TManagerProjects::ExportProjects({&hostile}, target.path() + "/chosen");
        QVERIFY(!refused);
        QVERIFY(refused.Message().contains("../x.pvkt"));
        QFile f(outsideFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));

        const TItemProject &project = *manager().Categories[0]->Projects[0];
        // A file of the same name already in the chosen folder must be replaced with the project's
        // bytes.
        writeFile(target.path() + "/chosen/" + project.Name, "old");
        QVERIFY(TManagerProjects::ExportProjects({&project}, target.path() + "/chosen"));
        QFile copy(target.path() + "/chosen/" + project.Name);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QFile source(TManagerProjects::ProjectFile(project));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), source.readAll());
    }

    void brokenSettingsFileIsReportedAndKeepsTheList()
    {
        makeCategories(1, 0);
        // Truncated list file: the load fails, the save is refused, and the list in memory keeps
        // its one category.
        writeFile(settingsFile(), "<CONFIGURATION><CATEGORIES>");
        QVERIFY(!manager().LoadCategories());
        QVERIFY(!manager().SaveCategories());
        QCOMPARE(manager().Categories.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestManagerProjects)
#include "tst_managerprojects.moc"
