#include "link/framecodec.h"

#include <QTest>

namespace {
QByteArray identificationReply()
{
    QByteArray payload(34, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char('A' + i % 26);
    return TFrameCodec::BuildRequest(VktFrame::CmdIdentification, payload);
}
} // namespace

class TstFrameCodec : public QObject
{
    Q_OBJECT
private slots:
    void checksum_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("sum");
        QTest::newRow("identification") << QByteArray::fromHex("ABA0004B") << 0x4B;
        QTest::newRow("two bytes") << QByteArray::fromHex("ABA0") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void checksum()
    {
        QFETCH(QByteArray, frame);
        QTEST(int(TFrameCodec::Checksum(frame)), "sum");
    }

    void fixedRequests_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("program id") << TFrameCodec::ProgramIdentificationRequest()
                                    << QByteArray::fromHex("ABA0004B");
        QTest::newRow("bootloader") << TFrameCodec::BootloaderIdentificationRequest()
                                    << QByteArray::fromHex("ABA001024E");
        QTest::newRow("serial") << TFrameCodec::SerialNumberRequest()
                                << QByteArray::fromHex("ABA001034F");
        QTest::newRow("clock") << TFrameCodec::ReadClockRequest() << QByteArray::fromHex("ABA1004C");
        QTest::newRow("file number") << TFrameCodec::ReadFileNumberRequest()
                                     << QByteArray::fromHex("AB0200AD");
        QTest::newRow("configuration") << TFrameCodec::ReadConfigurationRequest()
                                       << QByteArray::fromHex("AB0100AC");
        QTest::newRow("network") << TFrameCodec::ReadNetworkRequest()
                                 << QByteArray::fromHex("ABA6010254");
    }
    void fixedRequests()
    {
        QFETCH(QByteArray, built);
        QTEST(built, "expected");
    }

    void replyAssembledFromChunks()
    {
        const QByteArray reply = identificationReply();
        QCOMPARE(reply.size(), 38);
        TFrameAssembler a;
        QVERIFY(!a.Append(reply.left(1)));
        QVERIFY(!a.Append(reply.mid(1, 2)));
        QVERIFY(a.Append(reply.mid(3)));
        QVERIFY(a.LastChecksumOk());
        QCOMPARE(a.Buffer(), reply);
    }

    void threeBytesAreNeverAFrame()
    {
        TFrameAssembler a;
        // A length byte of 0xFF would not matter: three bytes are not inspected.
        QVERIFY(!a.Append(QByteArray::fromHex("AB00FF")));
        QVERIFY(!a.Append(QByteArray()));
    }

    void badChecksumIsCountedButNotTrusted()
    {
        QByteArray reply = identificationReply();
        reply[reply.size() - 1] = char(reply.back() + 1);
        TFrameAssembler a;
        QVERIFY(a.Append(reply));
        QVERIFY(!a.LastChecksumOk());
    }

    void strayByteSpoilsTheFrameUntilCleared()
    {
        TFrameAssembler a;
        QVERIFY(!a.Append(TFrameCodec::ReadClockRequest() + QByteArray(1, '\0')));
        a.Clear();
        QVERIFY(a.Append(TFrameCodec::ReadClockRequest()));
        QVERIFY(a.LastChecksumOk());
    }

    void overlongBufferIsEmptied()
    {
        TFrameAssembler a;
        QVERIFY(!a.Append(QByteArray(260, char(0x10))));
        QCOMPARE(a.Buffer().size(), 260);
        QVERIFY(!a.Append(QByteArray(1, char(0x10))));
        QVERIFY(a.Buffer().isEmpty());
        // A good frame after the reset is taken again.
        QVERIFY(a.Append(TFrameCodec::ProgramIdentificationRequest()));
    }

    void buildRequestPutsTheChecksumLast()
    {
        const QByteArray f = TFrameCodec::BuildRequest(0x02, QByteArray::fromHex("01020304"));
        QCOMPARE(f, QByteArray::fromHex("AB020401020304BB"));
        QVERIFY(TFrameCodec::HasValidChecksum(f));
    }
};

QTEST_GUILESS_MAIN(TstFrameCodec)
#include "tst_framecodec.moc"
