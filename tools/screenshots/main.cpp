// Takes the pictures of the program's windows: the README's pictures (the default), or every
// window and dialog in one language (--all), for looking them over. The windows are real: the
// configuration window talks to vkt-sim, started from beside this program. Run it on a display
// (scripts/screenshots.sh starts Xvfb); the program's files go to a temporary folder.
#include "app/formabout.h"
#include "app/formfirststart.h"
#include "app/formmainvkt.h"
#include "app/itemstart.h"
#include "config/formdeviceconfig.h"
#include "config/frameconf.h"
#include "config/managerdevsettings.h"
#include "helper/errorreport.h"
#include "helper/programfolder.h"
#include "projects/formaddproject.h"
#include "projects/formcustomcondition.h"
#include "projects/formprojrename.h"
#include "projects/formsetname.h"
#include "projects/managerprojects.h"
#include "settings/formcomportsettings.h"
#include "settings/formsoftsettings.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"
#include "ui/widgetbinding.h"

#if __has_include("data/formdata.h")
#include "data/formdata.h"
#define VKT_HAVE_DATA_WINDOW 1
#endif
#if __has_include("chart/formchart.h") && defined(VKT_HAVE_DATA_WINDOW)
#include "chart/formchart.h"
#define VKT_HAVE_CHART 1
#endif

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {
// The folder the pictures go to. main sets it to --out or the current folder before run starts.
QString gOut;
QTextStream gLog(stdout);

// Pending events are processed first, so the picture shows the latest layout. The file name is
// gOut/name.png, and each saved file is logged with the window's title.
void save(QWidget *w, const QString &name)
{
    QApplication::processEvents();
    const QString file = gOut + QLatin1Char('/') + name + QStringLiteral(".png");
    w->grab().save(file);
    gLog << file << "  [" << w->windowTitle() << "]\n";
    gLog.flush();
}

// Takes the modal window that open() brings up, then closes it.
void saveModal(const QString &name, const std::function<void()> &open,
               const std::function<void(QWidget *)> &prepare = {})
{
    // The timer is armed before open() because open() runs a modal loop that returns only when the
    // window closes. 400 ms later, inside that loop, the active modal widget is prepared, saved
    // and then rejected or closed, and that lets open() return.
    QTimer::singleShot(400, [name, prepare] {
        QWidget *w = QApplication::activeModalWidget();
        // If no modal window is up by then, only the name is logged; a modal window that comes up
        // later stays open and blocks open().
        if (!w) {
            gLog << name << ": no window came up\n";
            return;
        }
        if (prepare)
            prepare(w);
        save(w, name);
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    });
    open();
}

// Runs vkt-sim from this program's folder on TCP port 0 and learns the port it picked from its
// stdout. The destructor kills the process and waits up to 3 s, so no simulator outlives its
// scope.
struct TSim
{
    QProcess Process;
    quint16 Port = 0;
    bool Start(const QStringList &options)
    {
        Process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vkt-sim"),
                      QStringList{QStringLiteral("--tcp"), QStringLiteral("0")} + options);
        QByteArray out;
        return QTest::qWaitFor(
            [&] {
                // Output is gathered across reads because a line can arrive in pieces. The port is
                // parsed only once READY has been seen, which vkt-sim prints after all its
                // endpoint lines.
                out += Process.readAllStandardOutput();
                const int at = out.indexOf("TCP 127.0.0.1:");
                if (at >= 0 && out.contains("READY"))
                    Port = quint16(out.mid(at + 14, out.indexOf('\n', at) - at - 14).toUInt());
                return Port != 0;
            },
            10000);
    }
    ~TSim()
    {
        Process.kill();
        Process.waitForFinished(3000);
    }
};

void pointAtSimulator(quint16 port)
{
    // The settings are saved, not only changed, so that windows created afterwards find the
    // simulator's TCP address.
    TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    s.DeviceIsTcp = true;
    s.DeviceAddress = QStringLiteral("127.0.0.1");
    s.DevicePort = QString::number(port);
    TManagerProgSettings::Instance().SaveSettings();
}

void addSampleProjects()
{
    // Two categories are made, and two projects with the same two conditions go into the first
    // one. The projects and the category list are saved, and then the manager instance is
    // released.
    TManagerProjects &m = TManagerProjects::Instance();
    for (const char *name : {"Scales", "Weighbridge"}) {
        auto category = std::make_unique<TItemDirectoryProjet>();
        // Ids follow the position in the list, so the categories get 0 and 1 and each category's
        // projects also start at 0.
        category->Id = int(m.Categories.size());
        category->Name = QString::fromLatin1(name);
        category->Path = m.CreateCategoryFolder(category->Name);
        m.Categories.push_back(std::move(category));
    }
    for (const char *caption : {"Line 1", "Line 2"}) {
        auto project = std::make_unique<TItemProject>();
        TItemDirectoryProjet &category = *m.Categories.front();
        project->Id = int(category.Projects.size());
        project->Caption = QString::fromLatin1(caption);
        project->Name = project->Caption + QStringLiteral(".pvkt");
        project->CategoryId = category.Id;
        project->CategoryName = category.Name;
        project->CategoryPath = category.Path;
        // The sample frames read "ST,GS,0001.037 kg": the state, then the weight.
        const struct
        {
            const char *Name;
            int Start;
            int Stop;
        } conditions[] = {{"State", 0, 1}, {"Weight [kg]", 6, 13}};
        for (const auto &c : conditions) {
            auto condition = std::make_unique<TItemCondition>();
            condition->Id = int(project->Conditions.size());
            condition->Name = QString::fromLatin1(c.Name);
            condition->StartByte = c.Start;
            condition->StopByte = c.Stop;
            project->Conditions.push_back(std::move(condition));
        }
        // Saved while the local pointer still owns the project; after the move into the category,
        // project is empty.
        m.SaveProject(*project);
        category.Projects.push_back(std::move(project));
    }
    m.SaveCategories();
    TManagerProjects::ReleaseInstance();
}

