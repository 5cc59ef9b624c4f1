/*
 * Runs the vkt-cli executable end to end against a recorder simulator and checks its stdout,
 * stderr, exit code and timing. Each test starts a TSimProcess, often with flags that make it
 * misbehave, and passes the simulator's link arguments from CliLink to the tool through runCli and
 * with. Several tests run once over TCP and once over a pseudo-terminal, using the rows from
 * addEndpoints. Some run the tool several times against one simulator, so a later command sees the
 * state an earlier one left. As the tests check it, exit code 2 marks refused arguments and 1
 * marks a failure at run time.
 */
#include "helper/programfolder.h"
#include "projects/itemproject.h"
#include "projects/managerprojects.h"
#include "simprocess.h"

#include <QDir>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

namespace {
// Outcome of one tool run. ExitCode stays -1 and Finished stays false unless the process is seen
// to start and end.
struct TCliRun
{
    int ExitCode = -1;
    bool Finished = false;
    QString Out;
    QString Err;
    qint64 Ms = 0;
};

TCliRun runCli(const QStringList &args, int waitMs = 15000)
{
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    // The tool's path comes from the VKT_CLI_PATH macro, so the test always runs the binary the
    // build names.
    p.start(QStringLiteral(VKT_CLI_PATH), args);
    TCliRun r;
    // Both waits must succeed. A tool that does not start within 5 s, or runs past waitMs, counts
    // as not finished, and the test reports that instead of hanging.
    r.Finished = p.waitForStarted(5000) && p.waitForFinished(waitMs);
    if (!r.Finished) {
        // A hung tool is killed and given 2 s to end, so its output pipes can still be read below
        // and no process outlives the test.
        p.kill();
        p.waitForFinished(2000);
    }
    // The elapsed time covers start-up, the whole run and any kill, so the timing checks in the
    // tests allow for that.
    r.Ms = clock.elapsed();
    r.ExitCode = p.exitCode();
    r.Out = QString::fromUtf8(p.readAllStandardOutput());
    r.Err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList with(const QString &command, const QStringList &link, const QStringList &rest = {})
{
    return QStringList{command} + link + rest;
}
void addEndpoints()
{
    // The endpoint is stored as an int and cast back to TSimProcess::TEndpoint in each test, so
    // this one data function serves every test that runs on both links.
    QTest::addColumn<int>("endpoint");
    QTest::newRow("tcp") << int(TSimProcess::Tcp);
    QTest::newRow("pty") << int(TSimProcess::Pty);
}
} // namespace

// Each slot ending in _data fills QTest rows, and the slot of the same name then runs once per
// row.
class TestVktCli : public QObject
{
    Q_OBJECT

private slots:
    void readPrintsIdentificationAndTree_data() { addEndpoints(); }
    void readPrintsIdentificationAndTree();
    void setSaveAndLoadCarryAValueToAnotherRecorder_data() { addEndpoints(); }
    void setSaveAndLoadCarryAValueToAnotherRecorder();
    void rejectedWriteFails();
    void setTakesAnEntryNameOfAnyLanguage();
    void verboseCountsFramesAndBadChecksums();
    void downloadWritesNewestFirst_data() { addEndpoints(); }
    void downloadWritesNewestFirst();
    void downloadToFileAsText();
    void downloadDecodedByAProject();
    void downloadWithAnUnreadableProjectFails();
    void aVersionWithoutLayoutIsRefused_data();
    void aVersionWithoutLayoutIsRefused();
    void aRefusedSettingsFileSendsNothing();
    void aShortTimeoutBoundsOneReplyNotTheDownload();
    void aBrokenOffDownloadWritesWhatCame_data();
    void aBrokenOffDownloadWritesWhatCame();
    void aDownloadRetriesPastBadFrames();
    void theHighestIndexEndsTheDownload();
    void failsCleanlyWhenNothingAnswers_data();
    void failsCleanlyWhenNothingAnswers();
    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();
};

void TestVktCli::readPrintsIdentificationAndTree()
{
    QFETCH(int, endpoint);
    const auto ep = TSimProcess::TEndpoint(endpoint);
    TSimProcess sim;
    QVERIFY(sim.Start(ep));
    // Plain text prints each parameter as tab, id, caption, tab, value and unit. Entry 300 is the
    // baud rate that later tests also change.
    TCliRun text = runCli(with(QStringLiteral("read"), sim.CliLink(ep)));
    QVERIFY2(text.Finished && text.ExitCode == 0, qPrintable(text.Err));
    QVERIFY(text.Out.contains(QLatin1String("ProgramId: 05.1000.01/1.0\n")));
    QVERIFY(text.Out.contains(QLatin1String("SerialNumber: 1234567\n")));
    QVERIFY(text.Out.contains(QLatin1String("\t300\tBaud rate\t9600 [bps]\n")));

    // The second run asks for JSON with German captions. The same entry 300 must then be the first
    // parameter of the first group and carry the caption Baudrate instead of Baud rate.
    TCliRun json = runCli(with(QStringLiteral("read"), sim.CliLink(ep),
                               {QStringLiteral("--json"), QStringLiteral("--language"),
                                QStringLiteral("de")}));
    QVERIFY2(json.Finished && json.ExitCode == 0, qPrintable(json.Err));
    // A reply that is not valid JSON yields an empty object, so the comparisons below fail instead
    // of crashing.
    const QJsonObject root = QJsonDocument::fromJson(json.Out.toUtf8()).object();
    QCOMPARE(root.value(QLatin1String("identification")).toObject().value(QLatin1String("VersionNumber")).toInt(),
             106);
    const QJsonArray groups = root.value(QLatin1String("groups")).toArray();
    QVERIFY(!groups.isEmpty());
    const QJsonObject first =
        groups.at(0).toObject().value(QLatin1String("parameters")).toArray().at(0).toObject();
    QCOMPARE(first.value(QLatin1String("id")).toInt(), 300);
    QCOMPARE(first.value(QLatin1String("caption")).toString(), QStringLiteral("Baudrate"));
}

void TestVktCli::setSaveAndLoadCarryAValueToAnotherRecorder()
{
    QFETCH(int, endpoint);
    const auto ep = TSimProcess::TEndpoint(endpoint);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recorder.cvkt"));
    TSimProcess a;
    QVERIFY(a.Start(ep));
    // The set command echoes the entry as it reads back, as caption, tab, value and unit, and
    // nothing more.
    TCliRun set = runCli(with(QStringLiteral("set"), a.CliLink(ep),
                              {QStringLiteral("300"), QStringLiteral("19200")}));
    QVERIFY2(set.Finished && set.ExitCode == 0, qPrintable(set.Err));
    QCOMPARE(set.Out, QStringLiteral("Baud rate\t19200 [bps]\n"));
    TCliRun save = runCli(with(QStringLiteral("save-config"), a.CliLink(ep),
                               {QStringLiteral("--output"), file}));
    QVERIFY2(save.Finished && save.ExitCode == 0, qPrintable(save.Err));
    QVERIFY(QFileInfo::exists(file));

    // A second, freshly started simulator reads 9600 like the one in the first test. Reading 19200
    // from it after load-config therefore proves the file carried the value across.
    TSimProcess b;
    QVERIFY(b.Start(ep));
    TCliRun load = runCli(with(QStringLiteral("load-config"), b.CliLink(ep), {file}));
    QVERIFY2(load.Finished && load.ExitCode == 0, qPrintable(load.Err));
    // The exit code of this read is not checked; only its printed line matters.
    TCliRun read = runCli(with(QStringLiteral("read"), b.CliLink(ep)));
    QVERIFY(read.Out.contains(QLatin1String("\t300\tBaud rate\t19200 [bps]\n")));
}

void TestVktCli::setTakesAnEntryNameOfAnyLanguage()
{
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp));
    // A German name under English captions; the value is shown in the language chosen.
    TCliRun set = runCli(with(QStringLiteral("set"), sim.CliLink(TSimProcess::Tcp),
                              {QStringLiteral("309"),
                               QStringLiteral("2. Betriebsart - Aufzeichnung auf Anforderung"),
                               QStringLiteral("--language"), QStringLiteral("en")}));
    // Only the end of the output is compared. The value must come back in its English wording
    // whatever wording was typed.
    QVERIFY2(set.Finished && set.ExitCode == 0, qPrintable(set.Err));
    QVERIFY2(set.Out.endsWith(QStringLiteral("\t2nd working mode - recording on request/demand\n")),
             qPrintable(set.Out));
}

