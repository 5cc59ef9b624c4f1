/*
 * Tests the application's message dialog and the save notice. Each kind of dialog is checked for
 * its answers, layout, language and placement; the notice is checked for its single-instance rule.
 * Dialogs opened modally by the free functions block the caller, so whenDialogShown acts on them
 * from a timer that polls every 10 ms for the active modal widget. init gives each test a
 * temporary program folder, fresh settings and English texts; cleanup closes any notice left open
 * and releases them again.
 */
#include "modalanswer.h"

#include "app/formfirststart.h"
#include "app/formmainvkt.h"
#include "helper/inixml.h"
#include "helper/programfolder.h"
#include "settings/managerprogsettings.h"
#include "ui/datamodulelang.h"
#include "ui/formappmessages.h"
#include "ui/forminfosave.h"
#include "ui/formresources.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

using TKind = TFormAppMessages::TKind;

namespace {
// Runs the action on the message dialog as soon as it is shown modally.
void whenDialogShown(std::function<void(TFormAppMessages *)> action)
{
    // The parentless heap timer outlives this call and deletes itself once a dialog is found. If
    // no dialog ever appears, it keeps polling.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto *dialog = qobject_cast<TFormAppMessages *>(QApplication::activeModalWidget())) {
            // The timer stops before the action runs, because the action can spin the event loop,
            // for example in keyClick, and a second tick would run it twice.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

QPushButton *button(QWidget *dialog, const char *name)
{
    // Buttons are looked up by object name, so a renamed button makes this return null.
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}
} // namespace

class TstFormAppMessages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void questionAnswers_data();
    void questionAnswers();
    void buttonsAndPictureFollowTheKind_data();
    void buttonsAndPictureFollowTheKind();
    void longTextWrapsAndTheSizeStays();
    void errorAboveAnOpenModalWindow();
    void testHookAnswersWithoutADialog();
    void openWindowRelabelsAtOnce();
    void savedGermanAtStartGivesGerman();
    void atMostOneNotice();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFormResources> FResources;
    std::unique_ptr<TDataModuleLang> FLang;
};

void TstFormAppMessages::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    TProgramFolder::SetPathForTests(FDir->path());
    TManagerProgSettings::ReleaseInstance();
    FResources = std::make_unique<TFormResources>();
    FLang = std::make_unique<TDataModuleLang>(FResources.get());
    FLang->SetLanguage(TDataModuleLang::LangEnglish);
}

void TstFormAppMessages::cleanup()
{
    // Closes any notice a test left open, so it cannot carry into the next test.
    TFormInfoSave::CloseNotice();
    FLang.reset();
    FResources.reset();
    TManagerProgSettings::ReleaseInstance();
}

void TstFormAppMessages::questionAnswers_data()
{
    // "how" picks the way the dialog is answered, "destructive" picks AskDestructiveQuestion, and
    // "answer" is the expected return value.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("destructive");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Escape") << "escape" << false << false;
    QTest::newRow("close box") << "close" << false << false;
    QTest::newRow("No") << "no" << false << false;
    QTest::newRow("Yes") << "yes" << false << true;
    // Enter takes the default button, which is Yes for a plain question.
    QTest::newRow("Enter takes Yes") << "enter" << false << true;
    // Enter on a question that removes something must not remove it.
    QTest::newRow("destructive: Enter takes No") << "enter" << true << false;
    QTest::newRow("destructive: Yes") << "yes" << true << true;
}

void TstFormAppMessages::questionAnswers()
{
    QFETCH(QString, how);
    QFETCH(bool, destructive);
    QFETCH(bool, answer);
    QString caption;
    bool noIsDefault = false;
    whenDialogShown([&](TFormAppMessages *dialog) {
        caption = dialog->windowTitle();
        // True only when No is the default and Yes is not, which the test requires for the
        // destructive question alone.
        noIsDefault = button(dialog, "BtnNo")->isDefault() && !button(dialog, "BtnYes")->isDefault();
        if (how == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(dialog, Qt::Key_Return);
        else if (how == QLatin1String("close"))
            dialog->close();
        else
            QTest::mouseClick(button(dialog, how == QLatin1String("yes") ? "BtnYes" : "BtnNo"),
                              Qt::LeftButton);
    });
    const QString text = QStringLiteral("Delete it?");
    // Blocks in the dialog's modal loop until the polling timer's action answers it.
    QCOMPARE(destructive ? AskDestructiveQuestion(text) : AskQuestion(text), answer);
    QCOMPARE(caption, QStringLiteral("Question..."));
    QCOMPARE(noIsDefault, destructive);
    // The dialog released itself.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TFormAppMessages *>(w));
}

void TstFormAppMessages::buttonsAndPictureFollowTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture");
    // Each row pairs a kind with its caption and the one picture label that must be visible.
    QTest::newRow("error") << int(TKind::Error) << "Error..." << "ImgError";
    QTest::newRow("information") << int(TKind::Information) << "Information..."
                                 << "ImgInformation";
    QTest::newRow("question") << int(TKind::Question) << "Question..." << "ImgQuestion";
    QTest::newRow("warning") << int(TKind::Warning) << "Warning..." << "ImgWarning";
}

