/*
 * Checks TConfImage, which turns a TVKTConf record into a write frame for a given device version
 * and decodes reply frames back into the record, using a layout chosen by version. The tests
 * compare built frames byte by byte with hand-written images, check each version's frame length
 * and whether it can be written, and round-trip every writable version. They also check that
 * decoding touches only the fields its layout holds and stays inside short frames and oversized
 * counts. The last tests cover the separate fixed-length network frame. The helper build returns
 * an empty array when a version has no write layout, so a size check also checks whether the
 * version can be written.
 */
#include "config/confimage.h"
#include "config/vktconf.h"
#include "link/framecodec.h"

#include <QTest>

namespace {
// Versions the round-trip test walks through; they are the same versions marked writable in
// layoutLengths_data.
const int kWritable[] = {20, 21, 22, 23, 24,  27,  39,  40,  41,  43,  48,
                         49, 52, 53, 54, 104, 106, 107, 108, 109, 110, 111};

// Turns a failed build into an empty array, so tests can compare sizes directly;
// noWriteLayoutBuildsNoFrame checks on its own that the out parameter is emptied.
QByteArray build(const TVKTConf &conf, int version)
{
    QByteArray frame;
    if (!TConfImage::BuildConfigurationWrite(conf, version, frame))
        return {};
    return frame;
}

// A record far from the defaults, touching every field of the newest layout.
void fillNonDefault(TVKTConf &c)
{
    // Id 14 is the baud rate that decodeSelections_data shows as the bytes 00F40100 at position 3.
    c.SetIdBaudRate(14);
    c.SetIdStopBits(0);
    c.SetIdMaxData(3);
    c.FIRST_END_CHAR = 0x0D;
    c.SECOND_END_CHAR = 0x0A;
    c.SetTimeout(1234);
    c.RAW_BYTE_15 = 0x5C;
    c.SetIdFileFormat(1);
    c.SetIdMaxFile(4);
    c.SetIdBlink(4);
    c.SetIdLightTime(5);
    c.SetIdWorkMode(1);
    c.SetTransScrOn1(0x05, 0x01);
    c.SetTransScrOff1(0x80, 0x40);
    c.SetIdControlTime1(6);
    c.SetTransScrOn2(0x01, 0x02);
    c.SetTransScrOff2(0x00, 0x7F);
    c.SetIdControlTime2(3);
    c.SetTimeBtwCopy(5);
    c.SetSendInterval(9);
    c.SetBfforCount(3);
    // Only the first three bytes change and the array keeps its length; together with the count of
    // 3 set above, only "123" reaches the frame.
    c.FRAME_SEND.replace(0, 3, "123");
    c.MIN_BUF_COUNT = 17;
    c.SetBufBeginCount(2);
    // Five bytes fill the whole crossing-buffer array, but the count of 2 set above limits how
    // many are written.
    c.BUF_BEGIN_DATA = QByteArray::fromHex("0202000000");
    c.SetBufEndCount(5);
    c.BUF_END_DATA = QByteArray::fromHex("030D0A0405");
    c.SetModeDataCount(3);
    c.MODE_DATA.replace(0, 3, "%dk");
    // 0.25f is exact in binary, so the decoded float compares equal without any tolerance.
    c.SetMnToKg(0.25f);
    c.SetIdFileRecType(0);
    c.SetAddTag(0x21, 0x00);
    c.SetMinMass(-7);
    c.STAB_TIME = 12;
    c.STAB_MIN_FRAME = 9;
    c.SetAlarmOn(123456);
    c.SetAlarmOff(-400);
    c.DEL_BEGIN_COUNT = 2;
    c.DEL_END_COUNT = 3;
    c.SetIdLightSaveTime(4);
    c.SetMinMassBetweenStable(77);
    c.RAW_BYTE_123 = 0x42;
    // Device B fields exist only in the 130-byte layouts (versions 106 and up); older images and
    // decodes leave them at their defaults.
    c.SetDevBIdBaudRate(15);
    c.SetDevBIdStopBits(2);
}
// The images of the record fillNonDefault makes, written out field by field from the layout
// table (positions from the start byte), not produced by the encoder. 16 bytes a line.
// 3..6 baud 128000, 7 stop bits "0,5", 8 end-char mode 3, 9..10 max data 1024, 11..12 end
// characters, 13..14 time-out 1234, 15 raw byte, 16 file format 3, 17..20 20 MB, 21 blink 60,
// 22 light time 100, 23 work mode 1, 24..35 masks and control times, 36 copy break 119, 37 send
// interval 240, 38..58 "123", 59..71 crossing buffers, 72..93 mode "%dk", 94..97 0.25f,
// 98..100 record type and tag 0x21, 101..104 -7, 105..106 stability, 107..114 alarms 123456 and
// -400, 115..116 delete counts, 117 reserved, 118 light save 60, 119..122 77, 123 raw byte,
// 124..127 device B baud 256000, 128 device B stop bits code 3; the checksum last.
const char kImage20[] = "AB011500F40100000300040D0AD2045C"
                        "03000040013C6401EB";
// The third byte is the frame length minus four: 0x73 = 115 for this 119-byte image, just as 0x15
// = 21 for the 25-byte version 20 image above. The bytes up to the work mode match kImage20.
const char kImage43[] = "AB017300F40100000300040D0AD2045C"
                        "03000040013C64010501804032000102"
                        "007F140077F003313233000000000000"
                        "00000000000000000000001102020200"
                        "000005030D0A0405000325646B000000"
                        "00000000000000000000000000000000"
                        "803E002100F9FFFFFF0C0940E2010070"
                        "FEFFFF0203008B";
// Matches kImage43 through the delete counts and the following zero byte. It then carries the five
// newest fields and a different checksum, and its length byte is 0x7E = 126 for 130 bytes.
const char kImage107[] = "AB017E00F40100000300040D0AD2045C"
                         "03000040013C64010501804032000102"
                         "007F140077F003313233000000000000"
                         "00000000000000000000001102020200"
                         "000005030D0A0405000325646B000000"
                         "00000000000000000000000000000000"
                         "803E002100F9FFFFFF0C0940E2010070"
                         "FEFFFF0203003C4D0000004200E80300"
                         "034F";
} // namespace

