/*
 * Exercises the TManagerDevSettings singleton: the record a fresh instance holds, its request
 * bytes, and saving and loading that record as XML with a CONFIGURATION root and GENERAL, RELAY,
 * FRAME_SEND, REGISTRATION and ALARM groups. init releases any instance so each test starts from a
 * fresh record, and sets a Polish default locale so number text uses a comma. cleanup releases the
 * instance again and restores the C locale. The tests expect a refused file to name the failing
 * key and change nothing in the record, values at the edges of their ranges to load, and a load to
 * leave alone fields that the saved keys do not cover.
 */
#include "config/managerdevsettings.h"

#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {
// Puts the file inside the test's temporary folder, which is deleted with its QTemporaryDir when
// the test returns.
QString path(const QTemporaryDir &dir, const char *name)
{
    return dir.filePath(QString::fromLatin1(name));
}

void writeFile(const QString &fileName, const QByteArray &body)
{
    QFile f(fileName);
    // A QVERIFY failure here returns from this helper only; the test is marked failed, but the
    // caller goes on to its next line.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Wraps the body in the XML header and the CONFIGURATION root, so callers write only group
    // elements such as GENERAL.
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>\n" + body +
            "</CONFIGURATION>\n");
}

// Leaf element paths of an XML file, in document order.
QStringList leafPaths(const QString &fileName)
{
    QFile f(fileName);
    // An unreadable file yields an empty list, which then fails the comparison in
    // savedFileHoldsEveryKey.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QDomDocument doc;
    // On a parse error the document stays empty, its root element is null, and the loop below runs
    // zero times.
    doc.setContent(&f);
    QStringList paths;
    // Walks exactly two levels, group and then key, so TIMEOUT under GENERAL becomes
    // "GENERAL/TIMEOUT"; anything nested deeper is not listed.
    for (QDomElement s = doc.documentElement().firstChildElement(); !s.isNull();
         s = s.nextSiblingElement())
        for (QDomElement k = s.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
            paths << s.tagName() + QLatin1Char('/') + k.tagName();
    return paths;
}

// Numbering starts at 0, so numbered("FRAME_SEND/FRAME_", 20) gives FRAME_0 through FRAME_19.
QStringList numbered(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << prefix + QString::number(i);
    return list;
}
} // namespace

class TestManagerDevSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Dropping the previous instance makes the next Instance() call build a record with
        // default values, so no test sees another test's edits.
        TManagerDevSettings::ReleaseInstance();
        // Under this locale the stop-bits text is expected as "0,5", and the edges test writes the
        // multiplier as "0,5".
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    void cleanup()
    {
        TManagerDevSettings::ReleaseInstance();
        // Restores the C locale so that later tests and other test classes parse numbers as usual.
        QLocale::setDefault(QLocale::c());
    }

    void ownsRecordsAndRequests();
    void savedFileHoldsEveryKey();
    void saveAndLoadGiveTheSameRecord();
    void fileWithOnlyBaudRate();
    void valuesOutOfRangeAreRefused_data();
    void valuesOutOfRangeAreRefused();
    void valuesAtTheEdgesOfTheirRangesLoad();
    void filesThatAreNotDeviceSettingsAreRefused_data();
    void filesThatAreNotDeviceSettingsAreRefused();
    void aUtf16FileIsReadTwiceUnchanged();
    void loadLeavesWhatTheFileDoesNotHold();
    void missingAndBrokenFiles();
    void treeThroughTheManager();

private:
};

void TestManagerDevSettings::ownsRecordsAndRequests()
{
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    // Two calls must return the same object; the tests rely on this to edit the record through
    // Conf() and then save it.
    QCOMPARE(&m, &TManagerDevSettings::Instance());
    // Default values of a fresh instance: version 0, baud selection 7 and an empty structure.
    QCOMPARE(m.Info().VersionNumber, 0);
    QCOMPARE(m.Conf().ID_BAUD_RATE, quint8(7));
    QVERIFY(m.Structure().Groups.empty());
    // Expected bytes of each request, given in the order of the TRequest values.
    const char *requests[] = {"ABA0004B", "ABA001024E", "ABA001034F", "ABA1004C",
                              "AB0200AD", "AB0100AC",   "ABA6010254"};
    // The loop runs to RequestCount, so the table above needs at least that many entries.
    for (int i = 0; i < TManagerDevSettings::RequestCount; ++i)
        QCOMPARE(m.Request(TManagerDevSettings::TRequest(i)), QByteArray::fromHex(requests[i]));
}

