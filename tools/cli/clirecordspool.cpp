/*
 * Keeps downloaded records in a temporary file and hands them back from the newest appended one to
 * the oldest. Append writes each record's frame bytes, followed by a 20-byte little-endian footer
 * that holds the number, the record index, the date and time fields and the frame length.
 * TakeFromBack flushes the file once, then walks backwards: each footer's length leads to the
 * start of its frame, and that start becomes the end of the record in front of it. Open must
 * succeed before anything is written.
 */
#include "clirecordspool.h"

#include "helper/helpfunctions.h"

namespace {
// Footer layout: 4 bytes number, 4 bytes record index, 2 bytes year, one byte each for month, day,
// hour, minute and second, one zero pad byte, 4 bytes frame length, which is 4 + 4 + 2 + 6 + 4 =
// 20.
constexpr qint64 kFooter = 20;

// Reads width bytes at offset as a little-endian unsigned value, shifting in from the highest byte
// down: bytes 0x34 0x12 with width 2 give 0x1234.
quint64 le(const QByteArray &b, int offset, int width)
{
    quint64 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[offset + i]);
    return v;
}
} // namespace

bool TRecordSpool::Open()
{
    return FFile.open();
}

bool TRecordSpool::Append(const TItemVKKT &record)
{
    QByteArray footer;
    THelpFunctions::AppendLittleEndian(footer, record.Number, 4);
    THelpFunctions::AppendLittleEndian(footer, record.RecordIndex, 4);
    // The fields as the recorder gave them: a local time, kept clear of time-zone rules.
    const QDate d = record.TimeStamp.date();
    const QTime t = record.TimeStamp.time();
    THelpFunctions::AppendLittleEndian(footer, d.year(), 2);
    for (int v : {d.month(), d.day(), t.hour(), t.minute(), t.second(), 0})
        footer.append(char(v));
    THelpFunctions::AppendLittleEndian(footer, record.FrameBytes.size(), 4);
    if (FFile.write(record.FrameBytes) != record.FrameBytes.size() ||
        FFile.write(footer) != footer.size())
        return false;
    ++FCount;
    return true;
}

bool TRecordSpool::TakeFromBack(qint64 n, TRecordList &records)
{
    // The file's size is taken only on the first call, after a flush so that bytes still buffered
    // by Append are counted.
    if (FBack < 0) {
        if (!FFile.flush())
            return false;
        FBack = FFile.size();
    }
    // One record per pass: for FBack 120 and a footer length of 50, the footer is read at 100 and
    // the frame at 50..99, and FBack moves to 50. The loop stops after n records or at the file's
    // start, and a footer or frame that does not fit before it is a read error.
    while (n-- > 0 && FBack > 0) {
        if (FBack < kFooter || !FFile.seek(FBack - kFooter))
            return false;
        const QByteArray footer = FFile.read(kFooter);
        if (footer.size() != kFooter)
            return false;
        const qint64 length = qint64(le(footer, 16, 4));
        const qint64 start = FBack - kFooter - length;
        if (start < 0 || !FFile.seek(start))
            return false;
        TItemVKKT r;
        r.FrameBytes = FFile.read(length);
        if (r.FrameBytes.size() != length)
            return false;
        r.Number = qint32(le(footer, 0, 4));
        r.RecordIndex = qint32(le(footer, 4, 4));
        r.TimeStamp = QDateTime(QDate(int(le(footer, 8, 2)), quint8(footer[10]), quint8(footer[11])),
                                QTime(quint8(footer[12]), quint8(footer[13]), quint8(footer[14])));
        records.push_back(std::move(r));
        FBack = start;
    }
    return true;
}
