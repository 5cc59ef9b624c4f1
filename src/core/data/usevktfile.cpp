#include "usevktfile.h"

#include "data/vktfileformat.h"
#include "helper/helpfunctions.h"
#include "projects/itemcondition.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>
#include <unordered_map>

using namespace VktFile;

namespace {
qint32 readLe32(const QByteArray &b, int offset)
{
    return qint32(quint32(quint8(b[offset])) | quint32(quint8(b[offset + 1])) << 8 |
                  quint32(quint8(b[offset + 2])) << 16 | quint32(quint8(b[offset + 3])) << 24);
}

int readLe16(const QByteArray &b, int offset)
{
    return int(quint8(b[offset])) | int(quint8(b[offset + 1])) << 8;
}

QDateTime stampAt(const QByteArray &b, int offset)
{
    const QDate date(readLe16(b, offset), quint8(b[offset + 2]), quint8(b[offset + 3]));
    const QTime time(quint8(b[offset + 4]), quint8(b[offset + 5]), quint8(b[offset + 6]));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

// The narrow code page's character of every byte, made once: decoding a million frames does not
// set up a converter for each condition.
const std::array<QChar, 256> &narrowTable()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t;
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString text = THelpFunctions::BytesToNarrowText(all);
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = text.size() == 256 ? text.at(i) : QChar(QLatin1Char(char(i)));
        return t;
    }();
    return table;
}

int readLe16(const char *b, int offset);

// Reads a file through one block buffer of its own and hands out the bytes of a record in place:
// a record is copied once, into its RecordBytes, and nothing is read twice.
class TBlockReader
{
public:
    explicit TBlockReader(QFile &file) : FFile(file) {}

    // The next n bytes from the current position, or null when the file ends (or fails) first.
    const char *Peek(qsizetype n)
    {
        if (FEnd - FPos >= n)
            return FBuffer.constData() + FPos;
        // Move what is left to the front and fill up behind it.
        const qsizetype left = FEnd - FPos;
        char *data = FBuffer.data();
        if (left > 0 && FPos > 0)
            std::memmove(data, data + FPos, size_t(left));
        FPos = 0;
        FEnd = left;
        if (FBuffer.size() < n)
            FBuffer.resize(qMax(n, qsizetype(BlockSize)));
        while (FEnd < n && !FAtEnd) {
            const qint64 got = FFile.read(FBuffer.data() + FEnd, FBuffer.size() - FEnd);
            if (got <= 0)
                FAtEnd = true;
            else
                FEnd += got;
        }
        return FEnd >= n ? FBuffer.constData() : nullptr;
    }
    void Skip(qsizetype n) { FPos += n; }

private:
    static constexpr qsizetype BlockSize = 256 * 1024;
    QFile &FFile;
    QByteArray FBuffer;
    qsizetype FPos = 0;
    qsizetype FEnd = 0;
    bool FAtEnd = false;
};

// The framing of one record: its kind, the header size (that of the record before for an unknown
// kind) and the payload length. False when the file holds no further whole record.
struct TRecordFrame
{
    quint8 Kind = 0;
    int HeaderSize = 0;
    int PayloadLength = 0;
    const char *Bytes = nullptr; // 4 + HeaderSize + PayloadLength + TrailerSize bytes

    int Size() const { return 4 + HeaderSize + PayloadLength; }
    bool Next(TBlockReader &reader)
    {
        const char *lead = reader.Peek(4);
        if (!lead)
            return false;
        Kind = quint8(lead[3]);
        if (Kind == KindFrame)
            HeaderSize = HeaderSizeKind2;
        else if (Kind == KindWeighing)
            HeaderSize = HeaderSizeKind3;
        else if (HeaderSize == 0)
            return false; // an unknown first record: nothing in this file can be placed
        // Any other kind keeps the layout of the record before it.
        const char *header = reader.Peek(4 + HeaderSize);
        if (!header)
            return false;
        PayloadLength = readLe16(header, 4 + HeaderSize - 2);
        Bytes = reader.Peek(Size() + TrailerSize);
        return Bytes != nullptr;
    }
};