class TestConfImage : public QObject
{
    Q_OBJECT

private slots:
    void writeMatchesTheHandWrittenImage_data();
    void writeMatchesTheHandWrittenImage();
    void readTakesTheHandWrittenImage_data();
    void readTakesTheHandWrittenImage();
    void layoutLengths_data();
    void layoutLengths();
    void noWriteLayoutBuildsNoFrame_data();
    void noWriteLayoutBuildsNoFrame();
    void defaultsWrittenForVersion106();
    void countedArraysWriteOnlyTheirCount();
    void endCharModeByte();
    void roundTripEveryWritableVersion_data();
    void roundTripEveryWritableVersion();
    void decodeSelections_data();
    void decodeSelections();
    void version20ReplyLeavesLaterFieldsAlone();
    void shortReplyAndHugeCountsStayInside();
    void unknownVersionDecodesNothing();
    void networkDefaultsWriteFrame();
    void networkReadThenWrite();
    void networkWrongLengthChangesNothing();
};

// All three rows use the same fillNonDefault record, so any difference between the images comes
// from the layout alone. The length byte and checksum are compared like every other byte.
void TestConfImage::writeMatchesTheHandWrittenImage_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("v20") << 20 << QByteArray::fromHex(kImage20);
    QTest::newRow("v43") << 43 << QByteArray::fromHex(kImage43);
    QTest::newRow("v107") << 107 << QByteArray::fromHex(kImage107);
}

void TestConfImage::writeMatchesTheHandWrittenImage()
{
    QFETCH(int, version);
    QFETCH(QByteArray, image);
    TVKTConf conf;
    fillNonDefault(conf);
    const QByteArray frame = build(conf, version);
    // Sizes are compared first, so at(i) in the loop below stays inside frame.
    QCOMPARE(frame.size(), image.size());
    // Comparing byte by byte names the first wrong position and shows both values in hex, which a
    // whole-array QCOMPARE would not report.
    for (int i = 0; i < image.size(); ++i) {
        if (frame.at(i) != image.at(i))
            QFAIL(qPrintable(QStringLiteral("position %1: %2, expected %3")
                                 .arg(i)
                                 .arg(quint8(frame.at(i)), 2, 16, QLatin1Char('0'))
                                 .arg(quint8(image.at(i)), 2, 16, QLatin1Char('0'))));
    }
}

