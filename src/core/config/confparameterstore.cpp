#include "confparameters.h"

#include "confnodes.h"
#include "helper/inixml.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

// Storing a value typed as text into the record, by parameter node.

using namespace VktConfNodes;

namespace {
using TError = TConfParameters::TError;
using TResult = TConfParameters::TResult;

TResult fail(TError error)
{
    return {error, TConfParameters::TWrite::None};
}

// A whole number within [low, high].
TError parseWhole(const QString &text, qint64 low, qint64 high, qint64 &value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return TError::NotANumber;
    return value < low || value > high ? TError::OutOfRange : TError::None;
}

// A whole number within the node's field range.
TError parseWhole(const QString &text, int id, qint64 &value)
{
    const TConfParameters::TNumberRange r = TConfParameters::NumberRange(id);
    return parseWhole(text, qint64(r.Low), qint64(r.High), value);
}

TError parseFraction(const QString &text, double &value)
{
    return TIniXml::ParseFloat(text, value) && std::isfinite(value) ? TError::None
                                                                    : TError::NotANumber;
}

// "31,32,33" (blanks also separate); each item one or two hexadecimal digits.
TError parseHexList(const QString &text, QByteArray &bytes)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    static const QRegularExpression hexItem(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    bytes.clear();
    const QStringList items = text.split(separators, Qt::SkipEmptyParts);
    for (const QString &item : items) {
        if (!hexItem.match(item).hasMatch())
            return TError::NotANumber;
        bytes.append(char(item.toUInt(nullptr, 16)));
    }
    return TError::None;
}
} // namespace

TConfParameters::TNumberRange TConfParameters::NumberRange(int id)
{
    constexpr double int32Low = std::numeric_limits<qint32>::min();
    constexpr double int32High = std::numeric_limits<qint32>::max();
    switch (id) {
    case 303:
    case 349:
        return {0, 65535, 0};
    case 311:
        return {0, 4294967295.0, 0};
    case 322:
    case 323:
    case 324:
    case 334:
        return {0, 255, 0};
    case 329:
        return {-1e9, 1e9, 3};
    case 333:
        return {0, 25.5, 1};
    default:
        return {int32Low, int32High, 0};
    }
}

TConfParameters::TResult TConfParameters::Store(TVKTConf &c, int id, const QString &input)
{
    const QString text = input.trimmed();
    const TWrite write = WriteOf(id);
    const TResult done{TError::None, write};

    if (const TListNode *node = findNode(kListNodes, id)) {
        const TItemDBBase *entry = TVKTConf::FindByName(c.*node->List, text);
        if (!entry)
            return fail(TError::NoSuchEntry);
        (c.*node->Setter)(quint8(entry->Id()));
        return done;
    }
    if (const TMaskNode *node = findNode(kMaskNodes, id)) {
        const TValueList &list = c.*node->List;
        QString codes = text;
        codes.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        quint8 low = 0;
        quint8 high = 0;
        for (const QString &raw : codes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString code = raw.trimmed();
            if (code.isEmpty() ||
                (!list.empty() && code.compare(list.front()->Code, Qt::CaseInsensitive) == 0))
                continue;
            bool found = false;
            for (size_t k = 1; k < list.size() && !found; ++k) {
                if (code.compare(list[k]->Code, Qt::CaseInsensitive) != 0)
                    continue;
                const QByteArray &data = list[k]->Data;
                low |= data.size() > 0 ? quint8(data.at(0)) : 0;
                high |= data.size() > 1 ? quint8(data.at(1)) : 0;
                found = true;
            }
            if (!found)
                return fail(TError::NoSuchEntry);
        }
        return StoreMask(c, id, low, high);
    }
    if (const THexListNode *node = findNode(kHexListNodes, id)) {
        QByteArray bytes;
        if (const TError e = parseHexList(text, bytes); e != TError::None)
            return fail(e);
        if (bytes.size() > node->Size)
            return fail(TError::TooManyBytes);
        QByteArray &data = c.*node->Data;
        if (data.size() < node->Size)
            data.append(QByteArray(node->Size - data.size(), '\0'));
        data.replace(0, bytes.size(), bytes);
        c.*node->Count = quint8(bytes.size());
        return done;
    }

    qint64 whole = 0;
    double fraction = 0;
    TError e = TError::None;
    switch (id) {
    case 303:
        if ((e = parseWhole(text, id, whole)) == TError::None)
            c.SetTimeout(whole);
        break;
    case 349:
        if ((e = parseWhole(text, id, whole)) == TError::None)
            c.SetTcpPort(whole);
        break;
    case 311:
        // The editor takes a 64-bit value and keeps its low 32 bits.
        if ((e = parseWhole(text, std::numeric_limits<qint64>::min(),
                            std::numeric_limits<qint64>::max(), whole)) == TError::None)
            c.SetFileNumber(quint32(whole & 0xFFFFFFFF));
        break;
    case 322:
    case 323:
    case 324:
    case 334:
        if ((e = parseWhole(text, id, whole)) == TError::None) {
            quint8 &field = id == 322   ? c.MIN_BUF_COUNT
                            : id == 323 ? c.DEL_BEGIN_COUNT
                            : id == 324 ? c.DEL_END_COUNT
                                        : c.STAB_MIN_FRAME;
            field = quint8(whole);
        }
        break;
    case 332:
    case 335:
    case 336:
    case 338:
        if ((e = parseWhole(text, id, whole)) == TError::None) {
            if (id == 332)
                c.SetMinMass(qint32(whole));
            else if (id == 335)
                c.SetAlarmOn(qint32(whole));
            else if (id == 336)
                c.SetAlarmOff(qint32(whole));
            else
                c.SetMinMassBetweenStable(qint32(whole));
        }
        break;
    case 329:
        if ((e = parseFraction(text, fraction)) == TError::None)
            c.SetMnToKg(float(fraction));
        break;
    case 333:
        if ((e = parseFraction(text, fraction)) == TError::None) {
            const double tenths = std::round(fraction * 10);
            if (tenths < NumberRange(id).Low * 10 || tenths > NumberRange(id).High * 10)
                e = TError::OutOfRange;
            else
                c.STAB_TIME = quint8(tenths);
        }
        break;
    case 304:
    case 305: {
        if (id == 305 && c.FIRST_END_CHAR == 0)
            return fail(TError::NotEditable);
        static const QRegularExpression hexByte(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
        if (!hexByte.match(text).hasMatch())
            return fail(TError::NotANumber);
        (id == 304 ? c.FIRST_END_CHAR : c.SECOND_END_CHAR) = quint8(text.toUInt(nullptr, 16));
        break;
    }
    case 342:
    case 343:
    case 345:
        if (!IsValidAddress(text))
            return fail(TError::InvalidAddress);
        if (id == 342)
            c.SetIpAddress(text);
        else if (id == 343)
            c.SetIpMask(text);
        else
            c.SetIpGate(text);
        break;
    case 310:
        // Nothing is stored: the caller sends the computer's clock.
        break;
    default:
        return fail(EditorOf(id) == TEditor::None ? TError::UnknownNode : TError::NotEditable);
    }
    return e == TError::None ? done : fail(e);
}
