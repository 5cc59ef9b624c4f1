/*
 * Checks TVKTConf, the device configuration record, under a Polish default locale, so decimal
 * texts use a comma. Each slot builds a fresh TVKTConf and drives its setters, which write a
 * selection id or value together with the raw little-endian code bytes. The results are read back
 * through the static text helpers such as SelectionText, MaskText, HexBytesText and
 * CodeDecimalText. Mask setters also tick the Checked flags of the matching value-list entries,
 * and MaskText reports those flags, not the stored mask bytes. Clearing and refilling the lists
 * must keep ids and codes while leaving no entry checked.
 */
#include "config/vktconf.h"
#include "ui/datamodulelang.h"
#include "ui/formresources.h"

#include <QLocale>
#include <QTest>

class TestVktConf : public QObject
{
    Q_OBJECT

private slots:
    // The Polish locale gives the comma in expected texts such as "1,0", "3,5" and "0,500".
    // cleanupTestCase restores the C locale, so anything run later in the same process is not
    // affected.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void listsStandInOrderWithTheirEntries();
    void baudRatesCarryTheirOwnRate_data();
    void baudRatesCarryTheirOwnRate();
    void newRecordShowsTheDefaults_data();
    void newRecordShowsTheDefaults();
    void defaultCodes();
    void stopBitsSharedIdKeepsTheLastEntry();
    void unknownSelectionKeepsTheCode();
    void numberSettersClampToTheirCodes_data();
    void numberSettersClampToTheirCodes();
    void maskSetters_data();
    void maskSetters();
    void addressSetter_data();
    void addressSetter();
    void nameSetterPadsWithZeros();
    void multiplierText_data();
    void multiplierText();
    void countsAreClampedToTheirArrays();
    void hexTexts();
    void endCharMode_data();
    void endCharMode();
    void resetDefaultsRewritesMultiplierCode();
    void networkDefaults();
    void languageChangeKeepsSelectionsAndClearsChecks();
    void englishAndPolishNames();
};

// Collects the Code of each entry whose Checked flag is set, in list order, so a mask setter's
// effect can be compared as a plain string list. An empty list, or one with no flags set, gives an
// empty result.
static QStringList codesOf(const TValueList &list)
{
    QStringList codes;
    for (const auto &item : list)
        if (item->Checked)
            codes << item->Code;
    return codes;
}

// AllLists must return the value lists in a fixed order with fixed lengths. Index 0 is
// FileFormatList, 16 is ModeList and 18 is AddTagList, and the sizes vector pins each of the 19
// lengths, so adding, removing or reordering an entry breaks this test.
void TestVktConf::listsStandInOrderWithTheirEntries()
{
    TVKTConf conf;
    const std::vector<TValueList *> lists = conf.AllLists();
    const std::vector<int> sizes = {2, 15, 4, 4, 6, 6, 2, 5, 5, 7, 16, 16, 16, 16, 6, 10, 1, 2, 7};
    QCOMPARE(lists.size(), sizes.size());
    for (size_t i = 0; i < lists.size(); ++i)
        QCOMPARE(int(lists[i]->size()), sizes[i]);
    QCOMPARE(lists[0], &conf.FileFormatList);
    QCOMPARE(lists[16], &conf.ModeList);
    QCOMPARE(lists[18], &conf.AddTagList);

    // Action entries: bit values, LE data and the codes in order.
    const auto &on1 = conf.On1ActionList;
    // Data holds Value as little-endian bytes. DelUSBTab has Value 0x0100 (bit 8), stored as 00
    // 01. AlarmOff's 00 40 likewise stands for 0x4000, bit 14.
    QCOMPARE(on1[9]->Code, QStringLiteral("DelUSBTab"));
    QCOMPARE(on1[9]->Value, 0x0100);
    QCOMPARE(on1[9]->Data, QByteArray::fromHex("0001"));
    QCOMPARE(on1[15]->Code, QStringLiteral("AlarmOff"));
    QCOMPARE(on1[15]->Data, QByteArray::fromHex("0040"));
    // The first action entry's Code equals its displayed Name, which is why MaskText with nothing
    // checked yields a language-dependent text.
    QCOMPARE(on1[0]->Code, on1[0]->Name());
    QCOMPARE(conf.AddTagList[6]->Code, QStringLiteral("AllStable"));
    QCOMPARE(conf.AddTagList[6]->Data, QByteArray::fromHex("2000"));
    QCOMPARE(conf.TimeBtwCopyList[5]->Data, QByteArray::fromHex("77"));
    QCOMPARE(conf.SendIntervalList[9]->Data, QByteArray::fromHex("F0"));
    // Read little-endian, 00 00 40 01 is 0x01400000 = 16777216 + 4194304 = 20971520, the Value
    // checked next.
    QCOMPARE(conf.MaxFileList[4]->Data, QByteArray::fromHex("00004001"));
    QCOMPARE(conf.MaxFileList[4]->Value, 20971520);
    QCOMPARE(conf.ControlTimeList[6]->Data, QByteArray::fromHex("3200"));
    QCOMPARE(conf.MaxDataList[0]->Data, QByteArray::fromHex("8000"));
    QCOMPARE(conf.LightSaveTimeList[5]->Data, QByteArray::fromHex("64"));
}