void TestConfImage::readTakesTheHandWrittenImage_data()
{
    // Reuses the write rows, so the same hand-written image is checked in both directions.
    writeMatchesTheHandWrittenImage_data();
}

void TestConfImage::readTakesTheHandWrittenImage()
{
    QFETCH(int, version);
    QFETCH(QByteArray, image);
    // Fields the layout does not reach keep their defaults. The false-branch values below are
    // those defaults: TIME_BTW_COPY 1, MN_TO_KG 1.0, MIN_MASS 400, ALARM_ON 60000.
    TVKTConf c; // the defaults
    QVERIFY(TConfImage::DecodeConfiguration(image, version, c));
    // Version 20 holds the fields up to the work mode.
    QCOMPARE(c.ID_BAUD_RATE, quint8(14));
    QCOMPARE(c.ID_STOP_BITS, quint8(0));
    QCOMPARE(c.ID_MAX_DATA, quint8(3));
    QCOMPARE(c.FIRST_END_CHAR, quint8(0x0D));
    QCOMPARE(c.SECOND_END_CHAR, quint8(0x0A));
    QCOMPARE(c.TIMEOUT, 1234);
    QCOMPARE(c.RAW_BYTE_15, quint8(0x5C));
    QCOMPARE(c.ID_FILE_FORMAT, quint8(1));
    QCOMPARE(c.ID_MAX_FILE, quint8(4));
    QCOMPARE(c.ID_BLINK, quint8(4));
    QCOMPARE(c.ID_LIGHT_TIME, quint8(5));
    QCOMPARE(c.ID_WORK_MODE, quint8(1));
    // True for versions 43 and 107, the two layouts that reach the masks, arrays and alarms.
    const bool v43 = version >= 43;
    QCOMPARE(c.TRANS_SCR_ON_1, v43 ? QByteArray::fromHex("0501") : QByteArray(2, '\0'));
    QCOMPARE(c.TRANS_SCR_OFF_2, v43 ? QByteArray::fromHex("007F") : QByteArray(2, '\0'));
    QCOMPARE(c.ID_CONTROL_TIME_1, quint8(v43 ? 6 : 0));
    QCOMPARE(c.ID_CONTROL_TIME_2, quint8(v43 ? 3 : 0));
    QCOMPARE(c.TIME_BTW_COPY, quint8(v43 ? 5 : 1));
    QCOMPARE(c.SEND_INTERVAL, quint8(v43 ? 9 : 0));
    // HexBytesText renders only the first BFFOR_COUNT bytes. Version 20 never sets the count, so
    // it renders as an empty string.
    QCOMPARE(TVKTConf::HexBytesText(c.FRAME_SEND, c.BFFOR_COUNT),
             QLatin1String(v43 ? "31,32,33" : ""));
    QCOMPARE(c.MIN_BUF_COUNT, quint8(v43 ? 17 : 0));
    QCOMPARE(c.BUF_END_DATA, v43 ? QByteArray::fromHex("030D0A0405") : QByteArray(5, '\0'));
    // "%s" is the default mode text; the 43 and 107 images carry "%dk" with a count of 3.
    QCOMPARE(c.FormatText(), QLatin1String(v43 ? "%dk" : "%s"));
    QCOMPARE(c.MN_TO_KG, v43 ? 0.25f : 1.0f);
    QCOMPARE(c.MIN_MASS, v43 ? -7 : 400);
    QCOMPARE(c.ALARM_ON, v43 ? 123456 : 60000);
    QCOMPARE(c.ALARM_OFF, v43 ? -400 : 400);
    QCOMPARE(c.DEL_END_COUNT, quint8(v43 ? 3 : 0));
    // Beyond 116 only the newest layout reads: 43 leaves the defaults.
    const bool v107 = version >= 107;
    QCOMPARE(c.ID_LIGHT_SAVE_TIME, quint8(v107 ? 4 : 2));
    QCOMPARE(c.MIN_MASS_BETWEEN_STABLE, v107 ? 77 : 0);
    QCOMPARE(c.RAW_BYTE_123, quint8(v107 ? 0x42 : 1));
    QCOMPARE(c.DEVB_ID_BAUD_RATE, quint8(v107 ? 15 : 7));
    QCOMPARE(c.DEVB_STOP_BITS_CODE, quint8(v107 ? 3 : 1));
}

