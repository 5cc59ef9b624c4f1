/*
 * Checks vkt-cli's decode command, which turns recorder record files into tables through a project
 * file, and the table formats that download writes. initTestCase has the simulator write a folder
 * of record files once and stores a project beside it. Each test runs the tool through run and
 * reads the result back, as plain text, through TableReaders for CSV and XLSX, or through a small
 * Python script for terminal output. kExpected holds the rows that every format must yield for
 * that folder. Exit code 2 marks refused arguments, and 1 marks missing or bad input.
 */
#include "simprocess.h"
#include "tablereaders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// ExitCode stays -1 when the tool timed out or did not exit normally. Out is kept as bytes, so it
// can be written unchanged to a file.
struct TRun
{
    int ExitCode = -1;
    QByteArray Out;
    QString Err;
};

TRun run(const char *tool, const QStringList &args)
{
    QProcess p;
    p.start(QString::fromLatin1(tool), args);
    TRun r;
    // The event loop keeps running meanwhile, so a simulator started by the test can pour out
    // its trace without filling its pipe and stalling.
    QDeadlineTimer deadline(60000);
    // Waits in 20 ms steps with events processed between them, for at most 60 s in all.
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        p.waitForFinished(20);
        QCoreApplication::processEvents();
    }
    // A tool still running at the deadline is killed, and the run returns -1 with no output.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(2000);
        return r;
    }
    // A crash gives -1 instead of an exit code, so it never passes as success.
    r.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput();
    r.Err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

bool writeText(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // Returns true only if the file opens and every byte is written; a short write counts as a
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// Reads "State" (bytes 0-1), "Mass" (6-13) as text and "Unit" (15-16) in hexadecimal.
const char kProject[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<CONFIGURATION>
 <GENERAL><NAME>scale.pvkt</NAME><CAPTION>Scale</CAPTION></GENERAL>
 <TABLE><LP_VKT>1</LP_VKT><DATE_VKT>1</DATE_VKT><TIME_VKT>1</TIME_VKT></TABLE>
 <CONDITIONS>
  <CONDITION_1><ID>0</ID><NAME>State</NAME><START_BYTE>0</START_BYTE><STOP_BYTE>1</STOP_BYTE><CODE_TYPE>0</CODE_TYPE></CONDITION_1>
  <CONDITION_2><ID>1</ID><NAME>Mass</NAME><START_BYTE>6</START_BYTE><STOP_BYTE>13</STOP_BYTE><CODE_TYPE>0</CODE_TYPE></CONDITION_2>
  <CONDITION_3><ID>2</ID><NAME>Unit</NAME><START_BYTE>15</START_BYTE><STOP_BYTE>16</STOP_BYTE><CODE_TYPE>1</CODE_TYPE></CONDITION_3>
 </CONDITIONS>
</CONFIGURATION>
)";

// The simulator's files with two records each: kind 2 frames, weighing pairs (states 0 and 1),
// then an unmatched frame record, a flag-1 record carrying a frame and a pair of state 2.
const QList<QStringList> kExpected = {
    {"Id", "Date", "Time", "State", "Mass", "Unit", "Info"},
    {"1", "2024-01-01", "08:00:00", "US", "0001.000", "6B 67 ", ""},
    {"2", "2024-01-01", "08:01:00", "ST", "0001.037", "6B 67 ", ""},
    {"1", "2024-01-01", "08:00:00", "US", "0001.000", "6B 67 ", "Normal"},
    {"2", "2024-01-01", "08:01:00", "ST", "0001.037", "6B 67 ", "Stab"},
    {"3", "2024-01-01", "08:02:00", "ST", "0001.074", "6B 67 ", ""},
    {"4", "2024-01-01", "08:03:00", "US", "0001.111", "6B 67 ", "Normal"},
    {"5", "2024-01-01", "08:04:00", "ST", "0001.148", "6B 67 ", "Max"},
};
} // namespace

class TestVktCliDecode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesASimulatorFolder_data();
    void decodesASimulatorFolder();
    void filesInTheOrderGiven();
    void badFileIsNamedAndTheOthersAreWritten();
    void refusals_data();
    void refusals();
    void downloadWritesASpreadsheet();
    void progressOnATerminalOnly();
    void downloadOfManyRecordsKeepsTheOrder();

private:
    // FDir owns the card folder and the project for the whole test case. FFolder and FProject are
    // set once in initTestCase.
    QTemporaryDir FDir;
    QString FFolder;
    QString FProject;
};