// Each row pairs a BaudRateList id with its entry name and the four-byte little-endian rate that
// SetIdBaudRate should copy into BAUD_RATE_CODE. For example, 9600 = 0x2580 gives 80 25 00 00, and
// 128000 = 0x1F400 gives 00 F4 01 00.
void TestVktConf::baudRatesCarryTheirOwnRate_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("110") << 1 << "110" << QByteArray::fromHex("6E000000");
    QTest::newRow("9600") << 7 << "9600" << QByteArray::fromHex("80250000");
    QTest::newRow("56000") << 11 << "56000" << QByteArray::fromHex("C0DA0000");
    QTest::newRow("115200") << 13 << "115200" << QByteArray::fromHex("00C20100");
    QTest::newRow("128000 own rate") << 14 << "128000" << QByteArray::fromHex("00F40100");
    QTest::newRow("256000") << 15 << "256000" << QByteArray::fromHex("00E80300");
}

void TestVktConf::baudRatesCarryTheirOwnRate()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    TVKTConf conf;
    conf.SetIdBaudRate(quint8(id));
    QCOMPARE(conf.BAUD_RATE_CODE, data);
    QCOMPARE(TVKTConf::SelectionText(conf.BaudRateList, id), name);
    // Id 0 matches no entry, so SelectionText returns empty text rather than a fallback name.
    QVERIFY(TVKTConf::SelectionText(conf.BaudRateList, 0).isEmpty());
}