// Versions that share a frame length are grouped in one row. Version 33 has a 118-byte layout that
// can be decoded but not written. The last row lists versions with no layout at all, which have
// length 0 and cannot be written.
void TestConfImage::layoutLengths_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("writable");
    const struct
    {
        std::initializer_list<int> versions;
        int length;
        bool writable;
    } table[] = {{{20}, 25, true},
                 {{21, 22, 23, 24}, 37, true},
                 {{27}, 60, true},
                 {{33}, 118, false},
                 {{39, 40, 41}, 118, true},
                 {{43}, 119, true},
                 {{48, 49, 52, 53}, 120, true},
                 {{54, 104}, 124, true},
                 {{106, 107, 108, 109, 110, 111}, 130, true},
                 {{0, 19, 25, 26, 28, 42, 105, 112, -1}, 0, false}};
    // One row per version, so a failure names the exact version as "v%d".
    for (const auto &row : table)
        for (int v : row.versions)
            QTest::addRow("v%d", v) << v << row.length << row.writable;
}

void TestConfImage::layoutLengths()
{
    QFETCH(int, version);
    QFETCH(int, length);
    QFETCH(bool, writable);
    QCOMPARE(TConfImage::Layout(version).FrameLength, length);
    QCOMPARE(TConfImage::CanWrite(version), writable);
    TVKTConf conf;
    const QByteArray frame = build(conf, version);
    // build returns an empty array when the version cannot be written, so the expected size is 0
    // in that case.
    QCOMPARE(int(frame.size()), writable ? length : 0);
    if (writable) {
        QCOMPARE(quint8(frame[0]), quint8(0xAB));
        QCOMPARE(quint8(frame[1]), quint8(0x01));
        // The length byte excludes four bytes of the frame: for 130 bytes it holds 126 (0x7E), for
        // 25 bytes it holds 21.
        QCOMPARE(int(quint8(frame[2])), length - 4);
        QVERIFY(TFrameCodec::HasValidChecksum(frame));
    }
}

void TestConfImage::noWriteLayoutBuildsNoFrame_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("33 decodes but has no write layout") << 33;
    QTest::newRow("unknown 42") << 42;
    QTest::newRow("none yet 0") << 0;
}

void TestConfImage::noWriteLayoutBuildsNoFrame()
{
    QFETCH(int, version);
    TVKTConf conf;
    // Starting with non-empty content shows that a failed build clears the out parameter, rather
    // than leaving earlier bytes behind.
    QByteArray frame("stale");
    QVERIFY(!TConfImage::BuildConfigurationWrite(conf, version, frame));
    QVERIFY(frame.isEmpty());
}

void TestConfImage::defaultsWrittenForVersion106()
{
    TVKTConf conf;
    const QByteArray frame = build(conf, 106);
    // Every byte of a default record is zero except at the offsets listed below; for example, the
    // mode text at 73 is count 2 followed by "%s".
    QByteArray expected(130, '\0');
    const QMap<int, QByteArray> at = {
        {0, QByteArray::fromHex("AB017E")},       {3, QByteArray::fromHex("8025000001")},
        {9, QByteArray::fromHex("0001")},         {13, QByteArray::fromHex("1900")},
        {16, QByteArray::fromHex("02")},          {17, QByteArray::fromHex("00001000")},
        {21, QByteArray::fromHex("1E")},          {36, QByteArray::fromHex("04")},
        {73, QByteArray::fromHex("022573")},      {94, QByteArray::fromHex("0000803F")},
        {98, QByteArray::fromHex("01")},          {99, QByteArray::fromHex("0A00")},
        {101, QByteArray::fromHex("90010000")},   {105, QByteArray::fromHex("2304")},
        {107, QByteArray::fromHex("60EA0000")},   {111, QByteArray::fromHex("90010000")},
        {118, QByteArray::fromHex("14")},         {123, QByteArray::fromHex("01")},
        {124, QByteArray::fromHex("8025000001")},
    };
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        expected.replace(it.key(), it.value().size(), it.value());
    // The checksum is set only after every field is placed, so it matches the final expected
    // content.
    TFrameCodec::SetChecksum(expected);
    for (int i = 0; i < expected.size(); ++i) {
        if (frame.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("byte %1: %2, expected %3")
                                 .arg(i)
                                 .arg(quint8(frame.at(i)), 2, 16, QLatin1Char('0'))
                                 .arg(quint8(expected.at(i)), 2, 16, QLatin1Char('0'))));
    }
    // The byte loop only walks expected's length; comparing the whole arrays also catches a frame
    // with extra bytes.
    QCOMPARE(frame, expected);
}

