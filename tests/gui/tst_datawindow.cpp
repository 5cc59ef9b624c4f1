#include "modalanswer.h"
#include "simprocess.h"

#include "app/formmainvkt.h"
#include "app/ribbon.h"
#include "data/datasourcevkt.h"
#include "data/formdata.h"
#include "data/formdataparams.h"
#include "helper/programfolder.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"
#include "ui/formappmessages.h"

#include <QAction>
#include <QDir>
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
struct TMessage
{
    TFormAppMessages::TKind Kind;
    QString Text;
};

struct TConditionSpec
{
    const char *Name;
    int Start;
    int Stop;
    int CodeType;
};

// The frames of vkt-sim look like "ST,GS,0001.037 kg\r\n".
const QList<TConditionSpec> kScaleConditions = {{"State", 0, 1, 0}, {"Mass", 6, 13, 0}};

QString python()
{
    // The system's interpreter carries the Debian packages (openpyxl).
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

// Reads an export back with a reader that is not ours: rows of cell texts, as JSON.
QList<QStringList> readBack(const QString &path, const QString &format, QString *error)
{
    static const char csvScript[] =
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
        "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n";
    static const char xlsxScript[] =
        "import datetime, json, sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "rows = []\n"
        "for row in ws.iter_rows():\n"
        "    out = []\n"
        "    for c in row:\n"
        "        v = c.value\n"
        "        if isinstance(v, datetime.datetime): out.append('datetime:' + v.isoformat())\n"
        "        elif isinstance(v, datetime.time): out.append('time:' + v.isoformat())\n"
        "        elif isinstance(v, datetime.date): out.append('date:' + v.isoformat())\n"
        "        elif isinstance(v, bool): out.append('text:' + str(v))\n"
        "        elif isinstance(v, (int, float)): out.append('number:' + repr(float(v)))\n"
        "        elif v is None: out.append('')\n"
        "        else: out.append('text:' + str(v))\n"
        "    rows.append(out)\n"
        "print(json.dumps(rows))\n";
    QList<QStringList> rows;
    if (format == QLatin1String("txt")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return rows;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QString l = line;
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
            rows << l.split(QLatin1Char(';'));
        }
        return rows;
    }
    QProcess p;
    p.start(python(), {QStringLiteral("-c"),
                       QString::fromLatin1(format == QLatin1String("csv") ? csvScript : xlsxScript),
                       path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *error = QString::fromLocal8Bit(p.readAllStandardError());
        return rows;
    }
    for (const QJsonValue &row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}
} // namespace

class TestDataWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TFormMainVKT> FMain;
    QList<TMessage> FMessages;

    QString root() const { return FDir->path(); }

    // One category "Scales" with one project of the given conditions, written as the program
    // writes it; then the main window, and the project's data window opened from the tree.
    TFormData *openDataWindow(const QList<TConditionSpec> &conditions, int splitData = 0,
                              bool lp = true)
    {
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
        TManagerProjects::ReleaseInstance();

        FMain = std::make_unique<TFormMainVKT>();
        FMain->show();
        QTest::qWait(20);
        QTreeWidgetItem *node = FMain->VSTreeProject->topLevelItem(0)->child(0);
        FMain->VSTreeProject->setCurrentItem(node);
        node->setSelected(true);
        FMain->AkcData->trigger();
        return dataWindow();
    }

    TFormData *dataWindow() const
    {
        QMdiSubWindow *sub = FMain->MdiArea()->currentSubWindow();
        return sub ? qobject_cast<TFormData *>(sub->widget()) : nullptr;
    }

    // vkt-sim's sample files, written into a folder of their own.
    QString simFiles(const QString &name, int fileRecords)
    {
        const QString folder = root() + QLatin1Char('/') + name;
        QProcess sim;
        sim.start(QStringLiteral(VKT_SIM_PATH),
                  {QStringLiteral("--write-files"), folder, QStringLiteral("--file-records"),
                   QString::number(fileRecords)});
        if (!sim.waitForFinished(10000) || sim.exitCode() != 0)
            return QString();
        return folder;
    }

    static QStringList column(const TDataSourceVKT &model, int c)
    {
        QStringList cells;
        for (int r = 0; r < model.rowCount(); ++r)
            cells << model.CellText(r, c);
        return cells;
    }

    static QStringList captions(const QAbstractItemModel &model)
    {
        QStringList list;
        for (int c = 0; c < model.columnCount(); ++c)
            list << model.headerData(c, Qt::Horizontal).toString();
        return list;
    }

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        TProgramFolder::SetPathForTests(FDir->path());
        FMessages.clear();
        TFormAppMessages::SetTestHook([this](TFormAppMessages::TKind kind, const QString &text) {
            FMessages << TMessage{kind, text};
            return true;
        });
        TFormMainVKT::SetDataWindowFactory(
            [](TItemProject &project, TFormMainVKT &) { return new TFormData(project); });
    }
    void cleanup()
    {
        FMain.reset();
        TFormData::SetFolderHookForTests(nullptr);
        TFormData::SetSaveFileHookForTests(nullptr);
        TFormAppMessages::SetTestHook(nullptr);
        TFormMainVKT::SetDataWindowFactory(nullptr);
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
    void connectionThatFailsIsReported();
};

