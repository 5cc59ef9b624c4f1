/*
 * Drives the recorder link TVkktTrans against a simulator process reached over TCP or a
 * pseudo-terminal, whose options inject faults such as corrupt or late replies, silence, dropped
 * lines and rejected writes. Each test starts the simulator, points the device settings at it,
 * builds a link with its configuration and info records, connects, and waits on the OwnerNotify,
 * ConfigurationRead and WriteFailed signals. It then compares the simulator's log of received
 * requests with the order the link must keep: identification, network, configuration, file, clock,
 * and then repeated identification, bootloader and serial passes. Program settings are released
 * around every test so no test sees another's port choice.
 */
#include "config/confimage.h"
#include "config/managerdevsettings.h"
#include "config/vktconf.h"
#include "link/vkkttrans.h"
#include "link/vktinfo.h"
#include "settings/managerprogsettings.h"
#include "simprocess.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {
const QString kId = QStringLiteral("AB A0 00 4B");
const QString kBoot = QStringLiteral("AB A0 01 02 4E");
const QString kSerial = QStringLiteral("AB A0 01 03 4F");
const QString kClock = QStringLiteral("AB A1 00 4C");
const QString kFile = QStringLiteral("AB 02 00 AD");
const QString kConf = QStringLiteral("AB 01 00 AC");
const QString kNet = QStringLiteral("AB A6 01 02 54");

// A configuration window's share of the link: the records it reads into and the link itself.
struct TFixture
{
    TVKTConf Conf;
    TVKTInfo Info;
    // Declared after Conf and Info, so both exist before the link is constructed with references
    // to them.
    TVkktTrans Link{Conf, Info};
};
} // namespace

class TestVkktTrans : public QObject
{
    Q_OBJECT

private slots:
    void init() { TManagerProgSettings::ReleaseInstance(); }
    void cleanup() { TManagerProgSettings::ReleaseInstance(); }
    void firstEightRequestsInOrder_data();
    void firstEightRequestsInOrder();
    void repliesThatCannotBeTakenRepeatTheRequest_data();
    void repliesThatCannotBeTakenRepeatTheRequest();
    void lateReplyIsNotTakenForTheConfiguration();
    void lostLinkIsReportedAtTheFourthTimeout();
    void reconnectsAfterTheRecorderDropsTheLine();
    void writeStatus_data();
    void writeStatus();
    void writeQueuedWhileAReplyIsOnItsWay();
    void closedPortIsRetried();
};

void TestVkktTrans::firstEightRequestsInOrder_data()
{
    QTest::addColumn<int>("endpoint");
    QTest::newRow("tcp") << int(TSimProcess::Tcp);
    QTest::newRow("pty") << int(TSimProcess::Pty);
}

void TestVkktTrans::firstEightRequestsInOrder()
{
    QFETCH(int, endpoint);
    const auto ep = TSimProcess::TEndpoint(endpoint);
    TSimProcess sim;
    // The firmware option sets the version that the test then finds in Info as 43 and "v43".
    QVERIFY(sim.Start(ep, {QStringLiteral("--firmware"), QStringLiteral("43"),
                           QStringLiteral("--chunk"), QStringLiteral("7")}));
    sim.ApplyToDeviceSettings(ep);
    TFixture f;
    QSignalSpy notify(&f.Link, &TVkktTrans::OwnerNotify);
    QSignalSpy configRead(&f.Link, &TVkktTrans::ConfigurationRead);
    QVERIFY(f.Link.Connect(true));
    // The first OwnerNotify comes once the first full polling pass of eight requests has
    // completed.
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 1, 5000);
    QCOMPARE(sim.Requests().mid(0, 8),
             (QStringList{kId, kNet, kConf, kFile, kClock, kId, kBoot, kSerial}));
    QVERIFY(f.Link.Online());
    QCOMPARE(configRead.size(), 1);
    QCOMPARE(f.Info.VersionNumber, 43);
    QCOMPARE(f.Info.ProgramVersion, QStringLiteral("v43"));
    QCOMPARE(f.Info.ProgramId, QStringLiteral("05.1000.01/1.0"));
    QCOMPARE(f.Info.SerialNumber, QStringLiteral("1234567"));
    // FILE_NUMBER holds the recorder's raw four bytes from the file reply, not a converted number.
    QCOMPARE(f.Conf.FILE_NUMBER, QByteArray("\x11\x00\x00\x00", 4));
    QVERIFY(f.Conf.DEVICE_CLOCK.startsWith(QLatin1String("20")));
    // Polling goes on with identification, bootloader, serial number.
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 2, 3000);
    QCOMPARE(sim.Requests().mid(8, 3), (QStringList{kId, kBoot, kSerial}));
}

