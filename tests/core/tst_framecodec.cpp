/*
 * Tests the frame codec and the frame assembler. TFrameCodec builds requests laid out as a start
 * byte, a command, a payload length, the payload and a checksum. TFrameAssembler takes incoming
 * bytes in chunks of any size and reports each Append as Incomplete, Frame or BadChecksum, while
 * keeping running counters. The assembler keeps its buffer across Append calls until Clear, so
 * tests that reuse one assembler clear it between frames. The framing is chosen when the assembler
 * is built: main-port framing by default, or device B framing with a two-byte length field and its
 * own longest-reply limit.
 */
#include "link/framecodec.h"

#include <QTest>

// Registering TFrameStatus as a metatype lets it serve as a column type in the data-driven tests
// below.
Q_DECLARE_METATYPE(TFrameStatus)

namespace {
// Builds a 38-byte frame: 34 payload bytes cycling A to Z and then A to H, plus the start,
// command, length and checksum bytes (34 + 4 = 38). The assembler only sees bytes, so a built
// request serves as the reply.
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
    // The checksum is the low byte of the sum of every byte but the last: AB + A0 + 00 = 0x14B
    // gives 0x4B. A frame of two bytes or fewer gives 0 rather than a partial sum, since AB alone
    // would give 0xAB.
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

    // Each fixed request must match its bytes exactly, and every row keeps the same sum rule: AB +
    // A0 + 01 + 02 = 0x14E ends the bootloader request with 4E.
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

    // The reply arrives in chunks of 1, 2 and 35 bytes. The first two Appends cannot finish it,
    // and the third must finish it with a good checksum and the whole reply left in Buffer.
    void replyAssembledFromChunks()
    {
        const QByteArray reply = identificationReply();
        QCOMPARE(reply.size(), 38);
        TFrameAssembler a;
        QVERIFY(a.Append(reply.left(1)) == TFrameStatus::Incomplete);
        QVERIFY(a.Append(reply.mid(1, 2)) == TFrameStatus::Incomplete);
        QVERIFY(a.Append(reply.mid(3)) != TFrameStatus::Incomplete);
        QVERIFY(a.LastChecksumOk());
        QCOMPARE(a.Buffer(), reply);
    }

    void threeBytesAreNeverAFrame()
    {
        TFrameAssembler a;
        // A length byte of 0xFF would not matter: three bytes are not inspected.
        QVERIFY(a.Append(QByteArray::fromHex("AB00FF")) == TFrameStatus::Incomplete);
        QVERIFY(a.Append(QByteArray()) == TFrameStatus::Incomplete);
    }

    void badChecksumIsCountedButNotTrusted()
    {
        QByteArray reply = identificationReply();
        // The last byte is the checksum, so adding one to it breaks only the checksum. Append
        // still ends the frame because the declared length arrived, while LastChecksumOk reports
        // the mismatch.
        reply[reply.size() - 1] = char(reply.back() + 1);
        TFrameAssembler a;
        QVERIFY(a.Append(reply) != TFrameStatus::Incomplete);
        QVERIFY(!a.LastChecksumOk());
    }

    void strayByteSpoilsTheFrameUntilCleared()
    {
        TFrameAssembler a;
        // A zero byte after a complete clock request makes the buffer longer than the frame it
        // holds, so Append reports Incomplete rather than the frame. Only Clear brings the
        // assembler back.
        QVERIFY(a.Append(TFrameCodec::ReadClockRequest() + QByteArray(1, '\0')) == TFrameStatus::Incomplete);
        a.Clear();
        QVERIFY(a.Append(TFrameCodec::ReadClockRequest()) != TFrameStatus::Incomplete);
        QVERIFY(a.LastChecksumOk());
    }

    // A buffer with no start byte grows to 260 bytes and is kept. The 261st byte empties it, and a
    // valid frame is accepted right after.
    void overlongBufferIsEmptied()
    {
        TFrameAssembler a;
        QVERIFY(a.Append(QByteArray(260, char(0x10))) == TFrameStatus::Incomplete);
        QCOMPARE(a.Buffer().size(), 260);
        QVERIFY(a.Append(QByteArray(1, char(0x10))) == TFrameStatus::Incomplete);
        QVERIFY(a.Buffer().isEmpty());
        // A good frame after the reset is taken again.
        QVERIFY(a.Append(TFrameCodec::ProgramIdentificationRequest()) != TFrameStatus::Incomplete);
    }

