#include "itemcondition.h"

#include <cmath>

void TItemCondition::Assign(const TItemCondition &source)
{
    Id = source.Id;
    Name = source.Name;
    HexSample = source.HexSample;
    AsciiSample = source.AsciiSample;
    Value = source.Value;
    StartByte = source.StartByte;
    StopByte = source.StopByte;
    Removed = source.Removed;
    CodeType = source.CodeType;
    NumericValue = NumericOf(source.Value);
}

std::optional<double> TItemCondition::NumericOf(const QString &value)
{
    // "," and "." both stand for the decimal separator, so the text is read in the C locale once
    // commas are points: no locale object per value (a chart reads a hundred thousand of them).
    QString text = value.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) // "inf" and "nan" are no weighings
        return std::nullopt;
    return v;
}