void TstFormAppMessages::buttonsAndPictureFollowTheKind()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, picture);
    TFormAppMessages dialog(TKind(kind), QStringLiteral("Text"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), caption);
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    // Every picture label is checked, so exactly one is visible and it is the one the row names.
    for (const char *name : {"ImgError", "ImgInformation", "ImgQuestion", "ImgWarning"})
        QCOMPARE(dialog.findChild<QLabel *>(QString::fromLatin1(name))->isVisible(),
                 picture == QLatin1String(name));

    QPushButton *yes = button(&dialog, "BtnYes");
    QPushButton *ok = button(&dialog, "BtnOk");
    QPushButton *no = button(&dialog, "BtnNo");
    const bool question = TKind(kind) == TKind::Question;
    // Ok shows for every kind except a question; Yes and No show only for a question.
    QCOMPARE(ok->isVisible(), !question);
    QCOMPARE(yes->isVisible(), question);
    QCOMPARE(no->isVisible(), question);
    QCOMPARE(yes->isEnabled(), question);
    QCOMPARE(no->isEnabled(), question);
    // Worked example: a dialog 401 px wide gives half = lround(200.5) = 201. Yes must end 10 px
    // left of 201 and No must start at 211.
    const int half = int(std::lround(dialog.width() / 2.0));
    if (question) {
        QCOMPARE(yes->x(), half - yes->width() - 10);
        QCOMPARE(no->x(), half + 10);
        QCOMPARE(yes->text(), QStringLiteral("Yes"));
        QCOMPARE(no->text(), QStringLiteral("No"));
    } else {
        // Ok is centred: a 400 px dialog with an 80 px button puts it at x = 160.
        QCOMPARE(ok->x(), int(std::lround(dialog.width() / 2.0 - ok->width() / 2.0)));
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
    }
}

void TstFormAppMessages::longTextWrapsAndTheSizeStays()
{
    TFormAppMessages shortOne(TKind::Error, QStringLiteral("Short"));
    QString text;
    // 40 copies of a 49-character sentence give 1960 characters, enough to need many lines.
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("The recorder did not answer within the time-out. ");
    // A path has no space to break at; it must not widen the text beyond the dialog.
    text += QStringLiteral("C:\\Users\\operator\\Documents\\VKT\\Projects\\Scales\\north.pvkt "
                           "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF");
    TFormAppMessages longOne(TKind::Error, text);
    shortOne.show();
    longOne.show();
    QVERIFY(QTest::qWaitForWindowExposed(&longOne));
    // The long text does not grow the dialog, and min equal to max means it cannot be resized.
    QCOMPARE(longOne.size(), shortOne.size());
    QCOMPARE(longOne.minimumSize(), longOne.maximumSize());
    auto *label = longOne.findChild<QLabel *>(QStringLiteral("LblText"));
    QVERIFY(label->wordWrap());
    QVERIFY(label->width() < longOne.width());
    // The label's minimum width fits its parent, so the unbroken path and hex run do not widen the
    // text area.
    QVERIFY(label->minimumSizeHint().width() <= label->parentWidget()->width());
    // More than ten lines of height shows that the text wrapped.
    QVERIFY(label->height() > 10 * label->fontMetrics().height());
    QCOMPARE(longOne.Text(), text);
}

void TstFormAppMessages::errorAboveAnOpenModalWindow()
{
    QDialog other;
    other.setObjectName(QStringLiteral("OtherDialog"));
    QWidget *parentSeen = nullptr;
    bool otherActiveAfter = false;
    // Runs once other.exec has started its loop, so other is the active modal widget when
    // ShowError is called.
    QTimer::singleShot(0, &other, [&] {
        whenDialogShown([&](TFormAppMessages *dialog) {
            parentSeen = dialog->parentWidget();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        ShowError(QStringLiteral("Port cannot be opened"));
        // When ShowError returns, the other dialog must be the active modal window again. reject
        // then ends other.exec.
        otherActiveAfter = QApplication::activeModalWidget() == &other;
        other.reject();
    });
    other.exec();
    QCOMPARE(parentSeen, &other);
    QVERIFY(otherActiveAfter);
}

void TstFormAppMessages::testHookAnswersWithoutADialog()
{
    QList<QPair<int, QString>> seen;
    // SetTestHook returns the hook it replaces, which is put back afterwards so the test leaves
    // the hook as it found it.
    auto previous = TFormAppMessages::SetTestHook([&](TKind kind, const QString &text) {
        seen << qMakePair(int(kind), text);
        return true;
    });
    // The hook answers true, so no dialog shows and AskQuestion returns true.
    QVERIFY(AskQuestion(QStringLiteral("Continue?")));
    ShowWarning(QStringLiteral("Careful"));
    TFormAppMessages::SetTestHook(previous);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0], qMakePair(int(TKind::Question), QStringLiteral("Continue?")));
    QCOMPARE(seen[1], qMakePair(int(TKind::Warning), QStringLiteral("Careful")));
}

