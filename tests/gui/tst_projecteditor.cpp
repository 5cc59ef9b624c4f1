/*
 * Runs GUI tests of the project editor TFormProjects: the hex and character grids, selecting bytes
 * with the mouse and keyboard, conditions, the timed column count, paging through frames, the
 * condition test, and saving, closing and opening projects. Each test writes a recorder data file
 * of kind-2 records into a fresh temporary folder. It then points the editor's open-file hook at
 * that file and opens a new editor, shown and active. Messages go through a hook that records
 * them, counts questions and answers with FAnswer. Dialogs the editor opens are answered through
 * answerModal callbacks registered before the action that opens them.
 */
#include "modalanswer.h"

#include "app/formfirststart.h"
#include "app/formmainvkt.h"
#include "app/ribbon.h"
#include "data/managerdatavkt.h"
#include "helper/programfolder.h"
#include "projects/bytegridmodel.h"
#include "projects/bytegridview.h"
#include "projects/formaddproject.h"
#include "projects/formcustomcondition.h"
#include "projects/formprojects.h"
#include "projects/formsetname.h"
#include "projects/framegrids.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// A kind-2 record of the recorder data file, byte by byte: 3 bytes not interpreted, the kind,
// 4 bytes not interpreted, the number, year (2 bytes), month, day, hour, minute, second, the
// payload length (2 bytes), the payload xor 0x5A, 4 trailing bytes.
QByteArray kind2Record(qint32 number, const QByteArray &frame)
{
    QByteArray r("\x01\x02\x03\x02", 4);
    r += QByteArray(4, '\0');
    // The record number is stored lowest byte first: number 1 gives 01 00 00 00.
    for (int i = 0; i < 4; ++i)
        r += char((quint32(number) >> (8 * i)) & 0xFF);
    r += char(0xEA); // 2026, lowest byte first
    r += char(0x07);
    r += char(5);  // month
    r += char(14); // day
    r += char(9);
    r += char(30);
    // Taken modulo 60 so the seconds field stays 0..59 however many records are written.
    r += char(number % 60);
    // The length is stored lowest byte first; an 8000-byte frame gives 0x40 then 0x1F.
    r += char(frame.size() & 0xFF);
    r += char((frame.size() >> 8) & 0xFF);
    for (char byte : frame)
        r += char(byte ^ 0x5A);
    r += QByteArray(4, '\x55');
    return r;
}

// Byte i is 0x30 + i % 40, so values run 0x30..0x57, all printable, and repeat every 40 bytes;
// byte 44 equals byte 4.
QByteArray countingFrame(int size)
{
    QByteArray frame;
    for (int i = 0; i < size; ++i)
        frame += char(0x30 + i % 40);
    return frame;
}