// The actual texts are computed here, while the rows are built from a freshly constructed record,
// so each row compares one default as text. initTestCase has already set the Polish locale when
// this runs, hence "1,0" and "3,5".
void TestVktConf::newRecordShowsTheDefaults_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    TVKTConf c;
    QTest::newRow("baud") << TVKTConf::SelectionText(c.BaudRateList, c.ID_BAUD_RATE) << "9600";
    QTest::newRow("stop bits") << TVKTConf::SelectionText(c.StopBitsList, c.ID_STOP_BITS) << "1,0";
    QTest::newRow("max data") << TVKTConf::SelectionText(c.MaxDataList, c.ID_MAX_DATA) << "256";
    QTest::newRow("timeout") << QString::number(c.TIMEOUT) << "25";
    QTest::newRow("end L") << TVKTConf::HexByteText(c.FIRST_END_CHAR) << "00";
    QTest::newRow("end H") << TVKTConf::HexByteText(c.SECOND_END_CHAR) << "00";
    QTest::newRow("max file") << TVKTConf::SelectionText(c.MaxFileList, c.ID_MAX_FILE) << "1";
    QTest::newRow("blink") << TVKTConf::SelectionText(c.BlinkList, c.ID_BLINK) << "30";
    QTest::newRow("light") << TVKTConf::SelectionText(c.LightTimeList, c.ID_LIGHT_TIME) << "0";
    QTest::newRow("light save") << TVKTConf::SelectionText(c.LightSaveTimeList,
                                                           c.ID_LIGHT_SAVE_TIME)
                                << "1,0";
    QTest::newRow("control 1") << TVKTConf::SelectionText(c.ControlTimeList, c.ID_CONTROL_TIME_1)
                               << "0";
    QTest::newRow("control 2") << TVKTConf::SelectionText(c.ControlTimeList, c.ID_CONTROL_TIME_2)
                               << "0";
    QTest::newRow("break") << TVKTConf::SelectionText(c.TimeBtwCopyList, c.TIME_BTW_COPY) << "5";
    QTest::newRow("interval") << TVKTConf::SelectionText(c.SendIntervalList, c.SEND_INTERVAL)
                              << "0";
    QTest::newRow("request") << TVKTConf::HexBytesText(c.FRAME_SEND, c.BFFOR_COUNT) << "";
    QTest::newRow("format") << c.FormatText() << "%s";
    QTest::newRow("multiplier") << c.MultiplierText() << "1";
    // CodeDecimalText reads the four code bytes as a signed number, as the -1 rows in
    // numberSettersClampToTheirCodes show. Here MIN_MASS_CODE defaults to 400 and ALARM_ON_CODE to
    // 60000.
    QTest::newRow("min mass") << TVKTConf::CodeDecimalText(c.MIN_MASS_CODE) << "400";
    QTest::newRow("stab time") << c.StabTimeText() << "3,5";
    QTest::newRow("stab frames") << QString::number(c.STAB_MIN_FRAME) << "4";
    QTest::newRow("alarm on") << TVKTConf::CodeDecimalText(c.ALARM_ON_CODE) << "60000";
    QTest::newRow("alarm off") << TVKTConf::CodeDecimalText(c.ALARM_OFF_CODE) << "400";
    // DottedText prints the four address bytes as decimal parts joined by dots.
    QTest::newRow("ip") << TVKTConf::DottedText(c.IP_ADDRESS) << "0.0.0.0";
    QTest::newRow("port") << TVKTConf::PortText(c.TCP_PORT) << "0";
    QTest::newRow("file number") << TVKTConf::CodeDecimalText(c.FILE_NUMBER) << "0";
    QTest::newRow("devb baud") << TVKTConf::SelectionText(c.BaudRateList, c.DEVB_ID_BAUD_RATE)
                               << "9600";
    // Until the ADD_TAG setter runs, no option is checked.
    QTest::newRow("save options") << TVKTConf::MaskText(c.AddTagList) << c.AddTagList[0]->Code;
}

void TestVktConf::newRecordShowsTheDefaults()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// These raw defaults have no text helper. MODE_DATA is "%s" zero-padded to 20 bytes, and the two
// name arrays are all zeros at 20 and 15 bytes. ADD_TAG already holds 0A 00, yet no entry is
// checked until SetAddTag runs. Then 0x0A, bits 1 and 3, checks SaveRAW and DoNotStop.
void TestVktConf::defaultCodes()
{
    TVKTConf c;
    QCOMPARE(c.ID_WORK_MODE, quint8(0));
    QCOMPARE(c.ID_FILE_REC_TYPE, quint8(1));
    QCOMPARE(c.FILE_REC_TYPE_CODE, quint8(1));
    QCOMPARE(c.ADD_TAG, QByteArray::fromHex("0A00"));
    QCOMPARE(c.MODE_DATA_COUNT, quint8(2));
    QCOMPARE(c.MODE_DATA, QByteArray("%s") + QByteArray(18, '\0'));
    QCOMPARE(c.FILE_FORMAT_CODE, quint8(2));
    QCOMPARE(c.RAW_BYTE_123, quint8(1));
    QCOMPARE(c.TIMEOUT_CODE, QByteArray::fromHex("1900"));
    QCOMPARE(c.DEVICE_NAME, QByteArray(20, '\0'));
    QCOMPARE(c.DEVICE_NAME_2, QByteArray(15, '\0'));
    QVERIFY(c.DEVICE_CLOCK.isEmpty());
    c.SetAddTag(0x0A, 0);
    QCOMPARE(TVKTConf::MaskText(c.AddTagList), QStringLiteral("[SaveRAW, DoNotStop]"));
}