void TestVkktTrans::repliesThatCannotBeTakenRepeatTheRequest_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("requests");
    // The third reply, to the configuration request, fails its checksum, so the configuration
    // request is sent again before the sequence goes on.
    QTest::newRow("bad checksum on the third reply")
        << QStringList{QStringLiteral("--corrupt-every"), QStringLiteral("3")}
        << QStringList{kId, kNet, kConf, kConf, kFile, kClock};
    // A bootloader reply one byte too short is rejected and the bootloader request is repeated;
    // the link stays online.
    QTest::newRow("37-byte bootloader reply")
        << QStringList{QStringLiteral("--short-bootloader"), QStringLiteral("1")}
        << QStringList{kId, kNet, kConf, kFile, kClock, kId, kBoot, kBoot, kSerial};
}

void TestVkktTrans::repliesThatCannotBeTakenRepeatTheRequest()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, requests);
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, options));
    sim.ApplyToDeviceSettings(TSimProcess::Tcp);
    TFixture f;
    QVERIFY(f.Link.Connect(true));
    QTRY_VERIFY_WITH_TIMEOUT(sim.Requests().size() >= requests.size(), 5000);
    QCOMPARE(sim.Requests().mid(0, requests.size()), requests);
    QVERIFY(f.Link.Online());
}

// The first identification's reply comes after its request timed out, while the configuration
// read that the time-out queued is waiting. Taken for the configuration, it would leave the
// record undecoded (the firmware version is not known yet), the window would show the program's
// defaults as the recorder's, and the next write would send them.
void TestVkktTrans::lateReplyIsNotTakenForTheConfiguration()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fast.cvkt"));
    {
        // The saved settings differ from the factory baud rate, so a configuration left undecoded
        // would show up as a different write image.
        TManagerDevSettings &m = TManagerDevSettings::Instance();
        m.ResetDefaults();
        m.Conf().SetIdBaudRate(9); // 19200, not the factory 9600
        QVERIFY(m.SaveToFile(file));
        // Releasing the singleton in this block means later code gets a fresh instance instead of
        // the one edited here.
        TManagerDevSettings::ReleaseInstance();
    }
    // One full connection run: the simulator loads the saved configuration, and the link's decoded
    // copy is turned into the version-106 write image.
    const auto firstConfiguration = [&file](const QStringList &options, QByteArray &image) {
        TSimProcess sim;
        QVERIFY(sim.Start(TSimProcess::Tcp, QStringList{QStringLiteral("--firmware"),
                                                        QStringLiteral("106"),
                                                        QStringLiteral("--config"), file} +
                                                options));
        sim.ApplyToDeviceSettings(TSimProcess::Tcp);
        TFixture f;
        QSignalSpy configRead(&f.Link, &TVkktTrans::ConfigurationRead);
        QVERIFY(f.Link.Connect(true));
        QTRY_COMPARE_WITH_TIMEOUT(configRead.size(), 1, 10000);
        QVERIFY(TConfImage::BuildConfigurationWrite(f.Conf, 106, image));
    };
    QByteArray onTime;
    firstConfiguration({}, onTime);
    // Bytes 3 to 6 of the image carry the baud rate.
    QCOMPARE(onTime.mid(3, 4), QByteArray::fromHex("004B0000")); // 19200
    QByteArray late;
    firstConfiguration({QStringLiteral("--late-reply"), QStringLiteral("1")}, late);
    // The late identification reply must yield exactly the same image as the run where it arrived
    // on time.
    QCOMPARE(late.toHex(' '), onTime.toHex(' '));
}