void TestDataWindow::windowOpensOncePerProjectWithItsToolbarAsRibbonTab()
{
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->windowTitle(), QStringLiteral("Weighbridge line"));
    QCOMPARE(FMain->dxRibbonMain->ChildToolBar(), w->RibbonToolBar());
    QCOMPARE(FMain->dxRibbonMain->currentWidget(), w->RibbonToolBar());
    QCOMPARE(w->RibbonToolBar()->windowTitle(), QStringLiteral("Managing data"));
    const QStringList expected = {"Close", "Open", "Save ", "Chart", "Connect", "Disconnect",
                                  "Download data", "Settings", "Split data"};
    QStringList shown;
    for (QAction *a : w->RibbonToolBar()->actions())
        if (!a->isSeparator())
            shown << a->text();
    QCOMPARE(shown, expected);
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
    QCOMPARE(FMain->MdiArea()->subWindowList().size(), 1);
    QCOMPARE(dataWindow(), w);

    // Closing it takes its tab off the ribbon.
    w->AkcClose->trigger();
    QTRY_COMPARE(FMain->MdiArea()->subWindowList().size(), 0);
    QVERIFY(!FMain->dxRibbonMain->ChildToolBar());
}

void TestDataWindow::folderOfThreeFilesGivesParts_data()
{
    QTest::addColumn<int>("split");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("one part a file") << 0 << QList<int>{2, 2, 1};
    QTest::newRow("split 2") << 2 << QList<int>{2, 2, 1};
    QTest::newRow("split 3") << 3 << QList<int>{3, 2};
    QTest::newRow("split above the total") << 9 << QList<int>{5};
}

void TestDataWindow::folderOfThreeFilesGivesParts()
{
    QFETCH(int, split);
    QFETCH(QList<int>, sizes);
    // Three files of 2, 2 and 1 records, in name order, all written by vkt-sim.
    const QString two = simFiles(QStringLiteral("two"), 2);
    const QString one = simFiles(QStringLiteral("one"), 1);
    QVERIFY(!two.isEmpty() && !one.isEmpty());
    const QString folder = root() + QStringLiteral("/data");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(two + "/00000001.vkt", folder + "/a.vkt"));
    QVERIFY(QFile::copy(two + "/00000002.vkt", folder + "/b.vkt"));
    QVERIFY(QFile::copy(one + "/00000001.vkt", folder + "/c.vkt"));

    TFormData *w = openDataWindow(kScaleConditions, split);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    QVERIFY(FMessages.isEmpty());
    QVERIFY(FMain->isEnabled());

    QList<int> got;
    for (const TRecordPart &part : w->Parts())
        got << int(part->size());
    QCOMPARE(got, sizes);
    QCOMPARE(w->CurrentPart(), w->Parts().back());
    QCOMPARE(w->DataSource()->rowCount(), sizes.last());
    QCOMPARE(w->VSTreeData->isVisible(), sizes.size() > 1);
    QCOMPARE(w->VSTreeData->topLevelItemCount(), int(sizes.size()));
    QVERIFY(!w->lblNoRecords->isVisible());
    QVERIFY(w->VSTreeData->topLevelItem(0)->text(0).contains(" ... "));

    // The numbers of all parts, in order, are the records of a, b and c.
    QStringList numbers;
    for (const TRecordPart &part : w->Parts())
        for (const TItemVKKT &r : *part)
            numbers << QString::number(r.Number);
    QCOMPARE(numbers, (QStringList{"1", "2", "1", "2", "1"}));

    // A double click on the first node shows the first part.
    if (sizes.size() > 1) {
        QTreeWidgetItem *first = w->VSTreeData->topLevelItem(0);
        emit w->VSTreeData->itemDoubleClicked(first, 0);
        QCOMPARE(w->CurrentPart(), w->Parts().front());
        QCOMPARE(w->DataSource()->rowCount(), sizes.first());
    }
}

void TestDataWindow::projectWithoutConditionsShowsTheFrameInHex()
{
    const QString folder = simFiles(QStringLiteral("kind2"), 3);
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFile::remove(folder + "/00000002.vkt"));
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
    const QString folder = simFiles(QStringLiteral("weighing"), 4);
    QVERIFY(!folder.isEmpty());
    TFormData *w = openDataWindow(kScaleConditions, 3);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    QVERIFY(FMessages.isEmpty());
    // 4 frame records then 4 weighings in parts of 3: the last part holds two weighings.
    QCOMPARE(w->Parts().size(), size_t(3));
    const TDataSourceVKT &model = *w->DataSource();
    QCOMPARE(captions(model), (QStringList{"Id", "Date", "Time", "State", "Mass", "Info"}));
    QCOMPARE(column(model, 5), (QStringList{"Stab", "Max"}));
    QCOMPARE(column(model, 4), (QStringList{"0001.074", "0001.111"}));

    // The first part holds frame records only; the column stays, its cells empty.
    emit w->VSTreeData->itemDoubleClicked(w->VSTreeData->topLevelItem(0), 0);
    QCOMPARE(captions(*w->DataSource()).count("Info"), 1);
    QCOMPARE(column(*w->DataSource(), 5), (QStringList{"", "", ""}));
}

