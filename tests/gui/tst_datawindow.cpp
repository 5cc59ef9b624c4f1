/*
 * GUI tests for the project data window: each test writes a one-project category to disk through
 * the project manager, builds the main window from services that include the data form, and opens
 * the data window by selecting the project in the tree and triggering "Loading data". Data then
 * comes either from sample files written by the vkt-sim program, handed over through a folder
 * hook, or from a simulator process reached over TCP. The results are checked on the window's
 * parts, its tree and its table model. Messages go to a recording hook instead of dialogs. init
 * must run before openDataWindow, because the program folder points at that test's temporary
 * directory. cleanup clears every hook and singleton so the next test starts over.
 */
#include "modalanswer.h"
#include "simprocess.h"
#include "tablereaders.h"

#include "app/formmainvkt.h"
#include "app/ribbon.h"
#include "data/datasourcevkt.h"
#include "data/formdata.h"
#include "data/formdataparams.h"
#include "helper/programfolder.h"
#include "link/itemgetdata.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"
#include "ui/forminfosave.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDir>
#include <QSpinBox>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {
// One captured application message, holding the kind and text exactly as the message hook received
// them.
struct TMessage
{
    TFormAppMessages::TKind Kind;
    QString Text;
};

// Plain description of a project condition; openDataWindow copies Start, Stop and CodeType into
// StartByte, StopByte and CodeType of a TItemCondition.
struct TConditionSpec
{
    const char *Name;
    int Start;
    int Stop;
    int CodeType;
};

// The frames of vkt-sim look like "ST,GS,0001.037 kg\r\n".
const QList<TConditionSpec> kScaleConditions = {{"State", 0, 1, 0}, {"Mass", 6, 13, 0}};

// An export read back by a reader that is not ours: rows of cell texts; for a workbook each cell
// as "kind:value" (number, date, time, text, empty).
QList<QStringList> readBack(const QString &path, const QString &format, QString *error)
{
    // The format string picks the reader: "txt" is split here by hand, "csv" goes to
    // TableReaders::ReadCsv, and any other value is read as a workbook. When a file cannot be
    // opened or read, the error text is set and the rows gathered so far are returned, which for
    // txt is none.
    QList<QStringList> rows;
    if (format == QLatin1String("txt")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return rows;
        }
        const QString text = QString::fromUtf8(file.readAll());
        // Lines are split on '\n' with empty lines dropped, and a trailing '\r' is chopped so CRLF
        // and LF files give the same cells; for example "1;2\r\n" becomes ["1","2"].
        for (QString line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            rows << line.split(QLatin1Char(';'));
        }
        return rows;
    }
    if (format == QLatin1String("csv")) {
        for (const QJsonValue &row : TableReaders::ReadCsv(path, error)) {
            QStringList cells;
            for (const QJsonValue &cell : row.toArray())
                cells << cell.toString();
            rows << cells;
        }
        return rows;
    }
    const QJsonObject book = TableReaders::ReadXlsx(path, error);
    // Only the first sheet is read. If the workbook has no sheets, at(0) yields an undefined value
    // and the chain ends in an empty array, so no rows come back.
    const QJsonArray sheet = book[QStringLiteral("sheets")].toArray().at(0).toObject()
                                 [QStringLiteral("rows")].toArray();
    for (const QJsonValue &row : sheet) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray()) {
            const QJsonObject c = cell.toObject();
            const QString kind = c[QStringLiteral("t")].toString();
            const QJsonValue v = c[QStringLiteral("v")];
            // Numbers are printed with up to 15 significant digits in 'g' form, so 1.148 gives
            // "number:1.148". exportThroughTheWindow formats its expectations the same way, so the
            // two strings can be compared directly.
            cells << kind + QLatin1Char(':') +
                         (v.isDouble() ? QString::number(v.toDouble(), 'g', 15) : v.toString());
        }
        rows << cells;
    }
    return rows;
}
} // namespace

