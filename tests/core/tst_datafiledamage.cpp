// Recorder data files from damaged cards: truncated, zero-filled and random files, up to 100 MB,
// are read without a crash, keep the complete records before the damage, and are streamed (a
// child process reads them and reports its peak memory).
#include "data/usevktfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/resource.h>

namespace {
// A kind-2 record written out from the file format: 3 bytes not read, the kind, 4 bytes not
// read, the number, year, month, day, hour, minute, second, L, the payload masked with 0x5A, and
// 4 trailing bytes.
QByteArray kind2Record(qint32 number, const QDateTime &stamp, const QByteArray &payload)
{
    QByteArray r("\x01\x02\x03\x02\x00\x00\x00\x00", 8);
    for (int i = 0; i < 4; ++i)
        r.append(char((number >> (8 * i)) & 0xFF));
    const QDate d = stamp.date();
    const QTime t = stamp.time();
    r.append(char(d.year() & 0xFF)).append(char(d.year() >> 8));
    r.append(char(d.month())).append(char(d.day()));
    r.append(char(t.hour())).append(char(t.minute())).append(char(t.second()));
    r.append(char(payload.size() & 0xFF)).append(char(payload.size() >> 8));
    for (char c : payload)
        r.append(char(c ^ 0x5A));
    r.append("\xEE\xEE\xEE\xEE", 4);
    return r;
}

QDateTime stampOf(int i)
{
    return QDateTime(QDate(2024, 5, 1), QTime(6, 0)).addSecs(i);
}

QByteArray frameOf(int i)
{
    return QStringLiteral("ST,GS,%1 kg\r\n").arg(i, 8, 10, QLatin1Char('0')).toLatin1();
}

QByteArray goodRecords(int count)
{
    QByteArray file;
    for (int i = 0; i < count; ++i)
        file += kind2Record(i + 1, stampOf(i), frameOf(i));
    return file;
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// The child: reads the file and prints the number of records, the outcome and its peak memory.
int RunReader(const QString &path)
{
    TRecordList records;
    const TResult r = TUseVKTFile::ReadFile(path, records);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%zu %d %ld\n", records.size(), r.Ok() ? 1 : 0, usage.ru_maxrss);
    return 0;
}
} // namespace

class TestDataFileDamage : public QObject
{
    Q_OBJECT

private slots:
    void damagedFileKeepsTheRecordsBeforeTheDamage_data();
    void damagedFileKeepsTheRecordsBeforeTheDamage();
    void largeDamagedFilesAreStreamed_data();
    void largeDamagedFilesAreStreamed();
};

void TestDataFileDamage::damagedFileKeepsTheRecordsBeforeTheDamage_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<bool>("failure");
    const QByteArray next = kind2Record(99, stampOf(99), frameOf(99));
    QTest::newRow("cut in the lead-in") << next.left(2) << false;
    QTest::newRow("cut in the header") << next.left(10) << false;
    QTest::newRow("cut in the payload") << next.left(24) << false;
    QTest::newRow("cut in the trailer") << next.left(next.size() - 1) << false;
    QTest::newRow("zeros") << QByteArray(4096, '\0') << false;
    QTest::newRow("random") << randomBytes(8192, 7) << true;
    QTest::newRow("payload length past the end") << next.left(19) + QByteArray("\xFF\xFF", 2) << false;
    QByteArray badDate = next;
    badDate[14] = 13; // month 13
    QTest::newRow("impossible date") << badDate << true;
}

void TestDataFileDamage::damagedFileKeepsTheRecordsBeforeTheDamage()
{
    QFETCH(QByteArray, damage);
    QFETCH(bool, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("00000001.vkt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray content = goodRecords(5) + damage;
    file.write(content);
    file.close();
    TRecordList records;
    const TResult r = TUseVKTFile::ReadFile(path, records);
    // Random bytes may or may not happen to hold an impossible date.
    if (!failure)
        QVERIFY2(r.Ok(), qPrintable(r.Message()));
    else if (!r.Ok())
        QVERIFY(r.Message().contains(path));
    QVERIFY(records.size() >= 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(records[size_t(i)].Number, i + 1);
        QCOMPARE(records[size_t(i)].TimeStamp, stampOf(i));
        QCOMPARE(records[size_t(i)].FrameBytes, frameOf(i));
    }
    // Random bytes after a record are stepped over as records of an unknown kind (kept with
    // their bytes only); zeros end the file; a cut record is never kept.
    if (QTest::currentDataTag() != QLatin1String("random"))
        QCOMPARE(records.size(), size_t(5));
    // Reading never changes the file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestDataFileDamage::largeDamagedFilesAreStreamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("complete");
    QTest::newRow("zero-filled") << QStringLiteral("zeros") << 0;
    QTest::newRow("random") << QStringLiteral("random") << -1;
    QTest::newRow("records then random") << QStringLiteral("records+random") << 1000;
    QTest::newRow("records then zeros") << QStringLiteral("records+zeros") << 1000;
}

void TestDataFileDamage::largeDamagedFilesAreStreamed()
{
    QFETCH(QString, kind);
    QFETCH(int, complete);
    const qint64 size = 100LL * 1024 * 1024;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.vkt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray records = goodRecords(1000);
        qint64 written = 0;
        if (kind.startsWith(QLatin1String("records"))) {
            file.write(records);
            written = records.size();
        }
        quint32 seed = 1;
        while (written < size) {
            const qint64 n = qMin<qint64>(size - written, 1 << 20);
            QByteArray chunk;
            if (kind.endsWith(QLatin1String("zeros")))
                chunk = QByteArray(n, '\0');
            else
                chunk = randomBytes(n, seed++);
            written += file.write(chunk);
        }
        QCOMPARE(file.size(), size);
    }
    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read"), path});
    QVERIFY(reader.waitForFinished(240000));
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reader.exitCode(), 0);
    const QList<QByteArray> out = reader.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(out.size(), 3);
    const qint64 records = out[0].toLongLong();
    const qint64 peakKb = out[2].toLongLong();
    qInfo("%s: %lld records, peak RSS %lld kB", qPrintable(kind), records, peakKb);
    if (complete >= 0)
        QVERIFY(records >= complete);
#if !defined(__SANITIZE_ADDRESS__)
    QVERIFY2(peakKb < 64 * 1024, qPrintable(QString::number(peakKb)));
#endif
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--read") == 0)
        return RunReader(QString::fromLocal8Bit(argv[2]));
    TestDataFileDamage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datafiledamage.moc"