    // Each row feeds its chunks in turn; only the last may complete a frame.
    void garbageBeforeAFrameIsSkipped_data()
    {
        // devB picks the framing. skipped is checked against the running SkippedBytes total and,
        // when a frame completes, against LastSkipped as well.
        QTest::addColumn<bool>("devB");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<TFrameStatus>("status");
        QTest::addColumn<int>("skipped");
        const QByteArray clock = TFrameCodec::ReadClockRequest();
        QByteArray spoilt = clock;
        // Index 3 of the four-byte clock request is its checksum, so 0x4D in place of 0x4C makes
        // that checksum fail.
        spoilt[3] = char(0x4D);
        const QByteArray devB = QByteArray::fromHex("AB0402000102B4"); // L = 2
        QTest::newRow("bytes before a reply") << false << QList<QByteArray>{QByteArray::fromHex("001122") + clock}
                                              << TFrameStatus::Frame << 3;
        // AB 05 looks like the start of a frame that declares five payload bytes. Once the real
        // clock request follows, both of those bytes must be counted as skipped.
        QTest::newRow("garbage holding a start byte")
            << false << QList<QByteArray>{QByteArray::fromHex("AB05"), clock}
            << TFrameStatus::Frame << 2;
        QTest::newRow("reply in chunks after garbage")
            << false << QList<QByteArray>{QByteArray::fromHex("55"), clock.left(2), clock.mid(2)}
            << TFrameStatus::Frame << 1;
        QTest::newRow("spoilt reply after garbage")
            << false << QList<QByteArray>{QByteArray::fromHex("5566") + spoilt}
            << TFrameStatus::BadChecksum << 2;
        // Bytes with no start byte among them are held rather than counted as skipped, so the
        // count is still 0 and no frame is reported.
        QTest::newRow("no start byte yet") << false << QList<QByteArray>{QByteArray::fromHex("01020304")}
                                           << TFrameStatus::Incomplete << 0;
        QTest::newRow("device B reply after garbage")
            << true << QList<QByteArray>{QByteArray::fromHex("00FF") + devB}
            << TFrameStatus::Frame << 2;
        // The zero-length device B reply AB 04 00 00 AF checks out because AB + 04 = AF. Fed in
        // three chunks, it completes only when its checksum byte arrives.
        QTest::newRow("device B empty reply")
            << true << QList<QByteArray>{QByteArray::fromHex("AB04"), QByteArray::fromHex("0000"),
                                         QByteArray::fromHex("AF")}
            << TFrameStatus::Frame << 0;
    }
    void garbageBeforeAFrameIsSkipped()
    {
        QFETCH(bool, devB);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(TFrameStatus, status);
        QFETCH(int, skipped);
        TFrameAssembler a(devB ? DevBFraming : MainPortFraming);
        for (qsizetype i = 0; i + 1 < chunks.size(); ++i)
            QVERIFY(a.Append(chunks.at(i)) == TFrameStatus::Incomplete);
        QVERIFY(a.Append(chunks.last()) == status);
        QCOMPARE(a.Counters().SkippedBytes, qint64(skipped));
        // After a completed frame the buffer must begin with the start byte, which shows the
        // skipped bytes were taken off its front.
        if (status != TFrameStatus::Incomplete) {
            QCOMPARE(a.LastSkipped(), skipped);
            QVERIFY(quint8(a.Buffer().at(0)) == VktFrame::StartByte);
        }
    }

    // One assembler, cleared between inputs, sees four of them: a good frame, a bad checksum, a
    // frame after two stray bytes, and 261 bytes with no start byte. The overflowing bytes add an
    // overflow but nothing to SkippedBytes, so the skipped count stays 2.
    void countersAddUpWhatWasSeen()
    {
        const QByteArray clock = TFrameCodec::ReadClockRequest();
        QByteArray spoilt = clock;
        spoilt[3] = char(0x4D);
        TFrameAssembler a;
        QVERIFY(a.Append(clock) == TFrameStatus::Frame);
        a.Clear();
        QVERIFY(a.Append(spoilt) == TFrameStatus::BadChecksum);
        a.Clear();
        QVERIFY(a.Append(QByteArray::fromHex("0102") + clock) == TFrameStatus::Frame);
        a.Clear();
        QVERIFY(a.Append(QByteArray(261, '\x10')) == TFrameStatus::Incomplete);
        QCOMPARE(a.Counters().Frames, qint64(2));
        QCOMPARE(a.Counters().BadChecksums, qint64(1));
        QCOMPARE(a.Counters().SkippedBytes, qint64(2));
        QCOMPARE(a.Counters().Overflows, qint64(1));
        QCOMPARE(a.CountersText(),
                 QStringLiteral("frames 2, bad checksums 1, bytes skipped 2, overflows 1"));
    }

    // Device B framing has its own limit: a buffer of exactly DevBMaxReplyLength bytes is kept,
    // and one more byte empties it.
    void deviceBBufferIsEmptiedPastTheLongestReply()
    {
        TFrameAssembler a(DevBFraming);
        QVERIFY(a.Append(QByteArray(VktFrame::DevBMaxReplyLength, '\x10')) ==
                TFrameStatus::Incomplete);
        QCOMPARE(a.Buffer().size(), VktFrame::DevBMaxReplyLength);
        QVERIFY(a.Append(QByteArray(1, '\x10')) == TFrameStatus::Incomplete);
        QVERIFY(a.Buffer().isEmpty());
    }

    void buildRequestPutsTheChecksumLast()
    {
        // Worked check: AB + 02 + 04 + 01 + 02 + 03 + 04 = 0xBB. The third byte, 04, is the
        // payload length, and the checksum comes last.
        const QByteArray f = TFrameCodec::BuildRequest(0x02, QByteArray::fromHex("01020304"));
        QCOMPARE(f, QByteArray::fromHex("AB020401020304BB"));
        QVERIFY(TFrameCodec::HasValidChecksum(f));
    }
};

QTEST_GUILESS_MAIN(TstFrameCodec)
#include "tst_framecodec.moc"
