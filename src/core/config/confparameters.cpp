#include "confparameters.h"

#include "helper/inixml.h"

#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {
using TSelect = void (TVKTConf::*)(quint8);
using TMaskSetter = void (TVKTConf::*)(quint8, quint8);

struct TListNode
{
    int Id;
    TValueList TVKTConf::*List;
    quint8 TVKTConf::*Field;
    TSelect Setter;
};

const TListNode kListNodes[] = {
    {300, &TVKTConf::BaudRateList, &TVKTConf::ID_BAUD_RATE, &TVKTConf::SetIdBaudRate},
    {301, &TVKTConf::StopBitsList, &TVKTConf::ID_STOP_BITS, &TVKTConf::SetIdStopBits},
    {302, &TVKTConf::MaxDataList, &TVKTConf::ID_MAX_DATA, &TVKTConf::SetIdMaxData},
    {306, &TVKTConf::MaxFileList, &TVKTConf::ID_MAX_FILE, &TVKTConf::SetIdMaxFile},
    {307, &TVKTConf::BlinkList, &TVKTConf::ID_BLINK, &TVKTConf::SetIdBlink},
    {308, &TVKTConf::LightTimeList, &TVKTConf::ID_LIGHT_TIME, &TVKTConf::SetIdLightTime},
    {309, &TVKTConf::WorkModeList, &TVKTConf::ID_WORK_MODE, &TVKTConf::SetIdWorkMode},
    {314, &TVKTConf::ControlTimeList, &TVKTConf::ID_CONTROL_TIME_1, &TVKTConf::SetIdControlTime1},
    {317, &TVKTConf::ControlTimeList, &TVKTConf::ID_CONTROL_TIME_2, &TVKTConf::SetIdControlTime2},
    {318, &TVKTConf::SendIntervalList, &TVKTConf::SEND_INTERVAL, &TVKTConf::SetSendInterval},
    {319, &TVKTConf::TimeBtwCopyList, &TVKTConf::TIME_BTW_COPY, &TVKTConf::SetTimeBtwCopy},
    {321, &TVKTConf::FileFormatList, &TVKTConf::ID_FILE_FORMAT, &TVKTConf::SetIdFileFormat},
    {327, &TVKTConf::ModeList, &TVKTConf::ID_MODE, &TVKTConf::SetIdMode},
    {330, &TVKTConf::FileRecTypeList, &TVKTConf::ID_FILE_REC_TYPE, &TVKTConf::SetIdFileRecType},
    {337, &TVKTConf::LightSaveTimeList, &TVKTConf::ID_LIGHT_SAVE_TIME, &TVKTConf::SetIdLightSaveTime},
    {339, &TVKTConf::BaudRateList, &TVKTConf::DEVB_ID_BAUD_RATE, &TVKTConf::SetDevBIdBaudRate},
    {340, &TVKTConf::StopBitsList, &TVKTConf::DEVB_ID_STOP_BITS, &TVKTConf::SetDevBIdStopBits},
};

struct TMaskNode
{
    int Id;
    TValueList TVKTConf::*List;
    QByteArray TVKTConf::*Mask;
    TMaskSetter Setter;
};

const TMaskNode kMaskNodes[] = {
    {312, &TVKTConf::On1ActionList, &TVKTConf::TRANS_SCR_ON_1, &TVKTConf::SetTransScrOn1},
    {313, &TVKTConf::Off1ActionList, &TVKTConf::TRANS_SCR_OFF_1, &TVKTConf::SetTransScrOff1},
    {315, &TVKTConf::On2ActionList, &TVKTConf::TRANS_SCR_ON_2, &TVKTConf::SetTransScrOn2},
    {316, &TVKTConf::Off2ActionList, &TVKTConf::TRANS_SCR_OFF_2, &TVKTConf::SetTransScrOff2},
    {331, &TVKTConf::AddTagList, &TVKTConf::ADD_TAG, &TVKTConf::SetAddTag},
};

struct THexListNode
{
    int Id;
    QByteArray TVKTConf::*Data;
    quint8 TVKTConf::*Count;
    int Size;
};

const THexListNode kHexListNodes[] = {
    {320, &TVKTConf::FRAME_SEND, &TVKTConf::BFFOR_COUNT, TVKTConf::FrameSendSize},
    {325, &TVKTConf::BUF_BEGIN_DATA, &TVKTConf::BUF_BEGIN_COUNT, TVKTConf::BufDataSize},
    {326, &TVKTConf::BUF_END_DATA, &TVKTConf::BUF_END_COUNT, TVKTConf::BufDataSize},
};