// Every slot runs against a fresh temporary program folder. FMain holds the main window from
// openDataWindow until cleanup, and FMessages collects each message the hook receives during a
// single test.
class TestDataWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    // Reset first in cleanup, ahead of the release of the manager singletons.
    std::unique_ptr<TFormMainVKT> FMain;
    QList<TMessage> FMessages;

    // Valid only after init has created FDir.
    QString root() const { return FDir->path(); }

    // One category "Scales" with one project of the given conditions, written as the program
    // writes it; then the main window, and the project's data window opened from the tree.
    TFormData *openDataWindow(const QList<TConditionSpec> &conditions, int splitData = 0,
                              bool lp = true)
    {
        // The category and project are built and saved through the manager singleton. Null is
        // returned if either the project or the category list fails to save, and callers turn that
        // into a failed QVERIFY.
        TManagerProjects &m = TManagerProjects::Instance();
        auto category = std::make_unique<TItemDirectoryProjet>();
        category->Id = 0;
        category->Name = QStringLiteral("Scales");
        category->Path = m.CreateCategoryFolder(category->Name);
        auto project = std::make_unique<TItemProject>();
        project->Id = 0;
        project->Name = QStringLiteral("Line.pvkt");
        project->Caption = QStringLiteral("Weighbridge line");
        project->CategoryId = 0;
        project->CategoryPath = category->Path;
        project->SplitData = splitData;
        project->LpFromVkt = lp;
        // Condition ids count from 0 in list order, so kScaleConditions gives State id 0 and Mass
        // id 1.
        int id = 0;
        for (const TConditionSpec &c : conditions) {
            auto condition = std::make_unique<TItemCondition>();
            condition->Id = id++;
            condition->Name = QString::fromLatin1(c.Name);
            condition->StartByte = c.Start;
            condition->StopByte = c.Stop;
            condition->CodeType = c.CodeType;
            project->Conditions.push_back(std::move(condition));
        }
        if (!m.SaveProject(*project))
            return nullptr;
        category->Projects.push_back(std::move(project));
        m.Categories.push_back(std::move(category));
        if (!m.SaveCategories())
            return nullptr;
        // The singleton is released after saving, so the next Instance() call is built anew and
        // the main window sees the project only as it was saved.
        TManagerProjects::ReleaseInstance();

        TMainServices services;
        // The data form is registered in the services before the main window is constructed from
        // them.
        TFormData::AddTo(services);
        FMain = std::make_unique<TFormMainVKT>(std::move(services));
        FMain->show();
        // Processes events for 20 ms so the shown window settles before its tree is used.
        QTest::qWait(20);
        // Top-level item 0 is the only category and its child 0 the only project. The node is made
        // both current and selected before "Loading data" is triggered.
        QTreeWidgetItem *node = FMain->VSTreeProject->topLevelItem(0)->child(0);
        FMain->VSTreeProject->setCurrentItem(node);
        node->setSelected(true);
        FMain->AkcData->trigger();
        // Whatever the action opened is read back from the current MDI subwindow.
        return dataWindow();
    }

    TFormData *dataWindow() const
    {
        // Null when no subwindow is active, for example after the window has been closed, or when
        // the active widget is not a TFormData.
        QMdiSubWindow *sub = FMain->MdiArea()->currentSubWindow();
        return sub ? qobject_cast<TFormData *>(sub->widget()) : nullptr;
    }

    // vkt-sim's sample files, written into a folder of their own.
    QString simFiles(const QString &name, int fileRecords)
    {
        // Runs the simulator binary at the compiled-in VKT_SIM_PATH with --write-files into
        // root/name. An empty string comes back if it has not finished within 10 s or exits with a
        // nonzero code, and callers check for that with QVERIFY.
        const QString folder = root() + QLatin1Char('/') + name;
        QProcess sim;
        sim.start(QStringLiteral(VKT_SIM_PATH),
                  {QStringLiteral("--write-files"), folder, QStringLiteral("--file-records"),
                   QString::number(fileRecords)});
        if (!sim.waitForFinished(10000) || sim.exitCode() != 0)
            return QString();
        return folder;
    }

    // Cell texts of column c from top to bottom, as the model renders them through CellText.
    static QStringList column(const TDataSourceVKT &model, int c)
    {
        QStringList cells;
        for (int r = 0; r < model.rowCount(); ++r)
            cells << model.CellText(r, c);
        return cells;
    }

    // Horizontal header texts in column order.
    static QStringList captions(const QAbstractItemModel &model)
    {
        QStringList list;
        for (int c = 0; c < model.columnCount(); ++c)
            list << model.headerData(c, Qt::Horizontal).toString();
        return list;
    }

