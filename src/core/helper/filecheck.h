#pragma once

#include "result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class TIniXml;

// Checks of a file read through TIniXml before anything is taken from it: the form of the
// document and the range of each value. Every refusal names the file and the key.
class TFileCheck final
{
    Q_DECLARE_TR_FUNCTIONS(TFileCheck)
public:
    // The root element is CONFIGURATION and every element below it is one of groups (at least
    // one of them present).
    static TResult Layout(const TIniXml &ini, const QStringList &groups);
    // A missing or empty key gives fallback; anything else must be a whole number within
    // [min, max].
    static TResult Integer(const TIniXml &ini, const QString &path, qint64 min, qint64 max,
                           qint64 fallback, qint64 &value);
    // The same for a fraction written with either decimal separator; never NaN or infinite.
    static TResult Float(const TIniXml &ini, const QString &path, double min, double max,
                         double fallback, double &value);
};