void TestVkktTrans::lostLinkIsReportedAtTheFourthTimeout()
{
    TSimProcess sim;
    // Silent once the first polling pass (eight replies) is done.
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--silent-after"), QStringLiteral("8")}));
    sim.ApplyToDeviceSettings(TSimProcess::Tcp);
    TFixture f;
    QSignalSpy notify(&f.Link, &TVkktTrans::OwnerNotify);
    QVERIFY(f.Link.Connect(true));
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 1, 5000);
    QVERIFY(f.Link.Online());
    QElapsedTimer clock;
    clock.start();
    // Taking the second notification between 4 and 5.5 seconds after the first confirms that the
    // link is reported lost at the fourth time-out, not the first.
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 2, 7000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed > 4000 && elapsed < 5500, qPrintable(QString::number(elapsed)));
    QVERIFY(!f.Link.Online());
    // The counter reads 3 when the loss is reported.
    QCOMPARE(f.Link.TimeoutCount(), 3);
    // Every time-out asked for the configuration, whatever had timed out.
    // (The simulator reports the fourth 100 ms later; a loaded or sanitized run takes longer.)
    QTRY_COMPARE_WITH_TIMEOUT(sim.Requests().mid(9).size(), 4, 900);
    const QStringList after = sim.Requests().mid(9);
    QCOMPARE(after, QStringList(4, kConf));
    QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeConfiguration));
}

void TestVkktTrans::reconnectsAfterTheRecorderDropsTheLine()
{
    TSimProcess sim;
    // The simulator closes the connection after four requests, before the clock request of the
    // first pass.
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--drop-after"), QStringLiteral("4")}));
    sim.ApplyToDeviceSettings(TSimProcess::Tcp);
    TFixture f;
    QSignalSpy notify(&f.Link, &TVkktTrans::OwnerNotify);
    QVERIFY(f.Link.Connect(true));
    QTRY_VERIFY_WITH_TIMEOUT(f.Link.Online(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Link.Online(), 3000);
    // The owner hears of the dropped line at once.
    QCOMPARE(notify.size(), 1);
    // The wait shows that nothing is sent while the line is down before the reconnect timer runs.
    QTest::qWait(300);
    QCOMPARE(sim.Requests(), (QStringList{kId, kNet, kConf, kFile}));
    // The reconnect timer takes the line up again and the read sequence starts afresh.
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 2, 8000);
    QVERIFY(f.Link.Online());
    // After reconnecting, the full eight-request read sequence starts again at index 4.
    QCOMPARE(sim.Requests().mid(4, 8),
             (QStringList{kId, kNet, kConf, kFile, kClock, kId, kBoot, kSerial}));
}

void TestVkktTrans::writeStatus_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QByteArray>("fileNumber");
    // The value 12345 is 0x3039, stored little-endian as 39 30 00 00 once the write is accepted
    // and read back.
    QTest::newRow("accepted") << QStringList{} << false << QByteArray("\x39\x30\x00\x00", 4);
    // Status bit 0x20 fails the write, and reading back gives the simulator's own file number, so
    // it stays unchanged.
    QTest::newRow("status bit 5")
        << QStringList{QStringLiteral("--reject-writes"), QStringLiteral("0x20")} << true
        << QByteArray("\x11\x00\x00\x00", 4);
    // Bits 0x02 to 0x10 without 0x20 raise no WriteFailed, yet the file number read back is still
    // the simulator's.
    QTest::newRow("status bits 1 to 4 only")
        << QStringList{QStringLiteral("--reject-writes"), QStringLiteral("0x1E")} << false
        << QByteArray("\x11\x00\x00\x00", 4);
}

