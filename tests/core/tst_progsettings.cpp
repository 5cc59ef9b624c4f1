/*
 * Exercises TManagerProgSettings, the singleton that loads and saves the settings file
 * vkt_conf.xml, together with the TItemProgSettings it holds. init gives each test a fresh
 * temporary program folder and releases the singleton, so the next Instance builds a manager that
 * reads from that folder; cleanup undoes both. The tests cover the first write, sparse,
 * out-of-range and malformed files, a save-and-reload round trip, baud-rate and stop-bit texts,
 * Assign and the language list.
 */
#include "helper/inixml.h"
#include "helper/programfolder.h"
#include "settings/managerprogsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstProgSettings : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;

    QString file() const { return FDir->filePath("vkt_conf.xml"); }
    // A failed open returns from this helper only, though the failure is still recorded for the
    // test.
    void writeFile(const QByteArray &bytes)
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        // Releasing here makes the next Instance call pick up the path set just above.
        TManagerProgSettings::ReleaseInstance();
    }
    void cleanup()
    {
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    void firstStartWritesAllKeysWithDefaults()
    {
        TManagerProgSettings &m = TManagerProgSettings::Instance();
        QCOMPARE(m.SettingsFileName(), file());
        // With no file present, LoadSettings succeeds on defaults and writes nothing; the file
        // appears only when SetLanguage saves.
        QVERIFY(m.LoadSettings());
        QVERIFY(!QFile::exists(file()));
        QVERIFY(m.SetLanguage(2));

        TIniXml ini(file());
        QStringList top;
        ini.ReadChildNames("", top);
        QCOMPARE(top, (QStringList{"TCP_CONF", "COM_PORT", "GENERAL", "DEV_B"}));
        const QList<QPair<QString, QString>> expected{
            {"TCP_CONF/ADDRESS", ""},     {"TCP_CONF/PORT", ""},       {"TCP_CONF/IS_TCP", "0"},
            {"COM_PORT/BAUDRATE_ID", "7"}, {"COM_PORT/STOP_BITS_ID", "0"}, {"COM_PORT/PORT", ""},
            {"GENERAL/LANG", "2"},        {"DEV_B/IS_TCP", "0"},       {"DEV_B/COM_PORT", ""},
            {"DEV_B/BAUDRATE_ID", "7"},   {"DEV_B/STOP_BITS_ID", "0"}, {"DEV_B/IP_ADDRESS", ""},
            {"DEV_B/IP_PORT", "4001"}};
        // Children of the four groups add up to 3 + 3 + 1 + 6 = 13, so no key beyond the expected
        // list was written.
        int keys = 0;
        for (const QString &group : top) {
            QStringList children;
            ini.ReadChildNames(group, children);
            keys += children.size();
        }
        QCOMPARE(keys, 13);
        for (const auto &[key, value] : expected)
            QCOMPARE(ini.ReadString(key), value);
        // The file as the program has always written it at its first start.
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared byte for byte: single-quoted declaration, two-space indents and self-closing
        // tags for empty values.
        QCOMPARE(f.readAll(), QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n"
                                         "<CONFIGURATION>\n"
                                         "  <TCP_CONF>\n"
                                         "    <ADDRESS/>\n"
                                         "    <PORT/>\n"
                                         "    <IS_TCP>0</IS_TCP>\n"
                                         "  </TCP_CONF>\n"
                                         "  <COM_PORT>\n"
                                         "    <BAUDRATE_ID>7</BAUDRATE_ID>\n"
                                         "    <STOP_BITS_ID>0</STOP_BITS_ID>\n"
                                         "    <PORT/>\n"
                                         "  </COM_PORT>\n"
                                         "  <GENERAL>\n"
                                         "    <LANG>2</LANG>\n"
                                         "  </GENERAL>\n"
                                         "  <DEV_B>\n"
                                         "    <IS_TCP>0</IS_TCP>\n"
                                         "    <COM_PORT/>\n"
                                         "    <BAUDRATE_ID>7</BAUDRATE_ID>\n"
                                         "    <STOP_BITS_ID>0</STOP_BITS_ID>\n"
                                         "    <IP_ADDRESS/>\n"
                                         "    <IP_PORT>4001</IP_PORT>\n"
                                         "  </DEV_B>\n"
                                         "</CONFIGURATION>\n"));
    }

    void missingKeysReadAsStoreDefaultsAndTheFileStaysAsItWas()
    {
        const QByteArray original =
            "<?xml version=\"1.0\"?>\n<CONFIGURATION><GENERAL><LANG>3</LANG></GENERAL>"
            "</CONFIGURATION>\n";
        writeFile(original);
        TManagerProgSettings &m = TManagerProgSettings::Instance();
        // Keys absent from the file read as 0, not as the first-start defaults 7 and 4001; baud id
        // 0 maps to the text Custom.
        QVERIFY(m.LoadSettings());
        QCOMPARE(m.LanguageId(), 3);
        QCOMPARE(int(m.Settings().IdDeviceBaudrate), 0);
        QCOMPARE(m.Settings().DeviceBaudRateText(), QString("Custom"));
        QCOMPARE(int(m.Settings().DevBIpPort), 0);
        // Loading does not rewrite the file, so a sparse file keeps its original bytes.
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), original);
    }

    void byteKeysTakeTheirLowBits()
    {
        writeFile("<?xml version=\"1.0\"?>\n<CONFIGURATION><COM_PORT><BAUDRATE_ID>263</BAUDRATE_ID>"
                  "</COM_PORT><DEV_B><IP_PORT>70001</IP_PORT></DEV_B></CONFIGURATION>\n");
        TManagerProgSettings &m = TManagerProgSettings::Instance();
        QVERIFY(m.LoadSettings());
        // 263 kept in a byte is 263 & 0xFF = 7; 70001 kept in 16 bits is 70001 - 65536 = 4465.
        QCOMPARE(int(m.Settings().IdDeviceBaudrate), 7);
        QCOMPARE(int(m.Settings().DevBIpPort), 70001 & 0xFFFF);
    }

    void malformedFileKeepsDefaultsAndIsReported()
    {
        // An unclosed document: loading fails, the message names the file, and the manager keeps
        // baud id 7 and language 0.
        writeFile("<CONFIGURATION><GENERAL>");
        TManagerProgSettings &m = TManagerProgSettings::Instance();
        const TResult loaded = m.LoadSettings();
        QVERIFY(!loaded);
        QVERIFY(loaded.Message().contains("vkt_conf.xml"));
        QCOMPARE(int(m.Settings().IdDeviceBaudrate), 7);
        QCOMPARE(m.LanguageId(), 0);
    }

    void texts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("stopBits");
        // One id feeds all three lookups: 13 has a baud text but no stop-bit text, 16 lies past
        // the 16 baud rates (indices 0 to 15) and gives empty texts, and 0 and 1 have both.
        QTest::newRow("115200") << 13 << "115200" << "";
        QTest::newRow("past the list") << 16 << "" << "";
        QTest::newRow("custom") << 0 << "Custom" << "1";
        QTest::newRow("1.5") << 1 << "110" << "1.5";
    }
    void texts()
    {
        QFETCH(int, id);
        TItemProgSettings s;
        s.IdDeviceBaudrate = quint8(id);
        s.IdDeviceStopBits = quint8(id);
        s.DevBBaudrateId = quint8(id);
        QTEST(s.DeviceBaudRateText(), "baud");
        QTEST(s.DeviceStopBitsText(), "stopBits");
        QTEST(s.DevBBaudRateText(), "baud");
    }

    void mainLinkAndDeviceBKeepTheirOwnBaudRates()
    {
        TManagerProgSettings &m = TManagerProgSettings::Instance();
        m.Settings().IdDeviceBaudrate = 13;
        m.Settings().DevBBaudrateId = 9;
        m.Settings().DeviceIsTcp = true;
        m.Settings().DevBIpAddress = "10.0.0.7";
        // Saving, releasing and loading through a fresh instance shows that the main link and
        // device B keep separate baud-rate keys, 13 against 9.
        QVERIFY(m.SaveSettings());
        TManagerProgSettings::ReleaseInstance();
        TManagerProgSettings &again = TManagerProgSettings::Instance();
        QVERIFY(again.LoadSettings());
        QCOMPARE(int(again.Settings().IdDeviceBaudrate), 13);
        QCOMPARE(int(again.Settings().DevBBaudrateId), 9);
        QVERIFY(again.Settings().DeviceIsTcp);
        QCOMPARE(again.Settings().DevBIpAddress, QString("10.0.0.7"));
    }

    void assignCopiesSettingsButNotLists()
    {
        TItemProgSettings a;
        a.DevicePort = "5000";
        a.DevBIpPort = 1234;
        a.IdDeviceFlowControl = 1;
        TItemProgSettings b;
        // Assign carries the scalar fields over, while b still holds its own lists: 16 baud rates
        // and None at flow-control index 2.
        b.Assign(a);
        QCOMPARE(b.DevicePort, QString("5000"));
        QCOMPARE(int(b.DevBIpPort), 1234);
        QCOMPARE(int(b.IdDeviceFlowControl), 1);
        QCOMPARE(b.BaudRates.size(), size_t(16));
        QCOMPARE(b.FlowControlList.at(2)->Name(), QString("None"));
    }

    void languages()
    {
        // Language ids start at 1, not 0.
        const TValueList &l = TManagerProgSettings::Instance().Languages();
        QCOMPARE(l.size(), size_t(4));
        QCOMPARE(l.at(0)->Id(), 1);
        QCOMPARE(l.at(3)->Name(), QString("Dutch"));
    }
};

// Runs the slots without a GUI application; the moc include serves the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(TstProgSettings)
#include "tst_progsettings.moc"