void TestVktCli::verboseCountsFramesAndBadChecksums()
{
    TSimProcess sim;
    // --corrupt-every 3 has the simulator spoil some replies, so the verbose counters have bad
    // checksums to report, yet the read must still succeed.
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--corrupt-every"), QStringLiteral("3")}));
    TCliRun r = runCli(with(QStringLiteral("read"), sim.CliLink(TSimProcess::Tcp),
                            {QStringLiteral("--verbose")}));
    QVERIFY2(r.Finished && r.ExitCode == 0, qPrintable(r.Err));
    // The counters go to stderr. The pattern also demands zero skipped bytes and zero overflows,
    // so spoilt frames must be counted as bad checksums and nothing else.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("main port: frames (\\d+), bad checksums (\\d+), "
                                          "bytes skipped 0, overflows 0\n"))
            .match(r.Err);
    QVERIFY2(m.hasMatch(), qPrintable(r.Err));
    // The test requires at least 8 frames and at least 1 bad checksum: a read needs several
    // replies, and with replies being spoilt, some of them must fail.
    QVERIFY(m.captured(1).toInt() >= 8);
    QVERIFY(m.captured(2).toInt() >= 1);
    // Without --verbose the same read must print no counters at all.
    TCliRun quiet = runCli(with(QStringLiteral("read"), sim.CliLink(TSimProcess::Tcp)));
    QVERIFY(!quiet.Err.contains(QLatin1String("frames")));
}

