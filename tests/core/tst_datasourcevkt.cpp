/*
 * Checks the table model that the data window puts over decoded recorder records. Each test builds
 * a project (fixed columns for number, date and time, plus conditions that cut byte ranges out of
 * the frame), decodes records with TManagerDataVKT::DecodePart and wraps them in a TDataSourceVKT.
 * It then reads captions, column names, display texts and typed edit values back through the
 * model's public calls. The last test drives the static PlainNumber parser on its own. init sets
 * the German locale before every test and cleanup puts the C locale back, so the expected texts
 * below hold only between the two.
 */
#include "data/datasourcevkt.h"
#include "data/managerdatavkt.h"
#include "projects/itemproject.h"

#include <QTest>

namespace {
// Appends a condition over the bytes start..stop. In these tests a stop of 0 reaches to the end of
// the frame. Code type 0 shows the bytes as text and 1 as hexadecimal bytes, each followed by a
// blank: "kg" gives "6B 67 ".
void addCondition(TItemProject &project, const char *name, int start, int stop, int codeType)
{
    auto c = std::make_unique<TItemCondition>();
    c->Name = QString::fromUtf8(name);
    c->StartByte = start;
    c->StopByte = stop;
    c->CodeType = codeType;
    project.Conditions.push_back(std::move(c));
}

// Every record gets the same stamp, 19.05.2024 07:08:09, so only number, frame, flag and state
// tell rows apart.
TItemVKKT record(qint32 number, const QByteArray &frame, quint8 flag = 0, quint8 state = 0)
{
    TItemVKKT r;
    r.Number = number;
    r.TimeStamp = QDateTime(QDate(2024, 5, 19), QTime(7, 8, 9));
    r.FrameBytes = frame;
    r.RecordFlag = flag;
    r.MassState = state;
    return r;
}

// Decodes the records by the project and puts a model over them, as the data window does.
std::unique_ptr<TDataSourceVKT> modelOf(const TItemProject &project, TRecordList records)
{
    // The flag DecodePart returns is handed to the model as its last argument. The weighing test
    // shows the effect: records with RecordFlag 1 bring an extra "Info" column, and records
    // without it do not.
    const bool info = TManagerDataVKT::DecodePart(project, records);
    // The records are moved into a shared const list, so the model reads them but cannot change
    // them.
    return std::make_unique<TDataSourceVKT>(
        project, std::make_shared<const TRecordList>(std::move(records)), info);
}

// Display texts of one row, one per column, read through data() as a view would read them.
QStringList rowTexts(const TDataSourceVKT &model, int row)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.data(model.index(row, c)).toString();
    return cells;
}

QStringList captions(const TDataSourceVKT &model)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.headerData(c, Qt::Horizontal).toString();
    return cells;
}
} // namespace

class TestDataSourceVkt : public QObject
{
    Q_OBJECT

private slots:
    // Dates such as "19.05.24" in the expected cells are written for this locale.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void columnLayout_data();
    void columnLayout();
    void datesAndTimesOfNeighbouringRows();
    void weighingRecordsGetOneInfoColumn();
    void shortFrameShowsQuestionMarksThenEmptyCells();
    void typedValuesForExport();
    void plainNumber_data();
    void plainNumber();
};

// Captions shown to the user differ from the internal names: the number is captioned "Id" but
// named "ID", and conditions are named Col0, Col1 in their order.
void TestDataSourceVkt::columnLayout_data()
{
    QTest::addColumn<bool>("lp");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("conditions");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("all recorder columns")
        << true << true << true << true << QStringList{"Id", "Date", "Time", "Mass", "Unit"}
        << QStringList{"ID", "Date", "Time", "Col0", "Col1"}
        << QStringList{"42", "19.05.24", "07:08:09", "12,5", "6B 67 "};
    QTest::newRow("number off: date first, first condition third")
        << false << true << true << true << QStringList{"Date", "Time", "Mass", "Unit"}
        << QStringList{"Date", "Time", "Col0", "Col1"}
        << QStringList{"19.05.24", "07:08:09", "12,5", "6B 67 "};
    QTest::newRow("only the time") << false << false << true << true
                                   << QStringList{"Time", "Mass", "Unit"}
                                   << QStringList{"Time", "Col0", "Col1"}
                                   << QStringList{"07:08:09", "12,5", "6B 67 "};
    // Without conditions one Data column holds the whole frame as hexadecimal with no blanks:
    // "12,5kg" is 31 32 2C 35 6B 67, giving "31322C356B67".
    QTest::newRow("no conditions: the frame in hexadecimal")
        << true << true << true << false << QStringList{"Id", "Date", "Time", "Data [HEX]"}
        << QStringList{"ID", "Date", "Time", "Data"}
        << QStringList{"42", "19.05.24", "07:08:09", "31322C356B67"};
}