void TestVktCliDecode::initTestCase()
{
    // The simulator writes its record files into card with two records per file. It must exit 0
    // before any decode test runs.
    FFolder = FDir.filePath(QStringLiteral("card"));
    const TRun sim = run(VKT_SIM_PATH, {QStringLiteral("--write-files"), FFolder,
                                        QStringLiteral("--file-records"), QStringLiteral("2")});
    QCOMPARE(sim.ExitCode, 0);
    FProject = FDir.filePath(QStringLiteral("scale.pvkt"));
    // Every decode test reads this same project.
    QVERIFY(writeText(FProject, kProject));
}

void TestVktCliDecode::decodesASimulatorFolder_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("toStdout");
    QTest::newRow("txt to stdout") << "txt" << true;
    QTest::newRow("csv to stdout") << "csv" << true;
    QTest::newRow("txt to a file") << "txt" << false;
    QTest::newRow("csv to a file") << "csv" << false;
    QTest::newRow("xlsx") << "xlsx" << false;
}

void TestVktCliDecode::decodesASimulatorFolder()
{
    QFETCH(QString, format);
    QFETCH(bool, toStdout);
    QTemporaryDir out;
    // The table always ends up in this file. For stdout runs the captured bytes are written here
    // first, so every format is read back the same way.
    const QString file = out.filePath(QStringLiteral("table.") + format);
    QStringList args{QStringLiteral("decode"), QStringLiteral("--project"), FProject,
                     QStringLiteral("--iso"), QStringLiteral("--format"), format};
    if (!toStdout)
        args << QStringLiteral("--output") << file;
    args << FFolder;
    const TRun r = run(VKT_CLI_PATH, args);
    QVERIFY2(r.ExitCode == 0, qPrintable(r.Err));
    QVERIFY2(r.Err.isEmpty(), qPrintable(r.Err)); // no progress when stderr is not a terminal
    if (toStdout) {
        QVERIFY(writeText(file, r.Out));
    } else {
        // With --output the tool must keep stdout empty.
        QVERIFY(r.Out.isEmpty());
    }

    QString error;
    QList<QStringList> rows;
    if (format == QLatin1String("txt")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Text rows are split at CRLF, with the empty piece after the last one dropped. Cells are
        // then split at semicolons.
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            rows << line.split(QLatin1Char(';'));
    } else if (format == QLatin1String("csv")) {
        for (const QJsonValue &row : TableReaders::ReadCsv(file, &error)) {
            QStringList cells;
            for (const QJsonValue &c : row.toArray())
                cells << c.toString();
            rows << cells;
        }
    } else {
        // Only the first sheet is read. Each cell is an object that carries its type in t and its
        // value in v.
        const QJsonArray sheetRows = TableReaders::ReadXlsx(file, &error)
                                         .value(QLatin1String("sheets")).toArray().at(0).toObject()
                                         .value(QLatin1String("rows")).toArray();
        for (int r = 0; r < sheetRows.size(); ++r) {
            QStringList cells;
            const QJsonArray row = sheetRows.at(r).toArray();
            for (int c = 0; c < row.size(); ++c) {
                const QJsonObject cell = row.at(c).toObject();
                const QString type = cell.value(QLatin1String("t")).toString();
                const QJsonValue v = cell.value(QLatin1String("v"));
                // Below the header, the test requires Id to be a number, Date a date, Time a time
                // and Mass a number.
                if (r > 0 && c == 0)
                    QCOMPARE(type, QStringLiteral("number"));
                if (r > 0 && c == 1)
                    QCOMPARE(type, QStringLiteral("date"));
                if (r > 0 && c == 2)
                    QCOMPARE(type, QStringLiteral("time"));
                if (r > 0 && c == 4)
                    QCOMPARE(type, QStringLiteral("number")); // "0001.037" is a plain number
                // Mass comes back as a double, so it is formatted again with 3 decimals and padded
                // to 8 characters. For example, 1.037 becomes 1.037 and then 0001.037, matching
                // the text formats.
                if (type == QLatin1String("number") && c == 4)
                    cells << QString::number(v.toDouble(), 'f', 3).rightJustified(8, QLatin1Char('0'));
                else if (type == QLatin1String("number"))
                    cells << QString::number(v.toInt());
                else if (type == QLatin1String("date"))
                    cells << v.toString().left(10);
                else
                    cells << v.toString();
            }
            // Rows with an empty Info come back with 6 cells and are padded to the 7 columns of
            // the header.
            while (cells.size() < kExpected.at(0).size())
                cells << QString(); // a row's empty last cells are not stored
            rows << cells;
        }
    }
    // An empty result means the reader failed, so its error text is shown.
    QVERIFY2(!rows.isEmpty(), qPrintable(error));
    QCOMPARE(rows, kExpected);
}

