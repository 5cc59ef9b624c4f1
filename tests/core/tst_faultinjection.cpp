// The links and vkt-cli against a simulator that misbehaves on purpose: replies in chunks, with
// spoilt checksums (and spoilt payloads, so that a frame taken anyway would show), stray bytes
// in front of replies, replies too late, a garbage flood, a recorder that falls silent and comes
// back, a connection dropped in the middle of a reply, rejected writes.
#include "data/itemvkkt.h"
#include "config/vktconf.h"
#include "link/managerdevb.h"
#include "link/vkkttrans.h"
#include "link/vktdevbtrans.h"
#include "link/vktinfo.h"
#include "settings/managerprogsettings.h"
#include "simprocess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kSerial = QStringLiteral("1234567");
constexpr int kFirmware = 106;

// What the simulator's record i holds, written out here rather than taken from the simulator.
QByteArray expectedFrame(int i)
{
    const int grams = 1000 + (i * 37) % 5000;
    return QStringLiteral("%1,GS,%2 kg\r\n")
        .arg(QLatin1String(i % 3 == 0 ? "US" : "ST"))
        .arg(QString::number(grams / 1000.0, 'f', 3).rightJustified(8, QLatin1Char('0')))
        .toLatin1();
}

QDateTime expectedStamp(int i)
{
    return QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(60LL * i);
}

QStringList args(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void addFaultRows(const char *const rows[][2], int count)
{
    QTest::addColumn<int>("endpoint");
    QTest::addColumn<QStringList>("faults");
    for (int i = 0; i < count; ++i) {
        QTest::addRow("tcp, %s", rows[i][0]) << int(TSimProcess::Tcp) << args(rows[i][1]);
        QTest::addRow("pty, %s", rows[i][0]) << int(TSimProcess::Pty) << args(rows[i][1]);
    }
}

struct TMainLink
{
    TVKTConf Conf;
    TVKTInfo Info;
    TVkktTrans Link{Conf, Info};
};
} // namespace

class TestFaultInjection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pollingGoesOnAndTakesOnlyGoodFrames_data();
    void pollingGoesOnAndTakesOnlyGoodFrames();
    void writeFailsExactlyWhenTheStatusSaysSo_data();
    void writeFailsExactlyWhenTheStatusSaysSo();
    void linkComesBackByItself_data();
    void linkComesBackByItself();
    void downloadDeliversEveryRecordOnceAndWhole_data();
    void downloadDeliversEveryRecordOnceAndWhole();
    void cliEndsWithinItsTimeout_data();
    void cliEndsWithinItsTimeout();
};

void TestFaultInjection::init()
{
    TManagerProgSettings::ReleaseInstance();
    TManagerDevB::ReleaseInstance();
}

void TestFaultInjection::cleanup()
{
    TManagerDevB::ReleaseInstance();
    TManagerProgSettings::ReleaseInstance();
}

void TestFaultInjection::pollingGoesOnAndTakesOnlyGoodFrames_data()
{
    const char *const rows[][2] = {
        {"chunks and spoilt checksums", "--chunk 7 --corrupt-every 3"},
        {"stray bytes between frames", "--stray-every 4"},
        {"garbage flood", "--flood-after 6 --flood-bytes 200000"},
        {"random faults", "--chaos 40 --seed 7"},
    };
    addFaultRows(rows, int(std::size(rows)));
}

