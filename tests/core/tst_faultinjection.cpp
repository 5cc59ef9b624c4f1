// The configuration link against a simulator that misbehaves on purpose: replies in chunks, with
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
#include "faultrows.h"
#include "simprocess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kSerial = QStringLiteral("1234567");
constexpr int kFirmware = 106;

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
    QTRY_VERIFY_WITH_TIMEOUT(passes >= 2, 40000);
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
        int Endpoint;
        const char *Status;
        bool Error;
    } rows[] = {{TSimProcess::Tcp, "0x00", false}, {TSimProcess::Tcp, "0x1E", false},
                {TSimProcess::Tcp, "0x01", true},  {TSimProcess::Tcp, "0x40", true},
                {TSimProcess::Pty, "0x80", true},  {TSimProcess::Pty, "0x02", false}};
    for (const auto &r : rows) {
        QTest::addRow("%s, status %s", r.Endpoint == TSimProcess::Tcp ? "tcp" : "pty", r.Status)
            << r.Endpoint << QString::fromLatin1(r.Status) << r.Error;
    }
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
    QSignalSpy failed(&f.Link, &TVkktTrans::WriteFailed);
    QVERIFY(f.Link.Connect(true));
    QTRY_VERIFY_WITH_TIMEOUT(!notify.isEmpty(), 20000);
    QVERIFY(failed.isEmpty());
    f.Conf.SetFileNumber(777);
    f.Link.QueueFileNumberWrite();
    notify.clear();
    // The pass after the write ends with a notification; the write's outcome is known by then.
    QTRY_VERIFY_WITH_TIMEOUT(!notify.isEmpty() && f.Link.Online(), 20000);
    QCOMPARE(failed.size(), error ? 1 : 0);
    QVERIFY(sim.Requests().contains(QStringLiteral("AB 02 08 09 03 00 00 00 00 00 00 C1")));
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

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
