#include "usevktfile.h"

#include "data/vktfileformat.h"
#include "helper/helpfunctions.h"
#include "projects/itemcondition.h"

#include <QFile>
#include <QFileInfo>

#include <array>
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

// Reads exactly n bytes into the buffer; false when the file ends (or fails) before.
bool readExactly(QFile &file, qint64 n, QByteArray &into)
{
    const qsizetype start = into.size();
    into.resize(start + n);
    qint64 got = 0;
    while (got < n) {
        const qint64 r = file.read(into.data() + start + got, n - got);
        if (r <= 0)
            break;
        got += r;
    }
    if (got < n) {
        into.resize(start + got);
        return false;
    }
    return true;
}
} // namespace

TResult TUseVKTFile::ReadFile(const QString &path, TRecordList &records)
{
    const QFileInfo info(path);
    if (!info.exists())
        return TResult::Success();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TResult::Failure(tr("The data file %1 cannot be read: %2").arg(path, file.errorString()));
    // QFile reads through its own buffer; only one record at a time is held here.

    // Number -> position of the last record of that number, for merging a frame record into its
    // mass record without walking the list for each record. Built when first needed.
    std::unordered_map<qint32, size_t> lastOfNumber;
    bool indexed = false;
    auto lookup = [&](qint32 number) -> TItemVKKT * {
        if (!indexed) {
            for (size_t i = 0; i < records.size(); ++i)
                lastOfNumber[records[i].Number] = i;
            indexed = true;
        }
        const auto found = lastOfNumber.find(number);
        return found == lastOfNumber.end() ? nullptr : &records[found->second];
    };

    int headerSize = 0;
    QByteArray bytes;
    while (true) {
        bytes.clear();
        if (!readExactly(file, 4, bytes))
            break;
        const quint8 kind = quint8(bytes[3]);
        if (kind == KindFrame)
            headerSize = HeaderSizeKind2;
        else if (kind == KindWeighing)
            headerSize = HeaderSizeKind3;
        else if (headerSize == 0)
            break; // an unknown first record: nothing in this file can be placed
        // Any other kind keeps the layout of the record before it.
        if (!readExactly(file, headerSize, bytes))
            break;
        const int payloadLength = readLe16(bytes, 4 + headerSize - 2);
        if (!readExactly(file, payloadLength + TrailerSize, bytes))
            break;
        bytes.chop(TrailerSize);
        const int payloadStart = 4 + headerSize;
        char *data = bytes.data();
        for (int i = payloadStart; i < bytes.size(); ++i)
            data[i] = char(quint8(data[i]) ^ PayloadMask);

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
            if (kind == KindWeighing) {
                record.RecordFlag = quint8(bytes[23]);
                if (record.RecordFlag == FlagMass && bytes.size() == MassRecordSize) {
                    record.MassValue = float(readLe32(bytes, 26));
                    record.MassState = quint8(bytes[30]);
                } else {
                    record.FrameBytes = bytes.mid(payloadStart);
                }
            } else {
                record.FrameBytes = bytes.mid(payloadStart);
            }
        }
        record.RecordBytes = bytes;

        if (kind == KindWeighing && record.RecordFlag == 0) {
            if (TItemVKKT *target = lookup(record.Number)) {
                target->FrameBytes = std::move(record.FrameBytes);
                continue;
            }
        }
        if (indexed)
            lastOfNumber[record.Number] = records.size();
        records.push_back(std::move(record));
    }
    if (file.error() != QFileDevice::NoError)
        return TResult::Failure(tr("The data file %1 cannot be read: %2").arg(path, file.errorString()));
    return TResult::Success();
}

QStringList TUseVKTFile::DecodeRecord(const QByteArray &frame,
                                      const std::vector<std::unique_ptr<TItemCondition>> &conditions)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    const std::array<QChar, 256> &narrow = narrowTable();
    const int length = int(frame.size());
    QStringList values;
    values.reserve(qsizetype(conditions.size()));
    bool stopped = false;
    for (const auto &condition : conditions) {
        if (stopped) {
            values.append(QString());
            continue;
        }
        if (condition->StopByte != 0 && condition->StopByte >= length) {
            values.append(QStringLiteral("?????"));
            stopped = true;
            continue;
        }
        const int start = condition->StartByte;
        const int stop = condition->StopByte == 0 ? length - 1 : condition->StopByte;
        // A range that starts after its end (or before the frame) holds no bytes.
        if (start < 0 || start > stop) {
            values.append(QString());
            continue;
        }
        const char *bytes = frame.constData() + start;
        const int count = stop - start + 1;
        QString text;
        if (condition->CodeType == 0) {
            text.resize(count);
            QChar *out = text.data();
            for (int i = 0; i < count; ++i)
                out[i] = narrow[quint8(bytes[i])];
        } else if (condition->CodeType == 1) {
            text.resize(3 * count);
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