void TstFormAppMessages::openWindowRelabelsAtOnce()
{
    TFormAppMessages dialog(TKind::Question, QStringLiteral("Text"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(button(&dialog, "BtnNo")->text(), QStringLiteral("No"));

    // Changing the language relabels the open dialog at once, without reopening it.
    // TFormResources::Text follows the same change.
    FLang->SetLanguage(TDataModuleLang::LangGerman);
    QCOMPARE(button(&dialog, "BtnNo")->text(), QStringLiteral("Nein"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Frage..."));
    QCOMPARE(TFormResources::Text("strtxtFormInfo_002"), QStringLiteral("Daten werden gelesen..."));

    FLang->SetLanguage(TDataModuleLang::LangPolish);
    QCOMPARE(button(&dialog, "BtnYes")->text(), QStringLiteral("Tak"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pytanie..."));
}

void TstFormAppMessages::savedGermanAtStartGivesGerman()
{
    // Both objects are released so the main window builds its own language objects from the saved
    // settings.
    FLang.reset();
    FResources.reset();
    {
        TIniXml ini(FDir->path() + QStringLiteral("/vkt_conf.xml"));
        // The language is saved to the settings file in the temporary folder, and Flush writes it
        // before the scope closes.
        QVERIFY(ini.WriteInteger(QStringLiteral("GENERAL/LANG"), 3));
        QVERIFY(ini.Flush());
    }
    // Released again so the next Instance reads the file just written.
    TManagerProgSettings::ReleaseInstance();
    // Without categories the first start asks its question: it comes up in German as well.
    QString newProject;
    // Arranged before the main window exists: the first-start dialog has its button text read and
    // is then rejected.
    answerModal<TFormFirstStart>([&newProject](TFormFirstStart *d) {
        newProject = d->findChild<QPushButton *>(QStringLiteral("BtnNewProject"))->text();
        d->reject();
    });
    TFormMainVKT window;
    window.show();
    // QTRY_COMPARE is used because the first-start question appears only after show.
    QTRY_COMPARE(newProject, QStringLiteral("Neues Projekt"));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.DataModuleLang()->ActiveLanguage(), int(TDataModuleLang::LangGerman));
    QCOMPARE(TFormResources::Text("strtxtFormAppMesssages_001"), QStringLiteral("Fehler..."));

    // A window opened later comes up in German too.
    TFormAppMessages dialog(TKind::Question, QStringLiteral("Text"));
    QCOMPARE(button(&dialog, "BtnYes")->text(), QStringLiteral("Ja"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Frage..."));
}

void TstFormAppMessages::atMostOneNotice()
{
    // Non-modal and frameless when shown with false. A second call returns the same object, takes
    // the new text and becomes application modal.
    TFormInfoSave *first = TFormInfoSave::ShowNotice(QStringLiteral("Reading data..."), false);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowModality(), Qt::NonModal);
    QVERIFY(first->windowFlags() & Qt::FramelessWindowHint);
    TFormInfoSave *second = TFormInfoSave::ShowNotice(QStringLiteral("Saving data..."), true);
    QCOMPARE(second, first);
    QCOMPARE(second->Text(), QStringLiteral("Saving data..."));
    QCOMPARE(second->windowModality(), Qt::ApplicationModal);

    // QPointer turns null once the notice is deleted. Deletion is deferred, hence QTRY_VERIFY.
    QPointer<TFormInfoSave> gone = first;
    TFormInfoSave::CloseNotice();
    QVERIFY(!TFormInfoSave::Current());
    QTRY_VERIFY(gone.isNull());

    // A notice run with exec() returns when it is closed from outside.
    QTimer::singleShot(20, [] { TFormInfoSave::CloseNotice(); });
    TFormInfoSave *modal = TFormInfoSave::ShowNotice(QStringLiteral("Saving data..."), true);
    QCOMPARE(modal->exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TstFormAppMessages)
#include "tst_formappmessages.moc"
