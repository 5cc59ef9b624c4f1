/*
 * Builds every record up front from the options and answers lookups by index, by time and for the
 * newest record. Indices are consecutive, so ByIndex finds a record by subtraction, while ByTime
 * relies on the stamps rising, which holds when IntervalSeconds is positive.
 */
#include "simrecordstore.h"

#include "simoptions.h"

TSimRecordStore::TSimRecordStore(const TSimOptions &options)
{
    FRecords.reserve(size_t(qMax(0, options.Records)));
    for (int i = 0; i < options.Records; ++i) {
        TRecord r;
        r.Index = qint32(qint64(options.FirstIndex) + i);
        r.Number = i + 1;
        r.Stamp = options.Start.addSecs(qint64(i) * options.IntervalSeconds);
        r.Frame = ScaleFrame(i);
        if (i == options.LongFrameIndex) {
            QByteArray big;
            // The long frame joins the frames of successive i values until it reaches 1024 bytes,
            // then is cut to exactly 1024.
            while (big.size() < 1024)
                big.append(ScaleFrame(i + big.size()));
            r.Frame = big.left(1024);
        }
        FRecords.push_back(r);
    }
}

QByteArray TSimRecordStore::ScaleFrame(int i)
{
    // For i = 3 this gives 1111 grams and state US, which is printed as "US,GS,0001.111 kg\r\n".
    const int grams = 1000 + (i * 37) % 5000;
    const char *state = (i % 3 == 0) ? "US" : "ST";
    return QStringLiteral("%1,GS,%2 kg\r\n")
        .arg(QLatin1String(state))
        .arg(QString::number(grams / 1000.0, 'f', 3).rightJustified(8, QLatin1Char('0')))
        .toLatin1();
}

const TSimRecordStore::TRecord *TSimRecordStore::ByIndex(qint64 index) const
{
    if (FRecords.empty())
        return nullptr;
    const qint64 position = index - FRecords.front().Index;
    // Negative indices are rejected even when FirstIndex is negative.
    if (index < 0 || position < 0 || position >= qint64(FRecords.size()))
        return nullptr;
    return &FRecords[size_t(position)];
}

const TSimRecordStore::TRecord *TSimRecordStore::ByTime(const QDateTime &time) const
{
    // A linear scan; a time after the last stamp finds no record.
    for (const TRecord &r : FRecords) {
        if (r.Stamp >= time)
            return &r;
    }
    return nullptr;
}

const TSimRecordStore::TRecord *TSimRecordStore::Newest() const
{
    return FRecords.empty() ? nullptr : &FRecords.back();
}