void TestConfImage::countedArraysWriteOnlyTheirCount()
{
    TVKTConf conf;
    conf.SetBfforCount(3);
    // Twenty bytes with a non-zero tail, so any byte written past the count would show up in the
    // frame.
    conf.FRAME_SEND = QByteArray::fromHex("313233FF") + QByteArray(16, '\x77');
    conf.SetBufBeginCount(1);
    conf.BUF_BEGIN_DATA = QByteArray::fromHex("0102030405");
    conf.SetModeDataCount(1);
    const QByteArray frame = build(conf, 107);
    // Position 38 holds the count, then a fixed 20-byte field: 3 bytes of data and 17 zeros. The
    // 0xFF and 0x77 bytes beyond the count are dropped.
    QCOMPARE(frame.mid(38, 21), QByteArray::fromHex("03313233") + QByteArray(17, '\0'));
    // Buffer-begin count 1, then the 5-byte field with only its first byte (01) kept.
    QCOMPARE(frame.mid(60, 6), QByteArray::fromHex("010100000000"));
    // With a mode count of 1, only '%' of the default "%s" is written, and the 's' position
    // becomes zero.
    QCOMPARE(frame.mid(73, 3), QByteArray::fromHex("012500"));
}

// Byte 8 holds the end-character mode: 3 when both characters are set, 1 when only the first is
// set, and 0 when the first is zero, even if the second is set.
void TestConfImage::endCharModeByte()
{
    TVKTConf conf;
    conf.FIRST_END_CHAR = 0x0D;
    conf.SECOND_END_CHAR = 0x0A;
    QCOMPARE(quint8(build(conf, 20).at(8)), quint8(3));
    conf.SECOND_END_CHAR = 0;
    QCOMPARE(quint8(build(conf, 20).at(8)), quint8(1));
    conf.FIRST_END_CHAR = 0;
    conf.SECOND_END_CHAR = 0x0A;
    QCOMPARE(quint8(build(conf, 20).at(8)), quint8(0));
    // Even with mode 0, the second character is still written at position 12.
    QCOMPARE(quint8(build(conf, 20).at(12)), quint8(0x0A));
}

void TestConfImage::roundTripEveryWritableVersion_data()
{
    QTest::addColumn<int>("version");
    for (int v : kWritable)
        QTest::addRow("v%d", v) << v;
}

void TestConfImage::roundTripEveryWritableVersion()
{
    QFETCH(int, version);
    TVKTConf source;
    fillNonDefault(source);
    const QByteArray frame = build(source, version);
    QVERIFY(!frame.isEmpty());

    TVKTConf target;
    QVERIFY(TConfImage::DecodeConfiguration(frame, version, target));
    // Re-encoding the decoded record must give the same frame, which shows that decode and encode
    // mirror each other for every writable layout.
    QCOMPARE(build(target, version), frame);
    // The fields the layout holds came across; the newest layout holds them all.
    QCOMPARE(target.ID_BAUD_RATE, quint8(14));
    // The decoder fills the raw code from the frame as well as the id: 128000 as four
    // little-endian bytes.
    QCOMPARE(target.BAUD_RATE_CODE, QByteArray::fromHex("00F40100"));
    QCOMPARE(target.ID_WORK_MODE, quint8(1));
    // Older layouts do not hold these fields, so they are checked only for the 130-byte layouts.
    if (version >= 106) {
        QCOMPARE(target.DEVB_ID_BAUD_RATE, quint8(15));
        QCOMPARE(target.DEVB_STOP_BITS_CODE, quint8(3));
        QCOMPARE(target.MN_TO_KG, 0.25f);
        QCOMPARE(target.MIN_MASS, -7);
        QCOMPARE(target.ALARM_OFF, -400);
        // Decoding rebuilds the Checked flags of the mask lists; MaskText names the ticked
        // entries.
        QCOMPARE(TVKTConf::MaskText(target.AddTagList), QStringLiteral("[SaveAllOk, AllStable]"));
        QCOMPARE(TVKTConf::MaskText(target.Off1ActionList),
                 QStringLiteral("[SetUSBTag, AlarmOff]"));
        QCOMPARE(target.FormatText(), QStringLiteral("%dk"));
    }
}

