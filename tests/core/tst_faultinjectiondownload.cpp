// The device B download and vkt-cli against a simulator that misbehaves on purpose: every
// record arrives once and whole, and vkt-cli always ends within its --timeout.
#include "data/itemvkkt.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "settings/managerprogsettings.h"
#include "faultrows.h"
#include "simprocess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTest>

namespace {
// What the simulator's record i holds, written out here rather than taken from the simulator.
QByteArray expectedFrame(int i)
{
    // Record 0 is "US" with 1000 grams, giving "US,GS,0001.000 kg\r\n". Record 1 is "ST" with 1037
    // grams, giving "ST,GS,0001.037 kg\r\n". Grams stay within 1000..5999, and QString::number
    // always writes a point, whatever the locale.
    const int grams = 1000 + (i * 37) % 5000;
    return QStringLiteral("%1,GS,%2 kg\r\n")
        .arg(QLatin1String(i % 3 == 0 ? "US" : "ST"))
        .arg(QString::number(grams / 1000.0, 'f', 3).rightJustified(8, QLatin1Char('0')))
        .toLatin1();
}

QDateTime expectedStamp(int i)
{
    // One minute per record: record 100 is 09:40 and record 200 is 11:20 on 1 January 2024.
    return QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(60LL * i);
}

// Indexes are kept in arrival order, so both duplicates and order can be checked. Timeouts counts
// the link's time-out notifications.
struct TDownloadRun
{
    QList<qint32> Indexes;
    int Timeouts = 0;
};

// Downloads from a simulator holding `records` records and checks each delivered record against
// what the simulator's record of that index holds.
void download(TSimProcess::TEndpoint ep, const QStringList &faults, int records,
              const TItemGetData &request, TDownloadRun &run)
{
    TSimProcess sim;
    QVERIFY(sim.Start(ep, faults + QStringList{QStringLiteral("--records"),
                                               QString::number(records)}));
    // The settings are applied before the link is fetched from TManagerDevB. init and cleanup
    // release that manager around every test.
    sim.ApplyToDevBSettings(ep);
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    bool finished = false;
    // The lambda captures locals by reference. The connection is made with this local context
    // object, so it is removed when download returns, while the link itself lives on until
    // cleanup.
    QObject context;
    QObject::connect(&link, &TVktDevBTrans::RecordNotify, &context,
                     [&](int kind, const TItemVKKT *record) {
                         if (kind == TVktDevBTrans::KindRecord) {
                             const int i = record->RecordIndex;
                             run.Indexes << i;
                             // The index range, together with the unique and complete counts
                             // checked by the caller, makes every record arrive exactly once.
                             QVERIFY(i >= 0 && i < records);
                             QCOMPARE(record->FrameBytes, expectedFrame(i));
                             QCOMPARE(record->TimeStamp, expectedStamp(i));
                             QCOMPARE(record->Number, i + 1);
                         } else if (kind == TVktDevBTrans::KindTimeout) {
                             ++run.Timeouts;
                         } else {
                             // Any kind other than a record or a time-out ends the wait below.
                             finished = true;
                         }
                     });
    QVERIFY(link.Connect(false));
    // The download is started only once the link is online.
    QTRY_VERIFY_WITH_TIMEOUT(link.Online(), 5000);
    link.StartDownload(request);
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
}

} // namespace

class TestFaultInjectionDownload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void downloadDeliversEveryRecordOnceAndWhole_data();
    void downloadDeliversEveryRecordOnceAndWhole();
    void timeWindowSurvivesALateFirstReply_data();
    void timeWindowSurvivesALateFirstReply();
    void cliEndsWithinItsTimeout_data();
    void cliEndsWithinItsTimeout();
};

void TestFaultInjectionDownload::init()
{
    TManagerProgSettings::ReleaseInstance();
    TManagerDevB::ReleaseInstance();
}

void TestFaultInjectionDownload::cleanup()
{
    TManagerDevB::ReleaseInstance();
    TManagerProgSettings::ReleaseInstance();
}

void TestFaultInjectionDownload::downloadDeliversEveryRecordOnceAndWhole_data()
{
    const char *const rows[][2] = {
        {"chunks and spoilt checksums", "--chunk 9 --corrupt-every 5"},
        {"stray bytes between frames", "--stray-every 4"},
        {"late replies and silence", "--silent-after 7 --silent-for 3500 --chunk 40"},
        {"a reply later than the time-out", "--late-reply 5 --late-by 3500"},
        {"the first reply later than the time-out", "--late-reply 1 --late-by 3500"},
        // Asked three times and answered three times, the last answer well after the download
        // has moved on; the slow recorder keeps the download going until then.
        {"a record asked three times", "--late-reply 5 --late-count 2 --late-by 7000 --delay 20"},
    };
    addFaultRows(rows, int(std::size(rows)));
}