void TestDataSourceVkt::columnLayout()
{
    QFETCH(bool, lp);
    QFETCH(bool, date);
    QFETCH(bool, time);
    QFETCH(bool, conditions);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, names);
    QFETCH(QStringList, cells);
    TItemProject project;
    project.LpFromVkt = lp;
    project.DateFromVkt = date;
    project.TimeFromVkt = time;
    if (conditions) {
        // From "12,5kg", bytes 0..3 give the text "12,5", and byte 4 to the end, in hexadecimal,
        // gives "6B 67 ".
        addCondition(project, "Mass", 0, 3, 0);
        addCondition(project, "Unit", 4, 0, 1);
    }
    const auto model = modelOf(project, {record(42, "12,5kg")});
    QCOMPARE(::captions(*model), captions);
    QStringList gotNames;
    for (int c = 0; c < model->columnCount(); ++c)
        gotNames << model->ColumnName(c);
    QCOMPARE(gotNames, names);
    // Counts only the enabled fixed columns: number off with date and time on gives 2.
    QCOMPARE(model->FixedColumns(), int(lp) + int(date) + int(time));
    QCOMPARE(rowTexts(*model, 0), cells);
    // Only condition names are value columns; the fixed columns are never among them.
    QCOMPARE(model->ValueColumnNames(),
             conditions ? QStringList({"Mass", "Unit"}) : QStringList());
    QCOMPARE(model->rowCount(), 1);
}

// Rows of one day, across midnight and back to an earlier day, in any order they are asked for.
void TestDataSourceVkt::datesAndTimesOfNeighbouringRows()
{
    TItemProject project;
    // With the number column off, columns 0 and 1 are date and time, which is what mid(0, 2)
    // takes.
    project.LpFromVkt = false;
    TRecordList records(4);
    const QList<QDateTime> stamps{QDateTime(QDate(2024, 5, 19), QTime(23, 59, 59)),
                                  QDateTime(QDate(2024, 5, 20), QTime(0, 0, 0)),
                                  QDateTime(QDate(2024, 5, 20), QTime(10, 5, 1)),
                                  QDateTime(QDate(2024, 5, 19), QTime(7, 8, 9))};
    for (int i = 0; i < 4; ++i)
        records[size_t(i)].TimeStamp = stamps[i];
    const auto model = modelOf(project, std::move(records));
    const QList<QStringList> expected{{"19.05.24", "23:59:59"},
                                      {"20.05.24", "00:00:00"},
                                      {"20.05.24", "10:05:01"},
                                      {"19.05.24", "07:08:09"}};
    // Rows are revisited after jumps backwards, so each row's date must come from its own stamp
    // and not from the row shown before it.
    for (const int row : {0, 1, 2, 3, 2, 0, 3})
        QCOMPARE(rowTexts(*model, row).mid(0, 2), expected[row]);
    // ISO mode changes the date to yyyy-MM-dd and leaves the time as it is.
    model->SetIsoDateTime(true);
    QCOMPARE(rowTexts(*model, 3).mid(0, 2), QStringList({"2024-05-19", "07:08:09"}));
    QCOMPARE(rowTexts(*model, 1).mid(0, 2), QStringList({"2024-05-20", "00:00:00"}));
}

void TestDataSourceVkt::weighingRecordsGetOneInfoColumn()
{
    TItemProject project;
    // One condition over the whole frame, so columns are Id, Date, Time, Frame, and Info lands at
    // index 4.
    addCondition(project, "Frame", 0, 0, 0);
    const auto model = modelOf(project, {record(1, "a", 1, 0), record(2, "b"), record(3, "c", 1, 2),
                                         record(4, "d", 1, 1)});
    QCOMPARE(::captions(*model), QStringList({"Id", "Date", "Time", "Frame", "Info"}));
    QCOMPARE(model->ValueColumnNames(), QStringList({"Frame", "Info"}));
    QStringList info;
    for (int r = 0; r < model->rowCount(); ++r)
        info << model->CellText(r, 4);
    // Flag 1 with state 0, 2 and 1 gives Normal, Max and Stab; a record with flag 0 gets an empty
    // cell.
    QCOMPARE(info, QStringList({"Normal", "", "Max", "Stab"}));

    // Without weighing records there is no "Info" column.
    const auto plain = modelOf(project, {record(1, "a")});
    QCOMPARE(plain->columnCount(), 4);
}