int readLe16(const char *b, int offset)
{
    return int(quint8(b[offset])) | int(quint8(b[offset + 1])) << 8;
}

bool stampValid(const char *b, int offset)
{
    return QDate::isValid(readLe16(b, offset), quint8(b[offset + 2]), quint8(b[offset + 3])) &&
           QTime::isValid(quint8(b[offset + 4]), quint8(b[offset + 5]), quint8(b[offset + 6]));
}
} // namespace

TResult TUseVKTFile::ReadFile(const QString &path, TRecordList &records)
{
    return Read(path, records, true);
}

TResult TUseVKTFile::ReadFrames(const QString &path, TRecordList &records)
{
    return Read(path, records, false);
}

TResult TUseVKTFile::Read(const QString &path, TRecordList &records, bool recordBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return TResult::Success();
    QFile file(path);
    // The reader below buffers; QFile's own buffer would copy every byte once more.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return TResult::Failure(tr("The data file %1 cannot be read: %2").arg(path, file.errorString()));

    // Number -> position of the last record of that number, for merging a frame record into its
    // mass record without walking the list for each record. Built when first needed: a weighing
    // recorder writes the frame record right after its mass record, which is found at the end.
    std::unordered_map<qint32, size_t> lastOfNumber;
    bool indexed = false;
    auto lookup = [&](qint32 number) -> TItemVKKT * {
        if (!records.empty() && records.back().Number == number)
            return &records.back();
        if (!indexed) {
            for (size_t i = 0; i < records.size(); ++i)
                lastOfNumber[records[i].Number] = i;
            indexed = true;
        }
        const auto found = lastOfNumber.find(number);
        return found == lastOfNumber.end() ? nullptr : &records[found->second];
    };

    TBlockReader reader(file);
    TRecordFrame frame;
    // After the first records the list is given room for the rest of the file at their average
    // size, so that a large file is not moved from block to ever larger block as it grows.
    const qint64 fileSize = file.size();
    qint64 consumed = 0;
    int counted = 0;
    while (frame.Next(reader)) {
        const int size = frame.Size();
        const int payloadStart = 4 + frame.HeaderSize;
        consumed += size + TrailerSize;
        if (++counted == 64 && fileSize > consumed) {
            const qint64 rest = (fileSize - consumed) / (consumed / counted);
            records.reserve(records.size() + size_t(rest + rest / 16 + 16));
        }
        // The record's bytes, copied once and unmasked in place.
        QByteArray bytes(frame.Bytes, size);
        reader.Skip(size + TrailerSize);
        char *data = bytes.data();
        for (int i = payloadStart; i < size; ++i)
            data[i] = char(quint8(data[i]) ^ PayloadMask);

        const quint8 kind = frame.Kind;
        TItemVKKT record;
        record.ListIndex = qint32(records.size());
        // A record of another kind is stepped over with the layout of the one before it; none of
        // its fields can be told, so it keeps only its bytes.
        if (kind == KindFrame || kind == KindWeighing) {
            record.Number = readLe32(bytes, 8);
            record.TimeStamp = stampAt(bytes, kind == KindWeighing ? 16 : 12);
            if (!record.TimeStamp.isValid())
                return TResult::Failure(tr("The data file %1 holds a record (number %2) with an "
                                           "impossible date; the file was read up to it.")
                                            .arg(path)
                                            .arg(record.Number));
            if (kind == KindWeighing)
                record.RecordFlag = quint8(bytes[23]);
            if (kind == KindWeighing && record.RecordFlag == FlagMass && size == MassRecordSize) {
                record.MassValue = float(readLe32(bytes, 26));
                record.MassState = quint8(bytes[30]);
            } else {
                record.FrameBytes = QByteArray(bytes.constData() + payloadStart,
                                               size - payloadStart);
            }
        }

        if (kind == KindWeighing && record.RecordFlag == 0) {
            if (TItemVKKT *target = lookup(record.Number)) {
                target->FrameBytes = std::move(record.FrameBytes);
                continue;
            }
        }
        if (recordBytes)
            record.RecordBytes = std::move(bytes);
        if (indexed)
            lastOfNumber[record.Number] = records.size();
        records.push_back(std::move(record));
    }
    if (file.error() != QFileDevice::NoError)
        return TResult::Failure(tr("The data file %1 cannot be read: %2").arg(path, file.errorString()));
    return TResult::Success();
}