void TestFaultInjectionDownload::downloadDeliversEveryRecordOnceAndWhole()
{
    QFETCH(int, endpoint);
    QFETCH(QStringList, faults);
    // A reply later than the time-out has to find the download still going: more records.
    const int records = faults.contains(QLatin1String("--late-reply")) ? 300 : 8;
    TItemGetData request;
    request.Mode = TItemGetData::ModeAll;
    TDownloadRun run;
    download(TSimProcess::TEndpoint(endpoint), faults, records, request, run);
    // Stray bytes are skipped by the assembler; the other faults make the link wait.
    if (!faults.contains(QLatin1String("--stray-every")))
        QVERIFY2(run.Timeouts > 0, "the faults never made the link wait");
    // The set is as large as the list only if no index came twice.
    QCOMPARE(QSet<qint32>(run.Indexes.begin(), run.Indexes.end()).size(), run.Indexes.size());
    // With no duplicates, the right count means no record is missing.
    QCOMPARE(run.Indexes.size(), records);
}

void TestFaultInjectionDownload::timeWindowSurvivesALateFirstReply_data()
{
    const char *const rows[][2] = {
        {"the first reply later than the time-out", "--late-reply 1 --late-by 3500"},
        // Both late answers come while the slow recorder keeps the download going.
        {"the first request asked three times",
         "--late-reply 1 --late-count 2 --late-by 7000 --delay 50"},
    };
    addFaultRows(rows, int(std::size(rows)));
}

void TestFaultInjectionDownload::timeWindowSurvivesALateFirstReply()
{
    QFETCH(int, endpoint);
    QFETCH(QStringList, faults);
    TItemGetData request;
    // The window from stamp 100 to stamp 200 must yield indexes 100..199, in order: From is
    // included and To is not.
    request.Mode = TItemGetData::ModeBetween;
    request.From = expectedStamp(100);
    request.To = expectedStamp(200);
    TDownloadRun run;
    download(TSimProcess::TEndpoint(endpoint), faults, 300, request, run);
    // The late first reply has to cause at least one time-out, or the row tested nothing.
    QVERIFY(run.Timeouts > 0);
    QList<qint32> window;
    for (qint32 i = 100; i < 200; ++i)
        window << i;
    QCOMPARE(run.Indexes, window);
}

void TestFaultInjectionDownload::cliEndsWithinItsTimeout_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<bool>("mayWork");
    const struct
    {
        const char *Name;
        const char *Faults;
        bool MayWork;
    } rows[] = {
        {"stray bytes in front of every reply", "--stray-every 1", true},
        {"every reply spoilt", "--corrupt-every 1", false},
        {"garbage flood then silence", "--flood-after 1 --silent-after 1", false},
        {"falls silent in the middle", "--silent-after 5", false},
        {"random faults", "--chaos 60 --seed 3", true},
    };
    // Every fault row runs for both commands, giving 10 rows. mayWork marks the rows where success
    // is allowed.
    for (const char *command : {"read", "download"}) {
        for (const auto &r : rows) {
            QTest::addRow("%s, %s", command, r.Name)
                << QString::fromLatin1(command) << args(r.Faults) << r.MayWork;
        }
    }
}

void TestFaultInjectionDownload::cliEndsWithinItsTimeout()
{
    QFETCH(QString, command);
    QFETCH(QStringList, faults);
    QFETCH(bool, mayWork);
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, faults + QStringList{QStringLiteral("--records"),
                                                             QStringLiteral("8")}));
    // The CLI gets a 3-second time-out; download also gets --all so it asks for every record.
    QStringList arguments = QStringList{command} + sim.CliLink(TSimProcess::Tcp) +
                            QStringList{QStringLiteral("--timeout"), QStringLiteral("3")};
    if (command == QLatin1String("download"))
        arguments << QStringLiteral("--all");
    QProcess cli;
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(VKT_CLI_PATH), arguments);
    QVERIFY(cli.waitForStarted(5000));
    // The wait is far longer than the time-out, so a hang is told apart from slowness. A hung
    // process is killed so that it does not outlive the test.
    const bool ended = cli.waitForFinished(12000);
    if (!ended) {
        cli.kill();
        cli.waitForFinished(2000);
    }
    QVERIFY2(ended, "vkt-cli hung");
    // The timeout, plus the start of a (possibly sanitized) process.
    QVERIFY2(clock.elapsed() < 3000 + 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    // Success is accepted only on rows marked mayWork, and then nothing may be written to standard
    // error.
    if (cli.exitCode() == 0) {
        QVERIFY2(mayWork, "a command against a recorder that never answered well succeeded");
        QVERIFY(err.isEmpty());
        return;
    }
    // A failure must print a message that begins "vkt-cli: " (9 characters) and carries more than
    // just that prefix.
    QVERIFY2(err.startsWith(QLatin1String("vkt-cli: ")) && err.trimmed().size() > 12,
             qPrintable(err));
}

QTEST_GUILESS_MAIN(TestFaultInjectionDownload)
#include "tst_faultinjectiondownload.moc"
