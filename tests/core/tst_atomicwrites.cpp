// A file the program writes is always either the old or the new one: a writer process killed at
// random moments while it saves, over and over, and a write that runs out of room.
#include "config/managerdevsettings.h"
#include "config/vktconf.h"
#include "data/tablewriter.h"
#include "helper/errorreport.h"
#include "helper/programfolder.h"
#include "projects/itemcondition.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {
// A save's outcome; a failure's message goes where the program would show it.
bool Reported(const TResult &r)
{
    if (!r.Ok())
        TErrorReport::ReportError(r.Message());
    return r.Ok();
}

// The two versions each writer alternates between; the second is much longer, so that a
// half-written file could not pass for either.
void SetSettingsVersion(int version)
{
    TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    s.DeviceAddress = version == 0 ? QStringLiteral("192.168.0.10")
                                   : QStringLiteral("recorder.example.") + QString(30000, u'x');
    s.DevicePort = version == 0 ? QStringLiteral("4001") : QStringLiteral("4002");
}

bool SaveSettings(const QString &, int version)
{
    SetSettingsVersion(version);
    return Reported(TManagerProgSettings::Instance().SaveSettings());
}

bool SaveProject(const QString &, int version)
{
    TItemProject project;
    project.Name = QStringLiteral("scale.pvkt");
    project.CategoryPath = QStringLiteral("Projects\\Scales");
    project.Caption = version == 0 ? QStringLiteral("short") : QStringLiteral("long");
    project.Frame = QStringLiteral("55 53 2C 47 53");
    const int conditions = version == 0 ? 2 : 60;
    for (int i = 0; i < conditions; ++i) {
        auto c = std::make_unique<TItemCondition>();
        c->Name = QStringLiteral("Condition %1").arg(i);
        c->StartByte = i;
        c->StopByte = i + 3;
        project.Conditions.push_back(std::move(c));
    }
    return Reported(TManagerProjects::Instance().SaveProject(project));
}

bool SaveDeviceSettings(const QString &path, int version)
{
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    m.Conf().MN_TO_KG = version == 0 ? 1.0f : 0.125f;
    return Reported(m.SaveToFile(path));
}

bool SaveExport(const QString &path, int version)
{
    QStringList rows;
    const int count = version == 0 ? 20 : 3000;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("row %1;\"quoted\"").arg(i);
    QStringListModel model(rows);
    return Reported(TTableWriter::Write(model, path, TTableWriter::TFormat::Csv));
}

using TSave = bool (*)(const QString &path, int version);

struct TKind
{
    const char *Name;
    TSave Save;
    const char *File; // below the program folder
};

const TKind kKinds[] = {
    {"settings", SaveSettings, "vkt_conf.xml"},
    {"project", SaveProject, "Projects/Scales/scale.pvkt"},
    {"device settings", SaveDeviceSettings, "recorder.cvkt"},
    {"export", SaveExport, "export.csv"},
};

const TKind *KindNamed(const QString &name)
{
    for (const TKind &k : kKinds) {
        if (name == QLatin1String(k.Name))
            return &k;
    }
    return nullptr;
}

void UseFolder(const QString &folder)
{
    TProgramFolder::SetPathForTests(folder);
    TManagerProgSettings::ReleaseInstance();
    TManagerProjects::ReleaseInstance();
    TManagerDevSettings::ReleaseInstance();
    QDir(folder).mkpath(QStringLiteral("Projects/Scales"));
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The child: saves the two versions in turn until it is killed, saying "S" after each save.
int RunWriter(const QString &kindName, const QString &folder)
{
    const TKind *kind = KindNamed(kindName);
    if (!kind)
        return 2;
    UseFolder(folder);
    const QString path = folder + QLatin1Char('/') + QLatin1String(kind->File);
    std::printf("GO\n");
    std::fflush(stdout);
    for (int i = 1;; ++i) {
        if (!kind->Save(path, i % 2))
            return 1;
        std::printf("S\n");
        std::fflush(stdout);
    }
}
} // namespace