private slots:
    // Each test gets a new temporary directory, and the program folder is pointed at it, so the
    // projects and settings a test writes land there. The hook records the kind and text of every
    // message and returns true.
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        FMessages.clear();
        TFormAppMessages::SetTestHook([this](TFormAppMessages::TKind kind, const QString &text) {
            FMessages << TMessage{kind, text};
            return true;
        });
    }
    // Undoes every hook that init or a test may have set and releases the singletons, so the next
    // test builds them again against its own folder. The path is cleared last, after the releases.
    void cleanup()
    {
        FMain.reset();
        TFormData::SetFolderHookForTests(nullptr);
        TFormData::SetSaveFileHookForTests(nullptr);
        TFormAppMessages::SetTestHook(nullptr);
        TManagerDevB::ReleaseInstance();
        TManagerProjects::ReleaseInstance();
        TManagerProgSettings::ReleaseInstance();
        TProgramFolder::SetPathForTests(QString());
    }

    void windowOpensOncePerProjectWithItsToolbarAsRibbonTab();
    void folderOfThreeFilesGivesParts_data();
    void folderOfThreeFilesGivesParts();
    void projectWithoutConditionsShowsTheFrameInHex();
    void weighingRecordsGetOneInfoColumn();
    void unreadableFileIsNamedAndTheOthersStay();
    void folderWithoutDataFilesSaysSoAndKeepsTheTable();
    void splitAsksForANumber_data();
    void splitAsksForANumber();
    void exportThroughTheWindow_data();
    void exportThroughTheWindow();
    void downloadAllShowsTheRecordsReversed();
    void downloadThatFailsShowsWhatCameAndSaysSo_data();
    void downloadThatFailsShowsWhatCameAndSaysSo();
    void connectionThatFailsIsReported();
};

void TestDataWindow::windowOpensOncePerProjectWithItsToolbarAsRibbonTab()
{
    // The subwindow title is the project's Caption, not its file Name "Line.pvkt". The window's
    // toolbar becomes both the ribbon's child toolbar and its current tab.
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->windowTitle(), QStringLiteral("Weighbridge line"));
    QCOMPARE(FMain->dxRibbonMain->ChildToolBar(), w->RibbonToolBar());
    QCOMPARE(FMain->dxRibbonMain->currentWidget(), w->RibbonToolBar());
    QCOMPARE(w->RibbonToolBar()->windowTitle(), QStringLiteral("Managing data"));
    // Separators are skipped; "Save " keeps its trailing space because the action text is compared
    // exactly.
    const QStringList expected = {"Close", "Open", "Save ", "Chart", "Connect", "Disconnect",
                                  "Download data", "Settings", "Split data"};
    QStringList shown;
    for (QAction *a : w->RibbonToolBar()->actions())
        if (!a->isSeparator())
            shown << a->text();
    QCOMPARE(shown, expected);
    // Before any connection only Connect is enabled among the device actions. With no data the
    // parts tree is hidden, "No records" is shown, and the grid cannot be edited.
    QVERIFY(!w->AkcChart->isEnabled());
    QVERIFY(w->actConnect->isEnabled());
    QVERIFY(!w->actDisconnect->isEnabled());
    QVERIFY(!w->actLoadDataFromDevice->isEnabled());
    QVERIFY(!w->VSTreeData->isVisible());
    QVERIFY(w->lblNoRecords->isVisible());
    QCOMPARE(w->lblNoRecords->text(), QStringLiteral("No records"));
    QVERIFY(w->gridDisplayData->editTriggers() == QAbstractItemView::NoEditTriggers);

    // A second "Loading data" brings the same window forward.
    FMain->AkcData->trigger();
    // Triggering "Loading data" a second time leaves a single subwindow, and it is the same
    // window.
    QCOMPARE(FMain->MdiArea()->subWindowList().size(), 1);
    QCOMPARE(dataWindow(), w);

    // Closing it takes its tab off the ribbon.
    w->AkcClose->trigger();
    // Polled, because the subwindow may go away only after events have run.
    QTRY_COMPARE(FMain->MdiArea()->subWindowList().size(), 0);
    QVERIFY(!FMain->dxRibbonMain->ChildToolBar());
}