QString hexOf(char byte)
{
    // Two uppercase hex digits, zero padded; the cast to quint8 keeps bytes above 0x7F from
    // becoming negative, so 0x0A gives "0A".
    return QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

class TestProjectEditor : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFormResources> FStrings;
    QStringList FMessages;
    // Returned by the message hook, so it answers questions: true means yes. init sets it back to
    // true.
    bool FAnswer = true;
    // Counts only messages of the Question kind, not every message.
    int FQuestions = 0;

    TManagerProjects &manager() { return TManagerProjects::Instance(); }

    // Records are numbered from 1 in the order of the frames; if the file cannot be opened, the
    // empty path returned leads OpenNew to fail.
    QString writeDataFile(const QList<QByteArray> &frames)
    {
        const QString path = FDir->filePath(QStringLiteral("data.vkt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        for (int i = 0; i < frames.size(); ++i)
            file.write(kind2Record(i + 1, frames[i]));
        return path;
    }

    // A new project's editor on a data file holding the frames, shown and active.
    std::unique_ptr<TFormProjects> openNew(const QList<QByteArray> &frames)
    {
        const QString path = writeDataFile(frames);
        // Set before OpenNew(true), which gets its data file through this hook.
        TFormProjects::SetOpenFileHookForTests([path] { return path; });
        auto editor = std::make_unique<TFormProjects>();
        if (!editor->OpenNew(true))
            return nullptr;
        editor->show();
        editor->activateWindow();
        // Keyboard and focus tests need the editor to be the active window; a timeout gives
        // nullptr, which the callers check.
        if (!QTest::qWaitForWindowActive(editor.get()))
            return nullptr;
        return editor;
    }

    void addCategory(const QString &name)
    {
        auto category = std::make_unique<TItemDirectoryProjet>();
        category->Id = int(manager().Categories.size());
        category->Name = name;
        category->Path = manager().CreateCategoryFolder(name);
        manager().Categories.push_back(std::move(category));
        QVERIFY(manager().SaveCategories());
    }

    // A condition through "Set custom condition": start..stop, HEX or ASCII.
    void addCustomCondition(TFormProjects &editor, const QString &name, int start, int stop, bool hex)
    {
        // Captures by value because the callback runs later, when the dialog opens.
        answerModal<TFormCustomCondition>([=](TFormCustomCondition *d) {
            d->EdtName->setText(name);
            d->RBtnStartSetByte->setChecked(true);
            d->SEdtStart->setValue(start);
            d->RBtnStopSetByte->setChecked(true);
            d->SEdtStop->setValue(stop);
            (hex ? d->RBtnHEX : d->RBtnASCII)->setChecked(true);
            d->BtnOk->click();
        });
        // The action opens the custom condition dialog, which the callback above then fills in and
        // accepts.
        editor.ActSetCustomCondition->trigger();
    }

    static void mouse(QWidget *viewport, QEvent::Type type, const QPoint &pos,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The button that caused the event is always given as left; only the held buttons differ
        // between press, move and release.
        QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton, buttons, modifiers);
        // Sent straight to the viewport, so it is handled before this returns.
        QApplication::sendEvent(viewport, &event);
    }

    // Presses on one cell, moves over the cells on the way with the button held, releases on the
    // last; cells are (row, column).
    static void drag(TByteGridView *grid, QList<QPoint> cells)
    {
        // A QPoint here holds the row in x and the column in y, which is the reverse of screen
        // coordinates.
        auto at = [grid](const QPoint &cell) {
            return grid->visualRect(grid->model()->index(cell.x(), cell.y())).center();
        };
        // A list of one cell gives a press and a release on the same cell with no move.
        mouse(grid->viewport(), QEvent::MouseButtonPress, at(cells.first()), Qt::LeftButton);
        for (const QPoint &cell : cells.mid(1))
            mouse(grid->viewport(), QEvent::MouseMove, at(cell), Qt::LeftButton);
        mouse(grid->viewport(), QEvent::MouseButtonRelease, at(cells.last()), Qt::NoButton);
    }

    // The byte indexes painted as selected, checked to agree in both grids.
    static QList<int> highlighted(TFormProjects &editor)
    {
        QList<int> result;
        const TFrameGrids &grids = *editor.Grids();
        // The active Highlight colour of the palette is what a selected cell is painted with.
        const QColor selected = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
        for (int r = 0; r < grids.Rows(); ++r)
            for (int c = 0; c < grids.Columns(); ++c) {
                const auto hex = grids.HexModel()->index(r, c).data(Qt::BackgroundRole).value<QBrush>();
                const auto chr = grids.CharModel()->index(r, c).data(Qt::BackgroundRole).value<QBrush>();
                // A cell coloured differently in the two grids makes the result {-2}, which never
                // matches a range.
                if (hex.color() != chr.color())
                    return {-2};
                if (hex.color() == selected)
                    result << grids.IndexOf(r, c);
            }
        return result;
    }

    // Includes both ends: range(5, 8) gives 5, 6, 7, 8.
    static QList<int> range(int from, int to)
    {
        QList<int> r;
        for (int i = from; i <= to; ++i)
            r << i;
        return r;
    }

    static void setColumns(TFormProjects &editor, int columns)
    {
        editor.SpinEdtColumnNo->setValue(columns);
        // Polled because the grids take the new count only when TimerSetColumn fires.
        QTRY_COMPARE(editor.Grids()->Columns(), columns);
    }

private slots:
    void initTestCase() { FStrings = std::make_unique<TFormResources>(); }
    void cleanupTestCase() { FStrings.reset(); }
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        FMessages.clear();
        FAnswer = true;
        FQuestions = 0;
        TFormAppMessages::SetTestHook([this](TFormAppMessages::TKind kind, const QString &text) {
            FMessages << text;
            if (kind == TFormAppMessages::TKind::Question)
                ++FQuestions;
            return FAnswer;
        });
    }
    void cleanup()
    {
        // Cleared so that an editor in a later test cannot pick up this test's data file.
        TFormProjects::SetOpenFileHookForTests(nullptr);
        TFormAppMessages::SetTestHook(nullptr);
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    void gridLayout_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("cellsPerRow");
        // 45 bytes at 20 columns fill two rows and leave 5 bytes on the third; cells past the last
        // byte stay empty.
        QTest::newRow("45 bytes, 20 columns") << 45 << 20 << QList<int>{20, 20, 5};
        QTest::newRow("45 bytes, 10 columns") << 45 << 10 << QList<int>{10, 10, 10, 10, 5};
        QTest::newRow("1 byte") << 1 << 20 << QList<int>{1};
        QTest::newRow("19 bytes") << 19 << 20 << QList<int>{19};
        QTest::newRow("20 bytes") << 20 << 20 << QList<int>{20};
        QList<int> long10(800, 10);
        // 8000 bytes at 10 columns give 800 full rows, all of them reachable.
        QTest::newRow("8000 bytes, 10 columns, shown whole") << 8000 << 10 << long10;
    }
    void gridLayout()
    {
        QFETCH(int, size);
        QFETCH(int, columns);
        QFETCH(QList<int>, cellsPerRow);
        const QByteArray frame = countingFrame(size);
        auto editor = openNew({frame});
        QVERIFY(editor);
        // 20 is the editor's starting column count, so it is set only for the other rows.
        if (columns != 20)
            setColumns(*editor, columns);
        const TFrameGrids &grids = *editor->Grids();
        for (TByteGridModel *model : {grids.HexModel(), grids.CharModel()}) {
            QCOMPARE(model->rowCount(), cellsPerRow.size());
            QCOMPARE(model->columnCount(), columns);
            QList<int> filled;
            for (int r = 0; r < model->rowCount(); ++r) {
                int n = 0;
                for (int c = 0; c < columns; ++c)
                    n += model->index(r, c).data().toString().isEmpty() ? 0 : 1;
                filled << n;
            }
            QCOMPARE(filled, cellsPerRow);
        }
        // Every byte sits at row i div columns, column i mod columns, the last one too.
        const int last = size - 1;
        // For 45 bytes at 10 columns the last index 44 is at row 4, column 4.
        QCOMPARE(grids.HexModel()->index(last / columns, last % columns).data().toString(),
                 hexOf(frame.at(last)));
        QCOMPARE(grids.CharModel()->index(last / columns, last % columns).data().toString(),
                 QString(QChar(frame.at(last))));
        // The last row can be scrolled to, and both grids scroll together.
        editor->StringGridHEX->scrollToBottom();
        QCOMPARE(editor->StringGridASCII->verticalScrollBar()->value(),
                 editor->StringGridHEX->verticalScrollBar()->value());
        const QRect lastRow = editor->StringGridASCII->visualRect(
            grids.CharModel()->index(int(cellsPerRow.size()) - 1, 0));
        QVERIFY(editor->StringGridASCII->viewport()->rect().intersects(lastRow));
    }

    void dragSelects_data()
    {
        QTest::addColumn<bool>("characterGrid");
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        // With 20 columns, forward runs from index 5 to 1 * 20 + 2 = 22.
        const QList<QPoint> forward{{0, 5}, {0, 9}, {0, 19}, {1, 0}, {1, 2}};
        // backward starts at 2 * 20 + 4 = 44 and ends at 7; the selection is stored with start
        // below stop whatever the direction.
        const QList<QPoint> backward{{2, 4}, {1, 10}, {0, 12}, {0, 7}};
        QTest::newRow("row 0 col 5 to row 1 col 2") << false << forward << 5 << 22;
        QTest::newRow("row 2 col 4 up to row 0 col 7") << false << backward << 7 << 44;
        QTest::newRow("the same in the character grid") << true << backward << 7 << 44;
        QTest::newRow("a single cell") << false << QList<QPoint>{{1, 3}} << 23 << 23;
        // Column 15 of row 2 would be index 55, beyond the 45 bytes, so the stop is the last byte,
        // 44.
        QTest::newRow("past the last byte") << false << QList<QPoint>{{2, 2}, {2, 15}} << 42 << 44;
    }
    void dragSelects()
    {
        QFETCH(bool, characterGrid);
        QFETCH(QList<QPoint>, cells);
        QFETCH(int, start);
        QFETCH(int, stop);
        auto editor = openNew({countingFrame(45)});
        QVERIFY(editor);
        drag(characterGrid ? editor->StringGridASCII : editor->StringGridHEX, cells);
        QCOMPARE(editor->Grids()->StartIndex(), start);
        QCOMPARE(editor->Grids()->StopIndex(), stop);
        QCOMPARE(highlighted(*editor), range(start, stop));

        // "Set condition" turns the selection into a condition over those bytes.
        answerModal<TFormSetName>([](TFormSetName *d) {
            d->edtName->setText(QStringLiteral("Part"));
            d->btnOk->click();
        });
        // The condition takes the selection's range, code type 0 and a hex sample of two
        // characters per byte: 5..22 is 18 bytes, so 36 characters.
        editor->akcSetCondition->trigger();
        const auto &conditions = editor->EditedProject()->Conditions;
        QCOMPARE(conditions.size(), size_t(1));
        QCOMPARE(conditions[0]->StartByte, start);
        QCOMPARE(conditions[0]->StopByte, stop);
        QCOMPARE(conditions[0]->CodeType, 0);
        QCOMPARE(conditions[0]->HexSample.size(), 2 * (stop - start + 1));
        QCOMPARE(editor->LvCondition->topLevelItemCount(), 1);
        QVERIFY(editor->Modified());
    }

    void keyboardSelectsLikeAHexEditor()
    {
        auto editor = openNew({countingFrame(45)});
        QVERIFY(editor);
        TByteGridView *grid = editor->StringGridHEX;
        // Leaves the cursor and the anchor on index 18.
        drag(grid, {{0, 18}});
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
        // Three steps from 18 reach 21, past the end of row 0 at 19.
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier); // runs on into row 1
        QCOMPARE(highlighted(*editor), range(18, 21));
        // Down moves the cursor one row of 20, from 21 to 41.
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(highlighted(*editor), range(18, 41));
        QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
        // Two steps up go from 41 to 21 and then to 1, before the anchor, so the selection becomes
        // 1..18 with the anchor kept.
        QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier); // back past the anchor
        QCOMPARE(highlighted(*editor), range(1, 18));
        // From the cursor at 1 a plain Left gives a one-byte selection at 0, which the label
        // reports as its id.
        QTest::keyClick(grid, Qt::Key_Left); // no Shift: a new selection of one byte
        QCOMPARE(highlighted(*editor), QList<int>{0});
        QCOMPARE(editor->lblActivItem->text(), QStringLiteral("Id: 0"));
    }

    void focusLossClearsTheSelection()
    {
        auto editor = openNew({countingFrame(45)});
        QVERIFY(editor);
        drag(editor->StringGridHEX, {{0, 5}, {0, 8}});
        QCOMPARE(highlighted(*editor), range(5, 8));
        editor->LvCondition->setFocus(Qt::MouseFocusReason);
        // Polled because the selection is cleared in response to the focus change.
        QTRY_VERIFY(!editor->Grids()->HasSelection());
        QCOMPARE(highlighted(*editor), QList<int>());
        const auto brush = editor->Grids()->HexModel()->index(0, 5).data(Qt::BackgroundRole).value<QBrush>();
        // An unselected cell is white.
        QCOMPARE(brush.color(), QColor(Qt::white));
        // Set condition without a selection tells how to make one.
        editor->akcSetCondition->trigger();
        // The only message is the hint about selecting bytes first; no condition is made.
        QCOMPARE(FMessages, QStringList{TFormResources::Text("strtxtFormProjects_004")});
    }

    void conditionShowsItsRange()
    {
        auto editor = openNew({countingFrame(45)});
        QVERIFY(editor);
        setColumns(*editor, 10);
        // With 10 columns, bytes 8..21 span three rows. The second condition has the stop radio
        // set to a byte but a value of 0.
        addCustomCondition(*editor, QStringLiteral("Weight"), 8, 21, false);
        addCustomCondition(*editor, QStringLiteral("Tail"), 40, 0, false);
        QCOMPARE(editor->LvCondition->topLevelItemCount(), 2);
        editor->LvCondition->setCurrentItem(editor->LvCondition->topLevelItem(0));
        // Row 0 bytes 8 and 9, all of row 1, row 2 bytes 0 and 1.
        QCOMPARE(highlighted(*editor), range(8, 21));
        QCOMPARE(editor->LvCondition->topLevelItem(0)->text(2),
                 QString::fromLatin1(countingFrame(45).mid(8, 14).toHex().toUpper()));
        editor->LvCondition->setCurrentItem(editor->LvCondition->topLevelItem(1));
        QCOMPARE(highlighted(*editor), range(40, 44)); // StopByte 0: to the last byte
    }

    void columnSpinIsClampedAfterTheTimer()
    {
        auto editor = openNew({countingFrame(45)});
        QVERIFY(editor);
        QSpinBox *spin = editor->SpinEdtColumnNo;
        editor->RibbonToolBar()->show();
        spin->setFocus();
        spin->selectAll();
        // Typing 35 changes the spin box at once, but the grids keep 20 columns until the timer
        // has fired.
        QTest::keyClicks(spin, QStringLiteral("35"));
        QCOMPARE(spin->value(), 35);
        QCOMPARE(editor->Grids()->Columns(), 20); // not before the timer
        QVERIFY(editor->TimerSetColumn->isActive());
        // After the timer the count is clamped to 30, and the spin box is set back to match it.
        QTRY_COMPARE(editor->Grids()->Columns(), 30);
        QCOMPARE(spin->value(), 30);
        QCOMPARE(editor->Grids()->HexModel()->columnCount(), 30);
        // 45 bytes at 30 columns need two rows.
        QCOMPARE(editor->Grids()->HexModel()->rowCount(), 2);
        spin->setValue(3);
        // A value below the range is raised to 10 in the same way.
        QTRY_COMPARE(spin->value(), 10);
        QCOMPARE(editor->Grids()->Columns(), 10);
    }

    void pagingAsksBeforeDroppingConditions()
    {
        // Three frames give paging somewhere to go, so next is enabled.
        auto editor = openNew({"first frame", "second", "third"});
        QVERIFY(editor);
        QVERIFY(editor->akcNextItem->isEnabled());
        addCustomCondition(*editor, QStringLiteral("Head"), 0, 4, false);
        const QString counter = editor->lblItemCount->text();
        // Answering no to the question keeps the frame, the condition and the counter unchanged.
        FAnswer = false;
        editor->akcNextItem->trigger();
        QCOMPARE(FQuestions, 1);
        QCOMPARE(editor->CurrentFrame(), 0);
        QCOMPARE(editor->EditedProject()->Conditions.size(), size_t(1));
        QCOMPARE(editor->LvCondition->topLevelItemCount(), 1);
        QCOMPARE(editor->lblItemCount->text(), counter);
        QCOMPARE(editor->Grids()->Frame(), QByteArray("first frame"));

        // Answering yes moves to the second frame and drops its conditions.
        FAnswer = true;
        editor->akcNextItem->trigger();
        QCOMPARE(editor->CurrentFrame(), 1);
        QVERIFY(editor->EditedProject()->Conditions.empty());
        QCOMPARE(editor->LvCondition->topLevelItemCount(), 0);
        QCOMPARE(editor->Grids()->Frame(), QByteArray("second"));
        QCOMPARE(editor->lblItemCount->text(),
                 TFormResources::Text("strtxtFormProjects_009").arg(3) + QLatin1Char('\n') +
                     TFormResources::Text("strtxtFormProjects_010").arg(2));
        // Without conditions there is nothing to ask; the last frame is the last.
        editor->akcNextItem->trigger();
        // The first press, with no conditions, moves to the last frame with no question; the
        // second stays there, so the question count is still 2.
        editor->akcNextItem->trigger();
        QCOMPARE(editor->CurrentFrame(), 2);
        QCOMPARE(FQuestions, 2);
    }

    void testDecodesByCodeType()
    {
        auto editor = openNew({"ABC", "DEF", "G"});
        QVERIFY(editor);
        // Bytes 0..1 as HEX, then byte 1 up to the end as ASCII.
        addCustomCondition(*editor, QStringLiteral("Hex"), 0, 1, true);
        addCustomCondition(*editor, QStringLiteral("Text"), 1, 0, false);
        editor->LvCondition->setCurrentItem(editor->LvCondition->topLevelItem(0));
        editor->akcTestCondition->trigger();
        auto column = [&] {
            QStringList texts;
            for (int i = 0; i < editor->lvTestCondition->topLevelItemCount(); ++i)
                texts << editor->lvTestCondition->topLevelItem(i)->text(0);
            return texts;
        };
        // The result column is headed with the selected condition's name.
        QCOMPARE(editor->lvTestCondition->headerItem()->text(0), QStringLiteral("Hex"));
        QCOMPARE(column(), (QStringList{"41 42 ", "44 45 ", "?????"}));
        editor->LvCondition->setCurrentItem(editor->LvCondition->topLevelItem(1));
        editor->akcTestCondition->trigger();
        // The frames decoded as text from byte 1 on; the one-byte frame has nothing there and
        // gives an empty string.
        QCOMPARE(column(), (QStringList{"BC", "EF", ""}));
    }

    void newProjectIsSavedOnce()
    {
        addCategory(QStringLiteral("Scales"));
        auto editor = openNew({"0001234 kg"});
        QVERIFY(editor);
        int refreshed = 0;
        editor->SetSavedCallback([&refreshed] { ++refreshed; });
        QCOMPARE(editor->btnSave->defaultAction(), editor->AkcSaveProj);
        // A new project cannot be saved before a change has been made.
        QVERIFY(!editor->AkcSaveProj->isEnabled());

        // Unchecking the box counts as a change and enables saving.
        editor->ChBoxDateFromVKT->setChecked(false);
        QVERIFY(editor->AkcSaveProj->isEnabled());
        // The save is refused with a message because there are no conditions yet, and no save
        // dialog opens.
        editor->AkcSaveProj->trigger(); // no conditions yet
        QCOMPARE(FMessages, QStringList{TFormResources::Text("strtxtFormProjects_005")});

        addCustomCondition(*editor, QStringLiteral("Weight"), 0, 6, false);
        answerModal<TFormAddProject>([](TFormAddProject *d) {
            d->edtName->setText(QStringLiteral("Line 2"));
            d->btnOk->click();
        });
        // Triggered through the button's default action, which is switched from AkcSaveProj to
        // akcSaveEdit after the first save.
        editor->btnSave->defaultAction()->trigger();
        QCOMPARE(refreshed, 1);
        QVERIFY(!editor->Modified());
        QVERIFY(!editor->IsNewProject());
        QCOMPARE(editor->btnSave->defaultAction(), editor->akcSaveEdit);
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(1));
        const TItemProject &saved = *manager().Categories[0]->Projects[0];
        // The manager holds the editor's own project object, not a copy: the addresses are equal.
        QCOMPARE(&saved, editor->EditedProject());
        QCOMPARE(saved.Name, QStringLiteral("Line 2.pvkt"));
        // The sample frame is stored as the uppercase hex of the frame's bytes.
        QCOMPARE(saved.Frame, QStringLiteral("30303031323334206B67"));

        // The second save writes the same project in place.
        addCustomCondition(*editor, QStringLiteral("Unit"), 8, 9, false);
        // No add-project dialog is registered here; the second save needs none and writes the
        // existing file.
        editor->btnSave->defaultAction()->trigger();
        QCOMPARE(refreshed, 2);
        QVERIFY(!TFormAddProject::Current());
        QVERIFY(manager().LoadCategories());
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(1));
        TItemProject &reread = *manager().Categories[0]->Projects[0];
        // Reading the file back from disk shows both conditions and the unchecked date option.
        QVERIFY(manager().LoadProject(reread, false));
        QCOMPARE(reread.Conditions.size(), size_t(2));
        QCOMPARE(reread.Conditions[1]->Name, QStringLiteral("Unit"));
        QVERIFY(!reread.DateFromVkt);
    }

    void newProjectNeverTakesAnotherProjectsFile()
    {
        addCategory(QStringLiteral("Scales"));
        // A project file already sits under the name the dialog will be given.
        const QString other = FDir->filePath(QStringLiteral("Projects/Scales/Line 2.pvkt"));
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<CONFIGURATION/>\n");
        }
        auto editor = openNew({"0001234 kg"});
        QVERIFY(editor);
        addCustomCondition(*editor, QStringLiteral("Weight"), 0, 6, false);
        bool stayedOpen = false;
        answerModal<TFormAddProject>([&stayedOpen](TFormAddProject *d) {
            d->edtName->setText(QStringLiteral("Line 2"));
            d->btnOk->click();
            // The taken name is refused and the dialog stays open; Cancel then leaves the project
            // new and modified.
            stayedOpen = d->isVisible();
            d->btnCancel->click();
        });
        editor->AkcSaveProj->trigger();
        QVERIFY(stayedOpen);
        QCOMPARE(FMessages.size(), 1);
        QVERIFY(editor->IsNewProject());
        QVERIFY(editor->Modified());
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The existing file keeps its content.
        QCOMPARE(file.readAll(), QByteArray("<CONFIGURATION/>\n"));
    }

    void missingCategoryIsNotReportedAsSaved()
    {
        addCategory(QStringLiteral("Scales"));
        auto editor = openNew({"0001234 kg"});
        QVERIFY(editor);
        int refreshed = 0;
        editor->SetSavedCallback([&refreshed] { ++refreshed; });
        addCustomCondition(*editor, QStringLiteral("Weight"), 0, 6, false);
        answerModal<TFormAddProject>([this](TFormAddProject *d) {
            d->edtName->setText(QStringLiteral("Line 2"));
            // The category is deleted while the dialog is up.
            manager().Categories[0]->Path = QStringLiteral("Projects\\Elsewhere");
            d->btnOk->click();
            manager().Categories[0]->Path = QStringLiteral("Projects\\Scales");
        });
        editor->AkcSaveProj->trigger();
        QCOMPARE(FMessages.size(), 1);
        QVERIFY(FMessages[0].contains(QStringLiteral("cannot be found")));
        // Neither the saved callback is called nor the project added, and no file is written.
        QCOMPARE(refreshed, 0);
        QVERIFY(editor->Modified());
        QVERIFY(editor->IsNewProject());
        QVERIFY(manager().Categories[0]->Projects.empty());
        QVERIFY(!QFile::exists(FDir->filePath(QStringLiteral("Projects/Scales/Line 2.pvkt"))));
    }

    void existingProjectOpensOnItsSampleFrame()
    {
        addCategory(QStringLiteral("Scales"));
        auto project = std::make_unique<TItemProject>();
        project->Name = QStringLiteral("Line 1.pvkt");
        project->Caption = QStringLiteral("Line 1");
        project->CategoryPath = manager().Categories[0]->Path;
        project->Frame = QStringLiteral("30313233343536373839");
        // A nonzero SplitData is shown as an active split with that value.
        project->SplitData = 25;
        auto condition = std::make_unique<TItemCondition>();
        // Tail has a start byte but no stop byte set; Beyond ends past the 10-byte frame.
        condition->Name = QStringLiteral("Tail");
        condition->StartByte = 3;
        project->Conditions.push_back(std::move(condition));
        auto beyond = std::make_unique<TItemCondition>();
        beyond->Name = QStringLiteral("Beyond");
        beyond->StartByte = 5;
        beyond->StopByte = 12;
        project->Conditions.push_back(std::move(beyond));
        QVERIFY(manager().SaveProject(*project));
        TItemProject *stored = project.get();
        manager().Categories[0]->Projects.push_back(std::move(project));
        QVERIFY(manager().SaveCategories());

        TFormProjects editor;
        editor.OpenExisting(*stored);
        QCOMPARE(editor.btnSave->defaultAction(), editor.akcSaveEdit);
        // The stored hex frame is opened as its raw bytes.
        QCOMPARE(editor.Grids()->Frame(), QByteArray("0123456789"));
        // An existing project has only its sample frame, so paging is off.
        QVERIFY(!editor.akcNextItem->isEnabled());
        QVERIFY(editor.ChBoxSplitDataActive->isChecked());
        QCOMPARE(editor.seSplitData->value(), 25);
        QVERIFY(!editor.Modified());
        // The second column shows the condition's bytes of the sample as text: Tail from byte 3 to
        // the end; Beyond, which runs past the frame, shows nothing.
        QCOMPARE(editor.LvCondition->topLevelItem(0)->text(1), QStringLiteral("3456789"));
        QCOMPARE(editor.LvCondition->topLevelItem(1)->text(1), QString());

        editor.ChBoxSplitDataActive->setChecked(false);
        // Saving with the split box unchecked writes SplitData as 0.
        editor.akcSaveEdit->trigger();
        QVERIFY(!editor.Modified());
        QCOMPARE(manager().Categories[0]->Projects.size(), size_t(1));
        TItemProject reread;
        reread.Name = stored->Name;
        reread.CategoryPath = stored->CategoryPath;
        QVERIFY(manager().LoadProject(reread, false));
        QCOMPARE(reread.SplitData, 0);
        QCOMPARE(reread.Conditions.size(), size_t(2));
    }

    void closeAsksToSaveAModifiedProject()
    {
        auto editor = openNew({"0001234 kg"});
        QVERIFY(editor);
        addCustomCondition(*editor, QStringLiteral("Weight"), 0, 6, false);
        // Yes, then the save dialog cancelled: nothing saved, so the window stays.
        answerModal<TFormAddProject>([](TFormAddProject *d) { d->btnCancel->click(); });
        editor->AkcClose->trigger();
        QCOMPARE(FQuestions, 1);
        QVERIFY(editor->isVisible());
        // No closes the window without saving and without opening the save dialog.
        FAnswer = false;
        editor->AkcClose->trigger();
        QVERIFY(!editor->isVisible());
    }

    void noFileChosenOpensNothing()
    {
        TFormProjects::SetOpenFileHookForTests([] { return QString(); });
        TFormProjects editor;
        // With a file requested and none chosen, OpenNew fails.
        QVERIFY(!editor.OpenNew(true));
        TFormProjects empty;
        // Without a data file the editor opens on one empty frame, with set-condition and paging
        // disabled.
        QVERIFY(empty.OpenNew(false));
        QCOMPARE(empty.Frames().size(), size_t(1));
        QVERIFY(!empty.akcSetCondition->isEnabled());
        QVERIFY(!empty.akcNextItem->isEnabled());
    }

    void firstStartNewProjectOpensTheEditor()
    {
        TMainServices services;
        // Registers the editor with the main window's services so the first start dialog can open
        // it.
        TFormProjects::AddTo(services);
        // No to the question about recorder data gives the editor one empty frame, and exactly one
        // message is shown.
        FAnswer = false; // no recorder data at hand: one empty frame
        answerModal<TFormFirstStart>([](TFormFirstStart *d) {
            // The button is found by its object name.
            d->findChild<QPushButton *>(QStringLiteral("BtnNewProject"))->click();
        });
        TFormMainVKT window(std::move(services));
        window.show();
        // Polled because the editor appears in the MDI area only after the event loop has run.
        QTRY_COMPARE(window.MdiArea()->subWindowList().size(), 1);
        auto *editor = qobject_cast<TFormProjects *>(window.MdiArea()->subWindowList()[0]->widget());
        QVERIFY(editor);
        QVERIFY(editor->IsNewProject());
        QCOMPARE(FMessages, QStringList{TFormResources::Text("strtxtFormProjects_006")});
        QTRY_COMPARE(window.dxRibbonMain->tabText(window.dxRibbonMain->currentIndex()),
                     editor->windowTitle());
        // The editor's own ribbon toolbar is the ribbon's current page, and its tab carries the
        // editor's title.
        QCOMPARE(window.dxRibbonMain->currentWidget(), editor->RibbonToolBar());
        // "New project" again shows the same editor.
        window.AkcProjects->trigger();
        // Triggering the projects action while an editor is open adds no second window.
        QCOMPARE(window.MdiArea()->subWindowList().size(), 1);
        editor->AkcClose->trigger();
        QTRY_COMPARE(window.MdiArea()->subWindowList().size(), 0);
        // After the close, the last ribbon tab is no longer the editor's page.
        QTRY_VERIFY(window.dxRibbonMain->tabText(window.dxRibbonMain->count() - 1) !=
                    QStringLiteral("Managing projects"));
    }
};

QTEST_MAIN(TestProjectEditor)
#include "tst_projecteditor.moc"