void TestVkktTrans::writeStatus()
{
    QFETCH(QStringList, options);
    QFETCH(bool, error);
    QFETCH(QByteArray, fileNumber);
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, options));
    sim.ApplyToDeviceSettings(TSimProcess::Tcp);
    TFixture f;
    QSignalSpy notify(&f.Link, &TVkktTrans::OwnerNotify);
    QVERIFY(f.Link.Connect(true));
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 1, 5000);
    f.Conf.SetFileNumber(12345);
    QSignalSpy failed(&f.Link, &TVkktTrans::WriteFailed);
    f.Link.QueueFileNumberWrite();
    // Queuing makes the write the pending request straight away, before anything is sent.
    QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeWrite));
    const int before = sim.Requests().size();
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 2, 5000);
    // WriteFailed is emitted only for the rejecting status.
    QCOMPARE(!failed.isEmpty(), error);
    // The write (12 bytes for version 106), then the configuration read and the rest of the pass.
    const QStringList after = sim.Requests().mid(before);
    QVERIFY(after.size() >= 7);
    QCOMPARE(after.at(0), QStringLiteral("AB 02 08 39 30 00 00 00 00 00 00 1E"));
    QCOMPARE(after.mid(1, 6), (QStringList{kConf, kFile, kClock, kId, kBoot, kSerial}));
    QCOMPARE(f.Conf.FILE_NUMBER, fileNumber);
}

void TestVkktTrans::writeQueuedWhileAReplyIsOnItsWay()
{
    TSimProcess sim;
    // Each reply is held back 300 ms, long enough to queue the write while a reply is still due.
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--delay"), QStringLiteral("300")}));
    sim.ApplyToDeviceSettings(TSimProcess::Tcp);
    TFixture f;
    QSignalSpy notify(&f.Link, &TVkktTrans::OwnerNotify);
    QVERIFY(f.Link.Connect(true));
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 1, 8000);
    // The next identification request leaves after 100 ms; its reply takes 300 ms.
    QTRY_VERIFY_WITH_TIMEOUT(sim.Requests().size() == 9, 1000);
    f.Conf.SetFileNumber(4242);
    QSignalSpy failed(&f.Link, &TVkktTrans::WriteFailed);
    f.Link.QueueFileNumberWrite();
    QTRY_COMPARE_WITH_TIMEOUT(notify.size(), 2, 8000);
    QVERIFY2(failed.isEmpty(), qPrintable(sim.Requests().join(QLatin1Char('|'))));
    // The write waits for the pending reply and becomes the tenth request; 4242 is 0x1092, sent
    // little-endian as 92 10.
    QCOMPARE(sim.Requests().at(9), QStringLiteral("AB 02 08 92 10 00 00 00 00 00 00 57"));
    QCOMPARE(f.Conf.FILE_NUMBER, QByteArray("\x92\x10\x00\x00", 4));
}

void TestVkktTrans::closedPortIsRetried()
{
    // Program settings are set directly to a serial port that does not exist, so the connection
    // attempt cannot open it.
    TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    s.DeviceIsTcp = false;
    s.DeviceComPort = QStringLiteral("/dev/vkt-no-such-port");
    TFixture f;
    // When Connect(true) fails, a reconnect attempt is scheduled at the link's standard interval.
    QVERIFY(!f.Link.Connect(true));
    QVERIFY(f.Link.ReconnectPending());
    QCOMPARE(f.Link.ReconnectInterval(), TVkktTrans::ReconnectIntervalMs);
    TFixture g;
    // When Connect(false) fails, no retry is scheduled.
    QVERIFY(!g.Link.Connect(false));
    QVERIFY(!g.Link.ReconnectPending());
}

QTEST_GUILESS_MAIN(TestVkktTrans)
#include "tst_vkkttrans.moc"