// Split 0 gives one part per file; a split of n cuts the 5 records, taken in file order, into runs
// of n. Files of 1, 1 and 3 records with split 2 give 2, 2, 1; split 3 gives 3, 2; split 9 is
// above the total and gives a single part of 5.
void TestDataWindow::folderOfThreeFilesGivesParts_data()
{
    QTest::addColumn<int>("split");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("one part a file") << 0 << QList<int>{1, 1, 3};
    QTest::newRow("split 2") << 2 << QList<int>{2, 2, 1};
    QTest::newRow("split 3") << 3 << QList<int>{3, 2};
    QTest::newRow("split above the total") << 9 << QList<int>{5};
}

void TestDataWindow::folderOfThreeFilesGivesParts()
{
    QFETCH(int, split);
    QFETCH(QList<int>, sizes);
    // vkt-sim's three files: one frame record, one weighing, and three rarer records.
    const QString folder = simFiles(QStringLiteral("data"), 1);
    QVERIFY(!folder.isEmpty());

    TFormData *w = openDataWindow(kScaleConditions, split);
    QVERIFY(w);
    // The folder hook stands in for the folder dialog.
    TFormData::SetFolderHookForTests([folder] { return folder; });
    // While it reads, the main window takes no input and the notice counts the files.
    QStringList notices;
    bool mainEnabled = false;
    // A 0 ms timer fires whenever the event loop runs during the import, so it sees the progress
    // notice only if the import processes events. It gathers each distinct notice text and notes
    // whether the main window was ever enabled while a notice was up.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (TFormInfoSave *n = TFormInfoSave::Current()) {
            if (!notices.contains(n->Text()))
                notices << n->Text();
            mainEnabled = mainEnabled || FMain->isEnabled();
        }
    });
    watch.start(0);
    w->akcImportData->trigger();
    watch.stop();
    // Afterwards there are no messages, the "file 3 of 3" notice was seen, the main window stayed
    // disabled while reading and is enabled again, and no notice remains.
    QVERIFY(FMessages.isEmpty());
    QVERIFY2(notices.contains("Reading data... file 3 of 3"), qPrintable(notices.join('|')));
    QVERIFY(!mainEnabled);
    QVERIFY(FMain->isEnabled());
    QVERIFY(!TFormInfoSave::Current());

    QList<int> got;
    for (const TRecordPart &part : w->Parts())
        got << int(part->size());
    QCOMPARE(got, sizes);
    // After the import the last part is the one shown. The tree is visible only with more than one
    // part and has one node per part.
    QCOMPARE(w->CurrentPart(), w->Parts().back());
    QCOMPARE(w->DataSource()->rowCount(), sizes.last());
    QCOMPARE(w->VSTreeData->isVisible(), sizes.size() > 1);
    QCOMPARE(w->VSTreeData->topLevelItemCount(), int(sizes.size()));
    QVERIFY(!w->lblNoRecords->isVisible());
    QVERIFY(w->VSTreeData->topLevelItem(0)->text(0).contains(" ... "));

    // The numbers of all parts, in order, are the records of the files in name order.
    QStringList numbers;
    for (const TRecordPart &part : w->Parts())
        for (const TItemVKKT &r : *part)
            numbers << QString::number(r.Number);
    // Joining the numbers of all parts gives the same sequence whatever the split, because
    // splitting only regroups records and never reorders them.
    QCOMPARE(numbers, (QStringList{"1", "1", "2", "3", "4"}));

    // A double click on the first node shows the first part.
    if (sizes.size() > 1) {
        QTreeWidgetItem *first = w->VSTreeData->topLevelItem(0);
        // Emitting the signal directly stands in for a real double click on the node.
        emit w->VSTreeData->itemDoubleClicked(first, 0);
        QCOMPARE(w->CurrentPart(), w->Parts().front());
        QCOMPARE(w->DataSource()->rowCount(), sizes.first());
    }
}

