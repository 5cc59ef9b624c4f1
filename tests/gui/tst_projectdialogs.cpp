/*
 * Runs GUI tests of the small project dialogs: entering a category or condition name, saving a
 * project under a category, a custom byte-range condition, and renaming a project. Each test gets
 * a fresh temporary folder as the program folder, and every application message is caught into
 * FMessages with a true answer instead of being shown. The callback handed to answerModal drives
 * the dialog that the following Execute call opens, clicking its buttons as a user would. The test
 * then checks Execute's result, the messages and the files. cleanup releases the singletons and
 * undoes both redirections so no state carries into the next test.
 */
#include "modalanswer.h"

#include "helper/programfolder.h"
#include "projects/formaddproject.h"
#include "projects/formcustomcondition.h"
#include "projects/formprojrename.h"
#include "projects/formsetname.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

class TestProjectDialogs : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    // Created once in initTestCase and kept across every test, since expected messages are looked
    // up through TFormResources::Text.
    std::unique_ptr<TFormResources> FStrings;
    // Texts of the messages shown during the current test, in the order shown; cleared in init.
    QStringList FMessages;

    TManagerProjects &manager() { return TManagerProjects::Instance(); }

    // Adds a category directly through the manager, bypassing any dialog, and fails the test if
    // the category list cannot be saved.
    void addCategory(const QString &name)
    {
        auto category = std::make_unique<TItemDirectoryProjet>();
        // The id is the count before adding, so categories are numbered 0, 1, 2 in the order they
        // are added.
        category->Id = int(manager().Categories.size());
        category->Name = name;
        category->Path = manager().CreateCategoryFolder(name);
        manager().Categories.push_back(std::move(category));
        QVERIFY(manager().SaveCategories());
    }

