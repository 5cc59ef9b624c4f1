/*
 * Drives TFrameConf, built for one node id, and TFormSetOutput against a TVkktTrans link that is
 * not connected. The tests check which editor widget each node gets, what OK writes into the
 * TVKTConf record, and which frame or request the link is left holding. Every test builds its own
 * TFixture, so the record, the version info and the link all start fresh. init points the program
 * folder at a new temporary directory and installs a hook that records each message's kind and
 * text. Results are read back from record fields, from the link's PendingType and PendingFrame,
 * and from TFormInfoSave::Current for the save notice.
 */
#include "config/formsetoutput.h"
#include "config/frameconf.h"
#include "config/vktconf.h"
#include "helper/programfolder.h"
#include "link/framecodec.h"
#include "link/vkkttrans.h"
#include "link/vktinfo.h"
#include "settings/managerprogsettings.h"
#include "ui/datamodulelang.h"
#include "ui/formappmessages.h"
#include "ui/forminfosave.h"
#include "ui/formresources.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The editor against a link that is not connected: what OK stores, and the frame it leaves
// pending for the link to send.
class TstFrameConf : public QObject
{
    Q_OBJECT

    struct TFixture
    {
        TVKTConf Conf;
        TVKTInfo Info;
        // Declared after Conf and Info because members are built in declaration order, and the
        // link is constructed from both; moving it above them would hand it unconstructed objects.
        TVkktTrans Link{Conf, Info};
        // The okStores rows expect this version to take the write path;
        // versionWithoutWriteLayoutSendsNothing sets 33 instead to get the refusing path.
        TFixture() { Info.VersionNumber = 107; }
    };

    // A fresh directory per test, so files written through TProgramFolder never mix with a
    // previous test's files.
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFormResources> FResources;
    // Built from FResources' pointer, which is why cleanup resets it before FResources.
    std::unique_ptr<TDataModuleLang> FLang;
    // Parallel to FKinds: entry i of each list describes the same message, in the order the hook
    // received them.
    QStringList FMessages;
    QList<TFormAppMessages::TKind> FKinds;

