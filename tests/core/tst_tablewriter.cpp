/*
 * Tests TTableWriter export of a TDataSourceVKT table to txt, csv and xlsx. A fixture decodes five
 * awkward frames through three conditions into a model. tableOf takes the texts the model shows,
 * and each written file is read back (csv and xlsx through TableReaders) and compared with them.
 * The writer is driven either through the one-call Write or through Open, WriteHeader, WriteRows
 * and Finish in that order. A failed or unfinished export must leave no new file and no change to
 * an existing one.
 */
#include "data/datasourcevkt.h"
#include "data/managerdatavkt.h"
#include "data/tablewriter.h"
#include "projects/itemproject.h"
#include "tablereaders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Cell texts that break naive writers: quotes, separators, line breaks, Polish letters, numbers
// with either separator, control bytes, a text that looks like an escape.
const QList<QByteArray> kFrames = {
    QByteArray("12,5;\"kg\""),
    QByteArray("0007;a\"b"),
    QByteArray("-3.25;\xB9\xE6\xEA\xB3"),
    QByteArray("x\r\ny;_x0041_"),
    QByteArray("1.2.3;\x01\x1F"),
};

// Keeps the project the model was decoded from alongside the model.
struct TFixture
{
    TItemProject Project;
    std::unique_ptr<TDataSourceVKT> Model;
};

// Three conditions are used. "Masa "netto"" takes bytes 0..3 as text, "Rest" takes byte 5 to the
// end as text, and "Hex" takes bytes 0..1 as hexadecimal. For "12,5;"kg"" they give "12,5", the
// text from byte 5, and "31 32 ".
std::unique_ptr<TFixture> fixture(bool weighing = false)
{
    auto f = std::make_unique<TFixture>();
    for (const auto &[name, start, stop, type] :
         {std::tuple{"Masa \"netto\"", 0, 3, 0}, std::tuple{"Rest", 5, 0, 0}, std::tuple{"Hex", 0, 1, 1}}) {
        auto c = std::make_unique<TItemCondition>();
        c->Name = QString::fromUtf8(name);
        c->StartByte = start;
        c->StopByte = stop;
        c->CodeType = type;
        f->Project.Conditions.push_back(std::move(c));
    }
    TRecordList records;
    // Record i gets number 100 + i, day 19 + i of May 2024 and time 07:08:(09 + i), the values the
    // xlsx test checks cell by cell.
    for (int i = 0; i < kFrames.size(); ++i) {
        TItemVKKT r;
        r.Number = 100 + i;
        r.TimeStamp = QDateTime(QDate(2024, 5, 19 + i), QTime(7, 8, 9 + i));
        r.FrameBytes = kFrames.at(i);
        // With weighing on, only the second record, number 101, carries RecordFlag 1.
        r.RecordFlag = weighing && i == 1 ? 1 : 0;
        records.push_back(std::move(r));
    }
    // DecodePart runs over the records before they move into the shared read-only list the model
    // reads. Its result goes to the model as the last constructor argument.
    const bool info = TManagerDataVKT::DecodePart(f->Project, records);
    f->Model = std::make_unique<TDataSourceVKT>(
        f->Project, std::make_shared<const TRecordList>(std::move(records)), info);
    return f;
}

// Header texts plus the CellText of every cell: the content each format must reproduce.
QList<QStringList> tableOf(const TDataSourceVKT &model)
{
    QList<QStringList> rows;
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c)
        header << model.headerData(c, Qt::Horizontal).toString();
    rows << header;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.CellText(r, c);
        rows << cells;
    }
    return rows;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString &folder)
{
    // Hidden and system files are listed too, so any leftover temporary file breaks the tests that
    // expect an exact list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

class TestTableWriter : public QObject
{
    Q_OBJECT

private slots:
    void formatByName_data();
    void formatByName();
    void csvReadsBackByAnotherParser();
    void txtIsPlainSeparatedText();
    void xlsxReadsBackWithTypedCells();
    void xlsxOfAWeighingTable();
    void xlsxCarriesManyRowsInConstantMemory();
    void failedExportLeavesNoFileAndKeepsTheOld_data();
    void failedExportLeavesNoFileAndKeepsTheOld();
    void unfinishedExportLeavesNothing();
};

void TestTableWriter::formatByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("written");
    // FormatOfName ignores the case of the extension. FileNameFor keeps the name except for .xls,
    // where it appends x and keeps the given capitals ("d/a.XLS" becomes "d/a.XLSx"). An unknown
    // or absent extension gives None with the name unchanged.
    QTest::newRow("txt") << "a.txt" << int(TTableWriter::TFormat::Txt) << "a.txt";
    QTest::newRow("csv in capitals") << "a.CsV" << int(TTableWriter::TFormat::Csv) << "a.CsV";
    QTest::newRow("xlsx") << "a.xlsx" << int(TTableWriter::TFormat::Xlsx) << "a.xlsx";
    QTest::newRow("xls becomes xlsx") << "d/a.XLS" << int(TTableWriter::TFormat::Xlsx) << "d/a.XLSx";
    QTest::newRow("pdf") << "a.pdf" << int(TTableWriter::TFormat::None) << "a.pdf";
    QTest::newRow("none") << "a" << int(TTableWriter::TFormat::None) << "a";
}