template <typename T, size_t N>
const T *findNode(const T (&table)[N], int id)
{
    for (const T &node : table) {
        if (node.Id == id)
            return &node;
    }
    return nullptr;
}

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

QStringList maskCodes(const TValueList &list, const QByteArray &mask)
{
    QStringList codes;
    const quint8 low = mask.size() > 0 ? quint8(mask.at(0)) : 0;
    const quint8 high = mask.size() > 1 ? quint8(mask.at(1)) : 0;
    for (size_t k = 1; k < list.size(); ++k) {
        const QByteArray &data = list[k]->Data;
        const quint8 bitLow = data.size() > 0 ? quint8(data.at(0)) : 0;
        const quint8 bitHigh = data.size() > 1 ? quint8(data.at(1)) : 0;
        if ((low & bitLow) || (high & bitHigh))
            codes << list[k]->Code;
    }
    return codes;
}
} // namespace

TConfParameters::TEditor TConfParameters::EditorOf(int id)
{
    if (findNode(kListNodes, id))
        return TEditor::List;
    if (findNode(kMaskNodes, id))
        return TEditor::Mask;
    if (findNode(kHexListNodes, id))
        return TEditor::HexList;
    switch (id) {
    case 303: case 311: case 322: case 323: case 324: case 332: case 334: case 335: case 336:
    case 338: case 349:
        return TEditor::Number;
    case 329: case 333:
        return TEditor::Decimal;
    case 304: case 305:
        return TEditor::HexByte;
    case 328:
        return TEditor::Format;
    case 342: case 343: case 345:
        return TEditor::Address;
    case 310:
        return TEditor::Clock;
    default:
        return TEditor::None;
    }
}

TConfParameters::TWrite TConfParameters::WriteOf(int id)
{
    switch (EditorOf(id)) {
    case TEditor::None:
        return TWrite::None;
    case TEditor::Clock:
        return TWrite::SetClock;
    default:
        break;
    }
    if (id == 311)
        return TWrite::FileNumber;
    if (id == 342 || id == 343 || id == 345 || id == 349)
        return TWrite::Network;
    return TWrite::Configuration;
}

TValueList *TConfParameters::ValueListOf(TVKTConf &conf, int id)
{
    if (const TListNode *node = findNode(kListNodes, id))
        return &(conf.*node->List);
    if (const TMaskNode *node = findNode(kMaskNodes, id))
        return &(conf.*node->List);
    return nullptr;
}

QString TConfParameters::EditText(const TVKTConf &c, int id)
{
    if (const TListNode *node = findNode(kListNodes, id))
        return TVKTConf::SelectionText(c.*node->List, c.*node->Field);
    if (const TMaskNode *node = findNode(kMaskNodes, id))
        return maskCodes(c.*node->List, c.*node->Mask).join(QStringLiteral(", "));
    if (const THexListNode *node = findNode(kHexListNodes, id))
        return TVKTConf::HexBytesText(c.*node->Data, c.*node->Count);
    switch (id) {
    case 303: return QString::number(c.TIMEOUT);
    case 304: return TVKTConf::HexByteText(c.FIRST_END_CHAR);
    case 305: return TVKTConf::HexByteText(c.SECOND_END_CHAR);
    case 310: return c.DEVICE_CLOCK;
    case 311: return QString::number(c.FILE_NUMBER.size() == 4 ? qFromLittleEndian<quint32>(c.FILE_NUMBER.constData()) : 0);
    case 322: return QString::number(c.MIN_BUF_COUNT);
    case 323: return QString::number(c.DEL_BEGIN_COUNT);
    case 324: return QString::number(c.DEL_END_COUNT);
    case 328: return c.FormatText();
    case 329: return c.MultiplierText();
    case 332: return QString::number(c.MIN_MASS);
    case 333: return c.StabTimeText();
    case 334: return QString::number(c.STAB_MIN_FRAME);
    case 335: return QString::number(c.ALARM_ON);
    case 336: return QString::number(c.ALARM_OFF);
    case 338: return QString::number(c.MIN_MASS_BETWEEN_STABLE);
    case 342: return TVKTConf::DottedText(c.IP_ADDRESS);
    case 343: return TVKTConf::DottedText(c.IP_MASK);
    case 345: return TVKTConf::DottedText(c.IP_GATE);
    case 349: return TVKTConf::PortText(c.TCP_PORT);
    default: return {};
    }
}

bool TConfParameters::IsValidAddress(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() <= 3)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int v = parts.at(i).toInt(&ok);
        if (!ok || v < 0 || v > 255)
            return false;
    }
    return true;
}

