/*
 * Drives TVktDevBTrans end to end against a simulator process reached over TCP or a
 * pseudo-terminal. Each test starts TSimProcess with options that shape its record store, applies
 * its endpoint to the DevB settings, connects the link held by the TManagerDevB singleton and
 * starts a download from a TItemGetData request. Results arrive through RecordNotify, one
 * notification per record until a notification of another kind ends the download. The simulator
 * logs every request frame as spaced uppercase hex, so the tests can compare the exact request
 * sequence the link sent.
 */
#include "data/itemvkkt.h"
#include "link/devbframes.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "settings/managerprogsettings.h"
#include "simprocess.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Records of the simulator's default store start at 2024-01-01 08:00:00, one a minute.
QDateTime at(int h, int m, int s = 0)
{
    // Builds a stamp on the simulator's default day, so a record can be named by hour and minute:
    // at(8, i) is record i.
    return QDateTime(QDate(2024, 1, 1), QTime(h, m, s));
}

// Kinds receives every notification, while the other four lists receive only those that carry a
// record. Position i in them is therefore the i-th record, and Kinds is longer by the closing
// kinds.
struct TReceived
{
    QList<int> Kinds;
    QList<qint32> Indexes;
    QList<qint32> Numbers;
    QList<QDateTime> Stamps;
    QList<QByteArray> Frames;
};
} // namespace

class TestVktDevBTrans : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void downloadModes_data();
    void downloadModes();
    void lastMinutesAreDownloaded();
    void longestFrameIsDownloaded();
    void badReplyEndsTheDownloadWithAnError_data();
    void badReplyEndsTheDownloadWithAnError();
    void replyParserRejectsFramesRunningPastTheEnd();
    void silentRecorderGivesTimeoutsAndAsksForTheNewestAgain();

private:
    // Connects the single link to the simulator, downloads and waits for the end.
    bool Download(TSimProcess &sim, TSimProcess::TEndpoint endpoint, const TItemGetData &request,
                  TReceived &received);
};

void TestVktDevBTrans::init()
{
    // Both singletons are released before and after each test, so every test gets a fresh link and
    // fresh settings.
    TManagerDevB::ReleaseInstance();
    TManagerProgSettings::ReleaseInstance();
}

void TestVktDevBTrans::cleanup()
{
    TManagerDevB::ReleaseInstance();
    TManagerProgSettings::ReleaseInstance();
}

bool TestVktDevBTrans::Download(TSimProcess &sim, TSimProcess::TEndpoint endpoint,
                                const TItemGetData &request, TReceived &received)
{
    // The simulator's endpoint is applied before the link is fetched and connected, so Connect
    // uses it.
    sim.ApplyToDevBSettings(endpoint);
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    bool done = false;
    // The lambda captures locals by reference. Tying it to this local context object disconnects
    // it when Download returns, so later signals cannot reach the dead locals.
    QObject context;
    QObject::connect(&link, &TVktDevBTrans::RecordNotify, &context,
                     [&](int kind, const TItemVKKT *record) {
                         received.Kinds << kind;
                         if (record) {
                             received.Indexes << record->RecordIndex;
                             received.Numbers << record->Number;
                             received.Stamps << record->TimeStamp;
                             received.Frames << record->FrameBytes;
                         }
                         // Any kind other than a record ends the wait.
                         if (kind != TVktDevBTrans::KindRecord)
                             done = true;
                     });
    if (!link.Connect(false))
        return false;
    // The link gets 3 s to come online and then 5 s to deliver the closing notification; either
    // timeout makes Download return false.
    if (!QTest::qWaitFor([&] { return link.Online(); }, 3000))
        return false;
    link.StartDownload(request);
    return QTest::qWaitFor([&] { return done; }, 5000);
}