// Each row writes bytes at pos into a freshly built frame and expects the id the decoder picks.
// The "keeps" rows hold values that match nothing, so the id set before decoding stays: 13 for
// baud and 0 for stop bits.
void TestConfImage::decodeSelections_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("id");
    QTest::newRow("baud 9600") << 106 << 3 << QByteArray::fromHex("80250000") << "baud" << 7;
    QTest::newRow("baud 128000") << 106 << 3 << QByteArray::fromHex("00F40100") << "baud" << 14;
    QTest::newRow("baud unknown keeps")
        << 106 << 3 << QByteArray::fromHex("01020304") << "baud" << 13;
    QTest::newRow("stop bits 2 ends on \"2\"")
        << 106 << 7 << QByteArray::fromHex("02") << "stop" << 2;
    QTest::newRow("stop bits 7 keeps") << 106 << 7 << QByteArray::fromHex("07") << "stop" << 0;
    QTest::newRow("file format active v20")
        << 20 << 16 << QByteArray::fromHex("03") << "format" << 1;
    QTest::newRow("file format active v106")
        << 106 << 16 << QByteArray::fromHex("03") << "format" << 1;
    QTest::newRow("interval 240") << 27 << 37 << QByteArray::fromHex("F0") << "interval" << 9;
    QTest::newRow("max file 20 MB")
        << 106 << 17 << QByteArray::fromHex("00004001") << "maxfile" << 4;
    QTest::newRow("control time 5 s") << 21 << 28 << QByteArray::fromHex("3200") << "control1" << 6;
}

void TestConfImage::decodeSelections()
{
    QFETCH(int, version);
    QFETCH(int, pos);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(int, id);
    TVKTConf conf;
    // These two ids are what the "keeps" rows expect to survive an unmatched value.
    conf.SetIdBaudRate(13);
    conf.SetIdStopBits(0);
    QByteArray frame = build(conf, version);
    frame.replace(pos, bytes.size(), bytes);
    // The checksum is recomputed after the patch, so the frame stays consistent.
    TFrameCodec::SetChecksum(frame);
    QVERIFY(TConfImage::DecodeConfiguration(frame, version, conf));
    if (field == QLatin1String("baud")) {
        QCOMPARE(int(conf.ID_BAUD_RATE), id);
    } else if (field == QLatin1String("stop")) {
        QCOMPARE(int(conf.ID_STOP_BITS), id);
        // A matched stop-bits id of 2 also sets code 3; in the unmatched row the code stays 0.
        QCOMPARE(int(conf.STOP_BITS_CODE), id == 2 ? 3 : 0);
    } else if (field == QLatin1String("format")) {
        QCOMPARE(int(conf.ID_FILE_FORMAT), id);
        // The raw byte 3 is kept as the code while the id is chosen as 1, for both the 25-byte and
        // the 130-byte layouts.
        QCOMPARE(conf.FILE_FORMAT_CODE, quint8(3));
    } else if (field == QLatin1String("interval")) {
        QCOMPARE(int(conf.SEND_INTERVAL), id);
    } else if (field == QLatin1String("maxfile")) {
        QCOMPARE(int(conf.ID_MAX_FILE), id);
    } else {
        QCOMPARE(int(conf.ID_CONTROL_TIME_1), id);
        // The raw two-byte control time is stored next to the id that the decoder selected from
        // it.
        QCOMPARE(conf.CONTROL_TIME_1_CODE, QByteArray::fromHex("3200"));
    }
}