void TestDataWindow::projectWithoutConditionsShowsTheFrameInHex()
{
    // Three files are written and the last two removed, so only the first file is read. The
    // project has no conditions and false for LpFromVkt, which gives the columns Date, Time and
    // the frame as uppercase hex with no separators.
    const QString folder = simFiles(QStringLiteral("kind2"), 3);
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFile::remove(folder + "/00000002.vkt"));
    QVERIFY(QFile::remove(folder + "/00000003.vkt"));
    TFormData *w = openDataWindow({}, 0, false);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    const TDataSourceVKT &model = *w->DataSource();
    QCOMPARE(captions(model), (QStringList{"Date", "Time", "Data [HEX]"}));
    QCOMPARE(model.rowCount(), 3);
    // "US,GS,0001.000 kg\r\n" is the first frame of vkt-sim.
    QCOMPARE(model.index(0, 2).data().toString(),
             QStringLiteral("55532C47532C303030312E303030206B670D0A"));
}

void TestDataWindow::weighingRecordsGetOneInfoColumn()
{
    // Four records per file give three files, and the table shows the last one after import.
    // Column 5 is Info and column 4 the Mass cut from each frame.
    const QString folder = simFiles(QStringLiteral("weighing"), 4);
    QVERIFY(!folder.isEmpty());
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    QVERIFY(FMessages.isEmpty());
    QCOMPARE(w->Parts().size(), size_t(3));
    // The last file: a frame record without its mass, a flag-1 record carrying a frame, and a
    // weighing of state "maximum".
    const TDataSourceVKT &model = *w->DataSource();
    QCOMPARE(captions(model), (QStringList{"Id", "Date", "Time", "State", "Mass", "Info"}));
    QCOMPARE(column(model, 5), (QStringList{"", "Normal", "Max"}));
    QCOMPARE(column(model, 4), (QStringList{"0001.148", "0001.185", "0001.222"}));

    // The second node shows the second file's four records, each with a non-empty Info cell.
    emit w->VSTreeData->itemDoubleClicked(w->VSTreeData->topLevelItem(1), 0);
    QCOMPARE(column(*w->DataSource(), 5), (QStringList{"Normal", "Stab", "Max", "Normal"}));
    // The frame records of the first file: the column is there once, its cells empty.
    emit w->VSTreeData->itemDoubleClicked(w->VSTreeData->topLevelItem(0), 0);
    QCOMPARE(captions(*w->DataSource()).count("Info"), 1);
    QCOMPARE(column(*w->DataSource(), 5), (QStringList{"", "", "", ""}));
}

void TestDataWindow::unreadableFileIsNamedAndTheOthersStay()
{
    // Only the first file is kept; its bytes are copied and altered to make a second file.
    const QString folder = simFiles(QStringLiteral("broken"), 3);
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFile::remove(folder + "/00000002.vkt"));
    QVERIFY(QFile::remove(folder + "/00000003.vkt"));
    // A second copy whose second record carries month 13 (kind 2: the month at offset 14).
    QFile good(folder + "/00000001.vkt");
    QVERIFY(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    good.close();
    // l is a little-endian 16-bit value read from bytes 19 and 20. The first record spans 4 + 17 +
    // l + 4 bytes, so recordSize is where the second record starts; if l were 19, recordSize would
    // be 44 and byte 58 would be set to 13.
    const int l = quint8(bytes[19]) | (quint8(bytes[20]) << 8);
    const int recordSize = 4 + 17 + l + 4;
    bytes[recordSize + 14] = char(13);
    QFile bad(folder + "/00000002.vkt");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(bytes);
    bad.close();

    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    // Exactly one error is reported, and it names the bad file. The import does not stop at it:
    // the first file gives a part of 3 and the second a part holding the 1 record read before the
    // fault.
    QCOMPARE(FMessages.size(), 1);
    QCOMPARE(FMessages[0].Kind, TFormAppMessages::TKind::Error);
    QVERIFY2(FMessages[0].Text.contains("00000002.vkt"), qPrintable(FMessages[0].Text));
    // The good file whole, and the record before the fault.
    QCOMPARE(w->Parts().size(), size_t(2));
    QCOMPARE(w->Parts()[0]->size(), size_t(3));
    QCOMPARE(w->Parts()[1]->size(), size_t(1));
    // The main window is enabled again even though reading ended with an error.
    QVERIFY(FMain->isEnabled());
}