// The simulator holds five records, indexes 0..4, each stamped 08:00 plus the index in minutes.
// Mode 0 asks only for the newest record. Mode 1 walks down by index until the request for -1.
// Mode 2 asks by time for From, then by index until a record past To. Mode 4 stops after Count
// records without a further request.
void TestVktDevBTrans::downloadModes_data()
{
    QTest::addColumn<int>("endpoint");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<qint32>>("indexes");
    QTest::addColumn<QStringList>("requests");

    const QString newest = QStringLiteral("AB 04 00 AF");
    auto byIndex = [](qint32 i) {
        return QString::fromLatin1(TDevBFrames::RecordByIndexRequest(i).toHex(' ').toUpper());
    };
    auto byTime = [](const QDateTime &t) {
        return QString::fromLatin1(TDevBFrames::RecordByTimeRequest(t).toHex(' ').toUpper());
    };
    const QDateTime none;
    for (int e : {int(TSimProcess::Tcp), int(TSimProcess::Pty)}) {
        const char *ep = e == TSimProcess::Tcp ? "tcp" : "pty";
        QTest::addRow("%s: newest only", ep)
            << e << 0 << none << none << 10 << QList<qint32>{4} << QStringList{newest};
        QTest::addRow("%s: all, down to index -1", ep)
            << e << 1 << none << none << 10 << QList<qint32>{4, 3, 2, 1, 0}
            << QStringList{newest, byIndex(3), byIndex(2), byIndex(1), byIndex(0), byIndex(-1)};
        // From 08:00:30 the time request returns record 1 (08:01). Record 4 (08:04) lies past
        // 08:03:30, so it is requested but not delivered.
        QTest::addRow("%s: between 08:00:30 and 08:03:30", ep)
            << e << 2 << at(8, 0, 30) << at(8, 3, 30) << 10 << QList<qint32>{1, 2, 3}
            << QStringList{byTime(at(8, 0, 30)), byIndex(2), byIndex(3), byIndex(4)};
        QTest::addRow("%s: last 2, no third request", ep)
            << e << 4 << none << none << 2 << QList<qint32>{4, 3}
            << QStringList{newest, byIndex(3)};
    }
    // A record stamped exactly at From counts as inside the window.
    QTest::newRow("tcp: between, first record exactly at from is delivered")
        << int(TSimProcess::Tcp) << 2 << at(8, 0) << at(8, 2, 30) << 10 << QList<qint32>{0, 1, 2}
        << QStringList{byTime(at(8, 0)), byIndex(1), byIndex(2), byIndex(3)};
    // With the window after the newest record (08:04), nothing is delivered and only the single
    // time request is sent.
    QTest::newRow("tcp: between, window after the newest record")
        << int(TSimProcess::Tcp) << 2 << at(9, 0) << at(10, 0) << 10 << QList<qint32>{}
        << QStringList{byTime(at(9, 0))};
}

void TestVktDevBTrans::downloadModes()
{
    QFETCH(int, endpoint);
    QFETCH(int, mode);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, count);
    QFETCH(QList<qint32>, indexes);
    QFETCH(QStringList, requests);

    TSimProcess sim;
    const auto ep = TSimProcess::TEndpoint(endpoint);
    QVERIFY2(sim.Start(ep, {QStringLiteral("--records"), QStringLiteral("5")}), qPrintable(sim.Output()));
    TItemGetData request;
    request.Mode = quint8(mode);
    if (from.isValid()) {
        request.From = from;
        request.To = to;
    }
    request.Count = count;
    TReceived received;
    QVERIFY(Download(sim, ep, request, received));

    QCOMPARE(received.Indexes, indexes);
    QCOMPARE(received.Kinds.count(TVktDevBTrans::KindRecord), indexes.size());
    QCOMPARE(received.Kinds.last(), int(TVktDevBTrans::KindFinished));
    QCOMPARE(received.Kinds.count(TVktDevBTrans::KindFinished), 1);
    // Simulator records carry Number = index + 1 and a stamp index minutes after 08:00, and every
    // frame ends in " kg\r\n".
    for (int i = 0; i < indexes.size(); ++i) {
        QCOMPARE(received.Numbers.at(i), indexes.at(i) + 1);
        QCOMPARE(received.Stamps.at(i), at(8, indexes.at(i)));
        QVERIFY(received.Frames.at(i).endsWith(" kg\r\n"));
    }
    // The short wait lets the simulator log the last request before the request list is compared.
    QTest::qWait(50);
    QCOMPARE(sim.Requests(), requests);
}

void TestVktDevBTrans::lastMinutesAreDownloaded()
{
    // Records stamped 150, 90 and 30 s ago and 30 and 90 s ahead; the last two minutes hold two.
    const QDateTime now = QDateTime::currentDateTime();
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp,
                      {QStringLiteral("--records"), QStringLiteral("5"), QStringLiteral("--start"),
                       now.addSecs(-150).toString(Qt::ISODate)}));
    TItemGetData request;
    // The window is taken from the same now the simulator's start was derived from, so the
    // 30-second spacing keeps the records clear of the edges.
    request.Mode = TItemGetData::ModeLastMinutes;
    request.To = now;
    request.From = now.addSecs(-120);
    TReceived received;
    QVERIFY(Download(sim, TSimProcess::Tcp, request, received));
    QCOMPARE(received.Indexes, (QList<qint32>{1, 2}));
}

