/*
 * Checks a loaded TIniXml document before values are taken from it. Layout vets the root and the
 * top-level group names; Integer and Float read one key each, substitute the fallback for an empty
 * key and refuse a value outside its bounds. Each failure comes back as a TResult.
 */
#include "filecheck.h"

#include "inixml.h"

#include <cmath>

namespace {
// The offending text is cut to 40 characters in the message, so a huge value cannot swamp it.
TResult outOfRange(const TIniXml &ini, const QString &path, const QString &text,
                   const QString &min, const QString &max)
{
    return TResult::Failure(
        TFileCheck::tr("The file %1 was refused: %2 holds \"%3\", which is not a number from %4 "
                       "to %5.")
            .arg(ini.FileName(), path, text.left(40), min, max));
}
} // namespace

TResult TFileCheck::Layout(const TIniXml &ini, const QStringList &groups)
{
    // A load or parse error of the document is returned as it stands, before any layout check.
    if (!ini.Error().isEmpty())
        return ini.Status();
    if (ini.RootName() != QLatin1String("CONFIGURATION"))
        return TResult::Failure(
            tr("The file %1 was refused: its root element is <%2>, not <CONFIGURATION>.")
                .arg(ini.FileName(), ini.RootName()));
    QStringList present;
    ini.ReadChildNames(QString(), present);
    // An unknown group is reported before an empty root: a root holding only unknown elements
    // names the first of them.
    for (const QString &name : present)
        if (!groups.contains(name))
            return TResult::Failure(tr("The file %1 was refused: it holds the unknown group <%2>.")
                                        .arg(ini.FileName(), name));
    if (present.isEmpty())
        return TResult::Failure(tr("The file %1 was refused: it holds none of the groups %2.")
                                    .arg(ini.FileName(), groups.join(QStringLiteral(", "))));
    return TResult::Success();
}

TResult TFileCheck::Integer(const TIniXml &ini, const QString &path, qint64 min, qint64 max,
                            qint64 fallback, qint64 &value)
{
    const QString text = ini.ReadString(path);
    // ReadString also gives empty text when the key holds child elements or the document is not
    // ready, so these cases take the fallback too.
    if (text.isEmpty()) {
        value = fallback;
        return TResult::Success();
    }
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, 10);
    // Base 10 only: "0x10" and "1e3" are refused, and so is any value outside [min, max].
    if (!ok || v < min || v > max)
        return outOfRange(ini, path, text, QString::number(min), QString::number(max));
    value = v;
    return TResult::Success();
}

TResult TFileCheck::Float(const TIniXml &ini, const QString &path, double min, double max,
                          double fallback, double &value)
{
    const QString text = ini.ReadString(path);
    if (text.isEmpty()) {
        value = fallback;
        return TResult::Success();
    }
    double v = 0;
    // The finiteness test refuses NaN or infinity even when ParseFloat accepts such text.
    if (!TIniXml::ParseFloat(text, v) || !std::isfinite(v) || v < min || v > max)
        return outOfRange(ini, path, text, TIniXml::FormatFloat(min), TIniXml::FormatFloat(max));
    value = v;
    return TResult::Success();
}
