// The cell texts of a record read straight from its fields, the cheapest plain way, without the
// table model: what the grid and export benchmarks measure the model against.
#pragma once

#include "data/itemvkkt.h"

#include <QLocale>
#include <QString>

namespace Bench {
class TDirectTexts
{
public:
    TDirectTexts()
    {
        FDate = FLocale.dateFormat(QLocale::ShortFormat);
        // The locale's long time without its zone, as the table shows the recorder's clock.
        for (const QChar c : FLocale.timeFormat(QLocale::LongFormat))
            if (c != QLatin1Char('t'))
                FTime += c;
        FTime = FTime.simplified();
    }
    // Columns: number, date, time, the decoded values.
    QString Text(const TItemVKKT &r, int column) const
    {
        switch (column) {
        case 0:
            return QString::number(r.Number);
        case 1:
            // Neighbouring records share their day.
            if (r.TimeStamp.date() != FLastDate) {
                FLastDate = r.TimeStamp.date();
                FLastDateText = FLocale.toString(FLastDate, FDate);
            }
            return FLastDateText;
        case 2:
            if (FTime == QLatin1String("HH:mm:ss"))
                return QString::asprintf("%02d:%02d:%02d", r.TimeStamp.time().hour(),
                                         r.TimeStamp.time().minute(), r.TimeStamp.time().second());
            return FLocale.toString(r.TimeStamp.time(), FTime);
        default:
            return r.Values.value(column - 3);
        }
    }

private:
    QLocale FLocale;
    QString FDate;
    QString FTime;
    mutable QDate FLastDate;
    mutable QString FLastDateText;
};
} // namespace Bench