void TestVktCli::rejectedWriteFails()
{
    TSimProcess sim;
    // The simulator is started with --reject-writes, so set-clock must fail with the tool's own
    // write-error message and a non-zero exit.
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--reject-writes"), QStringLiteral("0x40")}));
    TCliRun r = runCli(with(QStringLiteral("set-clock"), sim.CliLink(TSimProcess::Tcp)));
    QVERIFY(r.Finished);
    QVERIFY(r.ExitCode != 0);
    QVERIFY2(r.Err.contains(QStringLiteral("An error occurred while writing the settings!")), qPrintable(r.Err));
    // A baud rate of 12345 must also be refused. Only a non-zero exit and some stderr text are
    // required, not a particular message.
    TCliRun bad = runCli(with(QStringLiteral("set"), sim.CliLink(TSimProcess::Tcp),
                              {QStringLiteral("300"), QStringLiteral("12345")}));
    QVERIFY(bad.Finished);
    QVERIFY(bad.ExitCode != 0);
    QVERIFY(!bad.Err.isEmpty());
}

void TestVktCli::downloadWritesNewestFirst()
{
    QFETCH(int, endpoint);
    const auto ep = TSimProcess::TEndpoint(endpoint);
    TSimProcess sim;
    // Three records written as CSV with ISO dates give output that can be compared byte for byte,
    // quoted cells and CRLF line ends included.
    QVERIFY(sim.Start(ep, {QStringLiteral("--records"), QStringLiteral("3")}));
    TCliRun r = runCli(with(QStringLiteral("download"), sim.CliLink(ep),
                            {QStringLiteral("--all"), QStringLiteral("--format"),
                             QStringLiteral("csv"), QStringLiteral("--iso")}));
    QVERIFY2(r.Finished && r.ExitCode == 0, qPrintable(r.Err));
    // Received newest first, each new record put in front: the oldest ends up on top.
    const QString expected = QStringLiteral(
        "\"Id\";\"Date\";\"Time\";\"Data [HEX]\"\r\n"
        "\"1\";\"2024-01-01\";\"08:00:00\";\"55532C47532C303030312E303030206B670D0A\"\r\n"
        "\"2\";\"2024-01-01\";\"08:01:00\";\"53542C47532C303030312E303337206B670D0A\"\r\n"
        "\"3\";\"2024-01-01\";\"08:02:00\";\"53542C47532C303030312E303734206B670D0A\"\r\n");
    // The comparison is exact, so any change to quoting, separators, line ends, date format or the
    // hex payload fails here.
    QCOMPARE(r.Out, expected);
}

