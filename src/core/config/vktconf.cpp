#include "vktconf.h"

#include "helper/helpfunctions.h"

#include <QLocale>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
QByteArray le16(quint32 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

QLocale plainLocale()
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}
} // namespace

TVKTConf::TVKTConf(QObject *parent) : TItemDBBase(parent)
{
    BAUD_RATE_CODE = QByteArray(4, '\0');
    MAX_DATA_CODE = QByteArray(2, '\0');
    TIMEOUT_CODE = QByteArray(2, '\0');
    MAX_FILE_CODE = QByteArray(4, '\0');
    FILE_NUMBER = QByteArray(4, '\0');
    MIN_MASS_CODE = QByteArray(4, '\0');
    MIN_MASS_BETWEEN_STABLE_CODE = QByteArray(4, '\0');
    ALARM_ON_CODE = QByteArray(4, '\0');
    ALARM_OFF_CODE = QByteArray(4, '\0');
    DEVB_BAUD_RATE_CODE = QByteArray(4, '\0');
    FillValueLists();
    ResetDefaults();
}

TVKTConf::~TVKTConf() = default;

// ---- selections

void TVKTConf::SelectBytes(const TValueList &list, quint8 id, quint8 &idField, QByteArray &code)
{
    idField = id;
    for (const auto &item : list) {
        if (item->Id() == id && !item->Data.isEmpty())
            code = item->Data;
    }
}

void TVKTConf::SelectByte(const TValueList &list, quint8 id, quint8 &idField, quint8 &code)
{
    idField = id;
    for (const auto &item : list) {
        if (item->Id() == id && !item->Data.isEmpty())
            code = quint8(item->Data.at(0));
    }
}

void TVKTConf::SetIdBaudRate(quint8 id) { SelectBytes(BaudRateList, id, ID_BAUD_RATE, BAUD_RATE_CODE); }
void TVKTConf::SetIdStopBits(quint8 id) { SelectByte(StopBitsList, id, ID_STOP_BITS, STOP_BITS_CODE); }
void TVKTConf::SetIdMaxData(quint8 id) { SelectBytes(MaxDataList, id, ID_MAX_DATA, MAX_DATA_CODE); }
void TVKTConf::SetIdMaxFile(quint8 id) { SelectBytes(MaxFileList, id, ID_MAX_FILE, MAX_FILE_CODE); }
void TVKTConf::SetIdBlink(quint8 id) { SelectByte(BlinkList, id, ID_BLINK, BLINK_CODE); }
void TVKTConf::SetIdLightTime(quint8 id) { SelectByte(LightTimeList, id, ID_LIGHT_TIME, LIGHT_TIME_CODE); }
void TVKTConf::SetIdLightSaveTime(quint8 id)
{
    SelectByte(LightSaveTimeList, id, ID_LIGHT_SAVE_TIME, LIGHT_SAVE_TIME_CODE);
}
void TVKTConf::SetIdWorkMode(quint8 id) { SelectByte(WorkModeList, id, ID_WORK_MODE, WORK_MODE_CODE); }
void TVKTConf::SetIdFileFormat(quint8 id)
{
    SelectByte(FileFormatList, id, ID_FILE_FORMAT, FILE_FORMAT_CODE);
}
void TVKTConf::SetIdControlTime1(quint8 id)
{
    SelectBytes(ControlTimeList, id, ID_CONTROL_TIME_1, CONTROL_TIME_1_CODE);
}
void TVKTConf::SetIdControlTime2(quint8 id)
{
    SelectBytes(ControlTimeList, id, ID_CONTROL_TIME_2, CONTROL_TIME_2_CODE);
}
void TVKTConf::SetTimeBtwCopy(quint8 id)
{
    SelectByte(TimeBtwCopyList, id, TIME_BTW_COPY, TIME_BTW_COPY_CODE);
}
void TVKTConf::SetSendInterval(quint8 id)
{
    SelectByte(SendIntervalList, id, SEND_INTERVAL, SEND_INTERVAL_CODE);
}
void TVKTConf::SetIdMode(quint8 id) { SelectByte(ModeList, id, ID_MODE, MODE_CODE); }
void TVKTConf::SetIdFileRecType(quint8 id)
{
    SelectByte(FileRecTypeList, id, ID_FILE_REC_TYPE, FILE_REC_TYPE_CODE);
}
void TVKTConf::SetDevBIdBaudRate(quint8 id)
{
    SelectBytes(BaudRateList, id, DEVB_ID_BAUD_RATE, DEVB_BAUD_RATE_CODE);
}
void TVKTConf::SetDevBIdStopBits(quint8 id)
{
    SelectByte(StopBitsList, id, DEVB_ID_STOP_BITS, DEVB_STOP_BITS_CODE);
}

// ---- numbers

void TVKTConf::SetTimeout(qint64 ms)
{
    TIMEOUT = qint32(std::clamp<qint64>(ms, 0, 65535));
    TIMEOUT_CODE = le16(quint32(TIMEOUT));
}

void TVKTConf::SetMinMass(qint32 kg)
{
    MIN_MASS = kg;
    MIN_MASS_CODE = le32(quint32(kg));
}