void TestDataWindow::unreadableFileIsNamedAndTheOthersStay()
{
    const QString folder = simFiles(QStringLiteral("broken"), 3);
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFile::remove(folder + "/00000002.vkt"));
    // A second copy whose second record carries month 13 (kind 2: the month at offset 14).
    QFile good(folder + "/00000001.vkt");
    QVERIFY(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    good.close();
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
    QCOMPARE(FMessages.size(), 1);
    QCOMPARE(FMessages[0].Kind, TFormAppMessages::TKind::Error);
    QVERIFY2(FMessages[0].Text.contains("00000002.vkt"), qPrintable(FMessages[0].Text));
    // The good file whole, and the record before the fault.
    QCOMPARE(w->Parts().size(), size_t(2));
    QCOMPARE(w->Parts()[0]->size(), size_t(3));
    QCOMPARE(w->Parts()[1]->size(), size_t(1));
    QVERIFY(FMain->isEnabled());
}

void TestDataWindow::folderWithoutDataFilesSaysSoAndKeepsTheTable()
{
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
    QCOMPARE(w->Parts().size(), size_t(2));
    QVERIFY(FMain->isEnabled());
}

void TestDataWindow::splitAsksForANumber_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("parts");
    QTest::newRow("number") << " 3 " << false << 2;
    QTest::newRow("letters") << "abc" << true << 2;
    QTest::newRow("fraction") << "2.5" << true << 2;
    QTest::newRow("empty") << "" << true << 2;
    QTest::newRow("zero hides the list") << "0" << false << 2;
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
    QCOMPARE(w->Parts().size(), size_t(2));

    QString title;
    answerModal<QInputDialog>([&title, answer](QInputDialog *d) {
        title = d->windowTitle();
        d->setTextValue(answer);
        d->accept();
    });
    w->actSplitData->trigger();
    QCOMPARE(title, QStringLiteral("Number of records "));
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
    QVERIFY(QFile::remove(folder + "/00000001.vkt"));
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    TFormData::SetFolderHookForTests([folder] { return folder; });
    w->akcImportData->trigger();
    const QString out = root() + QStringLiteral("/export");
    QVERIFY(QDir().mkpath(out));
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
        if (format == "xlsx") {
            // Numbers as numbers, the date and time as date and time cells, the rest as text.
            expected[0] = "number:" + QString::number(record.Number) + ".0";
            expected[1] = "datetime:" + record.TimeStamp.date().toString(Qt::ISODate) + "T00:00:00";
            expected[2] = "time:" + record.TimeStamp.time().toString("HH:mm:ss");
            expected[3] = "text:" + expected[3];
            expected[4] = "number:" + QString::number(expected[4].toDouble(), 'g', 17);
            expected[5] = "text:" + expected[5];
            QCOMPARE(rows[r + 1].mid(0, 4), expected.mid(0, 4));
            QCOMPARE(rows[r + 1][4].mid(7).toDouble(), expected[4].mid(7).toDouble());
            QVERIFY(rows[r + 1][4].startsWith("number:"));
            QCOMPARE(rows[r + 1][5], expected[5]);
        } else {
            QCOMPARE(rows[r + 1], expected);
        }
    }
}

void TestDataWindow::downloadAllShowsTheRecordsReversed()
{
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
    w->actConnect->trigger();
    QTRY_VERIFY(w->actLoadDataFromDevice->isEnabled());
    QVERIFY(!w->actConnect->isEnabled());
    QVERIFY(w->actDisconnect->isEnabled());

    answerModal<TFormDataParams>([](TFormDataParams *d) {
        QVERIFY(d->rbByDate->isChecked());
        QVERIFY(!d->seCount->isEnabled());
        d->rbAll->setChecked(true);
        QVERIFY(!d->dtFrom->isEnabled());
        d->btnOk->click();
    });
    w->actLoadDataFromDevice->trigger();
    QVERIFY(!FMain->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(FMain->isEnabled(), 15000);
    QVERIFY(FMessages.isEmpty());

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

    w->actDisconnect->trigger();
    QTRY_VERIFY(w->actConnect->isEnabled());
    QVERIFY(!w->actLoadDataFromDevice->isEnabled());
}

void TestDataWindow::connectionThatFailsIsReported()
{
    TFormData *w = openDataWindow(kScaleConditions);
    QVERIFY(w);
    // A port nobody listens on: the simulator is started and stopped to free one.
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp));
    sim.ApplyToDevBSettings(TSimProcess::Tcp);
    sim.Stop();
    w->actConnect->trigger();
    QTRY_COMPARE(FMessages.size(), 1);
    QCOMPARE(FMessages[0].Text, QStringLiteral("Lost connection with device"));
    QVERIFY(w->actConnect->isEnabled());
    QVERIFY(!w->actLoadDataFromDevice->isEnabled());
}

QTEST_MAIN(TestDataWindow)
#include "tst_datawindow.moc"
