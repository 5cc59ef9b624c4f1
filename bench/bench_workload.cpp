// Writes the benchmarks' workload: a folder of 50 recorder data files holding 1,000,000 records in
// all (weighing pairs, a mass record followed by the frame record of its number, and plain frame
// records; frames of 20 to 40 bytes; time stamps one to three minutes apart), and the project of
// three conditions with the number, date and time columns.
// Usage: bench_workload [records] (into $VKT_BENCH_DATA, else /tmp/vkt-bench-data)
#include "benchcommon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSaveFile>

namespace {
constexpr int Files = 50;
constexpr quint8 Mask = 0x5A;

void putLe(QByteArray &b, qint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        b.append(char((value >> (8 * i)) & 0xFF));
}

void putStamp(QByteArray &b, const QDateTime &t)
{
    putLe(b, t.date().year(), 2);
    for (int v : {t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                  t.time().second()})
        b.append(char(v));
}

void putPayload(QByteArray &b, const QByteArray &payload)
{
    putLe(b, payload.size(), 2);
    for (char c : payload)
        b.append(char(quint8(c) ^ Mask));
    b.append("\xEE\xEE\xEE\xEE", 4);
}

void frameRecord(QByteArray &b, qint32 number, const QDateTime &t, const QByteArray &payload)
{
    b.append("\x55\xAA\x00\x02\x00\x00\x00\x00", 8);
    putLe(b, number, 4);
    putStamp(b, t);
    putPayload(b, payload);
}

void weighingRecord(QByteArray &b, qint32 number, const QDateTime &t, quint8 flag,
                    const QByteArray &payload)
{
    b.append("\x55\xAA\x00\x03\x00\x00\x00\x00", 8);
    putLe(b, number, 4);
    b.append(QByteArray(4, '\0'));
    putStamp(b, t);
    b.append(char(flag));
    putPayload(b, payload);
}

// "ST,GS,+001234.5kg" and a tail that makes the frame 20 to 40 bytes long.
QByteArray frameOf(qint64 i)
{
    const double kg = double((i * 7919) % 2000000) / 10.0;
    QByteArray f = (i % 5 == 0 ? QByteArrayLiteral("US,GS,") : QByteArrayLiteral("ST,GS,")) +
                   QByteArray::number(kg, 'f', 1).rightJustified(8, '0').prepend('+') +
                   QByteArrayLiteral("kg");
    const int length = 20 + int((i * 13) % 21);
    f.append(",T");
    while (f.size() < length - 2)
        f.append(char('0' + (i + f.size()) % 10));
    f.append("\r\n");
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 total = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    if (!QDir().mkpath(Bench::CardFolder())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(Bench::CardFolder()));
        return 1;
    }
    {
        QSaveFile project(Bench::ProjectFile());
        if (!project.open(QIODevice::WriteOnly) || project.write(Bench::ProjectXml()) < 0 ||
            !project.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(Bench::ProjectFile()));
            return 1;
        }
    }
    // Recorder time, no time zone: stamps in UTC so no summer-time gap changes a time.
    QDateTime stamp(QDate(2025, 1, 1), QTime(6, 0, 0), Qt::UTC);
    qint64 written = 0;
    qint64 bytesWritten = 0;
    for (int f = 0; f < Files; ++f) {
        const qint64 inFile = total / Files + (f < total % Files ? 1 : 0);
        QByteArray bytes;
        bytes.reserve(qsizetype(inFile) * 80);
        for (qint64 k = 0; k < inFile; ++k, ++written) {
            const qint32 number = qint32(written + 1);
            stamp = stamp.addSecs(60 + (written * 37) % 121);
            const QByteArray frame = frameOf(written);
            if (written % 5 < 2) {
                // A weighing pair: the mass (value, state) and then the frame of the same number.
                QByteArray mass;
                putLe(mass, qint32((written * 7919) % 2000000), 4);
                mass.append(char(written % 3));
                weighingRecord(bytes, number, stamp, 1, mass);
                weighingRecord(bytes, number, stamp, 0, frame);
            } else {
                frameRecord(bytes, number, stamp, frame);
            }
        }
        const QString path =
            QStringLiteral("%1/%2.vkt").arg(Bench::CardFolder()).arg(f + 1, 8, 10, QLatin1Char('0'));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        bytesWritten += bytes.size();
    }
    std::printf("%lld records in %d files (%.1f MB) in %s\n", static_cast<long long>(written), Files,
                bytesWritten / 1e6, qPrintable(Bench::CardFolder()));
    return 0;
}
