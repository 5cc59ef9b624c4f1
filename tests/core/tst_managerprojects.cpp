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
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QDomDocument readXml(const QString &path)
{
    QFile f(path);
    QDomDocument doc;
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f);
    return doc;
}

QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

QString text(const QDomElement &e, const QString &child)
{
    return e.firstChildElement(child).text();
}
} // namespace

class TestManagerProjects : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    QStringList FErrors;

    TManagerProjects &manager() { return TManagerProjects::Instance(); }
    QString settingsFile() const { return FDir->path() + QStringLiteral("/vkt_conf.xml"); }

    // Categories "C0".."Cn-1", each with projects "Cx-Py.pvkt", written through the manager.
    void makeCategories(int categories, int projects)
    {
        for (int c = 0; c < categories; ++c) {
            auto category = std::make_unique<TItemDirectoryProjet>();
            category->Id = c;
            category->Name = QStringLiteral("C%1").arg(c);
            category->Path = manager().CreateCategoryFolder(category->Name);
            for (int p = 0; p < projects; ++p) {
                auto project = std::make_unique<TItemProject>();
                project->Id = p;
                project->Name = QStringLiteral("C%1-P%2.pvkt").arg(c).arg(p);
                project->Caption = QStringLiteral("Caption %1-%2").arg(c).arg(p);
                project->CategoryId = c;
                project->CategoryPath = category->Path;
                QVERIFY(manager().SaveProject(*project));
                category->Projects.push_back(std::move(project));
            }
            manager().Categories.push_back(std::move(category));
        }
        QVERIFY(manager().SaveCategories());
    }

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        FErrors.clear();
        TErrorReport::SetHandler([this](const QString &t) { FErrors << t; });
    }
    void cleanup()
    {
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
        TErrorReport::SetHandler(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    void loadWithoutCategoriesBranchOrFileGivesEmptyList()
    {
        manager().LoadCategories();
        QVERIFY(manager().Categories.empty());
        QVERIFY(!QFileInfo::exists(settingsFile()));
        writeFile(settingsFile(), "<CONFIGURATION><GENERAL><LANG>3</LANG></GENERAL></CONFIGURATION>");
        manager().LoadCategories();
        QVERIFY(manager().Categories.empty());
        QVERIFY(FErrors.isEmpty());
    }

    void deletingFirstOfThreeCategoriesRenumbersAndKeepsOtherBranches()
    {
        writeFile(settingsFile(), "<CONFIGURATION><GENERAL><LANG>3</LANG></GENERAL></CONFIGURATION>");
        makeCategories(3, 2);
        manager().Categories[0]->Removed = true;
        for (auto &p : manager().Categories[0]->Projects)
            p->Removed = true;
        QVERIFY(manager().SaveCategories());
        manager().LoadCategories();

        QCOMPARE(manager().Categories.size(), size_t(2));
        for (int i = 0; i < 2; ++i) {
            const TItemDirectoryProjet &c = *manager().Categories[i];
            QCOMPARE(c.Id, i);
            QCOMPARE(c.Name, QStringLiteral("C%1").arg(i + 1));
            QCOMPARE(c.Path, QStringLiteral("Projects\\C%1").arg(i + 1));
            QCOMPARE(c.Projects.size(), size_t(2));
            QCOMPARE(c.Projects[1]->Name, QStringLiteral("C%1-P1.pvkt").arg(i + 1));
            QCOMPARE(c.Projects[1]->CategoryId, i);
            QCOMPARE(c.Projects[1]->CategoryPath, c.Path);
        }
        const QDomElement root = readXml(settingsFile()).documentElement();
        const QDomElement categories = root.firstChildElement(QStringLiteral("CATEGORIES"));
        QCOMPARE(childNames(categories), (QStringList{"CATEGORY_1", "CATEGORY_2"}));
        QCOMPARE(text(categories.firstChildElement("CATEGORY_2"), "ID"), QStringLiteral("1"));
        QCOMPARE(text(root.firstChildElement("GENERAL"), "LANG"), QStringLiteral("3"));
    }

    void deletingAProjectRenumbersOnlyItsCategory()
    {
        makeCategories(2, 3);
        manager().Categories[0]->Projects[0]->Removed = true;
        QVERIFY(manager().SaveCategories());
        manager().LoadCategories();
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
        writeFile(settingsFile(),
                  "<CONFIGURATION><CATEGORIES>"
                  "<CATEGORY_2><ID>0</ID><NAME>First</NAME><PATH>Projects\\First</PATH>"
                  "<PROJECTS><Z><PROJ_ID>0</PROJ_ID><PROJ_NAME>a.pvkt</PROJ_NAME></Z></PROJECTS>"
                  "</CATEGORY_2>"
                  "<X><ID>1</ID><NAME>Second</NAME><PATH>Projects\\Second</PATH></X>"
                  "</CATEGORIES></CONFIGURATION>");
        writeFile(FDir->path() + "/Projects/First/a.pvkt",
                  "<CONFIGURATION><GENERAL><CAPTION>A</CAPTION></GENERAL><CONDITIONS>"
                  "<X><ID>0</ID><NAME>weight</NAME><START_BYTE>2</START_BYTE></X>"
                  "<CONDITION_7><ID>1</ID><NAME>unit</NAME><CODE_TYPE>1</CODE_TYPE></CONDITION_7>"
                  "</CONDITIONS></CONFIGURATION>");
        manager().LoadCategories();
        QCOMPARE(manager().Categories.size(), size_t(2));
        QCOMPARE(manager().Categories[0]->Name, QStringLiteral("First"));
        QCOMPARE(manager().Categories[1]->Name, QStringLiteral("Second"));
        TItemProject &project = *manager().Categories[0]->Projects[0];
        TResultRec result;
        manager().LoadProject(project, false, result);
        QVERIFY(result.Ok);
        QCOMPARE(project.Caption, QStringLiteral("A"));
        QCOMPARE(project.Conditions.size(), size_t(2));
        QCOMPARE(project.Conditions[0]->Name, QStringLiteral("weight"));
        QCOMPARE(project.Conditions[0]->StartByte, 2);
        QCOMPARE(project.Conditions[1]->CodeType, 1);

        QVERIFY(manager().SaveCategories());
        manager().LoadCategories();
        QCOMPARE(manager().Categories.size(), size_t(2));
        QCOMPARE(manager().Categories[0]->Name, QStringLiteral("First"));
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(1));
    }

    void removedConditionIsDroppedAndEntriesRenumbered()
    {
        TItemProject project;
        project.Name = QStringLiteral("p.pvkt");
        project.CategoryPath = manager().CreateCategoryFolder(QStringLiteral("Scales"));
        for (int i = 0; i < 4; ++i) {
            project.Conditions.push_back(std::make_unique<TItemCondition>());
            project.Conditions.back()->Name = QStringLiteral("c%1").arg(i);
        }
        QVERIFY(manager().SaveProject(project));
        project.Conditions[1]->Removed = true;
        QVERIFY(manager().SaveProject(project));

        const QDomElement conditions =
            readXml(FDir->path() + "/Projects/Scales/p.pvkt").documentElement().firstChildElement("CONDITIONS");
        QCOMPARE(childNames(conditions), (QStringList{"CONDITION_1", "CONDITION_2", "CONDITION_3"}));
        QCOMPARE(text(conditions.firstChildElement("CONDITION_1"), "ID"), QStringLiteral("0"));
        QCOMPARE(text(conditions.firstChildElement("CONDITION_2"), "ID"), QStringLiteral("2"));
        QCOMPARE(text(conditions.firstChildElement("CONDITION_2"), "NAME"), QStringLiteral("c2"));
        QCOMPARE(text(conditions.firstChildElement("CONDITION_3"), "ID"), QStringLiteral("3"));
    }

    void projectRoundTripsAcrossLocales()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        TItemProject project;
        project.Name = QStringLiteral("Scale A.pvkt");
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
        QVERIFY(QFileInfo::exists(FDir->path() + "/Projects/Scales/Scale A.pvkt"));

        QLocale::setDefault(QLocale::c());
        TItemProject read;
        read.Name = project.Name;
        read.CategoryPath = project.CategoryPath;
        TResultRec result;
        manager().LoadProject(read, false, result);
        QVERIFY(result.Ok);
        QCOMPARE(read.Caption, project.Caption);
        QCOMPARE(read.Frame, project.Frame);
        QCOMPARE(read.LpFromVkt, false);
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
        TResultRec result;
        manager().LoadProject(project, true, result);
        QVERIFY(result.Ok);
        QCOMPARE(project.Caption, QStringLiteral("Imported"));

        project.Name = QStringLiteral("gone.pvkt");
        manager().LoadProject(project, true, result);
        QVERIFY(!result.Ok);
        QVERIFY2(result.Message.contains(FDir->path() + "/exchange/gone.pvkt"), qPrintable(result.Message));
        QCOMPARE(project.Caption, QStringLiteral("Imported"));
    }

    void discoverAddsOnlyUnlistedFiles()
    {
        makeCategories(1, 0);
        TItemDirectoryProjet &category = *manager().Categories[0];
        writeFile(FDir->path() + "/Projects/C0/a.pvkt", "<CONFIGURATION/>");
        writeFile(FDir->path() + "/Projects/C0/b.pvkt",
                  "<CONFIGURATION><GENERAL><CAPTION>Bee</CAPTION></GENERAL></CONFIGURATION>");
        writeFile(FDir->path() + "/Projects/C0/notes.txt", "x");
        auto listed = std::make_unique<TItemProject>();
        listed->Name = QStringLiteral("a.pvkt");
        category.Projects.push_back(std::move(listed));

        manager().DiscoverProjects(category.Path, category);
        QCOMPARE(category.Projects.size(), size_t(2));
        QCOMPARE(category.Projects[1]->Name, QStringLiteral("b.pvkt"));
        QCOMPARE(category.Projects[1]->Id, 1);
        QCOMPARE(category.Projects[1]->Caption, QStringLiteral("Bee"));
        manager().LoadCategories();
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(2));
    }

    void discoverWithNothingNewLeavesTheListFileAlone()
    {
        makeCategories(2, 1);
        manager().LoadCategories();
        const QDateTime old(QDate(2020, 1, 1), QTime(0, 0));
        {
            QFile f(settingsFile());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        for (const auto &category : manager().Categories)
            manager().DiscoverProjects(category->Path, *category);
        QCOMPARE(QFileInfo(settingsFile()).lastModified(), old);
        QCOMPARE(manager().Categories[1]->Projects.size(), size_t(1));
    }

    void numericValue_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("expected"); // invalid: no number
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
        source.NumericValue = 77;
        TItemCondition copy;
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
        QCOMPARE(!TManagerProjects::NameFault(name).isEmpty(), refused);
        QCOMPARE(manager().CreateCategoryFolder(name).isEmpty(), refused);
        if (!refused)
            QVERIFY(QFileInfo(FDir->path() + "/Projects/" + name).isDir());
    }

    void clashingNamesAreRefused()
    {
        makeCategories(1, 1);
        QVERIFY(!manager().CategoryNameFault(QStringLiteral("c0")).isEmpty());
        QVERIFY(manager().CategoryNameFault(QStringLiteral("Other")).isEmpty());
        const QString path = manager().Categories[0]->Path;
        QVERIFY(!manager().ProjectFileNameFault(QStringLiteral("C0-P0.pvkt"), path).isEmpty());
        writeFile(FDir->path() + "/Projects/C0/stray.pvkt", "<CONFIGURATION/>");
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
        if (categoryRefused)
            QVERIFY(!manager().DeleteCategoryFolder(category));
        QVERIFY(!manager().DeleteProjectFile(project));
        QVERIFY(QFileInfo::exists(victim));
        QVERIFY(QFileInfo::exists(FDir->path() + "/Projects/C0/C0-P0.pvkt"));
    }

    void deletionInsideProjectsWorks()
    {
        makeCategories(2, 2);
        QVERIFY(manager().DeleteProjectFile(*manager().Categories[0]->Projects[0]));
        QVERIFY(!QFileInfo::exists(FDir->path() + "/Projects/C0/C0-P0.pvkt"));
        QVERIFY(manager().DeleteProjectFile(*manager().Categories[0]->Projects[0])); // already gone
        QFile::setPermissions(FDir->path() + "/Projects/C1/C1-P0.pvkt", QFile::ReadOwner);
        QVERIFY(manager().DeleteCategoryFolder(*manager().Categories[1]));
        QVERIFY(!QFileInfo::exists(FDir->path() + "/Projects/C1"));
        QVERIFY(QFileInfo::exists(FDir->path() + "/Projects/C0/C0-P1.pvkt"));
    }

    void selectedProjectFollowsExchangeFields()
    {
        makeCategories(2, 2);
        manager().CurrentCategory = 1;
        manager().CurrentProject = 1;
        QCOMPARE(manager().SelectedProject()->Name, QStringLiteral("C1-P1.pvkt"));
        manager().CurrentProject = 5;
        QVERIFY(!manager().SelectedProject());
    }

    void brokenSettingsFileIsReportedAndKeepsTheList()
    {
        makeCategories(1, 0);
        writeFile(settingsFile(), "<CONFIGURATION><CATEGORIES>");
        manager().LoadCategories();
        QCOMPARE(FErrors.size(), 1);
        QVERIFY(!manager().SaveCategories());
        QCOMPARE(manager().Categories.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestManagerProjects)
#include "tst_managerprojects.moc"
