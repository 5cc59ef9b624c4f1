/*
 * Tests how TRecorderCommands parses recorder replies into TVKTInfo and TVKTConf, and how it
 * builds command frames. Replies come from reply(), which lays out the start byte, code, payload
 * count, payload and checksum, so each parser sees a well-formed frame with only chosen fields
 * set. A parser given a frame of the wrong length must return false and leave its target
 * unchanged. Built frames are compared byte for byte.
 */
#include "config/vktconf.h"
#include "link/framecodec.h"
#include "link/recordercommands.h"
#include "link/vktinfo.h"

#include <QTest>

// Builds a reply frame of the given length with the payload bytes placed from position 3.
static QByteArray reply(quint8 code, int length, const QMap<int, QByteArray> &at = {})
{
    QByteArray frame(length, '\0');
    frame[0] = char(0xAB);
    frame[1] = char(code);
    // The count leaves out the three header bytes and the last byte, so a 38-byte reply announces
    // 34 payload bytes.
    frame[2] = char(length - 4);
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        frame.replace(it.key(), it.value().size(), it.value());
    // Called after every payload byte is placed, since a later change would make the checksum
    // stale.
    TFrameCodec::SetChecksum(frame);
    return frame;
}

class TestRecorderCommands : public QObject
{
    Q_OBJECT

private slots:
    void identification_data();
    void identification();
    void bootloaderLeavesTheVersionNumber();
    void wrongLengthsChangeNothing_data();
    void wrongLengthsChangeNothing();
    void serialNumber_data();
    void serialNumber();
    void clockText();
    void setClockFrame_data();
    void setClockFrame();
    void fileNumberReadAndWrite_data();
    void fileNumberReadAndWrite();
    void writeStatus_data();
    void writeStatus();
};

void TestRecorderCommands::identification_data()
{
    // Existing comments give inclusive positions; the text goes at 15..34 in the test below.
    QTest::addColumn<QByteArray>("ident");   // positions 3..6
    QTest::addColumn<QByteArray>("version"); // 7..8
    QTest::addColumn<QByteArray>("date");    // 9..14
    QTest::addColumn<QByteArray>("tail");    // 35..36
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<int>("versionNumber");
    QTest::addColumn<QString>("dateText");
    // Multi-byte fields are little-endian. Ident 01 02 01 07 reads as 01, 0x0102 = 258 and 07.
    // Version 2A 00 is 42. Each date byte is a plain number, with 2000 added to the year: 0B gives
    // 2011 and 16 gives 22.
    QTest::newRow("01.0258.07/2.10")
        << QByteArray::fromHex("01020107") << QByteArray::fromHex("2A00")
        << QByteArray::fromHex("0B03160E0509") << QByteArray::fromHex("020A") << "01.0258.07/2.10"
        << "v42" << 42 << "2011.03.22  14:05.09";
    QTest::newRow("05.1000.01/1.0")
        << QByteArray::fromHex("05E80301") << QByteArray::fromHex("6B00")
        << QByteArray::fromHex("180513070809") << QByteArray::fromHex("0100") << "05.1000.01/1.0"
        << "v107" << 107 << "2024.05.19  07:08.09";
    // Fields are printed with no range check: month byte 0x0D gives 13 and hour 0x63 gives 99.
    // Version 00 01 is 256.
    QTest::newRow("trusted values")
        << QByteArray::fromHex("FFFFFFFF") << QByteArray::fromHex("0001")
        << QByteArray::fromHex("000D00630000") << QByteArray::fromHex("FFFF")
        << "255.65535.255/255.255"
        << "v256" << 256 << "2000.13.00  99:00.00";
}

void TestRecorderCommands::identification()
{
    QFETCH(QByteArray, ident);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, tail);
    const QByteArray text = "VKT firmware 1.23\xA5";
    // The 18-byte text fills 15..32, leaving two zero bytes before the tail at 35.
    const QByteArray frame =
        reply(0xA0, 38, {{3, ident}, {7, version}, {9, date}, {15, text}, {35, tail}});
    TVKTInfo info;
    QVERIFY(TRecorderCommands::ParseProgramIdentification(frame, info));
    QTEST(info.ProgramId, "id");
    QTEST(info.ProgramVersion, "versionText");
    QTEST(int(info.VersionNumber), "versionNumber");
    QTEST(info.ProgramDate, "dateText");
    // The zero bytes after the text do not reach ProgramText, hence 18 characters rather than 20.
    QCOMPARE(info.ProgramText.size(), 18);
    QCOMPARE(info.ProgramText, QStringLiteral("VKT firmware 1.23") + QChar(0x0104)); // Ą in 1250
}