void TestManagerDevSettings::savedFileHoldsEveryKey()
{
    QTemporaryDir dir;
    const QString file = path(dir, "keys.cvkt");
    // Saves the default record without any edits, so every key is written with its default value.
    QVERIFY(TManagerDevSettings::Instance().SaveToFile(file));
    // The list is compared whole and in order, so an added, dropped or moved key fails the test.
    // Arrays become numbered keys: 20 frame bytes, 5 begin and 5 end buffer bytes, 20 mode bytes
    // and 2 tag bytes.
    const QStringList expected =
        QStringList{
            "GENERAL/ID_FILE_FORMAT",     "GENERAL/ID_BAUD_RATE",    "GENERAL/ID_STOP_BITS",
            "GENERAL/ID_MAX_DATA",        "GENERAL/TIMEOUT",         "GENERAL/FIRST_END_CHAR",
            "GENERAL/SECOND_END_CHAR",    "GENERAL/ID_MAX_FILE",     "GENERAL/ID_LIGHT_TIME",
            "GENERAL/ID_LIGHT_SAVE_TIME", "GENERAL/ID_BLINK",        "GENERAL/SEND_INTERVAL",
            "GENERAL/TIME_BTW_COPY",      "GENERAL/BFFOR_COUNT",     "RELAY/ID_CONTROL_TIME_1",
            "RELAY/ID_CONTROL_TIME_2",    "RELAY/TRANS_SCR_ON_1_L",  "RELAY/TRANS_SCR_ON_1_H",
            "RELAY/TRANS_SCR_OFF_1_L",    "RELAY/TRANS_SCR_OFF_1_H", "RELAY/TRANS_SCR_ON_2_L",
            "RELAY/TRANS_SCR_ON_2_H",     "RELAY/TRANS_SCR_OFF_2_L", "RELAY/TRANS_SCR_OFF_2_H"} +
        numbered("FRAME_SEND/FRAME_", 20) +
        QStringList{"REGISTRATION/MIN_BUF_COUNT", "REGISTRATION/BUF_BEGIN_COUNT"} +
        numbered("REGISTRATION/BUF_BEGIN_DATA_", 5) + QStringList{"REGISTRATION/BUF_END_COUNT"} +
        numbered("REGISTRATION/BUF_END_DATA_", 5) + QStringList{"REGISTRATION/ID_MODE"} +
        numbered("REGISTRATION/MODE_DATA_", 20) +
        QStringList{"REGISTRATION/MN_TO_KG", "REGISTRATION/ID_FILE_REC_TYPE"} +
        numbered("REGISTRATION/ADD_TAG_", 2) +
        QStringList{"REGISTRATION/MIN_MASS",
                    "REGISTRATION/STAB_TIME",
                    "REGISTRATION/STAB_MIN_FRAME",
                    "REGISTRATION/DEL_BEGIN_COUNT",
                    "REGISTRATION/DEL_END_COUNT",
                    "REGISTRATION/MIN_MASS_BETWEEN_STABLE",
                    "ALARM/ON",
                    "ALARM/OFF"};
    QCOMPARE(leafPaths(file), expected);
}