// StopBitsList has both a "1,5" and a "2" entry. Id 2 is expected to resolve to the "2" entry with
// code 3, which the slot's name ties to a shared id where the last matching entry wins.
void TestVktConf::stopBitsSharedIdKeepsTheLastEntry()
{
    TVKTConf c;
    c.SetIdStopBits(2);
    QCOMPARE(c.STOP_BITS_CODE, quint8(3));
    QCOMPARE(TVKTConf::SelectionText(c.StopBitsList, c.ID_STOP_BITS), QStringLiteral("2"));
    QVERIFY(TVKTConf::FindByName(c.StopBitsList, QStringLiteral("1,5")));
    // The DevB side has its own id and code fields but uses the same list: id 0 gives code 0 and
    // the text "0,5".
    c.SetDevBIdStopBits(0);
    QCOMPARE(c.DEVB_STOP_BITS_CODE, quint8(0));
    QCOMPARE(TVKTConf::SelectionText(c.StopBitsList, c.DEVB_ID_STOP_BITS), QStringLiteral("0,5"));
}

// Selecting an id no entry carries moves the id but leaves the code bytes of the previous
// selection. After 13 (115200, bytes 00 C2 01 00) and then 0, BAUD_RATE_CODE still holds 115200
// and the text is empty.
void TestVktConf::unknownSelectionKeepsTheCode()
{
    TVKTConf c;
    c.SetIdBaudRate(13);
    c.SetIdBaudRate(0);
    QCOMPARE(c.ID_BAUD_RATE, quint8(0));
    QCOMPARE(c.BAUD_RATE_CODE, QByteArray::fromHex("00C20100"));
    QVERIFY(TVKTConf::SelectionText(c.BaudRateList, c.ID_BAUD_RATE).isEmpty());
    // Blink id 9 likewise matches nothing, so BLINK_CODE stays at its default 30.
    c.SetIdBlink(9);
    QCOMPARE(c.BLINK_CODE, quint8(30));
}

// Each row names a setter, the input, the expected little-endian code bytes and the text read
// back. Port and timeout are clamped to 0..65535 in two bytes: 4001 = 0x0FA1 gives A1 0F, and
// 70000 gives FF FF. The other three setters write four-byte codes read back as signed, so both -1
// and 0xFFFFFFFF print as "-1".
void TestVktConf::numberSettersClampToTheirCodes_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("port 4001") << "port" << qint64(4001) << QByteArray::fromHex("A10F") << "4001";
    QTest::newRow("port 70000 kept in range")
        << "port" << qint64(70000) << QByteArray::fromHex("FFFF") << "65535";
    QTest::newRow("port -1 kept in range")
        << "port" << qint64(-1) << QByteArray::fromHex("0000") << "0";
    QTest::newRow("timeout 25") << "timeout" << qint64(25) << QByteArray::fromHex("1900") << "25";
    QTest::newRow("timeout 65536 kept")
        << "timeout" << qint64(65536) << QByteArray::fromHex("FFFF") << "65535";
    QTest::newRow("timeout -3 kept")
        << "timeout" << qint64(-3) << QByteArray::fromHex("0000") << "0";
    QTest::newRow("min mass -1") << "minmass" << qint64(-1) << QByteArray::fromHex("FFFFFFFF")
                                 << "-1";
    QTest::newRow("alarm on 60000")
        << "alarmon" << qint64(60000) << QByteArray::fromHex("60EA0000") << "60000";
    QTest::newRow("file number max")
        << "file" << qint64(0xFFFFFFFF) << QByteArray::fromHex("FFFFFFFF") << "-1";
}

