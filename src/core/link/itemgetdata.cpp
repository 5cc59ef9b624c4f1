/*
 * Gives a device B download request its defaults and copies one request into another field by
 * field.
 */
#include "itemgetdata.h"

TItemGetData::TItemGetData()
{
    SetDefaults();
}

void TItemGetData::SetDefaults()
{
    const QDate today = QDate::currentDate();
    Mode = ModeNewest;
    From = QDateTime(today, QTime(0, 0, 0));
    // Ends at .999 so the day's last second counts.
    To = QDateTime(today, QTime(23, 59, 59, 999));
    Count = 10;
}

void TItemGetData::Assign(const TItemGetData &source)
{
    Mode = source.Mode;
    From = source.From;
    To = source.To;
    Count = source.Count;
}
