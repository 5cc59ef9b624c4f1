/*
 * Drives the device configuration window end to end against a simulator process reached over TCP,
 * covering the tree it shows, edits and their writes, the connecting and lost-connection states,
 * saving and loading a file, and the restore-defaults question. Each test starts a TSimProcess and
 * points the program settings at it. The test then either opens the window through Open or builds
 * it directly. init gives every test a fresh temporary program folder, released settings
 * singletons, English texts and a message hook; cleanup undoes these in reverse order. The hook
 * records each message text in FMessages and answers yes, so no message box blocks a test unless
 * the test removes the hook. Writes are checked by filtering the simulator's request log through
 * ConfigurationWrites and comparing their bytes.
 */
#include "app/formmainvkt.h"
#include "config/confimage.h"
#include "config/confwrite.h"
#include "config/formdeviceconfig.h"
#include "config/frameconf.h"
#include "config/managerdevsettings.h"
#include "helper/helpfunctions.h"
#include "helper/programfolder.h"
#include "link/vkkttrans.h"
#include "settings/formcomportsettings.h"
#include "settings/managerprogsettings.h"
#include "modalanswer.h"
#include "simprocess.h"
#include "ui/datamodulelang.h"
#include "ui/formappmessages.h"
#include "ui/forminfosave.h"
#include "ui/formresources.h"
#include "ui/widgetbinding.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