// Dispatches on the setter name; any name not matched earlier falls into the file-number branch.
void TestVktConf::numberSettersClampToTheirCodes()
{
    QFETCH(QString, setter);
    QFETCH(qint64, value);
    QFETCH(QByteArray, code);
    QFETCH(QString, text);
    TVKTConf c;
    if (setter == QLatin1String("port")) {
        c.SetTcpPort(value);
        QCOMPARE(c.TCP_PORT, code);
        QCOMPARE(TVKTConf::PortText(c.TCP_PORT), text);
    } else if (setter == QLatin1String("timeout")) {
        c.SetTimeout(value);
        QCOMPARE(c.TIMEOUT_CODE, code);
        QCOMPARE(QString::number(c.TIMEOUT), text);
    } else if (setter == QLatin1String("minmass")) {
        c.SetMinMass(qint32(value));
        QCOMPARE(c.MIN_MASS_CODE, code);
        QCOMPARE(TVKTConf::CodeDecimalText(c.MIN_MASS_CODE), text);
    } else if (setter == QLatin1String("alarmon")) {
        c.SetAlarmOn(qint32(value));
        QCOMPARE(c.ALARM_ON_CODE, code);
        QCOMPARE(TVKTConf::CodeDecimalText(c.ALARM_ON_CODE), text);
    } else {
        c.SetFileNumber(quint32(value));
        QCOMPARE(c.FILE_NUMBER, code);
        QCOMPARE(TVKTConf::CodeDecimalText(c.FILE_NUMBER), text);
    }
}

// low and high are the first and second mask bytes. The expected mask is low*256+high printed as
// four hex digits, so bytes come out low first. Low 05 checks bits 0 and 2 of the first byte
// (ReData, StrSave), and high 01 checks bit 0 of the second byte (DelUSBTab).
void TestVktConf::maskSetters_data()
{
    QTest::addColumn<int>("which"); // 0..3 outputs, 4 ADD_TAG
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("text");
    QTest::newRow("on1 05 01") << 0 << 0x05 << 0x01 << QStringList{"ReData", "StrSave", "DelUSBTab"}
                               << "[ReData, StrSave, DelUSBTab]";
    QTest::newRow("off2 bit 14") << 3 << 0x00 << 0x40 << QStringList{"AlarmOff"} << "[AlarmOff]";
    // Bit 7 of the second On2 byte matches no entry, so only SetUSBTag from the first byte is
    // checked, while both mask bytes are still stored as given.
    QTest::newRow("on2 byte1 bit7 has no entry")
        << 2 << 0x80 << 0x80 << QStringList{"SetUSBTag"} << "[SetUSBTag]";
    QTest::newRow("add tag 30 00") << 4 << 0x30 << 0x00 << QStringList{"FirstStable", "AllStable"}
                                   << "[FirstStable, AllStable]";
    // Only the first ADD_TAG byte maps to options. A second byte of FF checks nothing, and the
    // empty text column selects the no-selection text.
    QTest::newRow("add tag byte 1 ignored") << 4 << 0x00 << 0xFF << QStringList{} << "";
}

void TestVktConf::maskSetters()
{
    QFETCH(int, which);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QStringList, checked);
    QFETCH(QString, text);
    TVKTConf c;
    using TSetter = void (TVKTConf::*)(quint8, quint8);
    const TSetter setters[] = {&TVKTConf::SetTransScrOn1, &TVKTConf::SetTransScrOff1,
                               &TVKTConf::SetTransScrOn2, &TVKTConf::SetTransScrOff2,
                               &TVKTConf::SetAddTag};
    TValueList *lists[] = {&c.On1ActionList, &c.Off1ActionList, &c.On2ActionList, &c.Off2ActionList,
                           &c.AddTagList};
    QByteArray *masks[] = {&c.TRANS_SCR_ON_1, &c.TRANS_SCR_OFF_1, &c.TRANS_SCR_ON_2,
                           &c.TRANS_SCR_OFF_2, &c.ADD_TAG};
    (c.*setters[which])(0xFF, 0xFF); // everything checked first
    (c.*setters[which])(quint8(low), quint8(high));
    // Because the setter first ran with FF FF, the flag checks below also prove that bits absent
    // from the new bytes are cleared rather than kept.
    QCOMPARE(*masks[which],
             QByteArray::fromHex(QByteArray::number(low * 256 + high, 16).rightJustified(4, '0')));
    QCOMPARE(codesOf(*lists[which]), checked);
    // An empty text column stands for the no-selection text, which is the first entry's Code.
    if (text.isEmpty())
        text = lists[which]->front()->Code;
    QCOMPARE(TVKTConf::MaskText(*lists[which]), text);

    // Both bytes zero: nothing checked, the text is the first entry's code.
    (c.*setters[which])(0, 0);
    QVERIFY(codesOf(*lists[which]).isEmpty());
    QCOMPARE(TVKTConf::MaskText(*lists[which]), lists[which]->front()->Code);
}