void TestRecorderCommands::bootloaderLeavesTheVersionNumber()
{
    TVKTInfo info;
    // Stands for a version number set by an earlier program parse, which the bootloader parse must
    // not overwrite.
    info.VersionNumber = 106;
    const QByteArray frame =
        reply(0xA0, 38, {{3, QByteArray::fromHex("01020107")}, {7, QByteArray::fromHex("0300")}});
    QVERIFY(TRecorderCommands::ParseBootloaderIdentification(frame, info));
    QCOMPARE(info.VersionNumber, 106);
    QCOMPARE(info.BootloaderVersion, QStringLiteral("v3"));
    // The tail bytes of this frame are zero, so the bootloader id ends in /0.0.
    QCOMPARE(info.BootloaderId, QStringLiteral("01.0258.07/0.0"));
    QVERIFY(info.ProgramId.isEmpty());
}

void TestRecorderCommands::wrongLengthsChangeNothing_data()
{
    QTest::addColumn<int>("parser");
    QTest::addColumn<int>("length");
    // Each row pairs a parser index for the switch below with a length it must reject. Other tests
    // show accepted lengths of 38 for program, 8 for serial, 11 for clock and 12 for file.
    QTest::newRow("program 37") << 0 << 37;
    QTest::newRow("program 39") << 0 << 39;
    QTest::newRow("bootloader 8") << 1 << 8;
    QTest::newRow("serial 9") << 2 << 9;
    QTest::newRow("serial 38") << 2 << 38;
    QTest::newRow("clock 10") << 3 << 10;
    QTest::newRow("clock 12") << 3 << 12;
    QTest::newRow("file 11") << 4 << 11;
    QTest::newRow("file 8") << 4 << 8;
}

void TestRecorderCommands::wrongLengthsChangeNothing()
{
    QFETCH(int, parser);
    QFETCH(int, length);
    // The payload is filled with 0x07, so a parser that ignored the length would find nonzero data
    // to store.
    const QByteArray frame = reply(0xA0, length, {{3, QByteArray(length - 4, '\x07')}});
    TVKTInfo info;
    info.VersionNumber = 54;
    TVKTConf conf;
    conf.DEVICE_CLOCK = QStringLiteral("kept");
    // SetFileNumber stores four little-endian bytes, so 12 becomes 0C 00 00 00, as checked after
    // the parse.
    conf.SetFileNumber(12);
    bool ok = true;
    switch (parser) {
    case 0:
        ok = TRecorderCommands::ParseProgramIdentification(frame, info);
        break;
    case 1:
        ok = TRecorderCommands::ParseBootloaderIdentification(frame, info);
        break;
    case 2:
        ok = TRecorderCommands::ParseSerialNumber(frame, info);
        break;
    case 3:
        ok = TRecorderCommands::ParseClock(frame, conf);
        break;
    default:
        ok = TRecorderCommands::ParseFileNumber(frame, conf);
        break;
    }
    QVERIFY(!ok);
    QCOMPARE(info.VersionNumber, 54);
    QVERIFY(info.ProgramId.isEmpty() && info.BootloaderId.isEmpty() && info.SerialNumber.isEmpty());
    QCOMPARE(conf.DEVICE_CLOCK, QStringLiteral("kept"));
    QCOMPARE(conf.FILE_NUMBER, QByteArray::fromHex("0C000000"));
}

void TestRecorderCommands::serialNumber_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The serial number is four little-endian bytes read as a signed 32-bit value. FF FF FF FF
    // gives -1, and 00 00 00 80 gives the smallest int.
    QTest::newRow("-1") << QByteArray::fromHex("FFFFFFFF") << "-1";
    QTest::newRow("12345") << QByteArray::fromHex("39300000") << "12345";
    QTest::newRow("0x80000000 negative") << QByteArray::fromHex("00000080") << "-2147483648";
}