void TestVktCli::downloadToFileAsText()
{
    TSimProcess sim;
    // Five records, one per minute from 08:00 as the rows below show. The window from 08:00:30 to
    // 08:02:30 keeps only numbers 2 and 3.
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--records"), QStringLiteral("5")}));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("records.txt"));
    TCliRun r = runCli(with(QStringLiteral("download"), sim.CliLink(TSimProcess::Tcp),
                            {QStringLiteral("--from"), QStringLiteral("2024-01-01T08:00:30"),
                             QStringLiteral("--to"), QStringLiteral("2024-01-01T08:02:30"),
                             QStringLiteral("--output"), file, QStringLiteral("--iso")}));
    QVERIFY2(r.Finished && r.ExitCode == 0, qPrintable(r.Err));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Splitting on CRLF with empty parts skipped drops the piece after the last line break. That
    // leaves the header and two rows, 3 lines in all.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"),
                                                                  Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // The text format has no quotes, unlike CSV. Within a date window the newest record, number 3,
    // comes first.
    QCOMPARE(lines.at(0), QStringLiteral("Id;Date;Time;Data [HEX]"));
    QVERIFY(lines.at(1).startsWith(QLatin1String("3;2024-01-01;08:02:00;")));
    QVERIFY(lines.at(2).startsWith(QLatin1String("2;2024-01-01;08:01:00;")));
}

void TestVktCli::downloadDecodedByAProject()
{
    QTemporaryDir dir;
    // The project is saved through the program's own project manager, which works under the
    // program folder. Pointing that folder at the temporary directory keeps this project out of
    // any real one.
    TProgramFolder::SetPathForTests(dir.path());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Projects/Scales"))));
    TItemProject project;
    project.Name = QStringLiteral("scale.pvkt");
    // The category path uses a backslash and names the folder created above. The project therefore
    // lands at Projects/Scales/scale.pvkt, the path handed to the tool later.
    project.CategoryPath = QStringLiteral("Projects\\Scales");
    // With LpFromVkt false the decoded table has no Id column, as the expected header
    // Date;Time;State;Mass;Unit shows.
    project.LpFromVkt = false;
    // Three conditions cut fields out of each record's data by byte range. Type 0 shows its bytes
    // as text, such as US and 0001.000, while type 1 for Unit shows them in hexadecimal, such as
    // 6B 67.
    for (const auto &[name, start, stop, type] :
         {std::tuple{"State", 0, 1, 0}, std::tuple{"Mass", 6, 13, 0}, std::tuple{"Unit", 15, 16, 1}}) {
        auto c = std::make_unique<TItemCondition>();
        c->Name = QString::fromLatin1(name);
        c->StartByte = start;
        c->StopByte = stop;
        c->CodeType = type;
        project.Conditions.push_back(std::move(c));
    }
    QVERIFY(TManagerProjects::Instance().SaveProject(project));
    // Releasing the manager and clearing the path leave no singleton state or folder override
    // behind for later tests.
    TManagerProjects::ReleaseInstance();
    TProgramFolder::SetPathForTests(QString());

    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--records"), QStringLiteral("2")}));
    TCliRun r = runCli(with(QStringLiteral("download"), sim.CliLink(TSimProcess::Tcp),
                            {QStringLiteral("--all"), QStringLiteral("--iso"), QStringLiteral("--project"),
                             dir.filePath(QStringLiteral("Projects/Scales/scale.pvkt"))}));
    QVERIFY2(r.Finished && r.ExitCode == 0, qPrintable(r.Err));
    // Each record gives its date, time and three fields. The first record yields state US, mass
    // 0001.000 and unit bytes 6B 67 with a trailing space.
    QCOMPARE(r.Out, QStringLiteral("Date;Time;State;Mass;Unit\r\n"
                                   "2024-01-01;08:00:00;US;0001.000;6B 67 \r\n"
                                   "2024-01-01;08:01:00;ST;0001.037;6B 67 \r\n"));
}

void TestVktCli::downloadWithAnUnreadableProjectFails()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("broken.pvkt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // This is truncated XML that cannot be read as a project.
    f.write("<CONFIGURATION><GENERAL>");
    f.close();
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--records"), QStringLiteral("2")}));
    TCliRun r = runCli(with(QStringLiteral("download"), sim.CliLink(TSimProcess::Tcp),
                            {QStringLiteral("--all"), QStringLiteral("--project"), file}));
    QVERIFY(r.Finished);
    // The project is read before any output is written. The run must give exit code 1, no stdout,
    // and exactly one error that starts with the file's base name.
    QCOMPARE(r.ExitCode, 1);
    QVERIFY(r.Out.isEmpty());
    QVERIFY2(r.Err.startsWith(QLatin1String("vkt-cli: broken.pvkt")), qPrintable(r.Err));
    QCOMPARE(r.Err.count(QLatin1String("vkt-cli:")), 1);
}