void TVKTConf::SetMinMassBetweenStable(qint32 kg)
{
    MIN_MASS_BETWEEN_STABLE = kg;
    MIN_MASS_BETWEEN_STABLE_CODE = le32(quint32(kg));
}

void TVKTConf::SetAlarmOn(qint32 kg)
{
    ALARM_ON = kg;
    ALARM_ON_CODE = le32(quint32(kg));
}

void TVKTConf::SetAlarmOff(qint32 kg)
{
    ALARM_OFF = kg;
    ALARM_OFF_CODE = le32(quint32(kg));
}

void TVKTConf::SetMnToKg(float multiplier)
{
    MN_TO_KG = multiplier;
    quint32 bits = 0;
    std::memcpy(&bits, &multiplier, sizeof bits);
    MN_TO_KG_CODE = le32(bits);
}

void TVKTConf::SetFileNumber(quint32 number)
{
    FILE_NUMBER = le32(number);
}

// ---- masks

void TVKTConf::SetMask(TValueList &list, int entries, quint8 low, quint8 high, QByteArray &mask)
{
    mask = QByteArray(2, '\0');
    mask[0] = char(low);
    mask[1] = char(high);
    if (low == 0 && high == 0) {
        for (auto &item : list)
            item->Checked = false;
    }
    const int last = qMin<int>(entries, int(list.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        const quint8 byte = k <= 8 ? low : high;
        list[size_t(k)]->Checked = (byte >> ((k - 1) % 8)) & 1;
    }
}

void TVKTConf::SetTransScrOn1(quint8 low, quint8 high) { SetMask(On1ActionList, 15, low, high, TRANS_SCR_ON_1); }
void TVKTConf::SetTransScrOff1(quint8 low, quint8 high) { SetMask(Off1ActionList, 15, low, high, TRANS_SCR_OFF_1); }
void TVKTConf::SetTransScrOn2(quint8 low, quint8 high) { SetMask(On2ActionList, 15, low, high, TRANS_SCR_ON_2); }
void TVKTConf::SetTransScrOff2(quint8 low, quint8 high) { SetMask(Off2ActionList, 15, low, high, TRANS_SCR_OFF_2); }
void TVKTConf::SetAddTag(quint8 low, quint8 high) { SetMask(AddTagList, 6, low, high, ADD_TAG); }

// ---- network

bool TVKTConf::SetAddress(const QString &text, QByteArray &field)
{
    QStringList parts;
    THelpFunctions::SplitText(QLatin1Char('.'), text, parts);
    if (parts.size() < 4)
        return false;
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int v = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
        bytes[i] = char(v & 0xFF);
    }
    field = bytes;
    return true;
}

bool TVKTConf::SetIpAddress(const QString &text) { return SetAddress(text, IP_ADDRESS); }
bool TVKTConf::SetIpMask(const QString &text) { return SetAddress(text, IP_MASK); }
bool TVKTConf::SetIpGate(const QString &text) { return SetAddress(text, IP_GATE); }

void TVKTConf::SetTcpPort(qint64 port) { TCP_PORT = le16(quint32(std::clamp<qint64>(port, 0, 65535))); }
void TVKTConf::SetTcpPort2(qint64 port) { TCP_PORT_2 = le16(quint32(std::clamp<qint64>(port, 0, 65535))); }

void TVKTConf::SetName(const QString &name, int size, QByteArray &field)
{
    field = THelpFunctions::NarrowTextToBytes(name);
    if (field.size() < size)
        field.append(QByteArray(size - field.size(), '\0'));
}

void TVKTConf::SetDeviceName(const QString &name) { SetName(name, DeviceNameSize, DEVICE_NAME); }
void TVKTConf::SetDeviceName2(const QString &name) { SetName(name, DeviceName2Size, DEVICE_NAME_2); }

// ---- counts

void TVKTConf::SetBfforCount(int count) { BFFOR_COUNT = quint8(qBound(0, count, FrameSendSize)); }
void TVKTConf::SetBufBeginCount(int count) { BUF_BEGIN_COUNT = quint8(qBound(0, count, BufDataSize)); }
void TVKTConf::SetBufEndCount(int count) { BUF_END_COUNT = quint8(qBound(0, count, BufDataSize)); }
void TVKTConf::SetModeDataCount(int count) { MODE_DATA_COUNT = quint8(qBound(0, count, ModeDataSize)); }

quint8 TVKTConf::EndCharMode() const
{
    if (FIRST_END_CHAR == 0)
        return 0;
    return SECOND_END_CHAR != 0 ? 3 : 1;
}

// ---- defaults