// A 25-byte version 20 frame ends before the masks, so fields set on the target beforehand must
// survive the decode unchanged.
void TestConfImage::version20ReplyLeavesLaterFieldsAlone()
{
    TVKTConf source;
    fillNonDefault(source);
    const QByteArray frame = build(source, 20);
    QCOMPARE(frame.size(), 25);

    TVKTConf target;
    target.SetTransScrOn1(0x02, 0x00);
    // The return value is not checked; only the field contents matter here.
    TConfImage::DecodeConfiguration(frame, 20, target);
    QCOMPARE(target.ID_BAUD_RATE, quint8(14));
    QCOMPARE(target.ID_WORK_MODE, quint8(1));
    QCOMPARE(target.TIMEOUT, 1234);
    QCOMPARE(target.TRANS_SCR_ON_1, QByteArray::fromHex("0200"));
    // The tick set by SetTransScrOn1 before decoding is still there.
    QVERIFY(target.On1ActionList[2]->Checked);
    QCOMPARE(target.ID_CONTROL_TIME_1, quint8(0));
    QCOMPARE(target.TIME_BTW_COPY, quint8(1));
    QCOMPARE(target.MN_TO_KG, 1.0f);
    QCOMPARE(target.ID_LIGHT_SAVE_TIME, quint8(2));
    QCOMPARE(target.DEVB_ID_BAUD_RATE, quint8(7));

    // Positions 24..25 carry the first output mask from version 21 on.
    QByteArray v21 = build(TVKTConf(), 21);
    v21.replace(24, 2, QByteArray::fromHex("0102"));
    TFrameCodec::SetChecksum(v21);
    TConfImage::DecodeConfiguration(v21, 21, target);
    QCOMPARE(TVKTConf::MaskText(target.On1ActionList), QStringLiteral("[ReData, FrameOK]"));
}

void TestConfImage::shortReplyAndHugeCountsStayInside()
{
    // Counts far above their arrays, in a reply that ends in the middle of the layout.
    QByteArray frame(130, '\xFF');
    // Only the header is valid; every count byte and every field reads 0xFF.
    frame[0] = char(0xAB);
    frame[1] = 0x01;
    frame[2] = 0x7E;
    TVKTConf conf;
    QVERIFY(TConfImage::DecodeConfiguration(frame, 106, conf));
    // Counts are capped at their array sizes: 20 for the sent frame and mode text, 5 for each
    // crossing buffer.
    QCOMPARE(conf.BFFOR_COUNT, quint8(20));
    QCOMPARE(conf.BUF_BEGIN_COUNT, quint8(5));
    QCOMPARE(conf.BUF_END_COUNT, quint8(5));
    QCOMPARE(conf.MODE_DATA_COUNT, quint8(20));
    QCOMPARE(conf.FRAME_SEND.size(), 20);
    QCOMPARE(conf.MODE_DATA.size(), 20);
    // The capped counts let the record re-encode into a full 130-byte frame.
    QCOMPARE(build(conf, 106).size(), 130);

    TVKTConf shortOne;
    const QByteArray cut = frame.left(50); // ends inside FRAME_SEND
    QVERIFY(TConfImage::DecodeConfiguration(cut, 106, shortOne));
    QCOMPARE(shortOne.SEND_INTERVAL, quint8(0)); // 0xFF matches no interval
    QCOMPARE(shortOne.BFFOR_COUNT, quint8(20));
    QCOMPARE(shortOne.FRAME_SEND, QByteArray(20, '\0')); // the array did not fit: not copied
    // Lies past the 50-byte cut, so it keeps its default.
    QCOMPARE(shortOne.MIN_BUF_COUNT, quint8(0));
    // A known version decodes whatever fits and still returns true, even for an empty frame or one
    // holding only three header bytes.
    QVERIFY(TConfImage::DecodeConfiguration(QByteArray(), 106, shortOne));
    QVERIFY(TConfImage::DecodeConfiguration(QByteArray(3, '\xAB'), 106, shortOne));
}

void TestConfImage::unknownVersionDecodesNothing()
{
    TVKTConf source;
    fillNonDefault(source);
    const QByteArray frame = build(source, 107);
    TVKTConf target;
    // Unknown version 105 returns false and leaves the record alone; the baud id stays at its
    // default of 7.
    QVERIFY(!TConfImage::DecodeConfiguration(frame, 105, target));
    QCOMPARE(target.ID_BAUD_RATE, quint8(7));
    // The 118-byte version 33 layout reads the same positions as the newer layout through the
    // delete counts, so the first 118 bytes of a version 107 frame are enough.
    QVERIFY(TConfImage::DecodeConfiguration(frame.left(118), 33, target));
    QCOMPARE(target.ID_BAUD_RATE, quint8(14));
    QCOMPARE(target.DEL_END_COUNT, quint8(3));
    QCOMPARE(target.ID_LIGHT_SAVE_TIME, quint8(2)); // beyond the 118-byte layout
}