void TestVktCli::aVersionWithoutLayoutIsRefused_data()
{
    QTest::addColumn<int>("version");
    // The versions run from 0 to 65535, the largest 16-bit value, and each is given to the
    // simulator together with --any-firmware.
    for (int v : {0, 1, 25, 255, 65535})
        QTest::addRow("%d", v) << v;
}

// Neither an empty parameter list nor the program's defaults pass for a recorder's
// configuration; the identification that was read is still printed.
void TestVktCli::aVersionWithoutLayoutIsRefused()
{
    QFETCH(int, version);
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--firmware"), QString::number(version),
                                         QStringLiteral("--any-firmware")}));
    // The read exits 1 yet still prints the version it found on stdout, and it names that version
    // in its error.
    TCliRun read = runCli(with(QStringLiteral("read"), sim.CliLink(TSimProcess::Tcp)));
    QVERIFY(read.Finished);
    QCOMPARE(read.ExitCode, 1);
    QVERIFY2(read.Out.contains(QStringLiteral("VersionNumber: %1\n").arg(version)),
             qPrintable(read.Out));
    QVERIFY2(read.Err.contains(QStringLiteral("version %1 has no known configuration layout")
                                   .arg(version)),
             qPrintable(read.Err));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("none.cvkt"));
    // save-config must fail as well and must not leave a file behind, not even an empty one.
    TCliRun save = runCli(with(QStringLiteral("save-config"), sim.CliLink(TSimProcess::Tcp),
                               {QStringLiteral("--output"), file}));
    QVERIFY(save.Finished);
    QCOMPARE(save.ExitCode, 1);
    QVERIFY(!QFileInfo::exists(file));
}

void TestVktCli::aRefusedSettingsFileSendsNothing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.cvkt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // This is well-formed XML with the wrong root element, so the refusal must come from checking
    // the content, not from parsing.
    f.write("<NOTES><TODO>buy milk</TODO></NOTES>");
    f.close();
    TSimProcess sim;
    // --trace is given so that sim.Requests() has the simulator's requests to show below.
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--trace")}));
    TCliRun r = runCli(with(QStringLiteral("load-config"), sim.CliLink(TSimProcess::Tcp), {file}));
    QVERIFY(r.Finished);
    QCOMPARE(r.ExitCode, 1);
    // The error quotes the root element it found.
    QVERIFY2(r.Err.contains(QLatin1String("<NOTES>")), qPrintable(r.Err));
    // The wait gives the simulator time to report any request. An empty list then means the file
    // was refused before the tool sent anything at all.
    QTest::qWait(200);
    QVERIFY2(sim.Requests().isEmpty(), qPrintable(sim.Requests().join('\n')));
}

// Every reply comes 150 ms late: 30 records take longer than --timeout 1, and all arrive.
void TestVktCli::aShortTimeoutBoundsOneReplyNotTheDownload()
{
    TSimProcess sim;
    QVERIFY(sim.Start(TSimProcess::Tcp, {QStringLiteral("--records"), QStringLiteral("30"),
                                         QStringLiteral("--delay"), QStringLiteral("150")}));
    // With --timeout 1 and a 150 ms delay per reply, 30 replies take at least 4.5 s, far past 1 s.
    // The timeout must therefore bound each reply, not the download, and the run is given 30 s
    // instead of 15.
    TCliRun r = runCli(with(QStringLiteral("download"), sim.CliLink(TSimProcess::Tcp),
                            {QStringLiteral("--all"), QStringLiteral("--timeout"),
                             QStringLiteral("1")}),
                       30000);
    QVERIFY2(r.Finished && r.ExitCode == 0, qPrintable(r.Err));
    // Over 1.5 s shows the delay was applied. The 31 line breaks are the header plus 30 rows.
    QVERIFY(r.Ms > 1500);
    QCOMPARE(r.Out.count(QLatin1Char('\n')), 31);
}

void TestVktCli::aBrokenOffDownloadWritesWhatCame_data()
{
    QTest::addColumn<QStringList>("misbehaviour");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    // Each row gives the simulator's misbehaviour, the rows expected in the file, and the message
    // the tool must print. The test passes --timeout 2, hence the 2 s in each message.
    QTest::newRow("falls silent") << QStringList{"--silent-after", "4"} << 4
                                  << "the recorder stopped answering for 2 s";
    QTest::newRow("only bad frames") << QStringList{"--corrupt-every", "1"} << 0
                                     << "the recorder answered only with bad frames for 2 s";
    QTest::newRow("silent from the start") << QStringList{"--silent-after", "0"} << 0
                                           << "the recorder did not answer within 2 s";
}