void TestVktCliDecode::filesInTheOrderGiven()
{
    // The files are passed one by one in reverse order of their names, and they must be decoded in
    // the order given.
    const QString third = QDir(FFolder).filePath(QStringLiteral("00000003.vkt"));
    const QString first = QDir(FFolder).filePath(QStringLiteral("00000001.vkt"));
    const TRun r = run(VKT_CLI_PATH, {QStringLiteral("decode"), QStringLiteral("--project"), FProject,
                                      QStringLiteral("--iso"), third, first});
    QCOMPARE(r.ExitCode, 0);
    const QStringList lines = QString::fromUtf8(r.Out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The 6 lines are the header and five rows. Row 1 is record 3 and row 4 is record 1, so file
    // 3's rows come before file 1's.
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines.at(1).startsWith(QLatin1String("3;")));
    QVERIFY(lines.at(4).startsWith(QLatin1String("1;")));
}

void TestVktCliDecode::badFileIsNamedAndTheOthersAreWritten()
{
    QTemporaryDir dir;
    // A good kind-2 record (number 5, payload "ABC"), then one dated in month 13.
    const QByteArray bad = QByteArray::fromHex(
        "000000 02 00000000 05000000 E807 05 13 07 08 09 0300 1B1819 FFFFFFFF"
        "000000 02 00000000 06000000 E807 0D 13 07 08 09 0100 1B FFFFFFFF");
    QVERIFY(writeText(dir.filePath(QStringLiteral("a.vkt")), bad));
    // A good file from the simulator's folder sits beside the bad one, so the whole directory is
    // decoded.
    QVERIFY(QFile::copy(QDir(FFolder).filePath(QStringLiteral("00000001.vkt")),
                        dir.filePath(QStringLiteral("b.vkt"))));
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    const TRun r = run(VKT_CLI_PATH, {QStringLiteral("decode"), QStringLiteral("--project"), FProject,
                                      QStringLiteral("--output"), csv, dir.path()});
    // The run exits 1 and names the bad file's full path on stderr, yet the table is still
    // written.
    QCOMPARE(r.ExitCode, 1);
    QVERIFY2(r.Err.contains(dir.filePath(QStringLiteral("a.vkt"))), qPrintable(r.Err));
    QString error;
    const QJsonArray rows = TableReaders::ReadCsv(csv, &error);
    // The 4 rows are the header, record 5 from a.vkt and b.vkt's two records.
    QCOMPARE(rows.size(), 1 + 1 + 2); // header, the record before the bad one, the other file
    QCOMPARE(rows.at(1).toArray().at(0).toString(), QStringLiteral("5"));
}

void TestVktCliDecode::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // Rows with exit code 2 are refused as arguments: no project, no path, XLSX to stdout, or a
    // link given to decode. Rows with 1 fail because a file or folder does not exist.
    QTest::newRow("no project") << QStringList{"decode", "."} << 2;
    QTest::newRow("no path") << QStringList{"decode", "--project", "p.pvkt"} << 2;
    QTest::newRow("xlsx to stdout") << QStringList{"decode", "--project", "p.pvkt", "--format", "xlsx", "."} << 2;
    QTest::newRow("a link") << QStringList{"decode", "--tcp", "127.0.0.1:1", "--project", "p.pvkt", "."} << 2;
    QTest::newRow("missing project") << QStringList{"decode", "--project", "/no/such.pvkt", "."} << 1;
    QTest::newRow("missing path") << QStringList{"decode", "--project", "PROJECT", "/no/such/folder"} << 1;
}

void TestVktCliDecode::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    // PROJECT is replaced with the real project, so the last row fails on the missing folder
    // alone.
    args.replaceInStrings(QStringLiteral("PROJECT"), FProject);
    const TRun r = run(VKT_CLI_PATH, args);
    QCOMPARE(r.ExitCode, exitCode);
    QVERIFY(r.Err.startsWith(QLatin1String("vkt-cli: ")));
}