bool TUseVKTFile::HasMassRecords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    TBlockReader reader(file);
    TRecordFrame frame;
    while (frame.Next(reader)) {
        if (frame.Kind == KindFrame || frame.Kind == KindWeighing) {
            // ReadFile stops at an impossible date: the records behind it are not read.
            if (!stampValid(frame.Bytes, frame.Kind == KindWeighing ? 16 : 12))
                return false;
            if (frame.Kind == KindWeighing && quint8(frame.Bytes[23]) == FlagMass)
                return true;
        }
        reader.Skip(frame.Size() + TrailerSize);
    }
    return false;
}

QStringList TUseVKTFile::DecodeRecord(const QByteArray &frame,
                                      const std::vector<std::unique_ptr<TItemCondition>> &conditions)
{
    return DecodeRecord(frame, conditions, nullptr, 0);
}

QStringList TUseVKTFile::DecodeRecord(const QByteArray &frame,
                                      const std::vector<std::unique_ptr<TItemCondition>> &conditions,
                                      const TItemVKKT *previous, int extra)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    const std::array<QChar, 256> &narrow = narrowTable();
    const int length = int(frame.size());
    QStringList values;
    values.reserve(qsizetype(conditions.size()) + extra);
    bool stopped = false;
    const int previousLength = previous ? int(previous->FrameBytes.size()) : -1;
    bool previousStopped = previous == nullptr;
    for (size_t k = 0; k < conditions.size(); ++k) {
        const TItemCondition &condition = *conditions[k];
        // Whether the previous record's decoding stopped here or before ("?????" and empties).
        previousStopped = previousStopped ||
                          (condition.StopByte != 0 && condition.StopByte >= previousLength);
        if (stopped) {
            values.append(QString());
            continue;
        }
        if (condition.StopByte != 0 && condition.StopByte >= length) {
            values.append(QStringLiteral("?????"));
            stopped = true;
            continue;
        }
        const int start = condition.StartByte;
        const int stop = condition.StopByte == 0 ? length - 1 : condition.StopByte;
        // A range that starts after its end (or before the frame) holds no bytes.
        if (start < 0 || start > stop) {
            values.append(QString());
            continue;
        }
        const char *bytes = frame.constData() + start;
        const int count = stop - start + 1;
        // The same bytes in the same range as the record before: its text is shared, not made
        // again (a scale's state and unit rarely change from one frame to the next).
        if (!previousStopped && qsizetype(k) < previous->Values.size() &&
            (condition.StopByte != 0 || previousLength == length) &&
            std::memcmp(previous->FrameBytes.constData() + start, bytes, size_t(count)) == 0) {
            values.append(previous->Values.at(qsizetype(k)));
            continue;
        }
        QString text;
        if (condition.CodeType == 0) {
            text = QString(count, Qt::Uninitialized);
            QChar *out = text.data();
            for (int i = 0; i < count; ++i)
                out[i] = narrow[quint8(bytes[i])];
        } else if (condition.CodeType == 1) {
            text = QString(3 * count, Qt::Uninitialized);
            QChar *out = text.data();
            for (int i = 0; i < count; ++i) {
                const quint8 b = quint8(bytes[i]);
                out[3 * i] = QLatin1Char(kHexDigits[b >> 4]);
                out[3 * i + 1] = QLatin1Char(kHexDigits[b & 0xF]);
                out[3 * i + 2] = QLatin1Char(' ');
            }
        }
        values.append(text);
    }
    return values;
}
