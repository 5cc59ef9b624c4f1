#pragma once

#include "data/itemvkkt.h"

#include <QTemporaryFile>

// The downloaded records, kept on disk as they arrive so that memory does not grow with their
// number, and given back newest-inserted first: each record goes in front of those before it, as
// the data window shows a download. Each record is its frame followed by a fixed footer, so the
// file is read from its end backwards.
class TRecordSpool final
{
public:
    bool Open();
    bool Append(const TItemVKKT &record);
    qint64 Count() const { return FCount; }
    // The next records from the back, at most n, appended to the list; false on a read error.
    bool TakeFromBack(qint64 n, TRecordList &records);

private:
    QTemporaryFile FFile;
    qint64 FCount = 0;
    qint64 FBack = -1;
};