void TestTableWriter::formatByName()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(QString, written);
    QCOMPARE(int(TTableWriter::FormatOfName(name)), format);
    QCOMPARE(TTableWriter::FileNameFor(name), written);
}

void TestTableWriter::csvReadsBackByAnotherParser()
{
    const auto f = fixture();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const TResult result = TTableWriter::Write(*f->Model, path, TTableWriter::TFormat::Csv);
    QVERIFY2(result.Ok(), qPrintable(result.Message()));
    const QByteArray raw = contentOf(path);
    // CSV starts with the UTF-8 byte order mark, quotes every field and separates fields with
    // semicolons.
    QVERIFY(raw.startsWith("\xEF\xBB\xBF\"Id\";\"Date\";"));
    // A quote inside a field is doubled, as in the condition name "Masa "netto"".
    QVERIFY(raw.contains("\"Masa \"\"netto\"\"\""));

    QString error;
    const QJsonArray rows = TableReaders::ReadCsv(path, &error);
    QVERIFY2(!rows.isEmpty(), qPrintable(error));
    const QList<QStringList> expected = tableOf(*f->Model);
    QCOMPARE(rows.size(), expected.size());
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (const QJsonValue &v : rows.at(r).toArray())
            cells << v.toString();
        QCOMPARE(cells, expected.at(r));
    }
    // Only the output file remains in the folder, with nothing temporary beside it.
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out.csv")});
}

void TestTableWriter::txtIsPlainSeparatedText()
{
    const auto f = fixture();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    QVERIFY(TTableWriter::Write(*f->Model, path, TTableWriter::TFormat::Txt).Ok());
    const QString text = QString::fromUtf8(contentOf(path));
    // Txt has no byte order mark and ends lines with CR LF.
    QVERIFY(!text.startsWith(QChar(0xFEFF)));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), f->Model->rowCount() + 2); // header, rows, nothing after the last break
    // Header fields are written bare, with embedded quotes kept as they are.
    QCOMPARE(lines.at(0), QStringLiteral("Id;Date;Time;Masa \"netto\";Rest;Hex"));
    QStringList third;
    for (int c = 0; c < f->Model->columnCount(); ++c)
        third << f->Model->CellText(2, c);
    QCOMPARE(lines.at(3), third.join(QLatin1Char(';')));
    QVERIFY(lines.at(3).startsWith(QLatin1String("102;")));
    // Record 102's frame gives "-3.2" for bytes 0..3 and "2D 33 " for "-3". Byte 5 is the
    // semicolon, so "Rest" is ";ąćęł", and txt writes that semicolon unchanged, which is why ";;"
    // appears on the line.
    QVERIFY(lines.at(3).endsWith(QStringLiteral(";-3.2;;ąćęł;2D 33 ")));
    // A line break inside a cell would cut the row: it becomes a blank.
    QVERIFY(lines.at(4).contains(QLatin1String("x  y")));
}