void TestVktCliDecode::downloadWritesASpreadsheet()
{
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--records"), QStringLiteral("3")}));
    QTemporaryDir dir;
    // The chosen name ends in .xls. The tool writes records.xlsx instead and says so on stderr, so
    // the file is read under the chosen name plus x.
    const QString chosen = dir.filePath(QStringLiteral("records.xls"));
    const TRun r = run(VKT_CLI_PATH, QStringList{QStringLiteral("download")} + sim.CliLink(TSimProcess::Tcp) +
                                         QStringList{QStringLiteral("--all"), QStringLiteral("--output"), chosen});
    QCOMPARE(r.ExitCode, 0);
    QVERIFY(r.Err.contains(QLatin1String("records.xlsx")));
    QString error;
    const QJsonArray rows = TableReaders::ReadXlsx(chosen + QLatin1Char('x'), &error)
                                .value(QLatin1String("sheets")).toArray().at(0).toObject()
                                .value(QLatin1String("rows")).toArray();
    // The 4 rows are the header and 3 records.
    QVERIFY2(rows.size() == 4, qPrintable(error));
    // Each record received goes in front of the ones before: the oldest is on top.
    for (int r = 1; r <= 3; ++r) {
        const QJsonArray row = rows.at(r).toArray();
        // Id is stored as a number equal to the row index, Date as a date and the data column as
        // text.
        QCOMPARE(row.at(0).toObject().value(QLatin1String("v")).toInt(), r);
        QCOMPARE(row.at(1).toObject().value(QLatin1String("t")).toString(), QStringLiteral("date"));
        QCOMPARE(row.at(3).toObject().value(QLatin1String("t")).toString(), QStringLiteral("text"));
    }
}

void TestVktCliDecode::progressOnATerminalOnly()
{
    // stderr on a pseudo-terminal, stdout on a pipe: the progress goes to the terminal only.
    const char script[] = R"(
import os, pty, subprocess, sys
master, slave = pty.openpty()
p = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, stderr=slave)
os.close(slave)
err = b''
try:
    while True:
        chunk = os.read(master, 65536)
        if not chunk:
            break
        err += chunk
except OSError:
    pass
sys.stdout.write('%d\n%s\n%s' % (p.returncode, err.decode(), p.stdout.decode('utf-8-sig')))
)";
    // The Python script, run by /usr/bin/python3, starts the tool with stderr on a pseudo-terminal
    // and stdout on a pipe. It then prints the exit code, what reached the terminal, and stdout
    // with any UTF-8 byte-order mark removed. Reading the terminal stops on an empty read or on an
    // OSError.
    const TRun r = run("/usr/bin/python3", {QStringLiteral("-c"), QString::fromLatin1(script),
                                           QStringLiteral(VKT_CLI_PATH), QStringLiteral("decode"),
                                           QStringLiteral("--project"), FProject, FFolder});
    QCOMPARE(r.ExitCode, 0);
    const QString out = QString::fromUtf8(r.Out);
    // The output must show the tool's exit code 0, the progress text records: from the terminal,
    // and the table header from stdout.
    QVERIFY2(out.startsWith(QLatin1String("0\n")), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("records: ")), qPrintable(out));
    QVERIFY(out.contains(QLatin1String("Id;Date;Time;State;Mass;Unit;Info")));
}

void TestVktCliDecode::downloadOfManyRecordsKeepsTheOrder()
{
    // More records than the download hands to the writer at once (it keeps them on disk).
    TSimProcess sim;
    // 5000 records with a 60 s reply timeout.
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--records"), QStringLiteral("5000")}));
    const TRun r = run(VKT_CLI_PATH, QStringList{QStringLiteral("download")} + sim.CliLink(TSimProcess::Tcp) +
                                         QStringList{QStringLiteral("--all"), QStringLiteral("--iso"),
                                                     QStringLiteral("--timeout"), QStringLiteral("60")});
    QVERIFY2(r.ExitCode == 0, qPrintable(r.Err));
    const QList<QByteArray> lines = r.Out.split('\n');
    QCOMPARE(lines.size(), 5002); // header, 5000 rows, nothing after the last line break
    // Line i must start with i, so the records come back oldest first, with none missing or
    // repeated across what the download keeps on disk.
    for (int i = 1; i <= 5000; ++i)
        QVERIFY2(lines.at(i).startsWith(QByteArray::number(i) + ';'), lines.at(i).constData());
}

QTEST_GUILESS_MAIN(TestVktCliDecode)
#include "tst_vktclidecode.moc"