void TestFaultInjection::pollingGoesOnAndTakesOnlyGoodFrames()
{
    QFETCH(int, endpoint);
    QFETCH(QStringList, faults);
    const auto ep = TSimProcess::TEndpoint(endpoint);
    TSimProcess sim;
    QVERIFY(sim.Start(ep, faults + QStringList{QStringLiteral("--trace")}));
    sim.ApplyToDeviceSettings(ep);
    TMainLink f;
    // Every value the owner is shown, at every notification: a spoilt frame that was
    // interpreted would show a serial number or a version the recorder does not have.
    QStringList serials;
    QList<int> versions;
    int passes = 0;
    QObject::connect(&f.Link, &TVkktTrans::OwnerNotify, &f.Link, [&] {
        if (!f.Info.SerialNumber.isEmpty())
            serials << f.Info.SerialNumber;
        if (f.Info.VersionNumber != 0)
            versions << f.Info.VersionNumber;
        if (f.Link.Online())
            ++passes;
    });
    QVERIFY(f.Link.Connect(true));
    // Polling goes on: polling passes keep coming in spite of the faults.
    QTRY_VERIFY_WITH_TIMEOUT(passes >= 4, 40000);
    QVERIFY(sim.Output().contains(QLatin1String("REQ")));
    for (const QString &s : serials)
        QCOMPARE(s, kSerial);
    for (int v : versions)
        QCOMPARE(v, kFirmware);
    QCOMPARE(f.Info.ProgramVersion, QStringLiteral("v106"));
}

void TestFaultInjection::writeFailsExactlyWhenTheStatusSaysSo_data()
{
    QTest::addColumn<int>("endpoint");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("error");
    const struct
    {
        const char *Status;
        bool Error;
    } rows[] = {{"0x00", false}, {"0x1E", false}, {"0x01", true}, {"0x20", true},
                {"0x40", true},  {"0x80", true}};
    for (const auto &r : rows) {
        QTest::addRow("tcp, status %s", r.Status)
            << int(TSimProcess::Tcp) << QString::fromLatin1(r.Status) << r.Error;
    }
    QTest::addRow("pty, status 0x80") << int(TSimProcess::Pty) << QStringLiteral("0x80") << true;
    QTest::addRow("pty, status 0x02") << int(TSimProcess::Pty) << QStringLiteral("0x02") << false;
}

void TestFaultInjection::writeFailsExactlyWhenTheStatusSaysSo()
{
    QFETCH(int, endpoint);
    QFETCH(QString, status);
    QFETCH(bool, error);
    const auto ep = TSimProcess::TEndpoint(endpoint);
    TSimProcess sim;
    // Every second reply spoilt and every reply in chunks: the write reply may come spoilt and
    // is then asked for again; only a good one may decide.
    QVERIFY(sim.Start(ep, {QStringLiteral("--reject-writes"), status, QStringLiteral("--chunk"),
                           QStringLiteral("5"), QStringLiteral("--corrupt-every"),
                           QStringLiteral("2"), QStringLiteral("--trace")}));
    sim.ApplyToDeviceSettings(ep);
    TMainLink f;
    QSignalSpy notify(&f.Link, &TVkktTrans::OwnerNotify);
    QVERIFY(f.Link.Connect(true));
    QTRY_VERIFY_WITH_TIMEOUT(!notify.isEmpty(), 20000);
    QVERIFY(!f.Link.WriteError());
    f.Conf.SetFileNumber(777);
    f.Link.QueueFileNumberWrite();
    notify.clear();
    // The pass after the write ends with a notification; the write's outcome is known by then.
    QTRY_VERIFY_WITH_TIMEOUT(!notify.isEmpty() && f.Link.Online(), 20000);
    QCOMPARE(f.Link.WriteError(), error);
    QVERIFY(sim.Output().contains(QLatin1String("REQ AB 02 08 09 03 00 00")));
}

void TestFaultInjection::linkComesBackByItself_data()
{
    const char *const rows[][2] = {
        {"silent for 6 s", "--silent-after 12 --silent-for 6000"},
    };
    addFaultRows(rows, int(std::size(rows)));
    QTest::addRow("tcp, dropped in the middle of a reply")
        << int(TSimProcess::Tcp) << args("--drop-after 12 --chunk 6");
}