void TestManagerDevSettings::saveAndLoadGiveTheSameRecord()
{
    QTemporaryDir dir;
    const QString file = path(dir, "round.cvkt");
    TVKTConf &c = TManagerDevSettings::Instance().Conf();
    // Setters are used where the record derives a code from the value; the plain fields assigned
    // below have no such code.
    c.SetIdBaudRate(14);
    c.SetIdStopBits(2);
    // 65535 is the largest timeout accepted; the range test refuses 70000.
    c.SetTimeout(65535);
    c.FIRST_END_CHAR = 0x0D;
    c.SetTransScrOn1(0x05, 0x01);
    c.SetIdControlTime2(6);
    c.SetBfforCount(3);
    // Replaces four bytes with four, so FRAME_SEND keeps its 20 bytes and the last 16 stay zero,
    // as checked further down.
    c.FRAME_SEND.replace(0, 4, "123\xFF");
    c.SetBufEndCount(2);
    c.BUF_END_DATA = QByteArray::fromHex("0D0A000000");
    c.SetMnToKg(0.5f);
    c.SetAddTag(0x30, 0x01);
    // A minimum mass of -1 is expected back as MIN_MASS_CODE FFFFFFFF, the 32-bit two's-complement
    // bytes.
    c.SetMinMass(-1);
    c.SetAlarmOn(123456);
    c.STAB_TIME = 200;
    QVERIFY(TManagerDevSettings::Instance().SaveToFile(file));

    // Releasing drops the edited record, so every value checked below has to come from the file.
    TManagerDevSettings::ReleaseInstance();
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    QVERIFY(m.LoadFromFile(file));
    const TVKTConf &l = m.Conf();
    QCOMPARE(l.ID_BAUD_RATE, quint8(14));
    // The load recomputes derived codes such as BAUD_RATE_CODE and STOP_BITS_CODE from the ids it
    // reads.
    QCOMPARE(l.BAUD_RATE_CODE, QByteArray::fromHex("00F40100"));
    QCOMPARE(l.ID_STOP_BITS, quint8(2));
    QCOMPARE(l.STOP_BITS_CODE, quint8(3));
    QCOMPARE(l.TIMEOUT, 65535);
    QCOMPARE(l.FIRST_END_CHAR, quint8(0x0D));
    QCOMPARE(l.TRANS_SCR_ON_1, QByteArray::fromHex("0501"));
    QVERIFY(!l.On1ActionList[1]->Checked); // a load does not touch the flags
    QCOMPARE(l.CONTROL_TIME_2_CODE, QByteArray::fromHex("3200"));
    QCOMPARE(l.BFFOR_COUNT, quint8(3));
    QCOMPARE(l.FRAME_SEND, QByteArray("123\xFF") + QByteArray(16, '\0'));
    QCOMPARE(l.BUF_END_DATA, QByteArray::fromHex("0D0A000000"));
    QCOMPARE(l.MN_TO_KG, 0.5f);
    // 0.5f is 0x3F000000 in IEEE-754 single precision, so the code holds those four bytes with the
    // lowest byte first.
    QCOMPARE(l.MN_TO_KG_CODE, QByteArray::fromHex("0000003F"));
    QCOMPARE(l.ADD_TAG, QByteArray::fromHex("3001"));
    QCOMPARE(l.MIN_MASS_CODE, QByteArray::fromHex("FFFFFFFF"));
    QCOMPARE(l.ALARM_ON, 123456);
    QCOMPARE(l.STAB_TIME, quint8(200));
    // MODE_DATA was never edited; this value is the default record's, written by the save and read
    // back.
    QCOMPARE(l.MODE_DATA, QByteArray("%s") + QByteArray(18, '\0'));

    // The multiplier was written with the Polish comma and reads back under any locale.
    QLocale::setDefault(QLocale::c());
    // Releasing again makes the reload start from defaults under the C locale, where the comma
    // text must still read as 0.5.
    TManagerDevSettings::ReleaseInstance();
    QVERIFY(TManagerDevSettings::Instance().LoadFromFile(file));
    QCOMPARE(TManagerDevSettings::Instance().Conf().MN_TO_KG, 0.5f);
}