void TestVktConf::addressSetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("dotted");
    QTest::newRow("plain") << "10.0.0.1" << true << "10.0.0.1";
    QTest::newRow("three parts") << "10.0.0" << false << "1.2.3.4";
    QTest::newRow("not a number") << "10.0.x.1" << false << "1.2.3.4";
    QTest::newRow("empty") << "" << false << "1.2.3.4";
    QTest::newRow("300 mod 256") << "300.1.2.3" << true << "44.1.2.3";
    QTest::newRow("fifth part ignored") << "9.8.7.6.5" << true << "9.8.7.6";
}

void TestVktConf::addressSetter()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(QString, dotted);
    TVKTConf c;
    QVERIFY(c.SetIpMask(QStringLiteral("1.2.3.4")));
    QCOMPARE(c.SetIpMask(text), taken);
    QCOMPARE(TVKTConf::DottedText(c.IP_MASK), dotted);
}

// An empty name is stored as a single space followed by zero padding up to DEVICE_NAME's 20 bytes.
// A short second name is zero-padded to 15 bytes.
void TestVktConf::nameSetterPadsWithZeros()
{
    TVKTConf c;
    c.SetDeviceName(QString());
    QCOMPARE(c.DEVICE_NAME, QByteArray(1, ' ') + QByteArray(19, '\0'));
    c.SetDeviceName2(QStringLiteral("VKT"));
    QCOMPARE(c.DEVICE_NAME_2, QByteArray("VKT") + QByteArray(12, '\0'));
    c.SetDeviceName2(QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    QCOMPARE(c.DEVICE_NAME_2, QByteArray("ABCDEFGHIJKLMNOPQR"));
}

// A fractional multiplier prints with three decimals and the locale comma, and a whole one prints
// without decimals. Thousands are never grouped, and -1.25 is expected as "-1".
void TestVktConf::multiplierText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0,5") << 0.5f << "0,500";
    QTest::newRow("2") << 2.0f << "2";
    QTest::newRow("0") << 0.0f << "0";
    QTest::newRow("1000,25 no grouping") << 1000.25f << "1000,250";
    QTest::newRow("negative fraction rounded") << -1.25f << "-1";
}

void TestVktConf::multiplierText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    TVKTConf c;
    c.SetMnToKg(value);
    QCOMPARE(c.MultiplierText(), text);
}

// The setters cap each count at its array size: 20 bytes for the request and the format, and 5 for
// the begin and end buffers.
void TestVktConf::countsAreClampedToTheirArrays()
{
    TVKTConf c;
    c.SetBfforCount(200);
    c.SetBufBeginCount(6);
    c.SetBufEndCount(255);
    c.SetModeDataCount(21);
    QCOMPARE(c.BFFOR_COUNT, quint8(20));
    QCOMPARE(c.BUF_BEGIN_COUNT, quint8(5));
    QCOMPARE(c.BUF_END_COUNT, quint8(5));
    QCOMPARE(c.MODE_DATA_COUNT, quint8(20));
    // Texts never read beyond the array, whatever the count holds.
    c.BFFOR_COUNT = 99;
    // Twenty bytes print as 20 hex pairs with 19 commas, even though the count field was set
    // directly to 99.
    QCOMPARE(TVKTConf::HexBytesText(c.FRAME_SEND, c.BFFOR_COUNT).count(QLatin1Char(',')), 19);
    c.MODE_DATA_COUNT = 250;
    QCOMPARE(c.FormatText().size(), 20);
}