void TestRecorderCommands::serialNumber()
{
    QFETCH(QByteArray, bytes);
    TVKTInfo info;
    QVERIFY(TRecorderCommands::ParseSerialNumber(reply(0xA0, 8, {{3, bytes}}), info));
    QTEST(info.SerialNumber, "text");
}

void TestRecorderCommands::clockText()
{
    TVKTConf conf;
    const QByteArray frame = reply(0xA1, 11, {{3, QByteArray::fromHex("0B03160E050902")}});
    QVERIFY(TRecorderCommands::ParseClock(frame, conf));
    // The clock text has a colon before the seconds, unlike the identification date, and the
    // seventh payload byte (02) does not appear in it.
    QCOMPARE(conf.DEVICE_CLOCK, QStringLiteral("2011.03.22  14:05:09"));
}

void TestRecorderCommands::setClockFrame_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QByteArray>("frame");
    // The built frame is start byte, code A1, count 07, year minus 2000, month, day, hour, minute,
    // second, weekday, then checksum. The two rows show weekday 06 for Sunday and 00 for Monday.
    QTest::newRow("Sunday 2024-05-19 07:08:09") << QDateTime(QDate(2024, 5, 19), QTime(7, 8, 9))
                                                << QByteArray::fromHex("ABA10718051307080906A1");
    QTest::newRow("Monday 2024-05-20 23:59:58") << QDateTime(QDate(2024, 5, 20), QTime(23, 59, 58))
                                                << QByteArray::fromHex("ABA107180514173B3A0010");
}

void TestRecorderCommands::setClockFrame()
{
    QFETCH(QDateTime, time);
    QTEST(TRecorderCommands::BuildSetClock(time), "frame");
}

void TestRecorderCommands::fileNumberReadAndWrite_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("write");
    // Versions 20 and 32 get an 8-byte write carrying the four number bytes. Versions 33 and 42
    // get a 12-byte write with four zero bytes after the number.
    QTest::newRow("v32 8 bytes") << 32 << QByteArray::fromHex("AB020478563412");
    QTest::newRow("v42 12 bytes") << 42 << QByteArray::fromHex("AB02087856341200000000");
    QTest::newRow("v33 12 bytes") << 33 << QByteArray::fromHex("AB02087856341200000000");
    QTest::newRow("v20 8 bytes") << 20 << QByteArray::fromHex("AB020478563412");
}

void TestRecorderCommands::fileNumberReadAndWrite()
{
    QFETCH(int, version);
    QFETCH(QByteArray, write);
    TVKTConf conf;
    QVERIFY(TRecorderCommands::ParseFileNumber(
        reply(0x02, 12, {{3, QByteArray::fromHex("78563412AABBCCDD")}}), conf));
    QCOMPARE(conf.FILE_NUMBER, QByteArray::fromHex("78563412"));
    QCOMPARE(TVKTConf::CodeDecimalText(conf.FILE_NUMBER), QStringLiteral("305419896"));
    const QByteArray frame = TRecorderCommands::BuildFileNumberWrite(conf, version);
    // The checksum byte is left out of the byte comparison and checked by HasValidChecksum
    // instead.
    QCOMPARE(frame.left(frame.size() - 1), write);
    QVERIFY(TFrameCodec::HasValidChecksum(frame));
}

void TestRecorderCommands::writeStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("error");
    QTest::newRow("00") << 0x00 << false;
    // The status is the code byte of a four-byte reply. Bits 1 to 4 (mask 1E) are not errors,
    // while bits 0, 5, 6 and 7 each are.
    QTest::newRow("1E bits 1-4 ignored") << 0x1E << false;
    QTest::newRow("01") << 0x01 << true;
    QTest::newRow("20") << 0x20 << true;
    QTest::newRow("40") << 0x40 << true;
    QTest::newRow("80") << 0x80 << true;
}

void TestRecorderCommands::writeStatus()
{
    QFETCH(int, status);
    QTEST(TRecorderCommands::IsWriteError(reply(quint8(status), 4)), "error");
    // A reply of only the start byte, too short to hold a status, also counts as an error.
    QVERIFY(TRecorderCommands::IsWriteError(QByteArray(1, char(0xAB))));
}

QTEST_GUILESS_MAIN(TestRecorderCommands)
#include "tst_recordercommands.moc"
