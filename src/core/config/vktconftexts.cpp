/*
 * Turns configuration fields into display text and finds entries in the value lists built by
 * FillValueLists. Number texts use the current locale without group separators. Lookups by Value,
 * Data or first Data byte return the first match. Lookups by Id or name, and SelectionText, return
 * the last match, so a later entry with the same Id overrides an earlier one.
 */
#include "vktconf.h"

#include "helper/helpfunctions.h"

#include <QLocale>
#include <QStringList>
#include <QtEndian>

#include <cmath>

// The display texts of the configuration record and the lookups in its value lists.

namespace {
QLocale plainLocale()
{
    // Without this option, 1000 would show as "1,000" or "1.000" in many locales.
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}
} // namespace

// ---- texts

QString TVKTConf::SelectionText(const TValueList &list, int id)
{
    QString text;
    for (const auto &item : list) {
        if (item->Id() == id)
            text = item->Name();
    }
    return text;
}

QString TVKTConf::HexByteText(quint8 value)
{
    // Always two upper-case hex digits: 10 gives "0A" and 255 gives "FF".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString TVKTConf::HexBytesText(const QByteArray &bytes, int count)
{
    QStringList parts;
    // Stops at the shorter of count and the array: bytes {0x0A, 0x1F} with count 5 give "0A,1F",
    // and empty input gives an empty text.
    const int n = qMin<int>(count, int(bytes.size()));
    for (int i = 0; i < n; ++i)
        parts << HexByteText(quint8(bytes.at(i)));
    return parts.join(QLatin1Char(','));
}

QString TVKTConf::CodeDecimalText(const QByteArray &code)
{
    // Only an exact four-byte code is read, as a signed little-endian integer; any other size
    // gives an empty text.
    if (code.size() != 4)
        return {};
    return QString::number(qFromLittleEndian<qint32>(code.constData()));
}

QString TVKTConf::DottedText(const QByteArray &address)
{
    QStringList parts;
    // Each of up to four bytes is shown as an unsigned number, so 0xC0 shows as 192, not -64.
    for (int i = 0; i < qMin<int>(4, int(address.size())); ++i)
        parts << QString::number(quint8(address.at(i)));
    return parts.join(QLatin1Char('.'));
}

QString TVKTConf::PortText(const QByteArray &code)
{
    if (code.size() < 2)
        return {};
    // Reads the first two bytes as an unsigned little-endian number; any extra bytes are ignored.
    return QString::number(qFromLittleEndian<quint16>(code.constData()));
}

QString TVKTConf::MaskText(const TValueList &list)
{
    QStringList codes;
    // Index 0 is the no-option entry and is never listed; with FrameOK and Stab checked, the text
    // is "[FrameOK, Stab]".
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i]->Checked)
            codes << list[i]->Code;
    }
    // When nothing is checked, entry 0's Code is shown; an empty list shows nothing.
    if (codes.isEmpty())
        return list.empty() ? QString() : list.front()->Code;
    return QLatin1Char('[') + codes.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString TVKTConf::FormatText() const
{
    const int n = qMin<int>(MODE_DATA_COUNT, int(MODE_DATA.size()));
    if (n <= 0)
        return {};
    return THelpFunctions::BytesToNarrowText(MODE_DATA.left(n));
}

QString TVKTConf::MultiplierText() const
{
    if (MN_TO_KG == 0)
        return QStringLiteral("0");
    const double value = MN_TO_KG;
    // A negative value with a fraction has a negative fractional part: shown without decimals.
    const double fraction = value - std::trunc(value);
    // A positive fraction gets three decimals: 1.5 gives "1.500", while 2.0 gives "2".
    return plainLocale().toString(value, 'f', fraction > 0 ? 3 : 0);
}

QString TVKTConf::StabTimeText() const
{
    // Converts tenths to one decimal: 35 gives 3.5.
    return plainLocale().toString(STAB_TIME / 10.0, 'f', 1);
}

// ---- lookups

const TItemDBBase *TVKTConf::FindByValue(const TValueList &list, qint64 value)
{
    for (const auto &item : list) {
        if (item->Value == value)
            return item.get();
    }
    return nullptr;
}

const TItemDBBase *TVKTConf::FindByData(const TValueList &list, const QByteArray &data)
{
    for (const auto &item : list) {
        if (item->Data == data)
            return item.get();
    }
    return nullptr;
}

const TItemDBBase *TVKTConf::FindByFirstDataByte(const TValueList &list, quint8 value)
{
    for (const auto &item : list) {
        // Entries with empty Data are skipped rather than read past their end.
        if (!item->Data.isEmpty() && quint8(item->Data.at(0)) == value)
            return item.get();
    }
    return nullptr;
}

const TItemDBBase *TVKTConf::FindById(const TValueList &list, int id)
{
    const TItemDBBase *found = nullptr;
    for (const auto &item : list) {
        if (item->Id() == id)
            found = item.get();
    }
    return found;
}

const TItemDBBase *TVKTConf::FindByName(const TValueList &list, const QString &name)
{
    // Some names end in a blank that nobody types.
    const QString wanted = name.trimmed();
    const TItemDBBase *found = nullptr;
    for (const auto &item : list) {
        if (item->Name().trimmed() == wanted)
            found = item.get();
    }
    return found;
}