// Each byte prints as two uppercase hex digits, bytes are joined by commas, and output stops at
// the given count, so a count of 0 prints nothing.
void TestVktConf::hexTexts()
{
    QCOMPARE(TVKTConf::HexByteText(0x0d), QStringLiteral("0D"));
    QCOMPARE(TVKTConf::HexBytesText(QByteArray::fromHex("313233FF"), 3),
             QStringLiteral("31,32,33"));
    QCOMPARE(TVKTConf::HexBytesText(QByteArray::fromHex("31"), 0), QString());
    // A three-byte code is too short for CodeDecimalText and yields empty text.
    QVERIFY(TVKTConf::CodeDecimalText(QByteArray(3, '\0')).isEmpty());
    TVKTConf c;
    // With a format length of zero the format text is empty.
    c.MODE_DATA_COUNT = 0;
    QVERIFY(c.FormatText().isEmpty());
}

// EndCharMode is 3 with both end characters set and 1 with only the first. A second character
// without a first counts as none (0).
void TestVktConf::endCharMode_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("mode");
    QTest::newRow("both") << 0x0D << 0x0A << 3;
    QTest::newRow("first only") << 0x0D << 0 << 1;
    QTest::newRow("second only") << 0 << 0x0A << 0;
    QTest::newRow("none") << 0 << 0 << 0;
}

void TestVktConf::endCharMode()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, mode);
    TVKTConf c;
    c.FIRST_END_CHAR = quint8(first);
    c.SECOND_END_CHAR = quint8(second);
    QCOMPARE(int(c.EndCharMode()), mode);
}

// ResetDefaults rewrites the codes. MN_TO_KG_CODE becomes 00 00 80 3F, the little-endian IEEE 754
// bytes of 1.0f, the baud id returns to 7 (9600) and the output masks are zeroed. The list flags
// and DEVICE_CLOCK are left untouched.
void TestVktConf::resetDefaultsRewritesMultiplierCode()
{
    TVKTConf c;
    c.MN_TO_KG_CODE = QByteArray(4, '\x11');
    c.SetIdBaudRate(13);
    c.SetTransScrOn1(1, 0);
    c.DEVICE_CLOCK = QStringLiteral("2024.05.19  07:08:09");
    c.ResetDefaults();
    QCOMPARE(c.MN_TO_KG_CODE, QByteArray::fromHex("0000803F"));
    QCOMPARE(c.ID_BAUD_RATE, quint8(7));
    QCOMPARE(c.TRANS_SCR_ON_1, QByteArray(2, '\0'));
    QVERIFY(c.On1ActionList[1]->Checked); // the flags are left as they were
    QCOMPARE(c.DEVICE_CLOCK, QStringLiteral("2024.05.19  07:08:09"));
}

// ResetNetworkDefaults rewrites ports, addresses and both names, and clears NET_FLAG. Ports are
// little-endian: A1 0F is 4001 and A2 0F is 4002.
void TestVktConf::networkDefaults()
{
    TVKTConf c;
    c.NET_FLAG = true;
    c.ResetNetworkDefaults();
    QCOMPARE(c.TCP_PORT, QByteArray::fromHex("A10F"));
    QCOMPARE(c.TCP_PORT_2, QByteArray::fromHex("A20F"));
    QCOMPARE(c.IP_ADDRESS, QByteArray::fromHex("C0A87FFE"));
    QCOMPARE(c.IP_MASK, QByteArray::fromHex("FFFFFF00"));
    QCOMPARE(c.IP_GATE, QByteArray::fromHex("00000000"));
    QCOMPARE(c.DEVICE_NAME, QByteArray("VKT") + QByteArray(17, '\0'));
    QCOMPARE(c.DEVICE_NAME_2, QByteArray("VKT") + QByteArray(12, '\0'));
    QVERIFY(!c.NET_FLAG);
}