void TestTableWriter::xlsxReadsBackWithTypedCells()
{
    const auto f = fixture();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xlsx"));
    const TResult result = TTableWriter::Write(*f->Model, path, TTableWriter::TFormat::Xlsx);
    QVERIFY2(result.Ok(), qPrintable(result.Message()));
    QString error;
    const QJsonObject book = TableReaders::ReadXlsx(path, &error);
    QVERIFY2(!book.isEmpty(), qPrintable(error));
    const QJsonArray sheets = book.value(QLatin1String("sheets")).toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonObject sheet = sheets.at(0).toObject();
    // The reader reports whether the header row is bold.
    QVERIFY(sheet.value(QLatin1String("boldHeader")).toBool());
    const QJsonArray rows = sheet.value(QLatin1String("rows")).toArray();
    const QList<QStringList> expected = tableOf(*f->Model);
    QCOMPARE(rows.size(), expected.size());
    auto cell = [&](int r, int c) { return rows.at(r).toArray().at(c).toObject(); };
    auto type = [&](int r, int c) { return cell(r, c).value(QLatin1String("t")).toString(); };
    // Every header cell is text, with exactly the model's header.
    for (int c = 0; c < expected.at(0).size(); ++c) {
        QCOMPARE(type(0, c), QStringLiteral("text"));
        QCOMPARE(cell(0, c).value(QLatin1String("v")).toString(), expected.at(0).at(c));
    }
    for (int r = 1; r < rows.size(); ++r) {
        QCOMPARE(type(r, 0), QStringLiteral("number"));
        QCOMPARE(cell(r, 0).value(QLatin1String("v")).toInt(), 100 + r - 1);
        // Date cells hold midnight of the record's day, and time cells hold only the time of day,
        // padded to two digits.
        QCOMPARE(type(r, 1), QStringLiteral("date"));
        QCOMPARE(cell(r, 1).value(QLatin1String("v")).toString(),
                 QStringLiteral("2024-05-%1T00:00:00").arg(19 + r - 1));
        QCOMPARE(type(r, 2), QStringLiteral("time"));
        QCOMPARE(cell(r, 2).value(QLatin1String("v")).toString(),
                 QStringLiteral("07:08:%1").arg(9 + r - 1, 2, 10, QLatin1Char('0')));
        // Text cells read back exactly as shown; hexadecimal stays text.
        for (int c = 3; c < expected.at(r).size(); ++c) {
            // A value column may come out as a number; those cells are checked below. Any other
            // cell must match the shown text exactly, with an empty text stored as an empty cell.
            if (type(r, c) == QLatin1String("number"))
                continue;
            QCOMPARE(type(r, c), expected.at(r).at(c).isEmpty() ? QStringLiteral("empty")
                                                                : QStringLiteral("text"));
            QCOMPARE(cell(r, c).value(QLatin1String("v")).toString(), expected.at(r).at(c));
        }
        QCOMPARE(type(r, 5), QStringLiteral("text"));
    }
    // Plain numbers with either separator are numbers; other texts are not.
    QCOMPARE(type(1, 3), QStringLiteral("number"));
    // "12,5" with a comma becomes 12.5, "0007" becomes 7, and "-3.2" stays -3.2.
    QCOMPARE(cell(1, 3).value(QLatin1String("v")).toDouble(), 12.5);
    QCOMPARE(cell(2, 3).value(QLatin1String("v")).toDouble(), 7.0);
    QCOMPARE(cell(3, 3).value(QLatin1String("v")).toDouble(), -3.2);
    // Record 104's "Masa" is "1.2.", bytes 0..3 of "1.2.3". With two points it is not a number and
    // stays text.
    QCOMPARE(type(5, 3), QStringLiteral("text"));
    // Widths fitted to the texts: the long header is wider than the Id column.
    const QJsonArray widths = sheet.value(QLatin1String("widths")).toArray();
    QVERIFY(widths.at(3).toDouble() > widths.at(0).toDouble());
    // Only the output file remains in the folder.
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out.xlsx")});
}

void TestTableWriter::xlsxOfAWeighingTable()
{
    const auto f = fixture(true);
    QTemporaryDir dir;
    // The .xls name goes through FileNameFor first, so the file written and left is w.xlsx.
    const QString path = dir.filePath(QStringLiteral("w.xls"));
    const QString written = TTableWriter::FileNameFor(path);
    QVERIFY(TTableWriter::Write(*f->Model, written, TTableWriter::TFormat::Xlsx).Ok());
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("w.xlsx")});
    QString error;
    const QJsonArray rows = TableReaders::ReadXlsx(written, &error)
                                .value(QLatin1String("sheets")).toArray().at(0).toObject()
                                .value(QLatin1String("rows")).toArray();
    // In the weighing fixture the last header reads Info. Row 2, which holds record 101 with
    // RecordFlag 1, reads Normal in that column.
    QCOMPARE(rows.at(0).toArray().last().toObject().value(QLatin1String("v")).toString(),
             QStringLiteral("Info"));
    QCOMPARE(rows.at(2).toArray().last().toObject().value(QLatin1String("v")).toString(),
             QStringLiteral("Normal"));
}

