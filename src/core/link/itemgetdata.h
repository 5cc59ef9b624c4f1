#pragma once

#include <QDateTime>

// What a device B download asks for.
class TItemGetData final
{
public:
    enum TMode : quint8 {
        ModeNewest = 0,
        ModeAll = 1,
        ModeBetween = 2,
        ModeLastMinutes = 3,
        ModeLastCount = 4,
    };

    TItemGetData();

    // Mode 0, the current day from its first to its last second, 10 records.
    void SetDefaults();
    void Assign(const TItemGetData &source);

    quint8 Mode = ModeNewest;
    QDateTime From;
    QDateTime To;
    qint32 Count = 10;
};
