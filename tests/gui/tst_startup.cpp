#include "app/formmainvkt.h"
#include "helper/inixml.h"
#include "helper/programfolder.h"
#include "settings/managerprogsettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

class TstStartup : public QObject
{
    Q_OBJECT
private slots:
    void startInAnEmptyFolderWritesTheSettingsFile()
    {
        QTemporaryDir dir;
        TProgramFolder::SetPathForTests(dir.path());
        {
            TFormMainVKT window;
            QVERIFY(window.windowTitle().startsWith("VKT Software "));
            QVERIFY(window.windowTitle().size() > QString("VKT Software ").size());
        }
        TIniXml ini(dir.filePath("vkt_conf.xml"));
        QCOMPARE(ini.ReadInteger("GENERAL/LANG"), 2);
        QCOMPARE(ini.ReadInteger("DEV_B/IP_PORT"), 4001);
        QCOMPARE(ini.ReadInteger("COM_PORT/BAUDRATE_ID"), 7);
        TProgramFolder::SetPathForTests(QString());
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