class TestAtomicWrites : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void killedWriterLeavesTheOldOrTheNewFile_data();
    void killedWriterLeavesTheOldOrTheNewFile();
    void fullDiskFailsWithAMessageAndKeepsTheOldFile_data();
    void fullDiskFailsWithAMessageAndKeepsTheOldFile();
};

void TestAtomicWrites::cleanup()
{
    TProgramFolder::SetPathForTests(QString());
    TManagerProgSettings::ReleaseInstance();
    TManagerProjects::ReleaseInstance();
    TManagerDevSettings::ReleaseInstance();
}

void TestAtomicWrites::killedWriterLeavesTheOldOrTheNewFile_data()
{
    QTest::addColumn<QString>("kind");
    for (const TKind &k : kKinds)
        QTest::newRow(k.Name) << QString::fromLatin1(k.Name);
}

void TestAtomicWrites::killedWriterLeavesTheOldOrTheNewFile()
{
    QFETCH(QString, kind);
    const TKind *k = KindNamed(kind);
    QTemporaryDir dir;
    UseFolder(dir.path());
    const QString path = dir.path() + QLatin1Char('/') + QLatin1String(k->File);
    // The two versions as a finished save leaves them (a second round, once the store has
    // settled on its element order).
    QByteArray versions[2];
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 2; ++round) {
        for (int v = 0; v < 2; ++v) {
            QVERIFY(k->Save(path, v));
            versions[v] = ReadAll(path);
        }
    }
    // Kills land at random within a few saves' time, so that they hit every phase of a save.
    const qint64 saveUs = qMax<qint64>(clock.nsecsElapsed() / 4000, 200);
    QVERIFY(versions[0] != versions[1]);
    QVERIFY(k->Save(path, 0));
    const int kills = 25;
    for (int n = 0; n < kills; ++n) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--writer"), kind, dir.path()});
        QVERIFY(writer.waitForReadyRead(20000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("GO"));
        // Some kills before the first save is done, most after one or two, so that the writer is
        // surely in the middle of its saves and not still starting up when the kill lands.
        const int waitSaves = n % 3;
        for (int done = 0; done < waitSaves;) {
            if (!writer.canReadLine())
                QVERIFY(writer.waitForReadyRead(20000));
            while (done < waitSaves && writer.canReadLine())
                done += writer.readLine().trimmed() == "S";
        }
        QThread::usleep(quint64(QRandomGenerator::global()->bounded(qint64(0), saveUs * 2)));
        writer.kill();
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        const QByteArray now = ReadAll(path);
        QVERIFY2(now == versions[0] || now == versions[1],
                 qPrintable(QStringLiteral("kill %1 left %2 bytes").arg(n).arg(now.size())));
    }
}

void TestAtomicWrites::fullDiskFailsWithAMessageAndKeepsTheOldFile_data()
{
    killedWriterLeavesTheOldOrTheNewFile_data();
}

void TestAtomicWrites::fullDiskFailsWithAMessageAndKeepsTheOldFile()
{
    QFETCH(QString, kind);
    const TKind *k = KindNamed(kind);
    QTemporaryDir dir;
    UseFolder(dir.path());
    const QString path = dir.path() + QLatin1Char('/') + QLatin1String(k->File);
    QVERIFY(k->Save(path, 0));
    const QByteArray old = ReadAll(path);
    QStringList messages;
    const TErrorReport::THandler previous =
        TErrorReport::SetHandler([&](const QString &text) { messages << text; });
    // A file-size limit below the size of either version: nothing can be written. Going past it
    // gives EFBIG instead of the signal that would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 200;
    QVERIFY(old.size() > 200);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = k->Save(path, 1);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    TErrorReport::SetHandler(previous);
    QVERIFY(!ok);
    QVERIFY2(!messages.isEmpty() && !messages.join(QString()).trimmed().isEmpty(),
             "the failed save said nothing");
    QCOMPARE(ReadAll(path), old);
    // No half-written temporary file is left beside it.
    const QStringList left = QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{QFileInfo(path).fileName()});
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0)
        return RunWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestAtomicWrites test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atomicwrites.moc"