void TestDataWindow::folderWithoutDataFilesSaysSoAndKeepsTheTable()
{
    // The empty folder holds only notes.txt, so it is not empty on disk but has no *.vkt file. The
    // second import reports this and leaves both the shown part and the 3 parts of the first
    // import unchanged.
    const QString folder = simFiles(QStringLiteral("data"), 2);
    const QString empty = root() + QStringLiteral("/empty");
    QVERIFY(!folder.isEmpty() && QDir().mkpath(empty));
    QFile(empty + "/notes.txt").open(QIODevice::WriteOnly);
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    const TRecordPart shown = w->CurrentPart();
    TFormData::SetFolderHookForTests([empty] { return empty; });
    w->akcImportData->trigger();
    QCOMPARE(FMessages.size(), 1);
    QCOMPARE(FMessages[0].Text, QStringLiteral("No *.vkt files found in the specified folder!"));
    QCOMPARE(w->CurrentPart(), shown);
    QCOMPARE(w->Parts().size(), size_t(3));
    QVERIFY(FMain->isEnabled());
}

void TestDataWindow::splitAsksForANumber_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("parts");
    // Three files of 2, 2 and 3 records.
    QTest::newRow("number") << " 2 " << false << 4;
    QTest::newRow("letters") << "abc" << true << 3;
    QTest::newRow("fraction") << "2.5" << true << 3;
    QTest::newRow("empty") << "" << true << 3;
    QTest::newRow("zero hides the list") << "0" << false << 3;
}

void TestDataWindow::splitAsksForANumber()
{
    QFETCH(QString, answer);
    QFETCH(bool, refused);
    QFETCH(int, parts);
    const QString folder = simFiles(QStringLiteral("data"), 2);
    QVERIFY(!folder.isEmpty());
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    QCOMPARE(w->Parts().size(), size_t(3));

    QString title;
    // The handler is registered before the trigger that opens the dialog. It records the title,
    // types the answer and accepts.
    answerModal<QInputDialog>([&title, answer](QInputDialog *d) {
        title = d->windowTitle();
        d->setTextValue(answer);
        d->accept();
    });
    w->actSplitData->trigger();
    QCOMPARE(title, QStringLiteral("Number of records "));
    // A refused answer gives one "Invalid number " message and leaves SplitData at 0. An accepted
    // one stores the trimmed value as an int. An answer of "0" keeps 3 parts but expects the tree
    // hidden, while every other row expects it visible.
    if (refused) {
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(FMessages[0].Text, QStringLiteral("Invalid number "));
        QCOMPARE(w->Project()->SplitData, 0);
    } else {
        QVERIFY(FMessages.isEmpty());
        QCOMPARE(w->Project()->SplitData, answer.trimmed().toInt());
    }
    QCOMPARE(int(w->Parts().size()), parts);
    QCOMPARE(w->VSTreeData->isVisible(), answer.trimmed() != "0");
}

void TestDataWindow::exportThroughTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "out.csv" << "out.csv" << "csv";
    QTest::newRow("csv in capitals") << "OUT.CsV" << "OUT.CsV" << "csv";
    QTest::newRow("txt") << "out.txt" << "out.txt" << "txt";
    QTest::newRow("xlsx") << "out.xlsx" << "out.xlsx" << "xlsx";
    QTest::newRow("xls becomes xlsx") << "out.xls" << "out.xlsx" << "xlsx";
    QTest::newRow("pdf writes nothing") << "out.pdf" << "" << "";
}