void TestDataSourceVkt::shortFrameShowsQuestionMarksThenEmptyCells()
{
    TItemProject project;
    // With every fixed column off, columns 0..2 are exactly the conditions A, B and C.
    project.LpFromVkt = project.DateFromVkt = project.TimeFromVkt = false;
    addCondition(project, "A", 0, 1, 0);
    addCondition(project, "B", 2, 9, 0);
    addCondition(project, "C", 0, 0, 1);
    const auto model = modelOf(project, {record(1, "ABCDEFGHIJ"), record(2, "ABC")});
    QCOMPARE(rowTexts(*model, 0), QStringList({"AB", "CDEFGHIJ", "41 42 43 44 45 46 47 48 49 4A "}));
    QCOMPARE(rowTexts(*model, 1), QStringList({"AB", "?????", ""}));
    // Cells outside the table are empty, not a crash.
    QCOMPARE(model->CellText(2, 0), QString());
    QCOMPARE(model->CellText(0, 3), QString());
}

void TestDataSourceVkt::typedValuesForExport()
{
    TItemProject project;
    addCondition(project, "Text", 0, 3, 0);
    addCondition(project, "Hex", 0, 0, 1);
    const auto model = modelOf(project, {record(-3, "12,5"), record(7, " 007"), record(8, "1.2.")});
    // The edit role gives typed values for export. Columns are 0 number, 1 date, 2 time, 3 the
    // text condition and 4 the hexadecimal one.
    auto edit = [&](int r, int c) { return model->data(model->index(r, c), Qt::EditRole); };
    QCOMPARE(edit(0, 0).typeId(), int(QMetaType::Int));
    QCOMPARE(edit(0, 0).toInt(), -3);
    QCOMPARE(edit(0, 1).toDate(), QDate(2024, 5, 19));
    QCOMPARE(edit(0, 2).toTime(), QTime(7, 8, 9));
    QCOMPARE(edit(0, 3).typeId(), int(QMetaType::Double));
    QCOMPARE(edit(0, 3).toDouble(), 12.5);
    // " 007" parses as a plain number despite the leading blank; "1.2." has two separators and
    // stays a string.
    QCOMPARE(edit(1, 3).toDouble(), 7.0);
    QCOMPARE(edit(2, 3).typeId(), int(QMetaType::QString));
    // Hexadecimal digits are never a number: "12 " is the byte 0x12.
    QCOMPARE(edit(0, 4).typeId(), int(QMetaType::QString));
}

// A plain number is an optional sign and ASCII digits with at most one separator, comma or point,
// with digits on both sides. Blanks around it are allowed. Units, group separators, exponents and
// non-ASCII digits are refused. An invalid QVariant marks a refused text.
void TestDataSourceVkt::plainNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("number");
    QTest::newRow("integer") << "1234" << QVariant(1234.0);
    QTest::newRow("comma") << "12,5" << QVariant(12.5);
    QTest::newRow("point, sign, blanks") << "  -0.25 " << QVariant(-0.25);
    QTest::newRow("plus") << "+3" << QVariant(3.0);
    QTest::newRow("empty") << "" << QVariant();
    QTest::newRow("unit") << "12 kg" << QVariant();
    QTest::newRow("two separators") << "1,2.3" << QVariant();
    QTest::newRow("group separator") << "1.234,5" << QVariant();
    QTest::newRow("trailing separator") << "12." << QVariant();
    QTest::newRow("leading separator") << ".5" << QVariant();
    QTest::newRow("exponent") << "1e5" << QVariant();
    QTest::newRow("sign alone") << "-" << QVariant();
    QTest::newRow("arabic digits") << QString::fromUtf8("١٢") << QVariant();
}

void TestDataSourceVkt::plainNumber()
{
    QFETCH(QString, text);
    QFETCH(QVariant, number);
    const std::optional<double> got = TDataSourceVKT::PlainNumber(text);
    // Presence must match in both directions; the value is compared only when both sides hold one.
    QCOMPARE(got.has_value(), number.isValid());
    if (got)
        QCOMPARE(*got, number.toDouble());
}

// Runs under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(TestDataSourceVkt)
#include "tst_datasourcevkt.moc"
