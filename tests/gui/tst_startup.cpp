/*
 * Starts the main window against a temporary program folder and checks what it leaves in
 * vkt_conf.xml. One test starts from an empty folder and reads back the values written. The other
 * plants an empty or malformed settings file and checks that it is reported once and copied aside
 * under a .broken name. It then checks that a saved category and a language change both survive a
 * reload. Reports and message boxes are collected into a list through the two test hooks, and
 * cleanup removes both hooks and the folder override.
 */
#include "app/formmainvkt.h"
#include "helper/errorreport.h"
#include "helper/inixml.h"
#include "helper/programfolder.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty rather than failing here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns only from this helper, not from the calling test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TstStartup : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        TErrorReport::SetHandler({});
        TFormAppMessages::SetTestHook({});
        TManagerProjects::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    void startInAnEmptyFolderWritesTheSettingsFile()
    {
        QTemporaryDir dir;
        TProgramFolder::SetPathForTests(dir.path());
        {
            // Scoped so that the window is destroyed before the file is read.
            TFormMainVKT window;
            QVERIFY(window.windowTitle().startsWith("VKT Software "));
            QVERIFY(window.windowTitle().size() > QString("VKT Software ").size());
        }
        TIniXml ini(dir.filePath("vkt_conf.xml"));
        // The values a fresh file is expected to hold: language 2, device-B port 4001, baud-rate
        // id 7.
        QCOMPARE(ini.ReadInteger("GENERAL/LANG"), 2);
        QCOMPARE(ini.ReadInteger("DEV_B/IP_PORT"), 4001);
        QCOMPARE(ini.ReadInteger("COM_PORT/BAUDRATE_ID"), 7);
    }

    // A settings file that cannot be read is reported once, kept whole under a new name beside
    // it, and the program goes on with a fresh file in which the next change is saved. A second
    // broken file does not take the name of the first one kept.
    void brokenSettingsFileIsKeptAndTheNextChangeSaved_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not well-formed")
            << QByteArray("<?xml version=\"1.0\"?>\n<CONFIGURATION><GENERAL><LANG>3</GENERAL>");
    }
    void brokenSettingsFileIsKeptAndTheNextChangeSaved()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        TProgramFolder::SetPathForTests(dir.path());
        const QString settings = dir.filePath("vkt_conf.xml");
        QStringList errors;
        TErrorReport::SetHandler([&](const QString &text) { errors << text; });
        TFormAppMessages::SetTestHook([&](TFormAppMessages::TKind, const QString &text) {
            errors << text;
            return false;
        });
        // Two rounds in the same folder: the first broken file is kept as .broken, and the second
        // must take .broken-2 because .broken already exists.
        for (const QString &kept : {QStringLiteral("vkt_conf.xml.broken"),
                                   QStringLiteral("vkt_conf.xml.broken-2")}) {
            errors.clear();
            writeFile(settings, content);
            {
                TFormMainVKT window;
                // The single report must name the settings file in native separators and the name
                // the file was kept under.
                QCOMPARE(errors.size(), 1);
                QVERIFY2(errors.first().contains(QDir::toNativeSeparators(settings)),
                         qPrintable(errors.first()));
                QVERIFY2(errors.first().contains(kept), qPrintable(errors.first()));
                // The kept copy must hold the broken bytes unchanged, including the empty case.
                QCOMPARE(readAll(dir.filePath(kept)), content);

                TManagerProjects &projects = TManagerProjects::Instance();
                auto category = std::make_unique<TItemDirectoryProjet>();
                category->Name = QStringLiteral("Scales");
                // Creates a category folder and saves it, showing that the program can still write
                // after meeting the broken file.
                category->Path = projects.CreateCategoryFolder(category->Name);
                projects.Categories.push_back(std::move(category));
                QVERIFY2(projects.SaveCategories(), qPrintable(errors.join(" / ")));
                QVERIFY(TManagerProgSettings::Instance().SetLanguage(3));
            }
            // Still one message after the window is destroyed, so saving produced no further
            // report.
            QCOMPARE(errors.size(), 1);
            // Releasing the singleton and loading again reads the categories back from disk, not
            // from memory.
            TManagerProjects::ReleaseInstance();
            TManagerProjects &again = TManagerProjects::Instance();
            again.LoadCategories();
            QCOMPARE(again.Categories.size(), size_t(1));
            QCOMPARE(again.Categories.front()->Name, QStringLiteral("Scales"));
            TIniXml ini(settings);
            QCOMPARE(ini.ReadInteger("GENERAL/LANG"), 3);
            TManagerProjects::ReleaseInstance();
            TManagerProgSettings::ReleaseInstance();
            // The singletons and the project folder are cleared so the second round starts like
            // the first, except that .broken is already taken.
            QDir(dir.filePath("Projects")).removeRecursively();
        }
        // The first kept copy must not be overwritten by the second round.
        QCOMPARE(readAll(dir.filePath("vkt_conf.xml.broken")), content);
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