void TestDataWindow::exportThroughTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QString, format);
    const QString folder = simFiles(QStringLiteral("weighing"), 3);
    QVERIFY(!folder.isEmpty());
    // Removing the first of the three files leaves two, and the table shows the last one read.
    QVERIFY(QFile::remove(folder + "/00000001.vkt"));
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    const QString out = root() + QStringLiteral("/export");
    QVERIFY(QDir().mkpath(out));
    // The save hook stands in for the save dialog and returns the path inside the export folder.
    TFormData::SetSaveFileHookForTests([out, name] { return out + QLatin1Char('/') + name; });
    w->AkcSaveDataToFile->trigger();

    if (written.isEmpty()) {
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList());
        QCOMPARE(FMessages.size(), 1);
        QVERIFY(FMessages[0].Text.contains("out.pdf"));
        return;
    }
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{written});
    if (written != name) {
        QCOMPARE(FMessages.size(), 1);
        QCOMPARE(FMessages[0].Kind, TFormAppMessages::TKind::Information);
        QVERIFY(FMessages[0].Text.contains(written));
    } else {
        QVERIFY(FMessages.isEmpty());
    }

    QString error;
    const QList<QStringList> rows = readBack(out + QLatin1Char('/') + written, format, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const TDataSourceVKT &model = *w->DataSource();
    // One header row comes first, then one row per model row.
    QCOMPARE(rows.size(), model.rowCount() + 1);
    QStringList header = rows[0];
    if (format == "xlsx")
        for (QString &cell : header)
            cell.remove(QRegularExpression("^text:"));
    QCOMPARE(header, captions(model));
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList expected;
        const TItemVKKT &record = model.Part()->at(size_t(r));
        for (int c = 0; c < model.columnCount(); ++c)
            expected << model.CellText(r, c);
        // Id, date and time are taken from the record itself. The date is an ISO date at midnight,
        // and the mass text is parsed and printed like readBack, so "0001.148" becomes
        // "number:1.148"; an empty Info cell becomes "empty:".
        if (format == "xlsx") {
            // Numbers as numbers, the date and time as date and time cells, the rest as text.
            expected[0] = "number:" + QString::number(record.Number);
            expected[1] = "date:" + record.TimeStamp.date().toString(Qt::ISODate) + "T00:00:00";
            expected[2] = "time:" + record.TimeStamp.time().toString("HH:mm:ss");
            expected[3] = "text:" + expected[3];
            expected[4] = "number:" + QString::number(expected[4].toDouble(), 'g', 15);
            expected[5] = expected[5].isEmpty() ? QString("empty:") : "text:" + expected[5];
            QCOMPARE(rows[r + 1], expected);
        } else {
            QCOMPARE(rows[r + 1], expected);
        }
    }
}

