/*
 * Checks that every shortcut a caption advertises in brackets, such as "(F1)", really fires its
 * button or action. It covers the main window and the dialogs opened from it. shownShortcuts finds
 * the visible bracketed key sequences, and pressEach presses each one while a timer rejects any
 * other modal dialog the key opens. A capture is set up through answerModal before each Execute
 * call, so the dialog's shortcuts are pressed while it is open. The test fails with the list of
 * captions whose signal never fired.
 */
#include "modalanswer.h"

#include "app/formfirststart.h"
#include "app/formmainvkt.h"
#include "helper/programfolder.h"
#include "projects/formaddproject.h"
#include "projects/formsetname.h"
#include "projects/managerprojects.h"
#include "settings/formcomportsettings.h"
#include "settings/formsoftsettings.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"

#include <QAbstractButton>
#include <QAction>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A caption shows its shortcut in brackets: "Add new category (F1)".
struct TShownShortcut
{
    QString Caption;
    // Parsed from the bracket text, so the keys pressed are exactly what the caption shows.
    QKeySequence Keys;
    QObject *Target; // a button or an action
};

QList<TShownShortcut> shownShortcuts(QWidget *window)
{
    // Only brackets that start with Ctrl, Alt, Shift, Esc, or F plus one or two digits count, so
    // "(optional)" or "(COM1)" is ignored; group 1 is the key text up to the closing bracket.
    static const QRegularExpression inBrackets(
        QStringLiteral("\\(((?:Ctrl|Alt|Shift|Esc|F\\d{1,2})[^)]*)\\)"));
    QList<TShownShortcut> found;
    const auto take = [&](const QString &caption, QObject *target) {
        const QRegularExpressionMatch m = inBrackets.match(caption);
        if (m.hasMatch())
            found.push_back({caption, QKeySequence(m.captured(1)), target});
    };
    // Hidden buttons and actions are skipped, so a shortcut counts only when its caption can be
    // seen.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible())
            take(b->text(), b);
    for (QAction *a : window->findChildren<QAction *>())
        if (a->isVisible())
            take(a->text(), a);
    return found;
}

// Presses every shortcut shown in the window's captions; returns the captions that did nothing.
// A dialog the shortcut opens is closed again.
QStringList pressEach(QWidget *window, int &pressed)
{
    QStringList dead;
    for (const TShownShortcut &s : shownShortcuts(window)) {
        auto *button = qobject_cast<QAbstractButton *>(s.Target);
        // Buttons report through clicked and actions through triggered, so one string-based spy
        // covers both kinds of target.
        QSignalSpy spy(s.Target, button ? SIGNAL(clicked(bool)) : SIGNAL(triggered(bool)));
        // Every 10 ms while the key is sent, any modal dialog other than the window under test is
        // rejected, so a shortcut that opens a dialog cannot hold up the loop.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [window] {
            if (auto *opened = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                opened && opened != window)
                opened->reject();
        });
        closer.start();
        // A window's shortcuts reach it only while it is the active window.
        window->activateWindow();
        // A window that never becomes active is recorded with the reason but is still pressed.
        if (!QTest::qWaitForWindowActive(window))
            dead << s.Caption + QStringLiteral(" (window not active)");
        QTest::keySequence(window, s.Keys);
        ++pressed;
        closer.stop();
        // No clicked or triggered signal means the shortcut did nothing.
        if (spy.isEmpty())
            dead << s.Caption;
    }
    return dead;
}
} // namespace

class TstShortcuts : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        // Every message is answered false, so no message box waits for a click.
        TFormAppMessages::SetTestHook([](TFormAppMessages::TKind, const QString &) { return false; });
    }
    void cleanup()
    {
        TFormAppMessages::SetTestHook({});
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    void everyShortcutShownInACaptionWorks()
    {
        int pressed = 0;
        QStringList dead;
        {
            TFormMainVKT main;
            // The first-start dialog gets rejected when it comes up, before the main window is
            // shown.
            answerModal<TFormFirstStart>([](TFormFirstStart *d) { d->reject(); });
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            dead << pressEach(&main, pressed);

            // Sets up the capture before running execute; the captured dialog has its shortcuts
            // pressed and is then rejected so that Execute returns.
            const auto inDialog = [&](auto execute) {
                answerModal<QDialog>([&](QDialog *dialog) {
                    dead << pressEach(dialog, pressed);
                    dialog->reject();
                });
                execute();
            };
            TItemProject project;
            inDialog([&] { TFormAddProject::Execute(project, TFormAddProject::TForm::Save, &main); });
            inDialog([&] { TFormAddProject::Execute(project, TFormAddProject::TForm::Import, &main); });
            inDialog([&] { TFormSetName::Execute(TFormSetName::TMode::AddCategory, QString(), &main); });
            inDialog([&] { TFormComPortSettings::Execute(&main); });
            inDialog([&] { TFormSoftSettings::Execute(&main); });
        }
        // All the dead captions are joined into one failure message.
        QVERIFY2(dead.isEmpty(), qPrintable(dead.join(QLatin1String(", "))));
        // "Add new category (F1)" in both forms of the project dialog at least.
        QVERIFY(pressed >= 2);
    }
};

QTEST_MAIN(TstShortcuts)
#include "tst_shortcuts.moc"
