#include "helper/errorreport.h"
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
        m.LoadSettings();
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
        int keys = 0;
        for (const QString &group : top) {
            QStringList children;
            ini.ReadChildNames(group, children);
            keys += children.size();
        }
        QCOMPARE(keys, 13);
        for (const auto &[key, value] : expected)
            QCOMPARE(ini.ReadString(key), value);
    }

    void missingKeysReadAsStoreDefaults()
    {
        writeFile("<?xml version=\"1.0\"?>\n<CONFIGURATION><GENERAL><LANG>3</LANG></GENERAL>"
                  "</CONFIGURATION>\n");
        TManagerProgSettings &m = TManagerProgSettings::Instance();
        m.LoadSettings();
        QCOMPARE(m.LanguageId(), 3);
        QCOMPARE(int(m.Settings().IdDeviceBaudrate), 0);
        QCOMPARE(m.Settings().DeviceBaudRateText(), QString("Custom"));
        QCOMPARE(int(m.Settings().DevBIpPort), 0);
        TIniXml ini(file());
        QStringList names;
        ini.ReadChildNames("DEV_B", names);
        QCOMPARE(names.size(), 6);
    }

    void byteKeysTakeTheirLowBits()
    {
        writeFile("<?xml version=\"1.0\"?>\n<CONFIGURATION><COM_PORT><BAUDRATE_ID>263</BAUDRATE_ID>"
                  "</COM_PORT><DEV_B><IP_PORT>70001</IP_PORT></DEV_B></CONFIGURATION>\n");
        TManagerProgSettings &m = TManagerProgSettings::Instance();
        m.LoadSettings();
        QCOMPARE(int(m.Settings().IdDeviceBaudrate), 7);
        QCOMPARE(int(m.Settings().DevBIpPort), 70001 & 0xFFFF);
    }

    void malformedFileKeepsDefaultsAndIsReported()
    {
        writeFile("<CONFIGURATION><GENERAL>");
        QStringList reported;
        auto old = TErrorReport::SetHandler([&](const QString &t) { reported << t; });
        TManagerProgSettings &m = TManagerProgSettings::Instance();
        m.LoadSettings();
        TErrorReport::SetHandler(old);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(int(m.Settings().IdDeviceBaudrate), 7);
        QCOMPARE(m.LanguageId(), 0);
    }

    void texts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("stopBits");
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
        QVERIFY(m.SaveSettings());
        TManagerProgSettings::ReleaseInstance();
        TManagerProgSettings &again = TManagerProgSettings::Instance();
        again.LoadSettings();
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
        b.Assign(a);
        QCOMPARE(b.DevicePort, QString("5000"));
        QCOMPARE(int(b.DevBIpPort), 1234);
        QCOMPARE(int(b.IdDeviceFlowControl), 1);
        QCOMPARE(b.BaudRates.size(), size_t(16));
        QCOMPARE(b.FlowControlList.at(2)->Name(), QString("None"));
    }

    void languages()
    {
        const TValueList &l = TManagerProgSettings::Instance().Languages();
        QCOMPARE(l.size(), size_t(4));
        QCOMPARE(l.at(0)->Id(), 1);
        QCOMPARE(l.at(3)->Name(), QString("Dutch"));
    }
};

QTEST_GUILESS_MAIN(TstProgSettings)
#include "tst_progsettings.moc"