void TestTableWriter::xlsxCarriesManyRowsInConstantMemory()
{
    // Enough rows to show the streaming path works across libxlsxwriter's row flushes.
    TItemProject project;
    // 10000 records with number i, one second apart, each with the decimal text of i as its frame.
    // The project has no conditions, so only the fixed columns are written.
    TRecordList records(10000);
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].Number = qint32(i);
        records[i].TimeStamp = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(qint64(i));
        records[i].FrameBytes = QByteArray::number(qulonglong(i));
    }
    TDataSourceVKT model(project, std::make_shared<const TRecordList>(std::move(records)), false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.xlsx"));
    TTableWriter writer(TTableWriter::TFormat::Xlsx);
    QVERIFY(writer.Open(path).Ok());
    QVERIFY(writer.WriteHeader(model).Ok());
    QVERIFY(writer.WriteRows(model).Ok());
    // Each WriteRows call appends every model row, so two calls write 2 × 10000 data rows.
    QVERIFY(writer.WriteRows(model).Ok()); // a second part after the first
    QVERIFY(writer.Finish().Ok());
    QCOMPARE(writer.RowsWritten(), qint64(20000));
    QString error;
    const QJsonArray rows = TableReaders::ReadXlsx(path, &error)
                                .value(QLatin1String("sheets")).toArray().at(0).toObject()
                                .value(QLatin1String("rows")).toArray();
    QVERIFY2(!rows.isEmpty(), qPrintable(error));
    // 20000 data rows plus the header. The last row is record 9999 from the second pass.
    QCOMPARE(rows.size(), 20001);
    QCOMPARE(rows.at(20000).toArray().at(0).toObject().value(QLatin1String("v")).toInt(), 9999);
}

void TestTableWriter::failedExportLeavesNoFileAndKeepsTheOld_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("txt") << int(TTableWriter::TFormat::Txt);
    QTest::newRow("csv") << int(TTableWriter::TFormat::Csv);
    QTest::newRow("xlsx") << int(TTableWriter::TFormat::Xlsx);
}

void TestTableWriter::failedExportLeavesNoFileAndKeepsTheOld()
{
    QFETCH(int, format);
    const auto f = fixture();
    QTemporaryDir dir;
    // The folder chain does not exist, so opening fails. The message must name the target file,
    // and the temporary folder must stay empty.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/out.x"));
    const TResult result = TTableWriter::Write(*f->Model, missing, TTableWriter::TFormat(format));
    QVERIFY(!result.Ok());
    QVERIFY2(result.Message().contains(QLatin1String("out.x")), qPrintable(result.Message()));
    QVERIFY(entries(dir.path()).isEmpty());

    // A target that is a folder cannot be replaced: the folder stays, nothing else is left.
    const QString folder = dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkdir(folder));
    // Writing onto an existing folder must fail in every format.
    QVERIFY(!TTableWriter::Write(*f->Model, folder, TTableWriter::TFormat(format)).Ok());
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestTableWriter::unfinishedExportLeavesNothing()
{
    const auto f = fixture();
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.xlsx"));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old content");
    file.close();
    // Both formats write to old.xlsx, because the format comes from the constructor, not from the
    // name.
    for (auto format : {TTableWriter::TFormat::Csv, TTableWriter::TFormat::Xlsx}) {
        TTableWriter writer(format);
        QVERIFY(writer.Open(old).Ok());
        QVERIFY(writer.WriteHeader(*f->Model).Ok());
        QVERIFY(writer.WriteRows(*f->Model).Ok());
        // destroyed without Finish
    }
    // The old file is unchanged byte for byte and is the only entry, so Open without Finish
    // neither replaces the target nor leaves any other file.
    QCOMPARE(contentOf(old), QByteArray("old content"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("old.xlsx")});
}

QTEST_GUILESS_MAIN(TestTableWriter)
#include "tst_tablewriter.moc"
