/*
 * Tests the two settings dialogs: the COM-port dialog for the recorder link and the soft-settings
 * dialog for device B. Each test gets its own empty temporary folder and a released
 * TManagerProgSettings singleton. It seeds the shared TItemProgSettings, builds a dialog that
 * reads them, changes widgets, then presses OK or cancels. It then checks both the in-memory
 * settings and the vkt_conf.xml read back through TIniXml. initTestCase registers the widget
 * bindings before any test slot builds a dialog.
 */
#include "helper/inixml.h"
#include "helper/programfolder.h"
#include "settings/formcomportsettings.h"
#include "settings/formsoftsettings.h"
#include "settings/managerprogsettings.h"
#include "ui/datamodulelang.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"
#include "ui/widgetbinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

class TstSettingsDialogs : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    // Path of the settings file inside the current test's folder; it is valid only between init
    // and cleanup, because FDir is replaced for each test.
    QString file() const { return FDir->filePath("vkt_conf.xml"); }

private slots:
    void initTestCase() { RegisterWidgetBindings(); }
    void init()
    {
        // The folder is set before the singleton is released, so the next Instance() starts from
        // the empty folder instead of keeping the previous test's values.
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        TManagerProgSettings::ReleaseInstance();
    }
    void cleanup()
    {
        // Released again so the next init starts with no instance, even if this test created one
        // after init.
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    void comPortOkStoresTheChosenValues()
    {
        TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
        // A port name that is not in the list leaves the port combo with no selection (index -1),
        // and baud-rate id 7 is expected to show as "9600".
        s.DeviceComPort = "COM_THAT_DOES_NOT_EXIST";
        s.IdDeviceBaudrate = 7;
        TFormComPortSettings dialog;
        QCOMPARE(dialog.CmbCOMPort->currentIndex(), -1);
        QCOMPARE(dialog.cmbDevBBaudRate->currentText(), QString("9600"));
        // With TCP unchecked, the address field is disabled and the serial fields are enabled;
        // checking chbIsTcp below swaps both.
        QVERIFY(!dialog.edtAddress->isEnabled());
        QVERIFY(dialog.cmbDevBBaudRate->isEnabled());

        dialog.cmbDevBBaudRate->setCurrentIndex(dialog.cmbDevBBaudRate->findText("115200"));
        dialog.cmbDevBStopBits->setCurrentIndex(2);
        dialog.chbIsTcp->setChecked(true);
        QVERIFY(dialog.edtAddress->isEnabled());
        QVERIFY(!dialog.cmbDevBBaudRate->isEnabled());
        dialog.edtAddress->setText("127.0.0.1");
        dialog.sePort->setValue(5001);
        // OK must accept the dialog and push the widget values into s and into the file.
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // The unselected port combo is stored as an empty string, replacing the unknown name set
        // above.
        QCOMPARE(s.DeviceComPort, QString());
        QCOMPARE(s.DeviceBaudRateText(), QString("115200"));
        QCOMPARE(s.DeviceStopBitsText(), QString("2"));
        QVERIFY(s.DeviceIsTcp);
        QCOMPARE(s.DevicePort, QString("5001"));
        TIniXml ini(file());
        // The file keeps the baud rate as an id, not as text: choosing "115200" is saved as id 13.
        QCOMPARE(ini.ReadInteger("COM_PORT/BAUDRATE_ID"), 13);
        QCOMPARE(ini.ReadString("TCP_CONF/ADDRESS"), QString("127.0.0.1"));
    }

    void cancelLeavesEverythingAlone()
    {
        // Saves the defaults first, so there is a file whose bytes can be compared after both
        // dialogs are rejected.
        QVERIFY(TManagerProgSettings::Instance().SaveSettings());
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        {
            // Each dialog lives in its own scope and is destroyed before the file is read again;
            // Cancel and Escape cover both ways of rejecting.
            TFormComPortSettings dialog;
            dialog.cmbDevBBaudRate->setCurrentIndex(3);
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        }
        {
            TFormSoftSettings dialog;
            dialog.chbDevBIsTCP->setChecked(true);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // Id 7 is the value fresh settings hold, which is also what the startup test finds in a
        // new file.
        QCOMPARE(int(TManagerProgSettings::Instance().Settings().IdDeviceBaudrate), 7);
        QVERIFY(!TManagerProgSettings::Instance().Settings().DevBIsTcp);
    }

    void softSettingsEditAWorkingCopy()
    {
        TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
        // Id 9 is expected to show as "19200" in the dialog.
        s.DevBBaudrateId = 9;
        s.DevBIpPort = 4001;
        TFormSoftSettings dialog;
        QCOMPARE(dialog.cmbDevBBaudRate->currentText(), QString("19200"));
        QCOMPARE(dialog.seDevBIpPort->value(), 4001);
        QVERIFY(!dialog.edtDevBIpAddress->isEnabled());

        dialog.chbDevBIsTCP->setChecked(true);
        QVERIFY(dialog.edtDevBIpAddress->isEnabled());
        QVERIFY(!dialog.cmbDevBBaudRate->isEnabled());
        dialog.edtDevBIpAddress->setText("192.168.10.20");
        dialog.cmbDevBBaudRate->setCurrentIndex(13);
        dialog.seDevBIpPort->setValue(4002);
        QVERIFY(!s.DevBIsTcp); // nothing reaches the settings before OK
        // Edits sit in the dialog's Working() copy until OK; index 13 of the combo is the id that
        // gets stored.
        QCOMPARE(dialog.Working().DevBBaudrateId, quint8(13));

        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QVERIFY(s.DevBIsTcp);
        QCOMPARE(s.DevBIpAddress, QString("192.168.10.20"));
        QCOMPARE(s.DevBBaudRateText(), QString("115200"));
        QCOMPARE(int(s.DevBIpPort), 4002);
        TIniXml ini(file());
        // Both the port and the TCP flag must reach the file under DEV_B, not only the in-memory
        // settings.
        QCOMPARE(ini.ReadInteger("DEV_B/IP_PORT"), 4002);
        QCOMPARE(ini.ReadBool("DEV_B/IS_TCP"), true);
    }

    // An address that is no IPv4 address is refused as the parameter editor refuses it, and the
    // dialog stays open; nothing is stored or saved. Host names are left to the connection.
    void linkAddressIsChecked_data()
    {
        QTest::addColumn<bool>("deviceB");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");
        // All five addresses run once per dialog, and the row name is prefixed with the link so
        // that a failure says which dialog it came from.
        for (bool deviceB : {false, true}) {
            const char *link = deviceB ? "device B: " : "recorder: ";
            QTest::addRow("%s300 in a part", link) << deviceB << "192.168.1.300" << false;
            QTest::addRow("%sthree parts", link) << deviceB << "10.0.1" << false;
            QTest::addRow("%sempty", link) << deviceB << "" << false;
            // Spaces around a valid address are accepted, and so is a name that is not dotted
            // numbers.
            QTest::addRow("%svalid", link) << deviceB << " 10.0.0.1 " << true;
            QTest::addRow("%shost name", link) << deviceB << "recorder.local" << true;
        }
    }
    void linkAddressIsChecked()
    {
        QFETCH(bool, deviceB);
        QFETCH(QString, address);
        QFETCH(bool, taken);
        // English is selected so that the refusal text matches the expected English message.
        TFormResources strings;
        TDataModuleLang language(&strings);
        language.SetLanguage(TDataModuleLang::LangEnglish);
        QStringList messages;
        // The hook collects each message text instead of showing a box, so the test never waits on
        // a modal message.
        TFormAppMessages::SetTestHook([&](TFormAppMessages::TKind, const QString &text) {
            messages << text;
            return true;
        });
        const TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
        QDialog *dialog = nullptr;
        std::unique_ptr<TFormComPortSettings> recorder;
        std::unique_ptr<TFormSoftSettings> devB;
        if (deviceB) {
            devB = std::make_unique<TFormSoftSettings>();
            devB->chbDevBIsTCP->setChecked(true);
            devB->edtDevBIpAddress->setText(address);
            // Shown so that isVisible can tell whether OK closed the dialog.
            devB->show();
            QTest::mouseClick(devB->btnOk, Qt::LeftButton);
            dialog = devB.get();
        } else {
            recorder = std::make_unique<TFormComPortSettings>();
            recorder->chbIsTcp->setChecked(true);
            recorder->edtAddress->setText(address);
            recorder->show();
            QTest::mouseClick(recorder->btnOk, Qt::LeftButton);
            dialog = recorder.get();
        }
        // Cleared before any QCOMPARE can return early, so the lambda that captures messages does
        // not outlive this function.
        TFormAppMessages::SetTestHook({});
        QCOMPARE(dialog->isVisible(), !taken);
        QCOMPARE(dialog->result(), taken ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // init left the folder empty, so the file appears only when OK stores and saves.
        QCOMPARE(QFile::exists(file()), taken);
        QCOMPARE(deviceB ? s.DevBIsTcp : s.DeviceIsTcp, taken);
        const QStringList expected = {
            QStringLiteral("Invalid address in the field \"IP Address\"!")};
        // A refused address gives exactly one message; an accepted one gives none.
        QCOMPARE(messages, taken ? QStringList() : expected);
    }

    void devBPortStaysWithinRange_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("shown");
        // The port spin box is expected to clamp to 1..65535: 0 becomes 1 and 70000 becomes 65535.
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("above") << 70000 << 65535;
        QTest::newRow("inside") << 502 << 502;
    }
    void devBPortStaysWithinRange()
    {
        QFETCH(int, typed);
        TFormSoftSettings dialog;
        dialog.seDevBIpPort->setValue(typed);
        // The working copy must hold the clamped value too, since that is what OK would store.
        QTEST(dialog.seDevBIpPort->value(), "shown");
        QTEST(int(dialog.Working().DevBIpPort), "shown");
    }
};

QTEST_MAIN(TstSettingsDialogs)
#include "tst_settingsdialogs.moc"