// A download that stops part-way writes the records it received, says which happened and
// exits non-zero.
void TestVktCli::aBrokenOffDownloadWritesWhatCame()
{
    QFETCH(QStringList, misbehaviour);
    QFETCH(int, rows);
    QFETCH(QString, message);
    TSimProcess sim;
    // The misbehaviour flags are appended after ten records. In the first row the simulator falls
    // silent after four answers, and 4 rows are expected.
    QVERIFY(sim.Start(TSimProcess::Tcp, QStringList{"--records", "10"} + misbehaviour));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("part.txt"));
    TCliRun r = runCli(with(QStringLiteral("download"), sim.CliLink(TSimProcess::Tcp),
                            {"--all", "--timeout", "2", "--output", file}));
    QVERIFY(r.Finished);
    QCOMPARE(r.ExitCode, 1);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    // The word incomplete must appear exactly when some rows were written.
    QCOMPARE(r.Err.contains(QLatin1String("incomplete")), rows > 0);
    QFile f(file);
    // When no row arrived, no output file may be created at all.
    if (rows == 0) {
        QVERIFY(!f.exists());
        return;
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Splitting on a bare newline, 4 rows give 6 pieces: the header, four rows and the empty tail.
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size() - 2, rows); // header and the empty piece after the last line
    QVERIFY(lines.at(1).startsWith("7;")); // the oldest of the newest four: number 7
}

// Every second reply is spoilt: the link asks again after its 3 s reply time-out and the
// download goes on from where it was, without a record twice, within --timeout 5.
void TestVktCli::aDownloadRetriesPastBadFrames()
{
    TSimProcess sim;
    // Three records, with every second reply spoilt.
    QVERIFY(sim.Start(TSimProcess::Tcp, {"--records", "3", "--corrupt-every", "2"}));
    // The run gets 30 s so that several 3 s reply time-outs and their retries fit.
    TCliRun r = runCli(with(QStringLiteral("download"), sim.CliLink(TSimProcess::Tcp),
                            {"--all", "--timeout", "5"}),
                       30000);
    QVERIFY2(r.Finished && r.ExitCode == 0, qPrintable(r.Err));
    // The output starts with the header and then record 1, oldest on top. Four line breaks mean
    // the header plus 3 rows, so no record was repeated.
    QVERIFY(r.Out.startsWith("Id;Date;Time;Data [HEX]\r\n1;"));
    QCOMPARE(r.Out.count(QLatin1Char('\n')), 4);
    QVERIFY(r.Out.contains("\r\n2;") && r.Out.contains("\r\n3;"));
}

// Records up to index 0x7FFFFFFF inside the window: the download ends there and never asks
// for the index after it.
void TestVktCli::theHighestIndexEndsTheDownload()
{
    TSimProcess sim;
    // Starting at 2147483646, the two records take indices 2147483646 and 2147483647, the largest
    // signed 32-bit value. The date window covers both records.
    QVERIFY(sim.Start(TSimProcess::Tcp,
                      {"--records", "2", "--first-index", "2147483646", "--trace"}));
    TCliRun r = runCli(with(QStringLiteral("download"), sim.CliLink(TSimProcess::Tcp),
                            {"--from", "2024-01-01T07:00:00", "--to", "2024-01-02T00:00:00"}));
    QVERIFY2(r.Finished && r.ExitCode == 0, qPrintable(r.Err));
    // The 3 line breaks are the header and the two records.
    QCOMPARE(r.Out.count(QLatin1Char('\n')), 3);
    // The wait lets the trace arrive. The first check shows the last record was requested, and the
    // loop shows that no request for a later index followed.
    QTest::qWait(200);
    const QStringList requests = sim.Requests();
    QVERIFY(requests.contains(QStringLiteral("AB 04 04 FF FF FF 7F 2F")));
    for (const QString &request : requests)
        QVERIFY2(!request.startsWith(QLatin1String("AB 04 04 00 00 00 80")), qPrintable(request));
}

