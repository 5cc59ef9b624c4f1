// The cell texts of a record read straight from its fields, without the table model: what the
// grid and export benchmarks measure the model against.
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
            return FLocale.toString(r.TimeStamp.date(), FDate);
        case 2:
            return FLocale.toString(r.TimeStamp.time(), FTime);
        default:
            return r.Values.value(column - 3);
        }
    }

private:
    QLocale FLocale;
    QString FDate;
    QString FTime;
};
} // namespace Bench