void TestDataWindow::downloadAllShowsTheRecordsReversed()
{
    // The simulator serves 5 records over TCP, and its address goes into the device settings after
    // the window is open. The lambda collects the number of each KindRecord notice in arrival
    // order; the local context object ends that connection with the test.
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--records"), QStringLiteral("5")}));
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    sim.ApplyToDevBSettings(TSimProcess::Tcp);
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    QStringList received;
    QObject context;
    connect(&link, &TVktDevBTrans::RecordNotify, &context, [&received](int kind, const TItemVKKT *r) {
        if (kind == TVktDevBTrans::KindRecord && r)
            received << QString::number(r->Number);
    });
    // Connecting completes asynchronously, so the test waits for the download action. After that
    // Connect is disabled and Disconnect enabled.
    w->actConnect->trigger();
    QTRY_VERIFY(w->actLoadDataFromDevice->isEnabled());
    QVERIFY(!w->actConnect->isEnabled());
    QVERIFY(w->actDisconnect->isEnabled());

    // The parameter dialog opens on "by date" with the count box disabled. Choosing "all" disables
    // the start date, and OK closes it.
    answerModal<TFormDataParams>([](TFormDataParams *d) {
        QVERIFY(d->rbByDate->isChecked());
        QVERIFY(!d->seCount->isEnabled());
        d->rbAll->setChecked(true);
        QVERIFY(!d->dtFrom->isEnabled());
        d->btnOk->click();
    });
    QStringList notices;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&notices] {
        if (TFormInfoSave *n = TFormInfoSave::Current(); n && !notices.contains(n->Text()))
            notices << n->Text();
    });
    watch.start(0);
    w->actLoadDataFromDevice->trigger();
    // The main window is already disabled when the trigger returns, so the download carries on
    // after it; the test waits up to 15 s for it to end.
    QVERIFY(!FMain->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(FMain->isEnabled(), 15000);
    watch.stop();
    QVERIFY(FMessages.isEmpty());
    QVERIFY(!TFormInfoSave::Current());
    QVERIFY2(notices.contains("Reading data... records: 1"), qPrintable(notices.join('|')));

    // Received newest first; shown the other way round.
    QCOMPARE(received.size(), 5);
    QStringList reversed(received.rbegin(), received.rend());
    QVERIFY(received != reversed);
    const TDataSourceVKT &model = *w->DataSource();
    QCOMPARE(column(model, 0), reversed);
    QCOMPARE(column(model, 3).size(), 5);
    QVERIFY(!w->lblNoRecords->isVisible());
    const QStringList requests = sim.Requests();
    QCOMPARE(requests.first(), QStringLiteral("AB 04 00 AF"));

    // Disconnecting also completes asynchronously: Connect comes back and the download action goes
    // off.
    w->actDisconnect->trigger();
    QTRY_VERIFY(w->actConnect->isEnabled());
    QVERIFY(!w->actLoadDataFromDevice->isEnabled());
}

void TestDataWindow::downloadThatFailsShowsWhatCameAndSaysSo_data()
{
    // Extra simulator arguments; in both rows the fault comes after 2 records.
    QTest::addColumn<QStringList>("simArguments");
    QTest::newRow("recorder falls silent") << QStringList{"--silent-after", "2"};
    QTest::newRow("reply with an impossible date") << QStringList{"--bad-date", "2"};
}

void TestDataWindow::downloadThatFailsShowsWhatCameAndSaysSo()
{
    QFETCH(QStringList, simArguments);
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, QStringList{"--records", "5"} + simArguments));
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    sim.ApplyToDevBSettings(TSimProcess::Tcp);
    w->actConnect->trigger();
    QTRY_VERIFY(w->actLoadDataFromDevice->isEnabled());
    TItemGetData request;
    request.Mode = TItemGetData::ModeAll;
    // Calling LoadDataFromDevice with ModeAll skips the parameter dialog.
    w->LoadDataFromDevice(request);
    QTRY_VERIFY_WITH_TIMEOUT(!FMessages.isEmpty(), 10000);
    QCOMPARE(FMessages[0].Kind, TFormAppMessages::TKind::Error);
    // The error text, with its trailing space, is compared exactly; afterwards the main window is
    // enabled and no notice remains.
    QCOMPARE(FMessages[0].Text, QStringLiteral("An error occurred while downloading the data! "));
    QVERIFY(FMain->isEnabled());
    QVERIFY(!TFormInfoSave::Current());
    // The two records that came before the fault are shown, the older first.
    QCOMPARE(column(*w->DataSource(), 0), (QStringList{"4", "5"}));
    w->actDisconnect->trigger();
}

void TestDataWindow::connectionThatFailsIsReported()
{
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    // A port nobody listens on: the simulator is started and stopped to free one.
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp));
    sim.ApplyToDevBSettings(TSimProcess::Tcp);
    // Stopping the simulator after applying its settings leaves them pointing at a port that is
    // now free.
    sim.Stop();
    w->actConnect->trigger();
    // Polled, because the failure arrives asynchronously. Exactly one message comes, and the
    // actions return to the disconnected state.
    QTRY_COMPARE(FMessages.size(), 1);
    QCOMPARE(FMessages[0].Text, QStringLiteral("Lost connection with device"));
    QVERIFY(w->actConnect->isEnabled());
    QVERIFY(!w->actLoadDataFromDevice->isEnabled());
}

QTEST_MAIN(TestDataWindow)
#include "tst_datawindow.moc"
