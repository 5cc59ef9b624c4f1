#pragma once

#include <QByteArray>
#include <QDateTime>

#include <vector>

struct TSimOptions;

// The records the simulated recorder holds: record i has index first-index + i, is stamped
// start + i intervals and numbered i + 1; its frame looks like a scale's print-out.
class TSimRecordStore final
{
public:
    struct TRecord
    {
        qint32 Index = 0;
        qint32 Number = 0;
        QDateTime Stamp;
        QByteArray Frame;
    };

    explicit TSimRecordStore(const TSimOptions &options);

    int Count() const { return int(FRecords.size()); }
    const TRecord *ByIndex(qint64 index) const;
    // The first record stamped at or after the time.
    const TRecord *ByTime(const QDateTime &time) const;
    const TRecord *Newest() const;

    static QByteArray ScaleFrame(int i);

private:
    std::vector<TRecord> FRecords;
};