void TestFaultInjection::linkComesBackByItself()
{
    QFETCH(int, endpoint);
    QFETCH(QStringList, faults);
    const auto ep = TSimProcess::TEndpoint(endpoint);
    TSimProcess sim;
    QVERIFY(sim.Start(ep, faults));
    sim.ApplyToDeviceSettings(ep);
    TMainLink f;
    QVERIFY(f.Link.Connect(true));
    QTRY_VERIFY_WITH_TIMEOUT(f.Link.Online(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Link.Online(), 15000);
    f.Info.SerialNumber.clear();
    // Nobody touches the link: it must find the recorder again and read it afresh.
    QTRY_VERIFY_WITH_TIMEOUT(f.Link.Online() && f.Info.SerialNumber == kSerial, 20000);
}

void TestFaultInjection::downloadDeliversEveryRecordOnceAndWhole_data()
{
    const char *const rows[][2] = {
        {"chunks and spoilt checksums", "--chunk 9 --corrupt-every 5"},
        {"stray bytes between frames", "--stray-every 4"},
        {"late replies and silence", "--silent-after 7 --silent-for 3500 --chunk 40"},
    };
    addFaultRows(rows, int(std::size(rows)));
}

void TestFaultInjection::downloadDeliversEveryRecordOnceAndWhole()
{
    QFETCH(int, endpoint);
    QFETCH(QStringList, faults);
    const auto ep = TSimProcess::TEndpoint(endpoint);
    const int records = 12;
    TSimProcess sim;
    QVERIFY(sim.Start(ep, faults + QStringList{QStringLiteral("--records"),
                                               QString::number(records)}));
    sim.ApplyToDevBSettings(ep);
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    QList<qint32> indexes;
    int timeouts = 0;
    bool finished = false;
    QObject context;
    QObject::connect(&link, &TVktDevBTrans::RecordNotify, &context,
                     [&](int kind, const TItemVKKT *record) {
                         if (kind == TVktDevBTrans::KindRecord) {
                             const int i = record->RecordIndex;
                             indexes << i;
                             QVERIFY(i >= 0 && i < records);
                             QCOMPARE(record->FrameBytes, expectedFrame(i));
                             QCOMPARE(record->TimeStamp, expectedStamp(i));
                             QCOMPARE(record->Number, i + 1);
                         } else if (kind == TVktDevBTrans::KindTimeout) {
                             ++timeouts;
                         } else {
                             finished = true;
                         }
                     });
    QVERIFY(link.Connect(false));
    QTRY_VERIFY_WITH_TIMEOUT(link.Online(), 5000);
    TItemGetData request;
    request.Mode = TItemGetData::ModeAll;
    link.StartDownload(request);
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
    QVERIFY2(timeouts > 0, "the faults never made the link wait");
    QCOMPARE(QSet<qint32>(indexes.begin(), indexes.end()).size(), indexes.size());
    QCOMPARE(indexes.size(), records);
}

void TestFaultInjection::cliEndsWithinItsTimeout_data()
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
        {"stray bytes in front of every reply", "--stray-every 1", false},
        {"every reply spoilt", "--corrupt-every 1", false},
        {"garbage flood then silence", "--flood-after 1 --silent-after 1", false},
        {"falls silent in the middle", "--silent-after 5", false},
        {"random faults", "--chaos 60 --seed 3", true},
    };
    for (const char *command : {"read", "download"}) {
        for (const auto &r : rows) {
            QTest::addRow("%s, %s", command, r.Name)
                << QString::fromLatin1(command) << args(r.Faults) << r.MayWork;
        }
    }
}

void TestFaultInjection::cliEndsWithinItsTimeout()
{
    QFETCH(QString, command);
    QFETCH(QStringList, faults);
    QFETCH(bool, mayWork);
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, faults + QStringList{QStringLiteral("--records"),
                                                             QStringLiteral("8")}));
    QStringList arguments = QStringList{command} + sim.CliLink(TSimProcess::Tcp) +
                            QStringList{QStringLiteral("--timeout"), QStringLiteral("3")};
    if (command == QLatin1String("download"))
        arguments << QStringLiteral("--all");
    QProcess cli;
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(VKT_CLI_PATH), arguments);
    QVERIFY(cli.waitForStarted(5000));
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
    if (cli.exitCode() == 0) {
        QVERIFY2(mayWork, "a command against a recorder that never answered well succeeded");
        QVERIFY(err.isEmpty());
        return;
    }
    QVERIFY2(err.startsWith(QLatin1String("vkt-cli: ")) && err.trimmed().size() > 12,
             qPrintable(err));
}

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