// The configuration window on the simulator, with the editor of a node; taken by the caller.
std::unique_ptr<TFormDeviceConfig> openConfiguration(int node)
{
    auto form = std::make_unique<TFormDeviceConfig>();
    form->resize(1200, 720);
    form->show();
    // The tree getting its first items is taken as the sign that the window has connected. On
    // timeout this is only logged, and the picture is still taken.
    if (!QTest::qWaitFor([&] { return form->VSTreeConfig->topLevelItemCount() > 0; }, 10000))
        gLog << "the configuration window did not connect\n";
    if (QTreeWidgetItem *item = form->FindItem(node))
        form->VSTreeConfig->setCurrentItem(item);
    QTest::qWait(300);
    return form;
}

int run(const QString &language, bool all)
{
    // The temporary folder serves as the program's folder for the whole run, and it is deleted
    // when run returns.
    QTemporaryDir folder;
    TProgramFolder::SetPathForTests(folder.path());
    // Language code to id: pl 1, en 2, de 3, nl 4. An unknown code gives indexOf -1, plus 1 is 0,
    // and that falls back to 2.
    const int languageId = QStringList{QStringLiteral("pl"), QStringLiteral("en"),
                                       QStringLiteral("de"), QStringLiteral("nl")}
                               .indexOf(language) + 1;
    TManagerProgSettings::Instance().SetLanguage(languageId > 0 ? languageId : 2);
    TSim sim;
    if (!sim.Start({QStringLiteral("--firmware"), QStringLiteral("107")})) {
        gLog << "vkt-sim did not start\n";
        return 1;
    }
    pointAtSimulator(sim.Port);
    // This has to come before addSampleProjects, while there are still no categories.
    if (all) {
        // The first-start question comes up without categories.
        TItemStart start;
        TFormMainVKT empty;
        TFormFirstStart first(start, &empty);
        first.show();
        save(&first, QStringLiteral("first-start"));
    }
    addSampleProjects();
    TManagerProgSettings::ReleaseInstance();

    // Registering the configuration window and, when built, the data window gives the main window
    // their actions.
    TMainServices services;
    TFormDeviceConfig::AddTo(services);
#ifdef VKT_HAVE_DATA_WINDOW
    TFormData::AddTo(services);
#endif
    TFormMainVKT main(std::move(services));
    main.resize(1200, 720);
    main.show();
    QTest::qWait(500);
    // The whole tree is expanded and the first project of the first category is selected, so the
    // main-window picture shows a chosen project.
    if (auto *tree = main.findChild<QTreeWidget *>()) {
        tree->expandAll();
        if (tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->childCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    }
    save(&main, QStringLiteral("main-window"));

    {
        // Inside this block the configuration window is destroyed at the closing brace, before the
        // later windows are opened.
        auto form = openConfiguration(303);
        save(form.get(), QStringLiteral("configuration"));
        if (all) {
            // A node missing from the tree is skipped, and its picture then shows whatever was
            // selected before.
            for (int node : {300, 302, 305, 310, 312, 320, 323, 324, 331, 333, 342}) {
                if (QTreeWidgetItem *item = form->FindItem(node))
                    form->VSTreeConfig->setCurrentItem(item);
                QTest::qWait(150);
                save(form.get(), QStringLiteral("configuration-%1").arg(node));
            }
            form->VSTreeConfig->setCurrentItem(form->FindItem(312));
            QTest::qWait(150);
            // Node 312's frame is selected first, because the OK button clicked here belongs to
            // the frame that is current.
            saveModal(QStringLiteral("output-events"),
                      [&] { QTest::mouseClick(form->CurrentFrame()->btnOk, Qt::LeftButton); });
            saveModal(QStringLiteral("link-settings"), [&] { form->AkcPortSettings->trigger(); });
            QTest::qWait(300);
            save(form.get(), QStringLiteral("configuration-connecting"));
            // Killing the simulator cuts the link. The background panel disappearing is taken as
            // the sign that the lost connection is shown. From here on the first simulator no
            // longer answers.
            sim.Process.kill();
            if (!QTest::qWaitFor([&] { return !form->PaBackGroung->isVisible(); }, 10000))
                gLog << "the lost connection was not shown\n";
            save(form.get(), QStringLiteral("configuration-lost"));
        }
    }

    if (all) {
        // A separate simulator reporting firmware 99 is started and the settings are pointed at
        // it, so a fresh configuration window can show its no-layout label.
        TSim unknown;
        if (unknown.Start({QStringLiteral("--firmware"), QStringLiteral("99")})) {
            pointAtSimulator(unknown.Port);
            TFormDeviceConfig form;
            form.resize(1200, 720);
            form.show();
            if (!QTest::qWaitFor([&] { return form.LblNoLayout->isVisible(); }, 10000))
                gLog << "the unknown version was not shown\n";
            save(&form, QStringLiteral("configuration-unknown-version"));
        }
        saveModal(QStringLiteral("about"), [&] { TFormAbout::Execute(&main); });
        saveModal(QStringLiteral("device-b-settings"), [&] { TFormSoftSettings::Execute(&main); });
        saveModal(QStringLiteral("add-category"),
                  [&] { TFormSetName::Execute(TFormSetName::TMode::AddCategory, QString(), &main); });
        saveModal(QStringLiteral("add-condition"),
                  [&] { TFormSetName::Execute(TFormSetName::TMode::AddCondition, QString(), &main); });
        saveModal(QStringLiteral("rename-condition"),
                  [&] { TFormSetName::Execute(TFormSetName::TMode::RenameCondition, QString(), &main); });
        // One project object is handed to both the save and the import dialog; each dialog is
        // rejected, so the object is not expected to change.
        TItemProject project;
        saveModal(QStringLiteral("save-project"), [&] {
            TFormAddProject::Execute(project, TFormAddProject::TForm::Save, &main);
        });
        saveModal(QStringLiteral("import-project"), [&] {
            TFormAddProject::Execute(project, TFormAddProject::TForm::Import, &main);
        });
        TItemCondition condition;
        saveModal(QStringLiteral("custom-condition"),
                  [&] { TFormCustomCondition::Execute(condition, &main); });
        saveModal(QStringLiteral("rename-project"),
                  [&] { TFormProjRename::Execute(QStringLiteral("Line 1"), &main); });
        saveModal(QStringLiteral("question"), [&] {
            AskDestructiveQuestion(TFormResources::Text("strtxtFormDeviceConfig_003"));
        });
        saveModal(QStringLiteral("export-done"), [&] {
            ShowInformation(TFormMainVKT::tr("Export completed successfully!"));
        });
    }

#ifdef VKT_HAVE_DATA_WINDOW
    // The data window of the first project, as the tree opens it.
    if (QAction *data = main.findChild<QAction *>(QStringLiteral("AkcData"))) {
        // Opening the data window waits 500 ms so the window exists before it is searched for
        // below.
        data->trigger();
        QTest::qWait(500);
        // The recorder's sample data files, read as the "Open" command reads a folder.
        const QString samples = folder.filePath(QStringLiteral("samples"));
        // QProcess::execute blocks until vkt-sim has written the sample files and exited, so the
        // folder is complete before it is imported.
        QProcess::execute(QCoreApplication::applicationDirPath() + QStringLiteral("/vkt-sim"),
                          {QStringLiteral("--write-files"), samples});
        auto *window = main.findChild<TFormData *>();
        if (window)
            window->ImportFolder(samples);
        QTest::qWait(800);
        save(&main, QStringLiteral("data-window"));
#ifdef VKT_HAVE_CHART
        if (window) {
            // The chart is built on the data window's current part with the sample projects'
            // condition names plus Info.
            TFormChart chart(window->CurrentPart(),
                             {QStringLiteral("State"), QStringLiteral("Weight [kg]"),
                              QStringLiteral("Info")});
            chart.resize(1000, 600);
            // Chosen as a user would, so the list shows what is plotted.
            if (auto *conditions = chart.findChild<QComboBox *>(QStringLiteral("CmbCondition")))
                conditions->setCurrentIndex(1);
            chart.show();
            QTest::qWait(500);
            save(&chart, QStringLiteral("chart"));
        }
#endif
    }
#endif
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VKT Software"));
    RegisterWidgetBindings();
    TErrorReport::SetHandler([](const QString &text) { gLog << "error: " << text << "\n"; });
    QStringList args = QCoreApplication::arguments();
    // removeAll returns how many times the flag was removed, so --all may stand anywhere and is
    // kept out of the later searches.
    const bool all = args.removeAll(QStringLiteral("--all")) > 0;
    QString language = QStringLiteral("en");
    // at > 0 skips the program name in position 0. A flag with no value after it is ignored, and
    // the default stays.
    if (const int at = args.indexOf(QStringLiteral("--language")); at > 0 && at + 1 < args.size())
        language = args.at(at + 1);
    gOut = QDir::currentPath();
    if (const int at = args.indexOf(QStringLiteral("--out")); at > 0 && at + 1 < args.size())
        gOut = args.at(at + 1);
    // mkpath also creates missing parent folders, so --out may name a new nested path.
    QDir().mkpath(gOut);
    return run(language, all);
}
