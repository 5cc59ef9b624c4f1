/*
 * Builds three sample recorder data files from the simulator's options and saves each one through
 * a temporary file. Every record is an eight-byte lead-in carrying the kind, a little-endian
 * record number, a seven-byte stamp, a two-byte payload length, the payload XOR-masked byte by
 * byte, and a fixed trailer. Weighing records (kind3) differ from frame records (kind2) by four
 * extra zero bytes before the stamp and a flag byte after it. Write fills the first two files in
 * one loop over FileRecords, builds the third from the numbers that follow, and stops at the first
 * file that fails to save.
 */
#include "simdatafiles.h"

#include "data/vktfileformat.h"
#include "helper/helpfunctions.h"
#include "simoptions.h"
#include "simrecordstore.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

using namespace VktFile;

namespace {
// The stamp is seven bytes: the year as two little-endian bytes, then month, day, hour, minute and
// second as one byte each.
void putStamp(QByteArray &b, const QDateTime &t)
{
    THelpFunctions::AppendLittleEndian(b, t.date().year(), 2);
    for (int v : {t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                  t.time().second()})
        b.append(char(v));
}

QByteArray masked(QByteArray payload)
{
    // XOR with PayloadMask undoes itself, so masking twice gives the payload back; the parameter
    // is taken by value, so the caller's bytes stay as they were.
    for (char &c : payload)
        c = char(quint8(c) ^ PayloadMask);
    return payload;
}

QByteArray leadIn(quint8 kind)
{
    // Three fixed bytes, the kind, then four zero bytes: eight bytes in all.
    QByteArray b("\x55\xAA\x00", 3);
    b.append(char(kind));
    b.append(QByteArray(4, '\0'));
    return b;
}

QByteArray kind2(qint32 number, const QDateTime &t, const QByteArray &payload)
{
    QByteArray b = leadIn(KindFrame);
    THelpFunctions::AppendLittleEndian(b, number, 4);
    putStamp(b, t);
    // The length is taken before masking, and masking keeps the size, so it matches the bytes that
    // follow; with two bytes it only holds payloads under 65536 bytes.
    THelpFunctions::AppendLittleEndian(b, payload.size(), 2);
    b.append(masked(payload));
    b.append(QByteArray(TrailerSize, '\xEE'));
    return b;
}

QByteArray kind3(qint32 number, const QDateTime &t, quint8 flag, const QByteArray &payload)
{
    QByteArray b = leadIn(KindWeighing);
    THelpFunctions::AppendLittleEndian(b, number, 4);
    // These four zero bytes, together with the flag byte, are all that set this layout apart from
    // kind2.
    b.append(QByteArray(4, '\0'));
    putStamp(b, t);
    b.append(char(flag));
    THelpFunctions::AppendLittleEndian(b, payload.size(), 2);
    b.append(masked(payload));
    b.append(QByteArray(TrailerSize, '\xEE'));
    return b;
}

bool save(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves any earlier file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
} // namespace

bool TSimDataFiles::Write(const QString &folder, const TSimOptions &options, QString *error)
{
    // error must not be null, because every failing path writes through it.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    QByteArray frames;
    QByteArray weighing;
    for (int i = 0; i < options.FileRecords; ++i) {
        // The product is taken in qint64 so that many records at a long interval cannot overflow
        // int.
        const QDateTime t = options.Start.addSecs(qint64(i) * options.IntervalSeconds);
        const QByteArray frame = TSimRecordStore::ScaleFrame(i);
        frames.append(kind2(i + 1, t, frame));
        QByteArray mass;
        // This is the same formula ScaleFrame uses, so the mass agrees with the frame of the same
        // number; for i = 2 it is 1000 + 74 = 1074.
        THelpFunctions::AppendLittleEndian(mass, 1000 + (i * 37) % 5000, 4);
        mass.append(char(i % 3)); // 0 normal, 1 stable, 2 maximum
        // Each number appears twice here: first the mass record flagged FlagMass, then its frame
        // with flag 0.
        weighing.append(kind3(i + 1, t, FlagMass, mass));
        weighing.append(kind3(i + 1, t, 0, frame));
    }
    // The rarer layouts, numbered after the others: a frame record whose mass record is not in
    // the file, a record flagged 1 whose payload is a frame rather than a mass, and one more
    // mass record (state "maximum") with its frame.
    QByteArray rare;
    const int n = options.FileRecords;
    // later is the next slot after the loop's last record; with 20 records at 60 s it is Start
    // plus 1200 s.
    const QDateTime later = options.Start.addSecs(qint64(n) * options.IntervalSeconds);
    rare.append(kind3(n + 1, later, 0, TSimRecordStore::ScaleFrame(n)));
    rare.append(kind3(n + 2, later.addSecs(options.IntervalSeconds), FlagMass,
                      TSimRecordStore::ScaleFrame(n + 1)));
    QByteArray mass;
    // A negative mass, stored as four-byte two's complement.
    THelpFunctions::AppendLittleEndian(mass, -250, 4);
    mass.append(char(2));
    const QDateTime last = later.addSecs(2LL * options.IntervalSeconds);
    rare.append(kind3(n + 3, last, FlagMass, mass));
    // The same number and stamp as the mass record just before it, which makes the two a pair.
    rare.append(kind3(n + 3, last, 0, TSimRecordStore::ScaleFrame(n + 2)));
    const QDir dir(folder);
    // && stops at the first failing save, so the remaining files are not written and error holds
    // that file's message.
    return save(dir.filePath(QStringLiteral("00000001.vkt")), frames, error) &&
           save(dir.filePath(QStringLiteral("00000002.vkt")), weighing, error) &&
           save(dir.filePath(QStringLiteral("00000003.vkt")), rare, error);
}
