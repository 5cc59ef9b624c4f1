#include "itemcondition.h"

#include <QLocale>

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
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    const QString separator = locale.decimalPoint();
    QString text = value.trimmed();
    text.replace(QLatin1Char(','), separator);
    text.replace(QLatin1Char('.'), separator);
    bool ok = false;
    const double v = locale.toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}