// ClearValueLists empties every list and FillValueLists rebuilds it. Ids and codes set beforehand
// survive, but no entry comes back checked, so MaskText falls back to the first entry even though
// TRANS_SCR_ON_1 still holds 05 01.
void TestVktConf::languageChangeKeepsSelectionsAndClearsChecks()
{
    TVKTConf c;
    c.SetIdBaudRate(13);
    c.SetIdStopBits(2);
    c.SetTransScrOn1(0x05, 0x01);
    c.SetAddTag(0x0A, 0);
    c.ClearValueLists();
    for (TValueList *list : c.AllLists())
        QVERIFY(list->empty());
    c.FillValueLists();
    QCOMPARE(c.ID_BAUD_RATE, quint8(13));
    QCOMPARE(c.BAUD_RATE_CODE, QByteArray::fromHex("00C20100"));
    QCOMPARE(TVKTConf::SelectionText(c.StopBitsList, c.ID_STOP_BITS), QStringLiteral("2"));
    QCOMPARE(c.TRANS_SCR_ON_1, QByteArray::fromHex("0501"));
    for (TValueList *list : c.AllLists())
        for (const auto &item : *list)
            QVERIFY(!item->Checked);
    QCOMPARE(TVKTConf::MaskText(c.On1ActionList), c.On1ActionList[0]->Code);
}

// TDataModuleLang, built on TFormResources, switches the language of the entry names. The record
// is created after English is selected, and the expected English names include their trailing
// spaces exactly.
void TestVktConf::englishAndPolishNames()
{
    TFormResources resources;
    TDataModuleLang lang(&resources);
    lang.SetLanguage(TDataModuleLang::LangEnglish);
    TVKTConf c;
    QCOMPARE(TVKTConf::SelectionText(c.WorkModeList, c.ID_WORK_MODE),
             QStringLiteral("1st working mode - continuous recording "));
    QCOMPARE(TVKTConf::SelectionText(c.FileRecTypeList, c.ID_FILE_REC_TYPE),
             QStringLiteral("Displaying scale reading "));
    QCOMPARE(TVKTConf::SelectionText(c.FileFormatList, c.ID_FILE_FORMAT),
             QStringLiteral("Inactive"));
    QCOMPARE(TVKTConf::SelectionText(c.ModeList, c.ID_MODE), QStringLiteral("0: scanf"));
    QCOMPARE(TVKTConf::MaskText(c.On1ActionList), QStringLiteral("Lack of action"));
    QCOMPARE(TVKTConf::MaskText(c.AddTagList), QStringLiteral("Lack of options"));
    QCOMPARE(c.On2ActionList[7]->Name(),
             QStringLiteral("Setting data frame reception symbol when pressing the button"));
    QCOMPARE(c.AddTagList[4]->Name(),
             QStringLiteral("Do not interrupt work/action when alarm is on "));

    // A language change: the lists are rebuilt, the selections stay, the flags are cleared.
    c.SetIdWorkMode(1);
    c.SetTransScrOff1(0x01, 0x00);
    // After the switch to Polish the lists are cleared and refilled. The work mode code 1
    // survives, and with Off1's flags gone MaskText shows the first entry's Polish Name.
    lang.SetLanguage(TDataModuleLang::LangPolish);
    c.ClearValueLists();
    c.FillValueLists();
    const QString polish = TVKTConf::SelectionText(c.WorkModeList, c.ID_WORK_MODE);
    QVERIFY(!polish.isEmpty());
    QVERIFY(polish != QStringLiteral("2nd working mode - recording on request/demand"));
    QCOMPARE(c.WORK_MODE_CODE, quint8(1));
    QCOMPARE(TVKTConf::MaskText(c.Off1ActionList), c.Off1ActionList[0]->Name());
    QVERIFY(TVKTConf::MaskText(c.Off1ActionList) != QStringLiteral("Lack of action"));
}

QTEST_GUILESS_MAIN(TestVktConf)
#include "tst_vktconf.moc"