void TestManagerDevSettings::fileWithOnlyBaudRate()
{
    QTemporaryDir dir;
    const QString file = path(dir, "baud.cvkt");
    // The file holds only the baud selection, so every other saved key is absent.
    writeFile(file, "<GENERAL><ID_BAUD_RATE>13</ID_BAUD_RATE></GENERAL>\n");
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    QVERIFY(m.LoadFromFile(file));
    const TVKTConf &c = m.Conf();
    // Selection 13 is expected to read as "115200", with its code recomputed.
    QCOMPARE(TVKTConf::SelectionText(c.BaudRateList, c.ID_BAUD_RATE), QStringLiteral("115200"));
    QCOMPARE(c.BAUD_RATE_CODE, QByteArray::fromHex("00C20100"));
    // Keys missing from the file come back as 0 rather than keeping their earlier values, as the
    // stop bits, timeout, multiplier and arrays below show.
    QCOMPARE(c.ID_STOP_BITS, quint8(0));
    // Under the Polish locale the text of stop-bits entry 0 is "0,5".
    QCOMPARE(TVKTConf::SelectionText(c.StopBitsList, c.ID_STOP_BITS), QStringLiteral("0,5"));
    QCOMPARE(c.TIMEOUT, 0);
    // ID_BLINK was not in the file; entry 0 of the blink list reads "5", and its code is 5 as
    // well.
    QCOMPARE(TVKTConf::SelectionText(c.BlinkList, c.ID_BLINK), QStringLiteral("5"));
    QCOMPARE(c.BLINK_CODE, quint8(5));
    QCOMPARE(c.MN_TO_KG, 0.0f);
    QCOMPARE(c.ALARM_ON, 0);
    QCOMPARE(c.ID_FILE_REC_TYPE, quint8(0));
    QCOMPARE(c.MODE_DATA, QByteArray(20, '\0'));
    QCOMPARE(c.ADD_TAG, QByteArray(2, '\0'));
}

void TestManagerDevSettings::valuesOutOfRangeAreRefused_data()
{
    // Each row's body holds one value outside its range, and key is the path the error message
    // must contain.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("key");
    QTest::newRow("selection without entry")
        << QByteArray("<GENERAL><ID_BAUD_RATE>0</ID_BAUD_RATE></GENERAL>") << "GENERAL/ID_BAUD_RATE";
    QTest::newRow("timeout past its code")
        << QByteArray("<GENERAL><TIMEOUT>70000</TIMEOUT></GENERAL>") << "GENERAL/TIMEOUT";
    // A byte key accepts 0 to 255; the edges test loads 255.
    QTest::newRow("byte above 255")
        << QByteArray("<FRAME_SEND><FRAME_3>300</FRAME_3></FRAME_SEND>") << "FRAME_SEND/FRAME_3";
    // 9 is more than the 5 buffer bytes; the edges test loads 5.
    QTest::newRow("count past its array")
        << QByteArray("<REGISTRATION><BUF_BEGIN_COUNT>9</BUF_BEGIN_COUNT></REGISTRATION>")
        << "REGISTRATION/BUF_BEGIN_COUNT";
    QTest::newRow("negative count")
        << QByteArray("<REGISTRATION><BUF_END_COUNT>-4</BUF_END_COUNT></REGISTRATION>")
        << "REGISTRATION/BUF_END_COUNT";
    QTest::newRow("multiplier NaN")
        << QByteArray("<REGISTRATION><MN_TO_KG>nan</MN_TO_KG></REGISTRATION>")
        << "REGISTRATION/MN_TO_KG";
    // 3000000000 is above the qint32 maximum of 2147483647.
    QTest::newRow("mass past 32 bits")
        << QByteArray("<ALARM><ON>3000000000</ON></ALARM>") << "ALARM/ON";
    QTest::newRow("word for a number")
        << QByteArray("<RELAY><TRANS_SCR_ON_1_L>all</TRANS_SCR_ON_1_L></RELAY>")
        << "RELAY/TRANS_SCR_ON_1_L";
}

// A refused file names the key and changes nothing in the record (a loaded file would set the
// blink selection it lacks to 0): nothing of it can be written.
void TestManagerDevSettings::valuesOutOfRangeAreRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString file = path(dir, "range.cvkt");
    writeFile(file, body);
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    // Marker values: the file holds neither key, so a partly applied load would set the blink
    // selection to 0.
    m.Conf().SetIdBaudRate(13);
    m.Conf().SetIdBlink(3);
    const TResult loaded = m.LoadFromFile(file);
    QVERIFY(!loaded);
    QVERIFY2(loaded.Message().contains(key), qPrintable(loaded.Message()));
    // CheckFile must refuse the same file when asked on its own.
    QVERIFY(!m.CheckFile(file));
    QCOMPARE(m.Conf().ID_BAUD_RATE, quint8(13));
    QCOMPARE(m.Conf().ID_BLINK, quint8(3));
}