void TVKTConf::ResetDefaults()
{
    TCP_PORT = QByteArray(2, '\0');
    TCP_PORT_2 = QByteArray(2, '\0');
    IP_ADDRESS = QByteArray(4, '\0');
    IP_MASK = QByteArray(4, '\0');
    IP_GATE = QByteArray(4, '\0');
    DEVICE_NAME = QByteArray(DeviceNameSize, '\0');
    DEVICE_NAME_2 = QByteArray(DeviceName2Size, '\0');
    TRANS_SCR_ON_1 = QByteArray(2, '\0');
    TRANS_SCR_OFF_1 = QByteArray(2, '\0');
    TRANS_SCR_ON_2 = QByteArray(2, '\0');
    TRANS_SCR_OFF_2 = QByteArray(2, '\0');
    CONTROL_TIME_1_CODE = QByteArray(2, '\0');
    CONTROL_TIME_2_CODE = QByteArray(2, '\0');
    FRAME_SEND = QByteArray(FrameSendSize, '\0');
    MN_TO_KG_CODE = QByteArray(4, '\0');
    BUF_BEGIN_DATA = QByteArray(BufDataSize, '\0');
    BUF_END_DATA = QByteArray(BufDataSize, '\0');
    MODE_DATA = QByteArray(ModeDataSize, '\0');
    ADD_TAG = QByteArray(2, '\0');

    SetIdFileFormat(0);
    SetIdBaudRate(7);
    SetIdStopBits(1);
    SetIdMaxData(1);
    SetTimeout(25);
    FIRST_END_CHAR = 0;
    SECOND_END_CHAR = 0;
    SetIdMaxFile(0);
    SetIdBlink(3);
    SetIdLightTime(0);
    SetIdLightSaveTime(2);
    SetIdWorkMode(0);

    // The masks are set as bytes only: the lists' Checked flags are left as they are.
    SetIdControlTime1(0);
    SetIdControlTime2(0);
    SetTimeBtwCopy(1);
    SetSendInterval(0);

    BFFOR_COUNT = 0;
    MIN_BUF_COUNT = 0;
    BUF_BEGIN_COUNT = 0;
    BUF_END_COUNT = 0;
    SetIdMode(0);
    MODE_DATA_COUNT = 2;
    MODE_DATA[0] = '%';
    MODE_DATA[1] = 's';

    SetMnToKg(1.0f);
    SetIdFileRecType(1);
    ADD_TAG[0] = char(0x0A);
    SetMinMass(400);
    STAB_TIME = 35;
    STAB_MIN_FRAME = 4;
    SetMinMassBetweenStable(0);
    SetAlarmOn(60000);
    SetAlarmOff(400);
    DEL_BEGIN_COUNT = 0;
    DEL_END_COUNT = 0;
    SetIdLightSaveTime(2);
    RAW_BYTE_123 = 1;
    SetDevBIdBaudRate(7);
    SetDevBIdStopBits(1);
    SetFileNumber(0);
    RAW_BYTE_15 = 0;
    FILE_FORMAT_CODE = 2;
}

void TVKTConf::ResetNetworkDefaults()
{
    SetTcpPort(4001);
    SetTcpPort2(4002);
    SetIpAddress(QStringLiteral("192.168.127.254"));
    SetIpMask(QStringLiteral("255.255.255.0"));
    SetIpGate(QStringLiteral("0.0.0.0"));
    SetDeviceName(QStringLiteral("VKT"));
    SetDeviceName2(QStringLiteral("VKT"));
    NET_FLAG = false;
}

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
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString TVKTConf::HexBytesText(const QByteArray &bytes, int count)
{
    QStringList parts;
    const int n = qMin<int>(count, int(bytes.size()));
    for (int i = 0; i < n; ++i)
        parts << HexByteText(quint8(bytes.at(i)));
    return parts.join(QLatin1Char(','));
}

QString TVKTConf::CodeDecimalText(const QByteArray &code)
{
    if (code.size() != 4)
        return {};
    return QString::number(qFromLittleEndian<qint32>(code.constData()));
}

QString TVKTConf::DottedText(const QByteArray &address)
{
    QStringList parts;
    for (int i = 0; i < qMin<int>(4, int(address.size())); ++i)
        parts << QString::number(quint8(address.at(i)));
    return parts.join(QLatin1Char('.'));
}

QString TVKTConf::PortText(const QByteArray &code)
{
    if (code.size() < 2)
        return {};
    return QString::number(qFromLittleEndian<quint16>(code.constData()));
}

QString TVKTConf::MaskText(const TValueList &list)
{
    QStringList codes;
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i]->Checked)
            codes << list[i]->Code;
    }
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
    return plainLocale().toString(value, 'f', fraction > 0 ? 3 : 0);
}

QString TVKTConf::StabTimeText() const
{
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

const TItemDBBase *TVKTConf::FindByNameNumber(const TValueList &list, qint64 value)
{
    for (const auto &item : list) {
        bool ok = false;
        const qint64 n = item->Name().toLongLong(&ok);
        if (ok && n == value)
            return item.get();
    }
    return nullptr;
}

const TItemDBBase *TVKTConf::FindByFirstDataByte(const TValueList &list, quint8 value)
{
    for (const auto &item : list) {
        if (!item->Data.isEmpty() && quint8(item->Data.at(0)) == value)
            return item.get();
    }
    return nullptr;
}

const TItemDBBase *TVKTConf::FindByName(const TValueList &list, const QString &name)
{
    const TItemDBBase *found = nullptr;
    for (const auto &item : list) {
        if (item->Name() == name)
            found = item.get();
    }
    return found;
}
