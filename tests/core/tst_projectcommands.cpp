/*
 * Runs the category and project commands of the TManagerProjects singleton against a temporary
 * program folder. addCategory builds categories through the manager's own folder-creation and save
 * calls, so every test starts with lists and files that agree, then removes, imports or exports
 * and checks both the lists and the disk. init points the program folder at a fresh directory and
 * sends error reports to the test log. cleanup releases the project and settings singletons and
 * clears the path and the handler, so no state passes from one test to the next.
 */
#include "helper/errorreport.h"
#include "helper/programfolder.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void writeFile(const QString &path, const QByteArray &text)
{
    // Parent folders are made first, so sources can sit in folders such as exchange or keep.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The main window's category and project commands, run on the project manager.
class TestProjectCommands : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    TManagerProjects &manager() { return TManagerProjects::Instance(); }
    QString root() const { return FDir->path(); }

    // Category ids follow list position, so the second category gets Id 1; projects are named
    // "<name>-<index>.pvkt", e.g. A-1.pvkt, and are saved into the folder CreateCategoryFolder
    // returns, which the tests find under Projects/<name>.
    void addCategory(const QString &name, int projects)
    {
        auto category = std::make_unique<TItemDirectoryProjet>();
        category->Id = int(manager().Categories.size());
        category->Name = name;
        category->Path = manager().CreateCategoryFolder(name);
        for (int p = 0; p < projects; ++p) {
            auto project = std::make_unique<TItemProject>();
            project->Id = p;
            project->Name = QStringLiteral("%1-%2.pvkt").arg(name).arg(p);
            project->Caption = project->Name;
            project->CategoryId = category->Id;
            project->CategoryPath = category->Path;
            QVERIFY(manager().SaveProject(*project));
            category->Projects.push_back(std::move(project));
        }
        // The list is saved after the push, so the saved categories include this one.
        manager().Categories.push_back(std::move(category));
        QVERIFY(manager().SaveCategories());
    }

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        TErrorReport::SetHandler([](const QString &t) { qWarning() << t; });
    }
    void cleanup()
    {
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
        TErrorReport::SetHandler(nullptr);
    }

    void removingACategoryDeletesItsFolderOnly()
    {
        addCategory("A", 2);
        addCategory("B", 2);
        // Removing index 0 renumbers the remaining category to Id 0 and deletes only A's folder;
        // an index past the list, such as 7, fails.
        QVERIFY(manager().RemoveCategory(0));
        QCOMPARE(manager().Categories.size(), size_t(1));
        QCOMPARE(manager().Categories[0]->Name, QStringLiteral("B"));
        QCOMPARE(manager().Categories[0]->Id, 0);
        QVERIFY(!QFileInfo::exists(root() + "/Projects/A"));
        QVERIFY(QFileInfo::exists(root() + "/Projects/B/B-1.pvkt"));
        QVERIFY(!manager().RemoveCategory(7));
    }

    void removingAProjectWhoseFileIsGoneStillUnlistsIt()
    {
        addCategory("A", 3);
        // The file is deleted behind the manager's back; RemoveProject still unlists the entry and
        // renumbers the rest, so A-2 takes Id 1.
        QFile::remove(root() + "/Projects/A/A-1.pvkt");
        QVERIFY(manager().RemoveProject(0, "A-1.pvkt"));
        const auto &projects = manager().Categories[0]->Projects;
        QCOMPARE(projects.size(), size_t(2));
        QCOMPARE(projects[1]->Name, QStringLiteral("A-2.pvkt"));
        QCOMPARE(projects[1]->Id, 1);
        QVERIFY(manager().RemoveProject(0, "A-0.pvkt"));
        QVERIFY(!QFileInfo::exists(root() + "/Projects/A/A-0.pvkt"));
    }

    // A hand-edited path pointing outside Projects unlists the category and deletes nothing.
    void removingAHandEditedCategoryTouchesNothingOutside()
    {
        addCategory("A", 1);
        writeFile(root() + "/keep/file.txt", "x");
        // Stored paths are relative and backslash-separated, as in Projects\A; this one climbs out
        // of Projects through "..".
        manager().Categories[0]->Path = QStringLiteral("Projects\\..\\keep");
        QVERIFY(manager().RemoveCategory(0));
        QVERIFY(manager().Categories.empty());
        QVERIFY(QFileInfo::exists(root() + "/keep/file.txt"));
    }

    void importCopiesIntoTheCategoryAndKeepsTheSource()
    {
        addCategory("Scales", 1);
        const QString source = root() + "/exchange/Line 2.pvkt";
        writeFile(source, "<CONFIGURATION><GENERAL><CAPTION>Line two</CAPTION></GENERAL>"
                          "<CONDITIONS><CONDITION_1><NAME>w</NAME></CONDITION_1></CONDITIONS>"
                          "</CONFIGURATION>");
        QString clash;
        // Import copies rather than moves: the source stays, and after a reload the new project is
        // second, with Id 1 and the caption read from GENERAL/CAPTION.
        QVERIFY(manager().ImportProjects({source}, 0, clash));
        QVERIFY(QFileInfo::exists(source));
        QVERIFY(QFileInfo::exists(root() + "/Projects/Scales/Line 2.pvkt"));
        QVERIFY(manager().LoadCategories());
        const TItemProject &imported = *manager().Categories[0]->Projects[1];
        QCOMPARE(imported.Caption, QStringLiteral("Line two"));
        QCOMPARE(imported.Id, 1);
        TItemProject copy;
        copy.Name = imported.Name;
        copy.CategoryPath = imported.CategoryPath;
        // Loading the copied file finds its single condition, so the content arrived whole.
        QVERIFY(manager().LoadProject(copy, false));
        QCOMPARE(copy.Conditions.size(), size_t(1));
    }

    void importIntoAVanishedFolderListsNothing()
    {
        addCategory("Scales", 1);
        const QString source = root() + "/exchange/new.pvkt";
        writeFile(source, "<CONFIGURATION/>");
        QVERIFY(QDir(root() + "/Projects/Scales").removeRecursively());
        QString clash;
        // With the target folder gone, import fails without naming a clash, adds no entry in
        // memory or after a reload, and keeps the source.
        QVERIFY(!manager().ImportProjects({source}, 0, clash));
        QVERIFY(clash.isEmpty());
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(1));
        QVERIFY(manager().LoadCategories());
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(1));
        QVERIFY(QFileInfo::exists(source));
    }

    void importWithAClashImportsNothing_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("clash");
        // The second chosen file clashes with a listed project, with the first chosen file, or
        // with a stray file already in the folder; a missing source fails with no clash name.
        QTest::newRow("listed project") << "other/Scales-0.pvkt" << "Scales-0.pvkt";
        QTest::newRow("two chosen of one name") << "other/new.pvkt" << "new.pvkt";
        QTest::newRow("unlisted file in target") << "other/stray.pvkt" << "stray.pvkt";
        QTest::newRow("missing file") << "other/none.pvkt" << "";
    }
    void importWithAClashImportsNothing()
    {
        QFETCH(QString, second);
        QFETCH(QString, clash);
        addCategory("Scales", 1);
        writeFile(root() + "/Projects/Scales/stray.pvkt", "<CONFIGURATION/>");
        writeFile(root() + "/exchange/new.pvkt", "<CONFIGURATION/>");
        // Only the missing-file row leaves the second source unwritten.
        if (!second.endsWith("none.pvkt"))
            writeFile(root() + "/" + second, "<CONFIGURATION/>");
        QString found;
        QVERIFY(!manager().ImportProjects({root() + "/exchange/new.pvkt", root() + "/" + second},
                                          0, found));
        // Nothing is copied in any row, not even the first file, and the stray file keeps its
        // bytes.
        QCOMPARE(found, clash);
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(1));
        QVERIFY(!QFileInfo::exists(root() + "/Projects/Scales/new.pvkt"));
        QCOMPARE(readFile(root() + "/Projects/Scales/stray.pvkt"), QByteArray("<CONFIGURATION/>"));
    }

    void exportCopiesAndReplaces()
    {
        addCategory("A", 2);
        const QString dest = root() + "/export";
        QDir().mkpath(dest);
        // A stale file of the same name gets replaced by the project's bytes.
        writeFile(dest + "/A-0.pvkt", "old");
        std::vector<const TItemProject *> projects;
        for (const auto &p : manager().Categories[0]->Projects)
            projects.push_back(p.get());
        QVERIFY(TManagerProjects::ExportProjects(projects, dest));
        QCOMPARE(readFile(dest + "/A-0.pvkt"), readFile(root() + "/Projects/A/A-0.pvkt"));
        QVERIFY(QFileInfo::exists(dest + "/A-1.pvkt"));

        // Into the category's own folder: the files stay whole.
        QVERIFY(TManagerProjects::ExportProjects(projects, root() + "/Projects/A"));
        QVERIFY(readFile(root() + "/Projects/A/A-0.pvkt").contains("CONFIGURATION"));
    }

    void exportFailures()
    {
        addCategory("A", 1);
        // Export fails on an empty selection, on a destination folder that does not exist, and on
        // a project whose file is absent.
        QVERIFY(!TManagerProjects::ExportProjects({}, root()));
        QVERIFY(!TManagerProjects::ExportProjects({manager().Categories[0]->Projects[0].get()},
                                                  root() + "/no/such/folder"));
        TItemProject gone;
        gone.Name = QStringLiteral("gone.pvkt");
        gone.CategoryPath = QStringLiteral("Projects\\A");
        QVERIFY(!TManagerProjects::ExportProjects({&gone}, root()));
    }

    void projectsAreKnownByCategoryAndId()
    {
        TItemProject a, b;
        a.Id = b.Id = 0;
        a.CategoryId = 0;
        b.CategoryId = 1;
        // Equal Ids alone do not match; the category ids must agree too.
        QVERIFY(!a.SameProjectAs(b));
        b.CategoryId = 0;
        QVERIFY(a.SameProjectAs(b));
    }
};

// Runs the slots without a GUI application; the moc include serves the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