void TestVktCli::failsCleanlyWhenNothingAnswers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("where");
    // Each command is tried against a simulator that never answers and against a closed port. A
    // silent pseudo-terminal and a serial device that does not exist are added, for 8 rows in all.
    for (const char *c : {"read", "download", "set-clock"}) {
        QTest::addRow("%s, silent recorder", c) << QString::fromLatin1(c) << QStringLiteral("silent");
        QTest::addRow("%s, closed port", c) << QString::fromLatin1(c) << QStringLiteral("closed");
    }
    QTest::newRow("read, silent pty") << QStringLiteral("read") << QStringLiteral("silent-pty");
    QTest::newRow("read, no such serial port") << QStringLiteral("read") << QStringLiteral("no-port");
}

void TestVktCli::failsCleanlyWhenNothingAnswers()
{
    QFETCH(QString, command);
    QFETCH(QString, where);
    TSimProcess sim;
    QStringList link;
    // The silent and silent-pty cases differ only in the link.
    if (where == QLatin1String("silent") || where == QLatin1String("silent-pty")) {
        const auto ep = where == QLatin1String("silent") ? TSimProcess::Tcp : TSimProcess::Pty;
        QVERIFY(sim.Start(ep, {QStringLiteral("--silent-after"), QStringLiteral("0")}));
        link = sim.CliLink(ep);
    } else if (where == QLatin1String("closed")) {
        // Starting and then stopping the simulator yields a link that was valid a moment ago but
        // now has nothing behind it.
        QVERIFY(sim.Start(TSimProcess::Tcp));
        link = sim.CliLink(TSimProcess::Tcp);
        sim.Stop();
    } else {
        // No simulator is started here; the serial path names no device.
        link = QStringList{QStringLiteral("--serial"), QStringLiteral("/dev/vkt-no-such-port")};
    }
    // The tool gets --timeout 1 and the run a 6 s limit. The tool must end by itself within 4 s,
    // print nothing on stdout and begin its error with vkt-cli: .
    TCliRun r = runCli(with(command, link, {QStringLiteral("--timeout"), QStringLiteral("1")}), 6000);
    QVERIFY2(r.Finished, "vkt-cli hung");
    QVERIFY(r.ExitCode != 0);
    QVERIFY(r.Err.startsWith(QLatin1String("vkt-cli: ")));
    QVERIFY(r.Out.isEmpty());
    QVERIFY2(r.Ms < 4000, qPrintable(QString::number(r.Ms)));
}

void TestVktCli::badArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    // Every row must be refused before any connection is made. The rows cover an unknown command
    // and no link. They also cover a TCP address without a port, two download modes at once and an
    // unreadable date. The last two are a baud rate of 123 and a timeout of 3000000 s, more than
    // the 86400 s of a day.
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")};
    QTest::newRow("no link") << QStringList{QStringLiteral("read")};
    QTest::newRow("bad tcp") << QStringList{QStringLiteral("read"), QStringLiteral("--tcp"),
                                            QStringLiteral("localhost")};
    QTest::newRow("two modes") << QStringList{QStringLiteral("download"), QStringLiteral("--tcp"),
                                              QStringLiteral("127.0.0.1:1"), QStringLiteral("--all"),
                                              QStringLiteral("--last"), QStringLiteral("3")};
    QTest::newRow("bad date") << QStringList{QStringLiteral("download"), QStringLiteral("--tcp"),
                                             QStringLiteral("127.0.0.1:1"), QStringLiteral("--from"),
                                             QStringLiteral("yesterday"), QStringLiteral("--to"),
                                             QStringLiteral("2024-01-01")};
    QTest::newRow("bad baud") << QStringList{QStringLiteral("read"), QStringLiteral("--serial"),
                                             QStringLiteral("/dev/null"), QStringLiteral("--baud"),
                                             QStringLiteral("123")};
    QTest::newRow("timeout past a day") << QStringList{QStringLiteral("read"), QStringLiteral("--tcp"),
                                                       QStringLiteral("127.0.0.1:1"),
                                                       QStringLiteral("--timeout"),
                                                       QStringLiteral("3000000")};
}

void TestVktCli::badArgumentsAreRefused()
{
    QFETCH(QStringList, args);
    // A 5 s limit is enough because nothing connects. Exit code 2 separates refused arguments from
    // the exit code 1 of failures at run time.
    TCliRun r = runCli(args, 5000);
    QVERIFY(r.Finished);
    QCOMPARE(r.ExitCode, 2);
    QVERIFY(r.Err.startsWith(QLatin1String("vkt-cli: ")));
}

QTEST_GUILESS_MAIN(TestVktCli)
#include "tst_vktcli.moc"