void TestManagerDevSettings::valuesAtTheEdgesOfTheirRangesLoad()
{
    QTemporaryDir dir;
    const QString file = path(dir, "edges.cvkt");
    // Each value is at the edge of its accepted range: timeout 65535, BFFOR_COUNT 20, byte 255,
    // buffer count 5, and the qint32 minimum for the alarm. The multiplier uses the comma of the
    // Polish locale.
    writeFile(file, "<GENERAL><TIMEOUT>65535</TIMEOUT><BFFOR_COUNT>20</BFFOR_COUNT></GENERAL>"
                    "<FRAME_SEND><FRAME_3>255</FRAME_3></FRAME_SEND>"
                    "<REGISTRATION><BUF_END_COUNT>5</BUF_END_COUNT><MN_TO_KG>0,5</MN_TO_KG>"
                    "</REGISTRATION><ALARM><ON>-2147483648</ON></ALARM>\n");
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    QVERIFY(m.LoadFromFile(file));
    const TVKTConf &c = m.Conf();
    QCOMPARE(c.TIMEOUT, 65535);
    QCOMPARE(c.BFFOR_COUNT, quint8(20));
    // at() returns a char, which is signed on most platforms; the cast makes 255 compare as 255
    // rather than -1.
    QCOMPARE(quint8(c.FRAME_SEND.at(3)), quint8(255));
    QCOMPARE(c.BUF_END_COUNT, quint8(5));
    QCOMPARE(c.MN_TO_KG, 0.5f);
    QCOMPARE(c.ALARM_ON, std::numeric_limits<qint32>::min());
}

