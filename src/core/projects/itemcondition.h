#pragma once

#include <QString>

#include <optional>

// One decoding condition: cuts the bytes StartByte..StopByte out of a frame and shows them as
// text (CodeType 0) or hexadecimal digits (CodeType 1). StopByte 0 means "to the end".
class TItemCondition final
{
public:
    TItemCondition() = default;

    int Id = 0;
    QString Name;
    QString HexSample;
    QString AsciiSample;
    QString Value;
    // Value as a number; empty when Value holds none.
    std::optional<double> NumericValue;
    int StartByte = 0;
    int StopByte = 0;
    bool Removed = false;
    int CodeType = 0;

    // Copies everything but NumericValue, which is computed from the source's Value.
    void Assign(const TItemCondition &source);

    // Value read as a number: "," and "." both stand for the decimal separator; an empty or
    // unparsable text gives no number (not a stand-in value a chart could plot).
    static std::optional<double> NumericOf(const QString &value);
};