private slots:
    void initTestCase() { FStrings = std::make_unique<TFormResources>(); }
    void cleanupTestCase() { FStrings.reset(); }
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        // Categories and projects are written under the temporary folder; cleanup resets the path
        // to empty.
        TProgramFolder::SetPathForTests(FDir->path());
        FMessages.clear();
        // Every message is recorded and answered with true, so any question is answered yes.
        TFormAppMessages::SetTestHook([this](TFormAppMessages::TKind, const QString &text) {
            FMessages << text;
            return true;
        });
    }
    void cleanup()
    {
        TFormAppMessages::SetTestHook(nullptr);
        // Drops the singletons so the next test does not see this test's categories or settings.
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    // Covers both modes: adding starts empty and refuses an empty name; renaming shows the given
    // name and returns nothing on Cancel.
    void conditionNameModes()
    {
        QString title;
        bool second = true;
        answerModal<TFormSetName>([&](TFormSetName *d) {
            title = d->windowTitle();
            // Opening a second name dialog while one is up gives no value at once, so second ends
            // false.
            second = TFormSetName::Execute(TFormSetName::TMode::AddCondition).has_value(); // one at a time
            d->btnOk->click();                                                 // empty: refused
            d->edtName->setText("weight");
            d->btnOk->click();
        });
        const std::optional<QString> entered =
            TFormSetName::Execute(TFormSetName::TMode::AddCondition);
        QVERIFY(entered);
        QVERIFY(!second);
        QCOMPARE(title, TFormSetName::tr("Add condition"));
        // The refused empty name produced exactly one message, and no other message was shown.
        QCOMPARE(FMessages, QStringList{TFormResources::Text("strtxtAddProjCategory_003")});
        QCOMPARE(*entered, QStringLiteral("weight"));
        // Polled because the current dialog pointer is cleared only once the dialog has finished
        // closing.
        QTRY_VERIFY(!TFormSetName::Current());

        QString shown;
        answerModal<TFormSetName>([&](TFormSetName *d) {
            shown = d->edtName->text();
            title = d->windowTitle();
            d->btnCancel->click();
        });
        QVERIFY(!TFormSetName::Execute(TFormSetName::TMode::RenameCondition, *entered));
        QCOMPARE(shown, QStringLiteral("weight"));
        QCOMPARE(title, TFormSetName::tr("Rename condition"));
    }

    // A folder that cannot be made: the error, no category, and the calling dialog then has
    // none selected, so its Ok asks for one.
    void categoryFolderThatCannotBeMade()
    {
        // A plain file named Blocked takes the place where the folder for a category of that name
        // would go, so creating it fails.
        QDir().mkpath(FDir->path() + "/Projects");
        QFile blocker(FDir->path() + "/Projects/Blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        addCategory("First");
        TItemProject project;
        bool selected = true;
        answerModal<TFormAddProject>([&](TFormAddProject *d) {
            // Registered inside the add-project callback so that it answers the name dialog opened
            // by Add category.
            answerModal<TFormSetName>([](TFormSetName *s) {
                s->edtName->setText("Blocked");
                s->btnOk->click();
            });
            d->btnAddCategory->click();
            // Records whether the category box still has an item selected after the failed add.
            selected = d->cmbCategory->currentIndex() >= 0;
            // Ok with no category produces the second message; Cancel then closes the dialog, so
            // Execute returns false.
            d->btnOk->click();
            d->btnCancel->click();
        });
        QVERIFY(!TFormAddProject::Execute(project, TFormAddProject::TForm::Save));
        QVERIFY(!selected);
        QCOMPARE(FMessages.size(), 2);
        QCOMPARE(FMessages[0], TFormSetName::CategoryErrorText());
        QCOMPARE(FMessages[1], TFormResources::Text("strtxtAddProject_000"));
        // Only the category added directly remains.
        QCOMPARE(manager().Categories.size(), size_t(1));
        QVERIFY(project.Name.isEmpty());
    }

    void savingAProjectNamesItAndItsCategory()
    {
        // Gets id 0, so the category added through the dialog gets id 1.
        addCategory("First");
        TItemProject project;
        answerModal<TFormAddProject>([](TFormAddProject *d) {
            answerModal<TFormSetName>([](TFormSetName *s) {
                s->edtName->setText("Scales");
                s->btnOk->click();
            });
            d->btnAddCategory->click();
            // The newly added category becomes the selection in the category box.
            QCOMPARE(d->cmbCategory->currentText(), QStringLiteral("Scales"));
            d->edtName->setText("Line 2");
            d->btnOk->click();
        });
        QVERIFY(TFormAddProject::Execute(project, TFormAddProject::TForm::Save));
        QCOMPARE(project.Caption, QStringLiteral("Line 2"));
        // The file name is the caption with ".pvkt" appended.
        QCOMPARE(project.Name, QStringLiteral("Line 2.pvkt"));
        QCOMPARE(project.CategoryId, 1);
        QCOMPARE(project.CategoryName, QStringLiteral("Scales"));
        // The stored path uses a backslash separator, while the folder made on disk is checked
        // with a slash.
        QCOMPARE(project.CategoryPath, QStringLiteral("Projects\\Scales"));
        QVERIFY(QFileInfo(FDir->path() + "/Projects/Scales").isDir());
    }

    // Nothing is ever written over another project's file.
    void projectNamesThatCannotBeUsed_data()
    {
        // Each row must be refused with one message while the dialog stays open; "Taken" collides
        // with the file written in the test body.
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("separator") << "a\\b";
        QTest::newRow("climbing") << "../x";
        QTest::newRow("existing file") << "Taken";
        // 300 characters is more than common file systems allow in one file name.
        QTest::newRow("too long for a file name") << QString(300, QLatin1Char('x'));
    }
    void projectNamesThatCannotBeUsed()
    {
        QFETCH(QString, name);
        addCategory("First");
        // Written into the folder of the category "First" so that the name "Taken" collides with
        // an existing project file.
        QFile taken(FDir->path() + "/Projects/First/Taken.pvkt");
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("keep");
        taken.close();
        TItemProject project;
        bool stayedOpen = false;
        answerModal<TFormAddProject>([&](TFormAddProject *d) {
            d->edtName->setText(name);
            d->btnOk->click();
            stayedOpen = d->isVisible();
            // Cancel after the refused Ok, so Execute returns false and the project is left
            // without a name.
            d->btnCancel->click();
        });
        QVERIFY(!TFormAddProject::Execute(project, TFormAddProject::TForm::Save));
        QVERIFY(stayedOpen);
        QCOMPARE(FMessages.size(), 1);
        QVERIFY(project.Name.isEmpty());
    }

    // A category name too long for a folder is refused with a message naming the limit, and the
    // dialog stays open with the name, so the user can shorten it.
    void tooLongCategoryNameKeepsTheDialogOpen()
    {
        bool stayedOpen = false;
        QString kept;
        answerModal<TFormSetName>([&](TFormSetName *d) {
            // First try 300 characters, which is refused; then 100, which is accepted, so Execute
            // returns a value.
            d->edtName->setText(QString(300, QLatin1Char('w')));
            d->btnOk->click();
            stayedOpen = d->isVisible();
            kept = d->edtName->text();
            d->edtName->setText(QString(100, QLatin1Char('w')));
            d->btnOk->click();
        });
        QVERIFY(TFormSetName::Execute(TFormSetName::TMode::AddCategory));
        QVERIFY(stayedOpen);
        QCOMPARE(kept.size(), 300);
        QCOMPARE(FMessages.size(), 1);
        QVERIFY2(FMessages.first().contains(QLatin1String("too long")), qPrintable(FMessages.first()));
        // The message must not contain the raw "E0_CAT" text.
        QVERIFY(!FMessages.first().contains(QLatin1String("E0_CAT")));
        // In AddCategory mode the dialog itself creates the category and its folder, so the
        // manager holds exactly one category.
        QCOMPARE(manager().Categories.size(), size_t(1));
        QVERIFY(QFileInfo(FDir->path() + "/Projects/" + QString(100, QLatin1Char('w'))).isDir());
    }

    void customConditionDefaultsAndChecks()
    {
        TItemCondition condition;
        condition.StartByte = 5;
        // The dialog does not load the condition's StartByte of 5; accepting the defaults
        // overwrites it with 0, 0 and code type 0.
        answerModal<TFormCustomCondition>([](TFormCustomCondition *d) { d->BtnOk->click(); });
        QVERIFY(TFormCustomCondition::Execute(condition));
        QCOMPARE(condition.StartByte, 0);
        QCOMPARE(condition.StopByte, 0);
        QCOMPARE(condition.CodeType, 0);

        bool refused = false;
        int negative = -1;
        answerModal<TFormCustomCondition>([&](TFormCustomCondition *d) {
            d->EdtName->setText("unit");
            d->RBtnStartSetByte->setChecked(true);
            d->RBtnStopSetByte->setChecked(true);
            // The start spin box does not go below 0, so -4 reads back as 0.
            d->SEdtStart->setValue(-4);
            negative = d->SEdtStart->value();
            d->SEdtStart->setValue(10);
            d->SEdtStop->setValue(5);
            // Start 10 after stop 5 is refused with one message and the dialog stays open.
            d->BtnOk->click();
            refused = d->isVisible();
            d->SEdtStart->setValue(3);
            d->SEdtStop->setValue(9);
            // HEX gives CodeType 1; ASCII leaves it 0.
            d->RBtnHEX->setChecked(true);
            d->BtnOk->click();
        });
        QVERIFY(TFormCustomCondition::Execute(condition));
        QCOMPARE(negative, 0);
        QVERIFY(refused);
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(condition.Name, QStringLiteral("unit"));
        QCOMPARE(condition.StartByte, 3);
        QCOMPARE(condition.StopByte, 9);
        QCOMPARE(condition.CodeType, 1);

        // A start with the stop left at "to the end" is fine whatever its number.
        answerModal<TFormCustomCondition>([](TFormCustomCondition *d) {
            // The dialog again starts from its defaults rather than from the 3..9 just stored, so
            // the stop comes back 0.
            d->RBtnStartSetByte->setChecked(true);
            d->SEdtStart->setValue(40);
            d->BtnOk->click();
        });
        QVERIFY(TFormCustomCondition::Execute(condition));
        QCOMPARE(condition.StartByte, 40);
        QCOMPARE(condition.StopByte, 0);
    }

    void renameDialogReturnsTheNewCaption()
    {
        QString shown;
        answerModal<TFormProjRename>([&shown](TFormProjRename *d) {
            shown = d->edtName->text();
            // Whitespace only counts as empty and is refused with a message; Cancel then makes
            // Execute return nothing.
            d->edtName->setText("  ");
            d->btnOk->click(); // refused
            d->btnCancel->click();
        });
        QVERIFY(!TFormProjRename::Execute(QStringLiteral("Old")));
        QCOMPARE(shown, QStringLiteral("Old"));
        QCOMPARE(FMessages.size(), 1);
        answerModal<TFormProjRename>([](TFormProjRename *d) {
            // Leading and trailing spaces are trimmed from the returned caption.
            d->edtName->setText(" New ");
            d->btnOk->click();
        });
        const std::optional<QString> renamed = TFormProjRename::Execute(QStringLiteral("Old"));
        QVERIFY(renamed);
        QCOMPARE(*renamed, QStringLiteral("New"));
    }

    void nameFieldTurnsYellowWhileFocused()
    {
        QColor focused, left;
        answerModal<TFormSetName>([&](TFormSetName *d) {
            d->activateWindow();
            d->edtName->setFocus();
            // The short waits let the focus events be delivered before the field's base colour is
            // read.
            QTest::qWait(20);
            focused = d->edtName->palette().color(QPalette::Base);
            d->btnCancel->setFocus();
            QTest::qWait(20);
            left = d->edtName->palette().color(QPalette::Base);
            d->btnCancel->click();
        });
        TFormSetName::Execute(TFormSetName::TMode::AddCondition);
        // The colour is light yellow while the field has focus and something else once the focus
        // has moved to Cancel.
        QCOMPARE(focused, QColor(255, 255, 221));
        QVERIFY(left != QColor(255, 255, 221));
    }
};

QTEST_MAIN(TestProjectDialogs)
#include "tst_projectdialogs.moc"
