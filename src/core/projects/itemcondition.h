#pragma once

#include <QString>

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
    double NumericValue = 0;
    int StartByte = 0;
    int StopByte = 0;
    bool Removed = false;
    int CodeType = 0;

    // Copies everything but NumericValue, which is computed from the source's Value.
    void Assign(const TItemCondition &source);

    static constexpr double kNotANumber = -999;
    // Value read as a number: "," and "." both stand for the decimal separator; an empty or
    // unparsable text gives kNotANumber.
    static double NumericOf(const QString &value);
};
