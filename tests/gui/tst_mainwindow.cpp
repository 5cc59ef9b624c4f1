/*
 * Exercises TFormMainVKT, with its project tree, MDI area and ribbon, against project folders and
 * a vkt_conf.xml written under a fresh temporary directory for each test. prepare writes
 * categories and projects through the TManagerProjects singleton and then releases it, so the
 * window opened afterwards starts from what is on disk. openWindow shows the window and waits for
 * its start-up. Dialogs are answered by lambdas armed with answerModal before the action that
 * opens them. The message hook records the messages it receives and answers each with FAnswer. The
 * data-window factory, the import file list and the export folder are injected through
 * TMainServices.
 */
#include "modalanswer.h"

#include "app/formfirststart.h"
#include "app/formmainvkt.h"
#include "app/projectchildwindow.h"
#include "app/ribbon.h"
#include "helper/inixml.h"
#include "helper/programfolder.h"
#include "projects/formaddproject.h"
#include "projects/formprojrename.h"
#include "projects/formsetname.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {
// One message as the hook received it.
struct TMessage
{
    TFormAppMessages::TKind Kind;
    QString Text;
};

// A stand-in data window: knows its project and brings a toolbar.
class TTestDataWindow final : public QWidget, public TProjectChildWindow
{
public:
    // The project is held by reference, so it must outlive the window; the toolbar is a child
    // widget and is deleted with the window.
    explicit TTestDataWindow(TItemProject &project) : FProject(project)
    {
        FToolBar = new QToolBar(this);
        // This title is what dataWindowIsKnownByCategoryAndId looks up with BringForward.
        FToolBar->setWindowTitle(QStringLiteral("Data tools"));
        FToolBar->addAction(QStringLiteral("Import data"));
    }
    const TItemProject *Project() const override { return &FProject; }
    // Reports itself as a data window, not a project editor.
    bool IsProjectEditor() const override { return false; }
    QToolBar *RibbonToolBar() const override { return FToolBar; }

private:
    TItemProject &FProject;
    QToolBar *FToolBar = nullptr;
};
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    // Filled by the hook in arrival order; cleared in init and by tests that count messages step
    // by step.
    QList<TMessage> FMessages;
    // Returned by the hook as the answer to each message; reset to true in init.
    bool FAnswer = true;

    // While set, the event filter refreshes this window's project tree whenever a watched widget
    // receives a close event.
    TFormMainVKT *FRefreshOnClose = nullptr;

    QString root() const { return FDir->path(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && FRefreshOnClose)
            FRefreshOnClose->RefreshProjectTree();
        // Returning the base result lets the close go ahead unchanged.
        return QObject::eventFilter(watched, event);
    }

    // Categories with their projects, written as the program writes them.
    void prepare(const QList<QPair<QString, int>> &categories)
    {
        TManagerProjects &m = TManagerProjects::Instance();
        for (const auto &[name, projects] : categories) {
            auto category = std::make_unique<TItemDirectoryProjet>();
            // Ids are 0, 1, … in list order, matching the ID values the tests read back from
            // vkt_conf.xml.
            category->Id = int(m.Categories.size());
            category->Name = name;
            category->Path = m.CreateCategoryFolder(name);
            for (int p = 0; p < projects; ++p) {
                auto project = std::make_unique<TItemProject>();
                project->Id = p;
                project->Name = QStringLiteral("%1 %2.pvkt").arg(name).arg(p);
                project->Caption = QStringLiteral("%1 line %2").arg(name).arg(p);
                project->CategoryId = category->Id;
                project->CategoryPath = category->Path;
                QVERIFY(m.SaveProject(*project));
                category->Projects.push_back(std::move(project));
            }
            m.Categories.push_back(std::move(category));
        }
        // Saved once every project is in memory, so the categories file lists them all.
        QVERIFY(m.SaveCategories());
        // Released so the window under test starts from the written files rather than from this
        // in-memory state.
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
    }

    // A shown main window whose first paint has run.
    std::unique_ptr<TFormMainVKT> openWindow(TMainServices services = {})
    {
        auto window = std::make_unique<TFormMainVKT>(std::move(services));
        window->show();
        // Gives the first paint and start-up work time to run before the test drives the window.
        QTest::qWait(20);
        return window;
    }

    QTreeWidgetItem *node(TFormMainVKT &w, int category, int project = -1)
    {
        QTreeWidgetItem *item = w.VSTreeProject->topLevelItem(category);
        // A project of -1 returns the category node itself.
        return project < 0 ? item : item->child(project);
    }

    void focus(TFormMainVKT &w, QTreeWidgetItem *item)
    {
        // Sets the current item and the selection together.
        w.VSTreeProject->setCurrentItem(item);
        item->setSelected(true);
    }

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        FMessages.clear();
        FAnswer = true;
        // Every recorded message returns FAnswer, so a test sets it before the action whose
        // question it answers.
        TFormAppMessages::SetTestHook([this](TFormAppMessages::TKind kind, const QString &text) {
            FMessages << TMessage{kind, text};
            return FAnswer;
        });
    }
    void cleanup()
    {
        TFormAppMessages::SetTestHook(nullptr);
        // Both singletons are released so the next test loads from its own folder.
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    void firstStartWithoutSettingsAsksTheFirstStartQuestion()
    {
        QString title;
        // Armed before the window opens because the first-start dialog appears during start-up;
        // QTRY_COMPARE then waits for it to be answered.
        answerModal<TFormFirstStart>([&title](TFormFirstStart *d) {
            title = d->windowTitle();
            d->findChild<QPushButton *>("BtnCancel")->click();
        });
        auto w = openWindow();
        QTRY_COMPARE(title, QStringLiteral("Information "));
        QVERIFY(w->windowTitle().startsWith("VKT Software "));
        QCOMPARE(w->VSTreeProject->topLevelItemCount(), 0);
        // Even after Cancel the settings file is written with LANG 2, which the language box shows
        // as English.
        QVERIFY(QFileInfo::exists(root() + "/vkt_conf.xml"));
        QCOMPARE(TIniXml(root() + "/vkt_conf.xml").ReadInteger("GENERAL/LANG"), 2);
        QCOMPARE(w->cmbLanguageApp->currentText(), QStringLiteral("English"));
        QVERIFY(FMessages.isEmpty());
    }

    void categoriesWithoutProjectsShowWithoutImagesAndNoQuestion()
    {
        prepare({{"Scales", 2}, {"Empty", 0}});
        auto w = openWindow();
        QTest::qWait(50);
        // With settings already written by prepare, start-up raises no modal dialog within the
        // wait.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w->VSTreeProject->topLevelItemCount(), 2);
        QCOMPARE(node(*w, 0)->text(0), QStringLiteral("Scales"));
        QCOMPARE(node(*w, 1)->childCount(), 0);
        // Category nodes carry no image, while project nodes do.
        QVERIFY(node(*w, 0)->data(0, Qt::DecorationRole).isNull());
        QCOMPARE(node(*w, 0, 1)->text(0), QStringLiteral("Scales line 1"));
        QVERIFY(!node(*w, 0, 1)->data(0, Qt::DecorationRole).isNull());
        QCOMPARE(w->VSTreeProject->headerItem()->text(0), QStringLiteral("Projects"));
    }

    void addingCategoryScalesCreatesItsFolderAndShowsIt()
    {
        prepare({{"Other", 0}});
        auto w = openWindow();
        answerModal<TFormSetName>([](TFormSetName *d) {
            d->edtName->setText("Scales");
            d->btnOk->click();
        });
        w->akcAddCategory->trigger();
        QVERIFY(QFileInfo(root() + "/Projects/Scales").isDir());
        QCOMPARE(w->VSTreeProject->topLevelItemCount(), 2);
        QCOMPARE(node(*w, 1)->text(0), QStringLiteral("Scales"));
        TIniXml ini(root() + "/vkt_conf.xml");
        // Keys are numbered from 1 while ids start at 0: the second category is CATEGORY_2 with ID
        // 1, and its path is stored relative, with a backslash.
        QCOMPARE(ini.ReadString("CATEGORIES/CATEGORY_2/PATH"), QStringLiteral("Projects\\Scales"));
        QCOMPARE(ini.ReadInteger("CATEGORIES/CATEGORY_2/ID"), 1);
    }

    void unusableCategoryNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("separator") << "a/b";
        QTest::newRow("climbing") << "..";
        // "other" differs from the existing "Other" only in letter case and is still refused.
        QTest::newRow("existing") << "other";
    }
    void unusableCategoryNamesAreRefused()
    {
        QFETCH(QString, name);
        prepare({{"Other", 0}});
        auto w = openWindow();
        bool stayedOpen = false;
        answerModal<TFormSetName>([&](TFormSetName *d) {
            d->edtName->setText(name);
            d->btnOk->click();
            // Read right after OK: a refused name keeps the dialog open, and Cancel then closes
            // it.
            stayedOpen = d->isVisible();
            d->btnCancel->click();
        });
        w->akcAddCategory->trigger();
        QVERIFY(stayedOpen);
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(FMessages[0].Kind, TFormAppMessages::TKind::Warning);
        QCOMPARE(w->VSTreeProject->topLevelItemCount(), 1);
        // Only the prepared folder exists, so no refused name created one.
        QCOMPARE(QDir(root() + "/Projects").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Other"});
    }

    void switchingToGermanRelabelsAtOnceAndIsRemembered()
    {
        prepare({{"Scales", 1}});
        {
            auto w = openWindow();
            const QString englishData = w->AkcData->text();
            // Changing the combo relabels the tree header, the ribbon tab and the actions without
            // reopening the window, and stores LANG 3.
            w->cmbLanguageApp->setCurrentIndex(w->cmbLanguageApp->findText("Deutsch"));
            QCOMPARE(w->VSTreeProject->headerItem()->text(0), QStringLiteral("Projekte"));
            QCOMPARE(w->dxRibbonMain->tabText(1), QStringLiteral("Projekte"));
            QCOMPARE(w->akcAddCategory->text(), QStringLiteral("Kategorie hinzufügen"));
            QVERIFY(w->AkcData->text() != englishData);
            QCOMPARE(TIniXml(root() + "/vkt_conf.xml").ReadInteger("GENERAL/LANG"), 3);
        }
        // The first window was destroyed at the end of the block; the projects singleton is
        // released so the new window starts from the files.
        TManagerProjects::ReleaseInstance();
        auto again = openWindow();
        QCOMPARE(again->cmbLanguageApp->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(again->VSTreeProject->headerItem()->text(0), QStringLiteral("Projekte"));
        again->cmbLanguageApp->setCurrentIndex(again->cmbLanguageApp->findText("English"));
    }

    // Project ids repeat across categories: each category's project 0 has its own data window,
    // and asking again brings the open one forward.
    void dataWindowIsKnownByCategoryAndId()
    {
        prepare({{"A", 1}, {"B", 1}});
        int created = 0;
        TMainServices services;
        // Counts every window the factory builds, so a new window can be told apart from one
        // brought forward.
        services.DataWindow = [&created](TItemProject &p, TFormMainVKT &) {
            ++created;
            return new TTestDataWindow(p);
        };
        auto w = openWindow(std::move(services));
        QVERIFY(w->AkcData->isEnabled());
        focus(*w, node(*w, 0, 0));
        w->AkcData->trigger();
        // Project 0 of A and project 0 of B share id 0, yet each gets its own window.
        focus(*w, node(*w, 1, 0));
        w->AkcData->trigger();
        QCOMPARE(created, 2);
        focus(*w, node(*w, 0, 0));
        w->AkcData->trigger();
        // Asking for A's project again creates nothing; its window becomes active, titled with the
        // project's caption.
        QCOMPARE(created, 2);
        QCOMPARE(w->MdiArea()->subWindowList().size(), 2);
        QCOMPARE(w->MdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("A line 0"));
        // The active window's toolbar is a ribbon tab; it goes when the windows close.
        QVERIFY(w->dxRibbonMain->BringForward("Data tools"));
        // With a category node selected, the Data command opens nothing.
        focus(*w, node(*w, 0));
        w->AkcData->trigger();
        QCOMPARE(created, 2);
        w->AkcCloseAll->trigger();
        // QTRY retries until the sub-window list is empty or the timeout runs out.
        QTRY_VERIFY(w->MdiArea()->subWindowList().isEmpty());
        QVERIFY(!w->dxRibbonMain->BringForward("Data tools"));
    }

    void commandsWithoutASelectionWarn_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::newRow("rename") << "AkcRename" << "strtxtFormMainVKT_001";
        QTest::newRow("delete project") << "AkcDeleteProject" << "strtxtFormMainVKT_013";
        QTest::newRow("delete category") << "akcDeleteCategory" << "strtxtFormMainVKT_010";
        QTest::newRow("export") << "AkcExportProject" << "strtxtFormMainVKT_006";
    }
    void commandsWithoutASelectionWarn()
    {
        QFETCH(QString, action);
        prepare({{"A", 1}});
        auto w = openWindow();
        // Actions are looked up by object name, and no tree node has been focused before the
        // trigger.
        w->findChild<QAction *>(action)->trigger();
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(FMessages[0].Kind, TFormAppMessages::TKind::Warning);
        QVERIFY(!FMessages[0].Text.isEmpty());
        QCOMPARE(w->VSTreeProject->topLevelItemCount(), 1);
    }

    void deletingACategoryAsksToCloseWindowsFirst()
    {
        prepare({{"A", 2}, {"B", 1}});
        auto w = openWindow();
        // A bare widget as an open sub-window, so deleting a category first asks to close windows.
        w->MdiArea()->addSubWindow(new QWidget)->show();
        focus(*w, node(*w, 0));
        // Answering no to the close question stops the delete: one message, the window stays and
        // the files remain.
        FAnswer = false;
        w->akcDeleteCategory->trigger();
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(w->MdiArea()->subWindowList().size(), 1);
        QVERIFY(QFileInfo::exists(root() + "/Projects/A/A 1.pvkt"));

        FAnswer = true;
        FMessages.clear();
        focus(*w, node(*w, 0));
        w->akcDeleteCategory->trigger();
        // With yes, a second message naming the category in quotes follows; the windows close, the
        // folder goes and B moves to index 0.
        QCOMPARE(FMessages.size(), 2);
        QVERIFY(FMessages[1].Text.contains("\"A\""));
        QVERIFY(w->MdiArea()->subWindowList().isEmpty());
        QVERIFY(!QFileInfo::exists(root() + "/Projects/A"));
        QCOMPARE(w->VSTreeProject->topLevelItemCount(), 1);
        QCOMPARE(node(*w, 0)->text(0), QStringLiteral("B"));
    }

    void deletingACategoryWhileAClosingWindowRefreshesTheTree()
    {
        // A project editor that saves on closing refreshes the tree, which frees its nodes.
        prepare({{"A", 1}, {"B", 1}});
        auto w = openWindow();
        auto *editor = new QWidget;
        // The filter on the editor calls RefreshProjectTree when the editor is closed, rebuilding
        // the tree in the middle of the delete.
        editor->installEventFilter(this);
        FRefreshOnClose = w.get();
        w->MdiArea()->addSubWindow(editor)->show();
        focus(*w, node(*w, 0));
        w->akcDeleteCategory->trigger();
        // Cleared so that later close events no longer trigger a refresh.
        FRefreshOnClose = nullptr;
        QCOMPARE(FMessages.size(), 2);
        QVERIFY(FMessages[1].Text.contains("\"A\""));
        QVERIFY(!QFileInfo::exists(root() + "/Projects/A"));
        QVERIFY(QFileInfo::exists(root() + "/Projects/B"));
        QCOMPARE(w->VSTreeProject->topLevelItemCount(), 1);
        QCOMPARE(node(*w, 0)->text(0), QStringLiteral("B"));
    }

    void deletingAProjectNodeAsCategoryWarns()
    {
        prepare({{"A", 2}});
        auto w = openWindow();
        focus(*w, node(*w, 0, 0));
        // A project node is not a category, so delete category only warns.
        w->akcDeleteCategory->trigger();
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(FMessages[0].Kind, TFormAppMessages::TKind::Warning);
        FMessages.clear();
        // FAnswer is true, so the project deletion goes ahead, and its message names the file.
        w->AkcDeleteProject->trigger();
        QCOMPARE(FMessages.size(), 1);
        QVERIFY(FMessages[0].Text.contains("A 0.pvkt"));
        QCOMPARE(node(*w, 0)->childCount(), 1);
        QVERIFY(!QFileInfo::exists(root() + "/Projects/A/A 0.pvkt"));
    }

    void renamingChangesTheCaption()
    {
        prepare({{"A", 2}});
        auto w = openWindow();
        focus(*w, node(*w, 0, 1));
        QString shown;
        answerModal<TFormProjRename>([&shown](TFormProjRename *d) {
            // The dialog opens showing the current caption.
            shown = d->edtName->text();
            d->edtName->setText("Renamed");
            d->btnOk->click();
        });
        w->AkcRename->trigger();
        QCOMPARE(shown, QStringLiteral("A line 1"));
        QCOMPARE(node(*w, 0, 1)->text(0), QStringLiteral("Renamed"));
        // Only the caption changes: the file keeps the name A 1.pvkt, its CAPTION entry holds the
        // new text, and reloading the categories confirms it.
        QCOMPARE(TIniXml(root() + "/Projects/A/A 1.pvkt").ReadString("GENERAL/CAPTION"),
                 QStringLiteral("Renamed"));
        QVERIFY(TManagerProjects::Instance().LoadCategories());
        QCOMPARE(TManagerProjects::Instance().Categories[0]->Projects[1]->Caption,
                 QStringLiteral("Renamed"));
    }

    // A category folder in vkt_conf.xml that leads outside Projects: start-up says so and reads,
    // writes and lists nothing there.
    void startUpUsesNothingOutsideProjects()
    {
        // Named after the temporary directory, so the folder beside it is unique to this run.
        const QString victimName = QFileInfo(root()).fileName() + "-victim";
        // One level above the program folder, outside Projects and outside the temporary
        // directory.
        const QString victimFolder = root() + "/../" + victimName;
        QDir().mkpath(victimFolder);
        const QByteArray victim = "<CONFIGURATION><GENERAL><CAPTION>mine</CAPTION></GENERAL>"
                                  "</CONFIGURATION>";
        QFile v(victimFolder + "/victim.pvkt");
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write(victim);
        v.close();
        QFile conf(root() + "/vkt_conf.xml");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // The category path "..\<name>" climbs from the program folder to the folder created
        // above.
        conf.write("<CONFIGURATION><GENERAL><LANG>2</LANG></GENERAL><CATEGORIES><CATEGORY_1><ID>0</ID>"
                   "<NAME>V</NAME><PATH>..\\" + victimName.toUtf8() +
                   "</PATH><PROJECTS/></CATEGORY_1></CATEGORIES></CONFIGURATION>");
        conf.close();
        auto w = openWindow();
        // Start-up reports the path once, naming the folder, and loads no projects from it.
        QCOMPARE(FMessages.size(), 1);
        QVERIFY2(FMessages[0].Text.contains(victimName), qPrintable(FMessages[0].Text));
        QVERIFY(TManagerProjects::Instance().Categories.at(0)->Projects.empty());
        QVERIFY(v.open(QIODevice::ReadOnly));
        // The file there is unchanged, and no new file appears beside it.
        QCOMPARE(v.readAll(), victim);
        QCOMPARE(QDir(victimFolder).entryList(QDir::Files), QStringList{"victim.pvkt"});
        // The folder lies outside the temporary directory, so it has to be removed here.
        QDir(victimFolder).removeRecursively();
    }

    void importingIntoScalesCopiesTheFile()
    {
        prepare({{"Other", 1}, {"Scales", 0}});
        const QString source = root() + "/exchange/line.pvkt";
        QDir().mkpath(root() + "/exchange");
        {
            // The scope ends before the window opens, once Flush has written the file.
            TIniXml ini(source);
            ini.WriteString("GENERAL/CAPTION", "Imported line");
            QVERIFY(ini.Flush());
        }
        TMainServices services;
        // Import takes its file list from this service.
        services.ImportFiles = [source] { return QStringList{source}; };
        auto w = openWindow(std::move(services));
        answerModal<TFormAddProject>([](TFormAddProject *d) {
            // The name field is hidden for imports; only the category is chosen.
            QVERIFY(!d->edtName->isVisible());
            d->cmbCategory->setCurrentIndex(d->cmbCategory->findText("Scales"));
            d->btnOk->click();
        });
        w->AkcImportProject->trigger();
        // The source stays in place: import copies it into Projects/Scales, and the new node shows
        // the file's caption.
        QVERIFY(QFileInfo::exists(source));
        QVERIFY(QFileInfo::exists(root() + "/Projects/Scales/line.pvkt"));
        QCOMPARE(node(*w, 1)->childCount(), 1);
        QCOMPARE(node(*w, 1, 0)->text(0), QStringLiteral("Imported line"));
    }

    void importingAClashingSecondFileImportsNeither()
    {
        prepare({{"A", 1}});
        QDir().mkpath(root() + "/exchange");
        // Both files are copies of an existing project; "A 0.pvkt" clashes by name with the one
        // already in A.
        QFile::copy(root() + "/Projects/A/A 0.pvkt", root() + "/exchange/A 0.pvkt");
        QFile::copy(root() + "/Projects/A/A 0.pvkt", root() + "/exchange/fresh.pvkt");
        TMainServices services;
        services.ImportFiles = [this] {
            return QStringList{root() + "/exchange/fresh.pvkt", root() + "/exchange/A 0.pvkt"};
        };
        auto w = openWindow(std::move(services));
        w->AkcImportProject->trigger();
        // One information message names the clashing file, and fresh.pvkt, although listed first,
        // is not imported either.
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(FMessages[0].Kind, TFormAppMessages::TKind::Information);
        QVERIFY(FMessages[0].Text.contains("A 0.pvkt"));
        QVERIFY(!QFileInfo::exists(root() + "/Projects/A/fresh.pvkt"));
        QCOMPARE(node(*w, 0)->childCount(), 1);
    }

    void exportReportsItsOutcome()
    {
        prepare({{"A", 2}, {"Empty", 0}});
        QDir().mkpath(root() + "/out");
        TMainServices services;
        // Export writes into this folder.
        services.ExportFolder = [this] { return root() + "/out"; };
        auto w = openWindow(std::move(services));
        focus(*w, node(*w, 0));
        w->AkcExportProject->trigger();
        // Two messages, the second reporting success, and A's project files appear in out.
        QCOMPARE(FMessages.size(), 2);
        // Compared through tr, so the expectation follows the current translation.
        QCOMPARE(FMessages[1].Text, TFormMainVKT::tr("Export completed successfully!"));
        QVERIFY(QFileInfo::exists(root() + "/out/A 1.pvkt"));

        FMessages.clear();
        focus(*w, node(*w, 1));
        // An empty category exports nothing, and the second message is an error.
        w->AkcExportProject->trigger();
        QCOMPARE(FMessages.size(), 2);
        QCOMPARE(FMessages[1].Kind, TFormAppMessages::TKind::Error);
        QCOMPARE(FMessages[1].Text, TFormMainVKT::tr("An error occurred during the export."));
    }

    void onlineHelpStartsTheToolOnlyWhenPresent()
    {
        prepare({{"A", 0}});
        auto w = openWindow();
        // Without the tool file, the command raises no message.
        w->akcHelpOnline->trigger();
        QVERIFY(FMessages.isEmpty());
        const QString tool = root() + "/tools/VKT - Support Online";
        QDir().mkpath(root() + "/tools");
        {
            QFile f(tool);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A shell script that creates the started marker, showing that the tool actually ran;
            // the owner execute bit is added next.
            f.write(QByteArray("#!/bin/sh\ntouch \"") + root().toUtf8() + "/started\"\n");
        }
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        w->akcHelpOnline->trigger();
        // The tool runs as a separate process, so QTRY polls for the marker.
        QTRY_VERIFY(QFileInfo::exists(root() + "/started"));
    }

    void laterCommandsAreDisabled()
    {
        prepare({{"A", 0}});
        auto w = openWindow();
        // With no project present, these commands are disabled, while software settings stays
        // available.
        QVERIFY(!w->AkcData->isEnabled());
        QVERIFY(!w->AkcProjects->isEnabled());
        QVERIFY(!w->AkcEditProject->isEnabled());
        QVERIFY(!w->akcSettingsVKT->isEnabled());
        QVERIFY(w->actSoftSettings->isEnabled());
        w->AkcMaximize->trigger(); // no child window: nothing happens
        QVERIFY(w->MdiArea()->subWindowList().isEmpty());
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