void TestManagerDevSettings::filesThatAreNotDeviceSettingsAreRefused_data()
{
    // The rows have the wrong root, an unknown group, an empty root, and a project file with
    // CAPTION and CONDITIONS.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("notes") << QByteArray("<NOTES><TODO>buy milk</TODO></NOTES>");
    QTest::newRow("unknown group")
        << QByteArray("<CONFIGURATION><TODO>buy milk</TODO></CONFIGURATION>");
    QTest::newRow("empty configuration") << QByteArray("<CONFIGURATION/>");
    QTest::newRow("project file")
        << QByteArray("<CONFIGURATION><GENERAL><CAPTION>x</CAPTION></GENERAL><CONDITIONS/>"
                      "</CONFIGURATION>");
}
void TestManagerDevSettings::filesThatAreNotDeviceSettingsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString file = path(dir, "notes.cvkt");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written raw rather than through writeFile, so no header or root is added around the
        // row's bytes.
        f.write(bytes);
    }
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    // Marker value that a refused load must leave as it is.
    m.Conf().FIRST_END_CHAR = 0x0D;
    QVERIFY(!m.LoadFromFile(file));
    QCOMPARE(m.Conf().FIRST_END_CHAR, quint8(0x0D));
    // Nor is such a file written into.
    QVERIFY(!m.SaveToFile(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Equal bytes show that the refused save left the file as it was.
    QCOMPARE(f.readAll(), bytes);
}

void TestManagerDevSettings::aUtf16FileIsReadTwiceUnchanged()
{
    QTemporaryDir dir;
    const QString file = path(dir, "utf16.cvkt");
    // FF FE is the byte-order mark for little-endian UTF-16; each ASCII byte followed by a zero
    // byte is the same character in little-endian UTF-16.
    QByteArray bytes("\xFF\xFE", 2);
    // Iterating a QByteArray covers its bytes but not the terminating zero.
    for (char c : QByteArray("<?xml version='1.0' encoding='UTF-16'?>\n<CONFIGURATION><GENERAL>"
                             "<ID_BAUD_RATE>13</ID_BAUD_RATE></GENERAL></CONFIGURATION>\n")) {
        bytes.append(c);
        bytes.append('\0');
    }
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Two passes, each with a fresh instance: after each load the file must still match the
    // written bytes, so loading never rewrites it.
    for (int pass = 0; pass < 2; ++pass) {
        TManagerDevSettings::ReleaseInstance();
        TManagerDevSettings &m = TManagerDevSettings::Instance();
        const TResult loaded = m.LoadFromFile(file);
        QVERIFY2(loaded, qPrintable(loaded.Message()));
        QCOMPARE(m.Conf().ID_BAUD_RATE, quint8(13));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }
}

void TestManagerDevSettings::loadLeavesWhatTheFileDoesNotHold()
{
    QTemporaryDir dir;
    const QString file = path(dir, "partial.cvkt");
    writeFile(file, "<GENERAL><ID_BAUD_RATE>13</ID_BAUD_RATE></GENERAL>\n");
    // The reference stays valid because the instance is not released before the load.
    TVKTConf &c = TManagerDevSettings::Instance().Conf();
    // None of these fields is among the saved keys, so a load of a file that lacks them must keep
    // each value as set here.
    c.SetIdWorkMode(1);
    c.SetModeDataCount(7);
    c.RAW_BYTE_15 = 0x15;
    c.RAW_BYTE_123 = 0x7B;
    c.SetDevBIdBaudRate(15);
    c.SetDevBIdStopBits(0);
    c.ResetNetworkDefaults();
    c.NET_FLAG = true;
    c.SetFileNumber(99);
    c.DEVICE_CLOCK = QStringLiteral("clock");
    QVERIFY(TManagerDevSettings::Instance().LoadFromFile(file));
    QCOMPARE(c.ID_WORK_MODE, quint8(1));
    QCOMPARE(c.WORK_MODE_CODE, quint8(1));
    QCOMPARE(c.MODE_DATA_COUNT, quint8(7));
    QCOMPARE(c.RAW_BYTE_15, quint8(0x15));
    QCOMPARE(c.RAW_BYTE_123, quint8(0x7B));
    QCOMPARE(c.DEVB_ID_BAUD_RATE, quint8(15));
    QCOMPARE(c.DEVB_ID_STOP_BITS, quint8(0));
    // These are the texts after ResetNetworkDefaults, unchanged by the load.
    QCOMPARE(TVKTConf::DottedText(c.IP_ADDRESS), QStringLiteral("192.168.127.254"));
    QCOMPARE(TVKTConf::PortText(c.TCP_PORT), QStringLiteral("4001"));
    QVERIFY(c.NET_FLAG);
    QCOMPARE(TVKTConf::CodeDecimalText(c.FILE_NUMBER), QStringLiteral("99"));
    QCOMPARE(c.DEVICE_CLOCK, QStringLiteral("clock"));
}

void TestManagerDevSettings::missingAndBrokenFiles()
{
    QTemporaryDir dir;
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    m.Conf().SetIdBaudRate(13);
    // The load fails and must neither change the record nor create the missing file.
    QVERIFY(!m.LoadFromFile(path(dir, "missing.cvkt")));
    QCOMPARE(m.Conf().ID_BAUD_RATE, quint8(13));
    QVERIFY(!QFile::exists(path(dir, "missing.cvkt")));

    const QString broken = path(dir, "broken.cvkt");
    {
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<CONFIGURATION><GENERAL>");
    }
    const TResult loaded = m.LoadFromFile(broken);
    // The error for a truncated file must name the file.
    QVERIFY(loaded.Message().contains("broken.cvkt"));
    QCOMPARE(m.Conf().ID_BAUD_RATE, quint8(13));

    // Saving into folders that do not exist fails, and the message names the file.
    const TResult saved = m.SaveToFile(path(dir, "no/such/folder/x.cvkt"));
    QVERIFY(saved.Message().contains("x.cvkt"));
}

void TestManagerDevSettings::treeThroughTheManager()
{
    TManagerDevSettings &m = TManagerDevSettings::Instance();
    // Builds the tree and fills each node's value text from the record; node texts carry units, as
    // in "25 [ms]".
    m.BuildTree(107);
    m.UpdateTreeTexts();
    QCOMPARE(m.Structure().FindNode(303)->ValueText, QStringLiteral("25 [ms]"));
    m.Conf().SetIdBaudRate(13);
    // ResetDefaults sets the baud selection 13 back to its default. UpdateTreeTexts has to run
    // again before the texts show the change.
    m.ResetDefaults();
    m.ResetNetworkDefaults();
    m.UpdateTreeTexts();
    QCOMPARE(m.Structure().FindNode(300)->ValueText, QStringLiteral("9600 [bps]"));
    QCOMPARE(m.Structure().FindNode(349)->ValueText, QStringLiteral("4001"));
}

QTEST_GUILESS_MAIN(TestManagerDevSettings)
#include "tst_managerdevsettings.moc"