    // Clicking goes through the button itself, so its enabled state and signal wiring are part of
    // what each test checks.
    void pressOk(TFrameConf &frame) { QTest::mouseClick(frame.btnOk, Qt::LeftButton); }

private slots:
    void init()
    {
        // Replacing the pointer deletes the previous test's directory together with its contents.
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        // Released once the folder has been repointed, and again in cleanup, so settings are not
        // carried from one test's folder into the next.
        TManagerProgSettings::ReleaseInstance();
        FResources = std::make_unique<TFormResources>();
        FLang = std::make_unique<TDataModuleLang>(FResources.get());
        // Captions, help texts and messages below are compared as English strings.
        FLang->SetLanguage(TDataModuleLang::LangEnglish);
        FMessages.clear();
        FKinds.clear();
        // Each message that reaches the hook is recorded and answered with true, so tests assert
        // on FMessages and FKinds rather than on a dialog.
        TFormAppMessages::SetTestHook([this](TFormAppMessages::TKind kind, const QString &text) {
            FKinds << kind;
            FMessages << text;
            return true;
        });
    }
    void cleanup()
    {
        TFormAppMessages::SetTestHook({});
        // A notice left open would be seen by the next test's TFormInfoSave::Current checks.
        TFormInfoSave::CloseNotice();
        // FLang goes before FResources, the object it was built from.
        FLang.reset();
        FResources.reset();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    // Each row pairs a node id with the editor class, caption, shown value and button text it
    // should get. Caption and button are read by column name through QTEST, so they are never
    // fetched.
    void editorForEachKindOfNode_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("editorClass");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("button");
        QTest::newRow("list") << 300 << "QComboBox"
                              << " Baud rate [bps] "
                              << "9600"
                              << "OK";
        QTest::newRow("spin") << 303 << "QDoubleSpinBox"
                              << " Time out [ms] "
                              << "25"
                              << "OK";
        // Shown as 0.5 because the test sets STAB_TIME to 5 before building the frame. The
        // okStores row for the same node turns 3.5 back into 35, a factor of ten in both
        // directions.
        QTest::newRow("decimal") << 333 << "QDoubleSpinBox"
                                 << " Stability - time [s] "
                                 << "0.5"
                                 << "OK";
        QTest::newRow("hex byte") << 304 << "QLineEdit"
                                  << " End of data frame symbol - first (L) "
                                  << "00"
                                  << "OK";
        QTest::newRow("hex list") << 320 << "QLineEdit"
                                  << " Data frame with request [HEX] "
                                  << ""
                                  << "OK";
        QTest::newRow("address") << 342 << "QLineEdit"
                                 << " IP address "
                                 << "0.0.0.0"
                                 << "OK";
        // The clock and mask nodes get a QLabel and a differently named button. Their shown column
        // is empty and nothing below compares it.
        QTest::newRow("clock") << 310 << "QLabel"
                               << " Memory data "
                               << ""
                               << "Set the time and date";
        QTest::newRow("mask") << 312 << "QLabel"
                              << " Activating output no. 1 "
                              << ""
                              << "Change settings";
        QTest::newRow("unit kg") << 332 << "QDoubleSpinBox"
                                 << " Minimum reading [kg] "
                                 << "400"
                                 << "OK";
    }
    void editorForEachKindOfNode()
    {
        QFETCH(int, node);
        QFETCH(QString, editorClass);
        QFETCH(QString, shown);
        TFixture f;
        // Gives the decimal row (node 333) its expected 0.5.
        f.Conf.STAB_TIME = 5;
        TFrameConf frame(nullptr, f.Link, f.Conf, node);
        QVERIFY(frame.Editor());
        QCOMPARE(QString::fromLatin1(frame.Editor()->metaObject()->className()), editorClass);
        // The data keeps one space on each side of every caption, and the same wrapper is put
        // around the label text here, so the label itself must hold the bare caption.
        QTEST(QStringLiteral(" %1 ").arg(frame.LblCaption->text()), "caption");
        QTEST(frame.btnOk->text(), "button");
        // Only the check matching the editor's class runs; QLabel rows compare no value.
        if (auto *combo = qobject_cast<QComboBox *>(frame.Editor()))
            QCOMPARE(combo->currentText(), shown);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(frame.Editor()))
            QCOMPARE(QLocale::c().toString(spin->value()), shown);
        if (auto *edit = qobject_cast<QLineEdit *>(frame.Editor()))
            QCOMPARE(edit->text(), shown);
    }

    // Node 304 brings its header and help text. Node 305 is disabled, editor and OK alike, while
    // FIRST_END_CHAR is 0, and becomes enabled once it holds 0x0D. Node 328 is disabled under the
    // fixture's defaults.
    void helpAndDisabledEditors()
    {
        TFixture f;
        TFrameConf first(nullptr, f.Link, f.Conf, 304);
        QCOMPARE(first.PaHead->text(), QStringLiteral("Data frame end conditions"));
        QVERIFY(first.RichEdtInfo->toPlainText().contains(
            QStringLiteral("If [00] appears device will skip condition.")));
        // The second end character waits for the first one.
        f.Conf.FIRST_END_CHAR = 0;
        // Each frame reads the record when it is built, so FIRST_END_CHAR has to change before the
        // construction that should see the new value.
        TFrameConf second(nullptr, f.Link, f.Conf, 305);
        QVERIFY(!second.Editor()->isEnabled());
        QVERIFY(!second.btnOk->isEnabled());
        f.Conf.FIRST_END_CHAR = 0x0D;
        TFrameConf secondEnabled(nullptr, f.Link, f.Conf, 305);
        QVERIFY(secondEnabled.Editor()->isEnabled());
        TFrameConf format(nullptr, f.Link, f.Conf, 328);
        QVERIFY(!format.Editor()->isEnabled());
    }

    // Each accepted value lands in the record and leaves its write pending.
    void okStoresAndQueuesTheWrite_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("command");
        // notice says whether a modal TFormInfoSave is open after OK; only the file-number row
        // expects none.
        QTest::addColumn<bool>("notice");
        // command is the expected byte at index 1 of the pending frame.
        QTest::newRow("hex list") << 320 << "31,32,33,0D,0A" << int(VktFrame::CmdConfiguration)
                                  << true;
        QTest::newRow("hex byte") << 304 << "0d" << int(VktFrame::CmdConfiguration) << true;
        QTest::newRow("stability") << 333 << "3.5" << int(VktFrame::CmdConfiguration) << true;
        QTest::newRow("multiplier") << 329 << "2.5" << int(VktFrame::CmdConfiguration) << true;
        // The address and port rows expect a different command byte from the configuration rows
        // above them.
        QTest::newRow("address") << 342 << "10.0.0.1" << 0xA6 << true;
        QTest::newRow("port") << 349 << "5001" << 0xA6 << true;
        QTest::newRow("file number") << 311 << "12345" << 0x02 << false;
    }
    void okStoresAndQueuesTheWrite()
    {
        QFETCH(int, node);
        QFETCH(QString, input);
        QFETCH(int, command);
        QFETCH(bool, notice);
        TFixture f;
        TFrameConf frame(nullptr, f.Link, f.Conf, node);
        // Every row without a spin box uses a QLineEdit.
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(frame.Editor()))
            spin->setValue(input.toDouble());
        else
            qobject_cast<QLineEdit *>(frame.Editor())->setText(input);
        pressOk(frame);
        // If any message appeared, the joined texts are printed as the failure message.
        QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('|')));
        QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeWrite));
        // QByteArray::at returns char, which may be signed; passing through quint8 keeps 0xA6 as
        // 166 instead of a negative number.
        QCOMPARE(int(quint8(f.Link.PendingFrame().at(1))), command);
        QCOMPARE(TFormInfoSave::Current() != nullptr, notice);
        if (notice)
            QVERIFY(TFormInfoSave::Current()->isModal());
        switch (node) {
        case 320:
            // The five hex pairs 31,32,33,0D,0A become five bytes that spell "123\r\n", and
            // BFFOR_COUNT records 5.
            QCOMPARE(f.Conf.BFFOR_COUNT, quint8(5));
            QCOMPARE(f.Conf.FRAME_SEND.left(5), QByteArray("123\r\n"));
            break;
        case 304:
            // Lower-case hex is accepted: "0d" stores 0x0D.
            QCOMPARE(f.Conf.FIRST_END_CHAR, quint8(0x0D));
            break;
        case 333:
            // 3.5 s is stored in tenths, as 35.
            QCOMPARE(f.Conf.STAB_TIME, quint8(35));
            break;
        case 329:
            QCOMPARE(f.Conf.MN_TO_KG, 2.5f);
            break;
        case 342:
            // Four octets become four raw bytes. The explicit length is needed because the two
            // zero bytes would otherwise end a C string.
            QCOMPARE(f.Conf.IP_ADDRESS, QByteArray("\x0A\x00\x00\x01", 4));
            break;
        case 311:
            // Firmware above 32: the 12-byte command.
            QCOMPARE(f.Link.PendingFrame().size(), 12);
            break;
        default:
            break;
        }
    }

    // Enter in the editor presses the button.
    void enterInTheEditorStores()
    {
        TFixture f;
        TFrameConf frame(nullptr, f.Link, f.Conf, 303);
        auto *spin = qobject_cast<QDoubleSpinBox *>(frame.Editor());
        spin->setValue(250);
        // Return goes to the spin box rather than to the button, yet it reaches the same
        // store-and-write path as OK.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(f.Conf.TIMEOUT, 250);
        QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeWrite));
    }

    // The multiplier keeps its fraction both ways.
    void multiplierShowsItsFraction()
    {
        TFixture f;
        f.Conf.SetMnToKg(0.125f);
        TFrameConf frame(nullptr, f.Link, f.Conf, 329);
        auto *spin = qobject_cast<QDoubleSpinBox *>(frame.Editor());
        // 0.125 and 12.75 are exact in binary, so these float and double comparisons are exact.
        // The spin box must carry at least three decimals for 0.125 to survive.
        QCOMPARE(spin->value(), 0.125);
        spin->setValue(12.75);
        pressOk(frame);
        QCOMPARE(f.Conf.MN_TO_KG, 12.75f);
    }

    // A refused input writes nothing and lets the polling go on, keeping the typed text.
    void refusedInputResumesPolling_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Twenty-one bytes are refused for node 320, which accepts five bytes in okStores.
        QTest::newRow("21 bytes")
            << 320 << "01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12,13,14,15"
            << int(TFormAppMessages::TKind::Warning) << "Data frame is too large to be sent!";
        // Node 325 refuses six bytes with the same warning.
        QTest::newRow("6 bytes") << 325 << "01,02,03,04,05,06"
                                 << int(TFormAppMessages::TKind::Warning)
                                 << "Data frame is too large to be sent!";
        // 300 lies outside an octet's 0–255 range, and the gate row has only three octets. Both
        // are errors rather than warnings, and each names its field in quotes.
        QTest::newRow("address") << 342 << "192.168.1.300" << int(TFormAppMessages::TKind::Error)
                                 << "Invalid address in the field \"IP address\"!";
        QTest::newRow("gate") << 345 << "10.0.1" << int(TFormAppMessages::TKind::Error)
                              << "Invalid address in the field \"Gate\"!";
    }
    void refusedInputResumesPolling()
    {
        QFETCH(int, node);
        QFETCH(QString, input);
        QFETCH(int, kind);
        QFETCH(QString, message);
        TFixture f;
        // The four byte-array fields joined together, so a change to any of them shows up in the
        // comparison after OK.
        const QByteArray before =
            f.Conf.IP_ADDRESS + f.Conf.IP_GATE + f.Conf.FRAME_SEND + f.Conf.BUF_BEGIN_DATA;
        TFrameConf frame(nullptr, f.Link, f.Conf, node);
        auto *edit = qobject_cast<QLineEdit *>(frame.Editor());
        edit->setText(input);
        pressOk(frame);
        QCOMPARE(FMessages, QStringList{message});
        QCOMPARE(int(FKinds.value(0)), kind);
        QCOMPARE(f.Conf.IP_ADDRESS + f.Conf.IP_GATE + f.Conf.FRAME_SEND + f.Conf.BUF_BEGIN_DATA,
                 before);
        // After a refusal the link holds an identification request rather than a write.
        QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeIdentification));
        QVERIFY(!TFormInfoSave::Current());
        // The typed text is not reset to the stored value.
        QCOMPARE(edit->text(), input);
    }

    // A firmware version without a write layout: a message, and the recorder's own
    // configuration is read back instead of anything being written.
    void versionWithoutWriteLayoutSendsNothing()
    {
        TFixture f;
        // Set before the frame is built. With this version, OK raises one error and the link is
        // left with a configuration read instead of a write.
        f.Info.VersionNumber = 33;
        TFrameConf frame(nullptr, f.Link, f.Conf, 303);
        qobject_cast<QDoubleSpinBox *>(frame.Editor())->setValue(100);
        pressOk(frame);
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(int(FKinds.value(0)), int(TFormAppMessages::TKind::Error));
        QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeConfiguration));
        QVERIFY(!TFormInfoSave::Current());
    }

    void listStoresTheSelectedEntry()
    {
        TFixture f;
        TFrameConf frame(nullptr, f.Link, f.Conf, 300);
        auto *combo = qobject_cast<QComboBox *>(frame.Editor());
        // Selecting by text keeps the test independent of the order of the list.
        combo->setCurrentIndex(combo->findText(QStringLiteral("115200")));
        pressOk(frame);
        // The record stores an id; SelectionText maps it back through BaudRateList to the entry
        // that was shown.
        QCOMPARE(TVKTConf::SelectionText(f.Conf.BaudRateList, f.Conf.ID_BAUD_RATE),
                 QStringLiteral("115200"));
        QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeWrite));
    }

    void clockButtonSetsTheClockWithoutNotice()
    {
        TFixture f;
        TFrameConf frame(nullptr, f.Link, f.Conf, 310);
        pressOk(frame);
        QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeWrite));
        // 0xA1 is the command byte here, and unlike the configuration writes no save notice
        // follows.
        QCOMPARE(quint8(f.Link.PendingFrame().at(1)), quint8(0xA1));
        QVERIFY(!TFormInfoSave::Current());
    }

    // Items 1 and 10 of the twelve-or-more event list: byte 0 from item 1, byte 1 from item 10.
    void eventMaskFromTicks()
    {
        TVKTConf conf;
        // Built directly, without a frame, for node 312 and the first output's action list.
        TFormSetOutput dialog(nullptr, 312, conf.On1ActionList, conf);
        // Entry 0 of the action list gets no row, so row r shows entry r+1.
        QCOMPARE(dialog.CheckListBox->count(), int(conf.On1ActionList.size()) - 1);
        QCOMPARE(dialog.CheckListBox->item(0)->text(), conf.On1ActionList[1]->Name());
        dialog.CheckListBox->item(0)->setCheckState(Qt::Checked);
        // Rows 0 and 9 are entries 1 and 10; the expected mask holds 0x01 in byte 0 and 0x02 in
        // byte 1.
        dialog.CheckListBox->item(9)->setCheckState(Qt::Checked);
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(conf.TRANS_SCR_ON_1.left(2), QByteArray("\x01\x02", 2));
        // Reopened, the dialog ticks what the record holds.
        TFormSetOutput again(nullptr, 312, conf.On1ActionList, conf);
        QCOMPARE(again.CheckListBox->item(0)->checkState(), Qt::Checked);
        QCOMPARE(again.CheckListBox->item(9)->checkState(), Qt::Checked);
        // Row 1 was never ticked and stays unticked, so the reopened dialog reflects only the bits
        // actually stored.
        QCOMPARE(again.CheckListBox->item(1)->checkState(), Qt::Unchecked);
    }

    void changeSettingsWritesTheMask_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void changeSettingsWritesTheMask()
    {
        QFETCH(bool, confirm);
        TFixture f;
        // As a configuration read leaves it: the mask setter ticks the list.
        f.Conf.SetAddTag(0x0A, 0);
        const QByteArray before = f.Conf.ADD_TAG;
        TFrameConf frame(nullptr, f.Link, f.Conf, 331);
        QString header;
        QString caption;
        // Queued before the click because OK opens the dialog modally and pressOk returns only
        // after it closes; the zero-delay timer fires from inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<TFormSetOutput *>(QApplication::activeModalWidget());
            // QVERIFY inside the lambda leaves only the lambda, but a failure is still recorded
            // against the test.
            QVERIFY(dialog);
            header = dialog->PaHead->text();
            caption = dialog->windowTitle();
            QCOMPARE(dialog->CheckListBox->item(1)->checkState(), Qt::Checked); // SaveRAW
            QCOMPARE(dialog->CheckListBox->item(2)->checkState(), Qt::Unchecked);
            dialog->CheckListBox->item(2)->setCheckState(Qt::Checked);
            // Both outcomes tick row 2 first, so the cancel row checks that the edit is discarded.
            QTest::mouseClick(confirm ? dialog->btnOk : dialog->btnClose, Qt::LeftButton);
        });
        pressOk(frame);
        QCOMPARE(header, QStringLiteral("Save to a file - further options"));
        QCOMPARE(caption, QString());
        if (confirm) {
            // The defaults' options stay ticked; the one ticked in the dialog joins them.
            QCOMPARE(f.Conf.ADD_TAG.left(2), QByteArray("\x0E\x00", 2));
            QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeWrite));
            QVERIFY(TFormInfoSave::Current());
            // The frame's label is refreshed to show the text of the new mask.
            QCOMPARE(qobject_cast<QLabel *>(frame.Editor())->text(),
                     TVKTConf::MaskText(f.Conf.AddTagList));
        } else {
            // Cancel leaves the record byte for byte as it was, and no write is queued.
            QCOMPARE(f.Conf.ADD_TAG, before);
            QCOMPARE(int(f.Link.PendingType()), int(TVkktTrans::TypeIdentification));
            QVERIFY(!TFormInfoSave::Current());
        }
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstFrameConf)
#include "tst_frameconf.moc"