void TestVktDevBTrans::longestFrameIsDownloaded()
{
    // The 1051-byte reply arrives as 1040 bytes and then 11: more than a 1030-byte buffer
    // limit would keep while waiting for the rest.
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--records"), QStringLiteral("3"),
                                         QStringLiteral("--long-frame"), QStringLiteral("1"),
                                         QStringLiteral("--chunk"), QStringLiteral("1040")}));
    TItemGetData request;
    request.Mode = TItemGetData::ModeAll;
    TReceived received;
    QVERIFY(Download(sim, TSimProcess::Tcp, request, received));
    QCOMPARE(received.Indexes, (QList<qint32>{2, 1, 0}));
    // Record 1 is the long one. Its 1024-byte frame, rebuilt into a reply, has exactly
    // MaxReplyLength, so the link must accept a reply of that full length.
    QCOMPARE(received.Frames.at(1).size(), 1024);
    QCOMPARE(TDevBFrames::RecordReply(1, 2, at(8, 1), received.Frames.at(1)).size(),
             VktDevB::MaxReplyLength);
}

// Each option makes the simulator send a malformed reply. After records 4 and 3, the reply to the
// third request is rejected with KindBadReply.
void TestVktDevBTrans::badReplyEndsTheDownloadWithAnError_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("frame length past the end") << QStringLiteral("--bad-length");
    QTest::newRow("month 13") << QStringLiteral("--bad-date");
}

void TestVktDevBTrans::badReplyEndsTheDownloadWithAnError()
{
    QFETCH(QString, option);
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp,
                      {QStringLiteral("--records"), QStringLiteral("5"), option, QStringLiteral("2")}));
    TItemGetData request;
    request.Mode = TItemGetData::ModeAll;
    TReceived received;
    QVERIFY(Download(sim, TSimProcess::Tcp, request, received));
    QCOMPARE(received.Indexes, (QList<qint32>{4, 3}));
    QCOMPARE(received.Kinds.last(), int(TVktDevBTrans::KindBadReply));
    // No request may follow the bad reply; the wait gives any stray request time to reach the
    // simulator's log.
    QTest::qWait(100);
    QCOMPARE(sim.Requests().size(), 3);
}

// RecordReply builds a valid reply around a frame. Raising the frame-length byte from 3 to 4 makes
// the frame run one byte past the end, and the parser must refuse it without writing into the
// record.
void TestVktDevBTrans::replyParserRejectsFramesRunningPastTheEnd()
{
    QByteArray reply = TDevBFrames::RecordReply(7, 8, at(8, 0), QByteArray("ABC"));
    TItemVKKT record;
    QVERIFY(TDevBFrames::ParseRecordReply(reply, record));
    QCOMPARE(record.FrameBytes, QByteArray("ABC"));
    reply[VktDevB::OffFrameLength] = 4;
    TItemVKKT untouched;
    QVERIFY(!TDevBFrames::ParseRecordReply(reply, untouched));
    QVERIFY(untouched.FrameBytes.isEmpty());
    // A payload too short to hold the record header.
    QVERIFY(!TDevBFrames::ParseRecordReply(reply.left(20), untouched));
}

// With --silent-after 0 the simulator answers nothing. Within 4 s exactly one KindTimeout arrives
// and the timeout counter is 1. The link stays online, and its next request asks for the newest
// record again.
void TestVktDevBTrans::silentRecorderGivesTimeoutsAndAsksForTheNewestAgain()
{
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--silent-after"), QStringLiteral("0")}));
    sim.ApplyToDevBSettings(TSimProcess::Tcp);
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    QSignalSpy records(&link, &TVktDevBTrans::RecordNotify);
    QVERIFY(link.Connect(false));
    QTRY_VERIFY(link.Online());
    TItemGetData request;
    request.Mode = TItemGetData::ModeAll;
    link.StartDownload(request);
    QTRY_COMPARE_WITH_TIMEOUT(records.size(), 1, 4000);
    QCOMPARE(records.at(0).at(0).toInt(), int(TVktDevBTrans::KindTimeout));
    QCOMPARE(link.TimeoutCount(), 1);
    QVERIFY(link.Online());
    QTRY_COMPARE_WITH_TIMEOUT(sim.Requests().size(), 2, 1000);
    QCOMPARE(sim.Requests().at(1), QStringLiteral("AB 04 00 AF"));
}

QTEST_GUILESS_MAIN(TestVktDevBTrans)
#include "tst_vktdevbtrans.moc"