TResult TConfParameters::StoreMask(TVKTConf &conf, int id, quint8 low, quint8 high)
{
    const TMaskNode *node = findNode(kMaskNodes, id);
    if (!node)
        return fail(EditorOf(id) == TEditor::None ? TError::UnknownNode : TError::NotEditable);
    (conf.*node->Setter)(low, high);
    return {TError::None, TWrite::Configuration};
}

void TConfParameters::MaskFromTicks(const TValueList &list, const QList<bool> &ticked,
                                    quint8 &low, quint8 &high)
{
    low = 0;
    high = 0;
    const int firstByteItems = list.size() < 9 ? int(list.size()) : 8;
    for (int i = 0; i < int(list.size()) && i < ticked.size(); ++i) {
        if (!ticked.at(i))
            continue;
        const QByteArray &data = list[size_t(i)]->Data;
        if (i < firstByteItems)
            low = quint8(low + (data.size() > 0 ? quint8(data.at(0)) : 0));
        else
            high = quint8(high + (data.size() > 1 ? quint8(data.at(1)) : 0));
    }
}

TResult TConfParameters::Store(TVKTConf &c, int id, const QString &input)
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
            if (code.isEmpty() || (!list.empty() && code.compare(list.front()->Code, Qt::CaseInsensitive) == 0))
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
        if ((e = parseWhole(text, 0, 65535, whole)) == TError::None)
            c.SetTimeout(whole);
        break;
    case 349:
        if ((e = parseWhole(text, 0, 65535, whole)) == TError::None)
            c.SetTcpPort(whole);
        break;
    case 311:
        // The editor takes a 64-bit value and keeps its low 32 bits.
        if ((e = parseWhole(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), whole)) == TError::None)
            c.SetFileNumber(quint32(whole & 0xFFFFFFFF));
        break;
    case 322: case 323: case 324: case 334:
        if ((e = parseWhole(text, 0, 255, whole)) == TError::None) {
            quint8 &field = id == 322 ? c.MIN_BUF_COUNT : id == 323 ? c.DEL_BEGIN_COUNT
                          : id == 324 ? c.DEL_END_COUNT : c.STAB_MIN_FRAME;
            field = quint8(whole);
        }
        break;
    case 332: case 335: case 336: case 338:
        if ((e = parseWhole(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), whole)) == TError::None) {
            if (id == 332) c.SetMinMass(qint32(whole));
            else if (id == 335) c.SetAlarmOn(qint32(whole));
            else if (id == 336) c.SetAlarmOff(qint32(whole));
            else c.SetMinMassBetweenStable(qint32(whole));
        }
        break;
    case 329:
        if ((e = parseFraction(text, fraction)) == TError::None)
            c.SetMnToKg(float(fraction));
        break;
    case 333:
        if ((e = parseFraction(text, fraction)) == TError::None) {
            const double tenths = std::round(fraction * 10);
            if (tenths < 0 || tenths > 255)
                e = TError::OutOfRange;
            else
                c.STAB_TIME = quint8(tenths);
        }
        break;
    case 304: case 305: {
        if (id == 305 && c.FIRST_END_CHAR == 0)
            return fail(TError::NotEditable);
        static const QRegularExpression hexByte(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
        if (!hexByte.match(text).hasMatch())
            return fail(TError::NotANumber);
        (id == 304 ? c.FIRST_END_CHAR : c.SECOND_END_CHAR) = quint8(text.toUInt(nullptr, 16));
        break;
    }
    case 342: case 343: case 345:
        if (!IsValidAddress(text))
            return fail(TError::InvalidAddress);
        if (id == 342) c.SetIpAddress(text);
        else if (id == 343) c.SetIpMask(text);
        else c.SetIpGate(text);
        break;
    case 310:
        // Nothing is stored: the caller sends the computer's clock.
        break;
    default:
        return fail(EditorOf(id) == TEditor::None ? TError::UnknownNode : TError::NotEditable);
    }
    return e == TError::None ? done : fail(e);
}

QString TConfParameters::ErrorText(TError error, const QString &caption)
{
    switch (error) {
    case TError::None: return {};
    case TError::UnknownNode: return QStringLiteral("There is no such parameter.");
    case TError::NotEditable: return QStringLiteral("%1: this parameter cannot be changed now.").arg(caption);
    case TError::NoSuchEntry: return QStringLiteral("%1: no such value.").arg(caption);
    case TError::NotANumber: return QStringLiteral("%1: the value is not a valid number.").arg(caption);
    case TError::OutOfRange: return QStringLiteral("%1: the value is out of range.").arg(caption);
    case TError::TooManyBytes: return qtTrId("strtxtFrameConfig_013");
    case TError::InvalidAddress: return qtTrId("strtxtFormInfo_003").arg(caption);
    }
    return {};
}