// The configuration window against vkt-sim over TCP.
class TstDeviceConfig : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFormResources> FResources;
    std::unique_ptr<TDataModuleLang> FLang;
    // Every message text that reached the test hook, in order of arrival. Tests clear it just
    // before the step whose messages they compare.
    QStringList FMessages;

    // The configuration writes the simulator received (command 01 with a payload).
    static QStringList ConfigurationWrites(TSimProcess &sim)
    {
        QStringList writes;
        for (const QString &r : sim.Requests()) {
            // Only requests with the write prefix and more than 12 characters count, so requests
            // that carry just that header are left out. The simulator's log order is kept, so
            // first and last match the order of the writes.
            if (r.startsWith(QLatin1String("AB 01 ")) && r.size() > 12)
                writes << r;
        }
        return writes;
    }
    // Logged requests are space-separated hex pairs; QByteArray::fromHex skips the spaces and
    // returns the raw bytes.
    static QByteArray Bytes(const QString &hex) { return QByteArray::fromHex(hex.toLatin1()); }

    // Starts the simulator, points the settings at it, opens the window and waits for the tree.
    bool Open(TSimProcess &sim, std::unique_ptr<TFormDeviceConfig> &form,
              const QStringList &options)
    {
        // A failed start returns false before any window exists, so the caller's QVERIFY stops the
        // test there.
        if (!sim.Start(TSimProcess::Tcp, options))
            return false;
        sim.ApplyToDeviceSettings(TSimProcess::Tcp);
        TManagerProgSettings::Instance().Settings().DeviceComPort.clear();
        form = std::make_unique<TFormDeviceConfig>();
        form->show();
        // Both a filled tree and the visible background panel are required, because the tree alone
        // may be filled before the window leaves its connecting state. The 8000 ms result becomes
        // the return value.
        return QTest::qWaitFor(
            [&] {
                return form->VSTreeConfig->topLevelItemCount() > 0 &&
                       form->PaBackGroung->isVisible();
            },
            8000);
    }

    // Selects the node, sets its editor through fn and presses the button.
    static void Edit(TFormDeviceConfig &form, int node, const std::function<void(QWidget *)> &fn)
    {
        // A failing QVERIFY or QCOMPARE here returns from Edit only. The test function goes on,
        // but QTest has already marked it failed. The node check catches a selection that landed
        // on a group or on another node.
        form.VSTreeConfig->setCurrentItem(form.FindItem(node));
        QVERIFY(form.CurrentFrame());
        QCOMPARE(form.CurrentFrame()->NodeId(), node);
        // fn casts the editor to the widget type that node uses and sets the new value. The click
        // on btnOk then starts the write.
        fn(form.CurrentFrame()->Editor());
        QTest::mouseClick(form.CurrentFrame()->btnOk, Qt::LeftButton);
    }

    static void AnswerFileDialog(QFileDialog *dialog, const QString &fileName)
    {
        // The zero-delay timer only runs once an event loop turns, which happens inside the modal
        // exec started by the triggered action. The dialog is the timer's context, so the call is
        // dropped if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [dialog, fileName] {
            dialog->selectFile(fileName);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    // The expected text comes from TConfWrite, so the comparison follows whichever language table
    // is active.
    static QString WriteError() { return TConfWrite::FailedText(); }

private slots:
    // Bindings are registered once for the whole run, before any window is built.
    void initTestCase() { RegisterWidgetBindings(); }
    void init()
    {
        // A new temporary folder for each test keeps settings files written by one test away from
        // the next.
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        // Both singletons are released before the language objects are built, so this test does
        // not start with the previous test's settings objects.
        TManagerProgSettings::ReleaseInstance();
        TManagerDevSettings::ReleaseInstance();
        FResources = std::make_unique<TFormResources>();
        // FLang is given the resources pointer, so it is built after FResources here and reset
        // before it in cleanup.
        FLang = std::make_unique<TDataModuleLang>(FResources.get());
        FLang->SetLanguage(TDataModuleLang::LangEnglish);
        FMessages.clear();
        // Returning true answers every question yes without showing a dialog, so a question never
        // blocks the event loop.
        TFormAppMessages::SetTestHook([this](TFormAppMessages::TKind, const QString &text) {
            FMessages << text;
            return true;
        });
    }
    void cleanup()
    {
        // Teardown mirrors init in reverse: hook, language, resources, singletons, then the folder
        // override.
        TFormAppMessages::SetTestHook({});
        FLang.reset();
        FResources.reset();
        TManagerDevSettings::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    void treeShowsTheSimulatorsValues_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("groups");
        // Each row pairs a firmware version with the number of top-level groups its tree must
        // have: 20 gives 6 and 107 gives 12.
        QTest::newRow("20") << 20 << 6;
        QTest::newRow("107") << 107 << 12;
    }
    void treeShowsTheSimulatorsValues()
    {
        QFETCH(int, firmware);
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form, {QStringLiteral("--firmware"), QString::number(firmware)}));
        // QTEST reads the expected count from the "groups" column of the current row.
        QTEST(form->VSTreeConfig->topLevelItemCount(), "groups");
        QVERIFY(form->paInfo->isHidden());
        QVERIFY(form->akcSaveSettings->isEnabled());
        // Column 1 holds the value with its unit and column 0 the parameter name. These values are
        // the same for both firmware rows.
        QCOMPARE(form->FindItem(300)->text(1), QStringLiteral("9600 [bps]"));
        QCOMPARE(form->FindItem(303)->text(1), QStringLiteral("25 [ms]"));
        QCOMPARE(form->FindItem(206)->text(1), QStringLiteral("1234567"));
        QCOMPARE(form->FindItem(303)->text(0), QStringLiteral("Time out"));
        // Without a serial port the window warns and goes on over TCP.
        if (THelpFunctions::SerialPortList() == 0)
            QCOMPARE(FMessages, QStringList{QStringLiteral("No serial ports found!")});
        else
            QVERIFY(FMessages.isEmpty());
        // A group frees the editor; a parameter picked twice keeps its frame.
        form->VSTreeConfig->setCurrentItem(form->FindItem(303));
        TFrameConf *frame = form->CurrentFrame();
        QVERIFY(frame);
        // Clicking the item that is already current must keep the frame. The pointer comparison
        // would catch a rebuilt frame.
        emit form->VSTreeConfig->itemClicked(form->FindItem(303), 0);
        QCOMPARE(form->CurrentFrame(), frame);
        form->VSTreeConfig->setCurrentItem(form->VSTreeConfig->topLevelItem(0));
        QVERIFY(!form->CurrentFrame());
        // The id survives without a frame: after the first group is selected, the frame pointer is
        // null and the id reads 100.
        QCOMPARE(form->CurrentFrameId(), 100);
    }

    // No COM port named: the port settings come up first, and TCP chosen there reaches the
    // recorder.
    void portSettingsFirstWhenNoPortIsNamed()
    {
        TSimProcess sim;
        // ApplyToDeviceSettings is not called, and TCP is switched off with no port named, so the
        // window has no usable link and must ask for one.
        QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--firmware"), QStringLiteral("43")}));
        TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
        s.DeviceIsTcp = false;
        s.DeviceComPort.clear();
        bool asked = false;
        // After 300 ms the port dialog must be the active modal widget. The lambda fills in the
        // simulator's address and port and confirms. A failed QVERIFY inside it only leaves the
        // lambda, and asked then stays false.
        QTimer::singleShot(300, this, [&] {
            auto *dialog = qobject_cast<TFormComPortSettings *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            asked = true;
            dialog->chbIsTcp->setChecked(true);
            dialog->edtAddress->setText(QStringLiteral("127.0.0.1"));
            dialog->sePort->setValue(sim.Port());
            QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
        });
        TFormDeviceConfig form;
        form.show();
        // QTRY_VERIFY keeps the event loop turning, so the timer can fire whether the dialog
        // opened inside show or after it.
        QTRY_VERIFY(asked);
        QVERIFY(form.paInfo->isVisible());
        // Confirmed: the link connects at once, not at the next 5000 ms retry.
        QCOMPARE(form.paInfo->text(), QStringLiteral("Connecting…"));
        // 3000 ms is below the 5000 ms retry named above, so reaching the tree in time shows that
        // the link connected right after confirmation.
        QTRY_VERIFY_WITH_TIMEOUT(form.PaBackGroung->isVisible(), 3000);
        QCOMPARE(form.FindItem(303)->text(1), QStringLiteral("25 [ms]"));
        // The TCP choice made in the dialog lands in the shared settings object that s refers to.
        QVERIFY(s.DeviceIsTcp);
    }

    // Until the first pass of replies the window says it is connecting; "Lost connection" only
    // when the attempt fails: a refused connection at once, a silent recorder after its
    // time-outs.
    void connectingUntilTheFirstReplies_data()
    {
        QTest::addColumn<QString>("recorder");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("withinMs");
        // An empty "after" means the window must reach the tree. The limits are 3000 ms for an
        // answering recorder, 1500 ms for a refused connection that fails at once, and 6000 ms for
        // a silent recorder whose time-outs must run out first.
        QTest::newRow("answering") << "answering" << "" << 3000;
        QTest::newRow("connection refused") << "none" << "Lost connection with device" << 1500;
        QTest::newRow("silent") << "silent" << "Lost connection with device" << 6000;
    }
    void connectingUntilTheFirstReplies()
    {
        QFETCH(QString, recorder);
        QFETCH(QString, after);
        QFETCH(int, withinMs);
        TSimProcess sim;
        QStringList options = {QStringLiteral("--firmware"), QStringLiteral("43")};
        if (recorder == QLatin1String("silent"))
            options << QStringLiteral("--silent-after") << QStringLiteral("0");
        QVERIFY(sim.Start(TSimProcess::Tcp, options));
        sim.ApplyToDeviceSettings(TSimProcess::Tcp);
        // The simulator stops after its address was applied, so the settings point at a closed
        // port and the connection is refused.
        if (recorder == QLatin1String("none"))
            sim.Stop();
        TFormDeviceConfig form;
        form.show();
        // QTRY_COMPARE is used because the text may only be set after show returns.
        QTRY_COMPARE(form.paInfo->text(), QStringLiteral("Connecting…"));
        QVERIFY(form.paInfo->isVisible());
        // Saving stays disabled until a configuration has been read.
        QVERIFY(!form.akcSaveSettings->isEnabled());
        QElapsedTimer clock;
        clock.start();
        if (after.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(form.PaBackGroung->isVisible(), withinMs);
            QVERIFY(form.paInfo->isHidden());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(form.paInfo->text(), after, withinMs);
            QVERIFY(form.paInfo->isVisible());
        }
    }

    // Confirming the link settings while connected: the old connection is dropped and the window
    // says it is connecting, not that the connection was lost.
    void confirmedPortSettingsReconnectAtOnce()
    {
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form, {QStringLiteral("--firmware"), QStringLiteral("43")}));
        // The answer is arranged before the trigger because the port dialog runs modally inside
        // it. The callback confirms without changing anything.
        answerModal<TFormComPortSettings>([](TFormComPortSettings *d) { d->btnOk->click(); });
        form->AkcPortSettings->trigger();
        // The text is read right after trigger returns, with no waiting. It must already be the
        // connecting text, not the lost-connection text.
        QCOMPARE(form->paInfo->text(), QStringLiteral("Connecting…"));
        QTRY_VERIFY_WITH_TIMEOUT(form->PaBackGroung->isVisible(), 3000);
    }

    // A firmware version without a configuration layout: the window says so in place of the
    // tree and still shows which recorder answered.
    void versionWithoutALayoutIsExplained()
    {
        TSimProcess sim;
        QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--firmware"), QStringLiteral("99")}));
        sim.ApplyToDeviceSettings(TSimProcess::Tcp);
        TFormDeviceConfig form;
        form.show();
        // This relies on the simulator's firmware 99 having no layout. The 5000 ms cover
        // connecting and reading the version.
        QTRY_VERIFY_WITH_TIMEOUT(form.LblNoLayout->isVisible(), 5000);
        QVERIFY(!form.VSTreeConfig->isVisible());
        const QString text = form.LblNoLayout->text();
        // QVERIFY2 prints the whole label text on failure, so a wording change is visible in the
        // log.
        QVERIFY2(text.contains(QLatin1String("firmware version 99")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("1234567")), qPrintable(text));
        // Actions that need a layout stay disabled.
        QVERIFY(!form.akcSetToDefault->isEnabled());
        QVERIFY(!form.akcLoadConfigFromFile->isEnabled());
    }

    void timeoutEditIsWrittenAndReadBack()
    {
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form, {QStringLiteral("--firmware"), QStringLiteral("107")}));
        Edit(*form, 303, [](QWidget *e) { qobject_cast<QDoubleSpinBox *>(e)->setValue(100); });
        // The save notice must be up straight after the click, before any reply arrives.
        QVERIFY(TFormInfoSave::Current());
        QTRY_COMPARE_WITH_TIMEOUT(form->FindItem(303)->text(1), QStringLiteral("100 [ms]"), 5000);
        // The notice closes after the read-back, so it is checked only once the new value shows in
        // the tree.
        QTRY_VERIFY(!TFormInfoSave::Current());
        const QStringList writes = ConfigurationWrites(sim);
        QCOMPARE(writes.size(), 1);
        // Worked number: 100 is 0x64. The two bytes at offset 13 of the single write are 0x64 then
        // 0x00, low byte first.
        QCOMPARE(Bytes(writes.first()).mid(13, 2), QByteArray("\x64\x00", 2));
        // The editor was rebuilt with the value read back.
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(form->CurrentFrame()->Editor())->value(), 100.0);
        // A successful write must not raise the write error.
        QVERIFY(!FMessages.contains(WriteError()));
    }

    void rejectedWriteShowsTheWriteError()
    {
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form,
                     {QStringLiteral("--firmware"), QStringLiteral("43"),
                      QStringLiteral("--reject-writes"), QStringLiteral("0x20")}));
        // Clears what opening produced, such as the no-serial-port warning, so only messages from
        // the rejected write are compared.
        FMessages.clear();
        Edit(*form, 303, [](QWidget *e) { qobject_cast<QDoubleSpinBox *>(e)->setValue(100); });
        QTRY_COMPARE_WITH_TIMEOUT(FMessages, QStringList{WriteError()}, 5000);
        QCOMPARE(FMessages.first(),
                 QStringLiteral("An error occurred while writing the settings! Try writing them "
                                "again."));
        // The rejected write leaves the tree on the old value.
        QCOMPARE(form->FindItem(303)->text(1), QStringLiteral("25 [ms]"));
        // Shown once: the next polling pass does not bring it back.
        QSignalSpy pass(&form->Link(), &TVkktTrans::OwnerNotify);
        QTRY_VERIFY_WITH_TIMEOUT(!pass.isEmpty(), 5000);
        QCOMPARE(FMessages, QStringList{WriteError()});
    }

    void lostConnectionAndBack()
    {
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form, {QStringLiteral("--firmware"), QStringLiteral("43")}));
        // The port is kept so the simulator can restart on the one the window is still set to.
        const quint16 port = sim.Port();
        // The group count from before the loss is compared after the reconnect, to show that the
        // tree was rebuilt and not appended to.
        const int groups = form->VSTreeConfig->topLevelItemCount();
        sim.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(form->paInfo->isVisible(), 5000);
        QCOMPARE(form->paInfo->text(), QStringLiteral("Lost connection with device"));
        QVERIFY(!form->PaBackGroung->isVisible());
        // While the link is down, the defaults action is off but port settings stay reachable, so
        // the user can change the link.
        QVERIFY(!form->akcSetToDefault->isEnabled());
        QVERIFY(form->AkcPortSettings->isEnabled());
        QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--firmware"), QStringLiteral("43")},
                          port));
        // No action from the test reconnects the window. The 12000 ms leave room for the window's
        // own retries to find the restarted simulator.
        QTRY_VERIFY_WITH_TIMEOUT(form->PaBackGroung->isVisible(), 12000);
        QVERIFY(form->paInfo->isHidden());
        QCOMPARE(form->VSTreeConfig->topLevelItemCount(), groups);
        QCOMPARE(form->FindItem(303)->text(1), QStringLiteral("25 [ms]"));
    }

    void invalidAddressIsRefusedAndPollingGoesOn()
    {
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form, {QStringLiteral("--firmware"), QStringLiteral("107")}));
        FMessages.clear();
        // Node 342's editor is a line edit. The last octet 300 exceeds 255, so the address is
        // refused before anything is sent.
        Edit(*form, 342, [](QWidget *e) {
            qobject_cast<QLineEdit *>(e)->setText(QStringLiteral("192.168.1.300"));
        });
        QCOMPARE(FMessages,
                 QStringList{QStringLiteral("Invalid address in the field \"IP address\"!")});
        // No save notice appears, since nothing is written.
        QVERIFY(!TFormInfoSave::Current());
        const int before = int(sim.Requests().size());
        // Still polled: fresh requests go out, and no network block was written.
        QTRY_VERIFY_WITH_TIMEOUT(sim.Requests().size() >= before + 3, 3000);
        for (const QString &r : sim.Requests())
            QVERIFY2(!r.startsWith(QLatin1String("AB A6 3A")), qPrintable(r));
        // The refused text stays in the editor so the user can correct it.
        QCOMPARE(qobject_cast<QLineEdit *>(form->CurrentFrame()->Editor())->text(),
                 QStringLiteral("192.168.1.300"));
    }

    void savedFileLoadsBackTheSameConfiguration()
    {
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form, {QStringLiteral("--firmware"), QStringLiteral("107")}));
        const QString file = FDir->filePath(QStringLiteral("scale.cvkt"));
        QByteArray saved;
        // The expected bytes are built from the configuration as first read, before the edit, so
        // they match the 25 ms state the file should restore.
        QVERIFY(TConfImage::BuildConfigurationWrite(TManagerDevSettings::Instance().Conf(), 107,
                                                    saved));
        // The answer is set up before the trigger because the save dialog runs modally inside it.
        // The file exists as soon as the trigger returns.
        AnswerFileDialog(form->siSaveDialogList, file);
        form->akcSaveSettings->trigger();
        QVERIFY(QFileInfo::exists(file));

        // Change the recorder, then load the file back into it.
        Edit(*form, 303, [](QWidget *e) { qobject_cast<QDoubleSpinBox *>(e)->setValue(100); });
        QTRY_COMPARE_WITH_TIMEOUT(form->FindItem(303)->text(1), QStringLiteral("100 [ms]"), 5000);
        AnswerFileDialog(form->OpenDialog, file);
        form->akcLoadConfigFromFile->trigger();
        // Loading starts a write at once, which the notice shows.
        QVERIFY(TFormInfoSave::Current());
        QTRY_COMPARE_WITH_TIMEOUT(form->FindItem(303)->text(1), QStringLiteral("25 [ms]"), 5000);
        const QStringList writes = ConfigurationWrites(sim);
        // Two writes: the 100 ms edit, then the load. The last one equals
        // BuildConfigurationWrite's output for the original configuration, so the file round-trips
        // byte for byte.
        QCOMPARE(writes.size(), 2);
        QCOMPARE(Bytes(writes.last()), saved);
    }

    void mainWindowCommandOpensTheWindow()
    {
        // The main window brings its own string table and language dispatcher.
        FLang.reset();
        FResources.reset();
        TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
        s.DeviceIsTcp = true;
        s.DeviceAddress = QStringLiteral("127.0.0.1");
        // Nothing in this test listens on port 1 of localhost, so the window opens without a
        // connection.
        s.DevicePort = QStringLiteral("1");
        QVERIFY(TManagerProgSettings::Instance().SaveSettings());
        TMainServices services;
        // The configuration window is added to services before they are moved into the main
        // window.
        TFormDeviceConfig::AddTo(services);
        {
            // The inner scope destroys the main window before the test function returns, and so
            // before cleanup releases the singletons.
            TFormMainVKT main(std::move(services));
            QVERIFY(main.akcSettingsVKT->isEnabled());
            bool offline = false;
            // Runs inside the modal exec started by the trigger. It records whether the info panel
            // was visible, then closes the window so the trigger returns.
            QTimer::singleShot(300, this, [&] {
                auto *form = qobject_cast<TFormDeviceConfig *>(QApplication::activeModalWidget());
                QVERIFY(form);
                offline = form->paInfo->isVisible();
                form->akcClose->trigger();
            });
            main.akcSettingsVKT->trigger();
            // offline only becomes true if the lambda ran, so this also proves that the window
            // opened modally.
            QVERIFY(offline);
        }
    }

    // Restoring the defaults removes the configuration: Enter on the question answers No.
    void enterOnTheDefaultsQuestionChangesNothing()
    {
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form, {QStringLiteral("--firmware"), QStringLiteral("107")}));
        // The hook is removed so the real question dialog appears and receives the key.
        TFormAppMessages::SetTestHook({});
        bool asked = false;
        answerModal<TFormAppMessages>([&](TFormAppMessages *dialog) {
            asked = true;
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        form->akcSetToDefault->trigger();
        QVERIFY(asked);
        QVERIFY(!TFormInfoSave::Current());
        // The 500 ms wait lets a write that started late still show up in the log before it is
        // checked.
        QTest::qWait(500);
        QVERIFY(ConfigurationWrites(sim).isEmpty());
    }

    void defaultsQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void defaultsQuestion()
    {
        QFETCH(bool, yes);
        TSimProcess sim;
        std::unique_ptr<TFormDeviceConfig> form;
        QVERIFY(Open(sim, form, {QStringLiteral("--firmware"), QStringLiteral("107")}));
        // The recorder is first moved away from its defaults, with the time-out at 100 ms, so
        // restoring them has something to change.
        Edit(*form, 303, [](QWidget *e) { qobject_cast<QDoubleSpinBox *>(e)->setValue(100); });
        QTRY_COMPARE_WITH_TIMEOUT(form->FindItem(303)->text(1), QStringLiteral("100 [ms]"), 5000);
        QTRY_VERIFY(!TFormInfoSave::Current());
        // The new hook returns the row's answer. It stays installed until cleanup removes it.
        TFormAppMessages::SetTestHook([&](TFormAppMessages::TKind, const QString &text) {
            FMessages << text;
            return yes;
        });
        FMessages.clear();
        form->akcSetToDefault->trigger();
        // Exactly one message is raised: the question itself.
        QCOMPARE(FMessages.size(), 1);
        QVERIFY(FMessages.first().startsWith(QLatin1String("Recovering default settings")));
        QCOMPARE(TFormInfoSave::Current() != nullptr, yes);
        QTest::qWait(1500);
        // One write comes from the edit. Answering yes adds the defaults write, which puts the
        // time-out back to 25 ms.
        QCOMPARE(ConfigurationWrites(sim).size(), yes ? 2 : 1);
        QCOMPARE(form->FindItem(303)->text(1),
                 yes ? QStringLiteral("25 [ms]") : QStringLiteral("100 [ms]"));
    }
};

QTEST_MAIN(TstDeviceConfig)
#include "tst_deviceconfig.moc"