void TestConfImage::networkDefaultsWriteFrame()
{
    TVKTConf conf;
    conf.ResetNetworkDefaults();
    // The network write frame is 62 bytes long; outside the listed fields every byte is zero.
    const QByteArray frame = TConfImage::BuildNetworkWrite(conf);
    QByteArray expected(62, '\0');
    const QMap<int, QByteArray> at = {
        {0, QByteArray::fromHex("ABA63A0266")},
        {6, QByteArray::fromHex("C0A87FFEFFFFFF0000000000")},
        {18, QByteArray("VKT")},
        {38, QByteArray::fromHex("50")},
        {40, QByteArray("VKT")},
        {55, QByteArray::fromHex("A10FA20F15")},
    };
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        expected.replace(it.key(), it.value().size(), it.value());
    TFrameCodec::SetChecksum(expected);
    QCOMPARE(frame, expected);
}

void TestConfImage::networkReadThenWrite()
{
    // A 61-byte reply. Each field in it sits one byte earlier than in the 62-byte write frame.
    QByteArray reply(61, '\0');
    reply.replace(0, 5, QByteArray::fromHex("ABA6390266"));
    reply.replace(5, 12, QByteArray::fromHex("0A000001FFFF0000C0A80101"));
    reply.replace(17, 20, QByteArray("NAME-OF-RECORDER-20!"));
    reply.replace(39, 15, QByteArray("SECOND-NAME-15!"));
    reply.replace(54, 4, QByteArray::fromHex("D2041E00"));
    TFrameCodec::SetChecksum(reply);
    TVKTConf conf;
    QVERIFY(TConfImage::DecodeNetwork(reply, conf));
    QVERIFY(conf.NET_FLAG); // bit 0 of 0x66 is clear
    QCOMPARE(TVKTConf::DottedText(conf.IP_ADDRESS), QStringLiteral("10.0.0.1"));
    QCOMPARE(TVKTConf::DottedText(conf.IP_GATE), QStringLiteral("192.168.1.1"));
    QCOMPARE(TVKTConf::PortText(conf.TCP_PORT), QStringLiteral("1234"));
    const QByteArray write = TConfImage::BuildNetworkWrite(conf);
    QCOMPARE(quint8(write.at(4)), quint8(0x67));  // written back with the opposite sense
    QCOMPARE(write.mid(6, 12), reply.mid(5, 12)); // one byte later than read
    QCOMPARE(write.mid(18, 20), reply.mid(17, 20));
    QCOMPARE(write.mid(40, 15), reply.mid(39, 15));
    QCOMPARE(write.mid(55, 4), reply.mid(54, 4));

    // Setting bit 0 of the flag byte flips NET_FLAG, and the write then carries 0x66.
    reply[4] = 0x67;
    TFrameCodec::SetChecksum(reply);
    QVERIFY(TConfImage::DecodeNetwork(reply, conf));
    QVERIFY(!conf.NET_FLAG);
    QCOMPARE(quint8(TConfImage::BuildNetworkWrite(conf).at(4)), quint8(0x66));
}

// DecodeNetwork accepts only the 61-byte length; replies one byte shorter or longer are refused.
// The rebuilt write frame shows the record was not changed.
void TestConfImage::networkWrongLengthChangesNothing()
{
    TVKTConf conf;
    conf.ResetNetworkDefaults();
    const QByteArray before = TConfImage::BuildNetworkWrite(conf);
    QVERIFY(!TConfImage::DecodeNetwork(QByteArray(60, '\x11'), conf));
    QVERIFY(!TConfImage::DecodeNetwork(QByteArray(62, '\x11'), conf));
    QCOMPARE(TConfImage::BuildNetworkWrite(conf), before);
}

// Runs the tests under QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestConfImage)
#include "tst_confimage.moc"
