/*
 * Implements the configuration record's setters, each of which keeps a shown value and its device
 * code in step. Selection setters store an entry id and copy that entry's Data into the code.
 * Number setters encode little-endian bytes. Mask setters store two bytes and mirror their bits
 * into the list's Checked flags. Address, port and name setters build byte fields. The constructor
 * gives the multi-byte codes zeroed lengths, then fills the value lists and applies the defaults.
 */
#include "vktconf.h"

#include "helper/helpfunctions.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {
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
    // The lists must exist before any selection is applied: a selection setter only copies a code
    // from an entry present in its list.
    FillValueLists();
    ResetDefaults();
}

TVKTConf::~TVKTConf() = default;

// ---- selections

void TVKTConf::SelectBytes(const TValueList &list, quint8 id, quint8 &idField, QByteArray &code)
{
    idField = id;
    // Entries with empty Data are skipped, so matching such an entry leaves the code unchanged.
    for (const auto &item : list) {
        if (item->Id() == id && !item->Data.isEmpty())
            code = item->Data;
    }
}

void TVKTConf::SelectByte(const TValueList &list, quint8 id, quint8 &idField, quint8 &code)
{
    idField = id;
    for (const auto &item : list) {
        // Only the first Data byte is used; for example, Data 0x01 0x02 gives the code 0x01.
        if (item->Id() == id && !item->Data.isEmpty())
            code = quint8(item->Data.at(0));
    }
}

void TVKTConf::SetIdBaudRate(quint8 id)
{
    SelectBytes(BaudRateList, id, ID_BAUD_RATE, BAUD_RATE_CODE);
}
void TVKTConf::SetIdStopBits(quint8 id)
{
    SelectByte(StopBitsList, id, ID_STOP_BITS, STOP_BITS_CODE);
}
void TVKTConf::SetIdMaxData(quint8 id)
{
    SelectBytes(MaxDataList, id, ID_MAX_DATA, MAX_DATA_CODE);
}
void TVKTConf::SetIdMaxFile(quint8 id)
{
    SelectBytes(MaxFileList, id, ID_MAX_FILE, MAX_FILE_CODE);
}
void TVKTConf::SetIdBlink(quint8 id)
{
    SelectByte(BlinkList, id, ID_BLINK, BLINK_CODE);
}
void TVKTConf::SetIdLightTime(quint8 id)
{
    SelectByte(LightTimeList, id, ID_LIGHT_TIME, LIGHT_TIME_CODE);
}
void TVKTConf::SetIdLightSaveTime(quint8 id)
{
    SelectByte(LightSaveTimeList, id, ID_LIGHT_SAVE_TIME, LIGHT_SAVE_TIME_CODE);
}
void TVKTConf::SetIdWorkMode(quint8 id)
{
    SelectByte(WorkModeList, id, ID_WORK_MODE, WORK_MODE_CODE);
}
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
void TVKTConf::SetIdMode(quint8 id)
{
    SelectByte(ModeList, id, ID_MODE, MODE_CODE);
}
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
    // Clamped before encoding so the 2-byte code cannot wrap: 70000 becomes 65535 and -5 becomes
    // 0.
    TIMEOUT = qint32(std::clamp<qint64>(ms, 0, 65535));
    TIMEOUT_CODE = THelpFunctions::LittleEndianBytes(quint32(TIMEOUT), 2);
}

void TVKTConf::SetMinMass(qint32 kg)
{
    // There is no range check here: -1 is encoded as its two's-complement bytes FF FF FF FF.
    MIN_MASS = kg;
    MIN_MASS_CODE = THelpFunctions::LittleEndianBytes(quint32(kg), 4);
}

void TVKTConf::SetMinMassBetweenStable(qint32 kg)
{
    MIN_MASS_BETWEEN_STABLE = kg;
    MIN_MASS_BETWEEN_STABLE_CODE = THelpFunctions::LittleEndianBytes(quint32(kg), 4);
}

void TVKTConf::SetAlarmOn(qint32 kg)
{
    ALARM_ON = kg;
    ALARM_ON_CODE = THelpFunctions::LittleEndianBytes(quint32(kg), 4);
}

void TVKTConf::SetAlarmOff(qint32 kg)
{
    ALARM_OFF = kg;
    ALARM_OFF_CODE = THelpFunctions::LittleEndianBytes(quint32(kg), 4);
}

void TVKTConf::SetMnToKg(float multiplier)
{
    MN_TO_KG = multiplier;
    quint32 bits = 0;
    // The float's raw bytes are copied into an integer, so the code carries the exact bit pattern
    // rather than a rounded number.
    std::memcpy(&bits, &multiplier, sizeof bits);
    MN_TO_KG_CODE = THelpFunctions::LittleEndianBytes(bits, 4);
}

void TVKTConf::SetFileNumber(quint32 number)
{
    // Only the code is kept; there is no separate numeric field for the file number.
    FILE_NUMBER = THelpFunctions::LittleEndianBytes(number, 4);
}

// ---- masks

void TVKTConf::SetMask(TValueList &list, int entries, quint8 low, quint8 high, QByteArray &mask)
{
    // The mask is rebuilt as exactly two bytes on each call.
    mask = QByteArray(2, '\0');
    mask[0] = char(low);
    mask[1] = char(high);
    // Only when both bytes are zero is entry 0 cleared as well; the loop below never touches entry
    // 0.
    if (low == 0 && high == 0) {
        for (auto &item : list)
            item->Checked = false;
    }
    // Entry k, counting from 1, follows bit k-1: entries 1..8 read the low byte and entries 9 and
    // up the high byte, so entry 10 reads bit 1 of the high byte. The upper limit stops at both
    // the given entry count and the list's last index.
    const int last = qMin<int>(entries, int(list.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        const quint8 byte = k <= 8 ? low : high;
        list[size_t(k)]->Checked = (byte >> ((k - 1) % 8)) & 1;
    }
}

void TVKTConf::SetTransScrOn1(quint8 low, quint8 high)
{
    // With 15 entries, bits 0..7 of the low byte and bits 0..6 of the high byte are mirrored.
    SetMask(On1ActionList, 15, low, high, TRANS_SCR_ON_1);
}
void TVKTConf::SetTransScrOff1(quint8 low, quint8 high)
{
    SetMask(Off1ActionList, 15, low, high, TRANS_SCR_OFF_1);
}
void TVKTConf::SetTransScrOn2(quint8 low, quint8 high)
{
    SetMask(On2ActionList, 15, low, high, TRANS_SCR_ON_2);
}
void TVKTConf::SetTransScrOff2(quint8 low, quint8 high)
{
    SetMask(Off2ActionList, 15, low, high, TRANS_SCR_OFF_2);
}
void TVKTConf::SetAddTag(quint8 low, quint8 high)
{
    // With 6 entries, only bits 0..5 of the low byte are mirrored into AddTagList.
    SetMask(AddTagList, 6, low, high, ADD_TAG);
}

// ---- network

bool TVKTConf::SetAddress(const QString &text, QByteArray &field)
{
    QStringList parts;
    THelpFunctions::SplitText(QLatin1Char('.'), text, parts);
    // Parts after the fourth are ignored.
    if (parts.size() < 4)
        return false;
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int v = parts.at(i).trimmed().toInt(&ok);
        // A part that is not an integer returns before the field is assigned, so the old address
        // stays.
        if (!ok)
            return false;
        // Only the low 8 bits are kept, so "300" is stored as 44.
        bytes[i] = char(v & 0xFF);
    }
    field = bytes;
    return true;
}

bool TVKTConf::SetIpAddress(const QString &text)
{
    return SetAddress(text, IP_ADDRESS);
}
bool TVKTConf::SetIpMask(const QString &text)
{
    return SetAddress(text, IP_MASK);
}
bool TVKTConf::SetIpGate(const QString &text)
{
    return SetAddress(text, IP_GATE);
}

void TVKTConf::SetTcpPort(qint64 port)
{
    // Clamped, then written as two little-endian bytes: 502 becomes F6 01.
    TCP_PORT = THelpFunctions::LittleEndianBytes(quint32(std::clamp<qint64>(port, 0, 65535)), 2);
}
void TVKTConf::SetTcpPort2(qint64 port)
{
    TCP_PORT_2 = THelpFunctions::LittleEndianBytes(quint32(std::clamp<qint64>(port, 0, 65535)), 2);
}

void TVKTConf::SetName(const QString &name, int size, QByteArray &field)
{
    // Replaces the whole field; a 5-byte name with size 20 gains 15 zero bytes.
    field = THelpFunctions::NarrowTextToBytes(name);
    if (field.size() < size)
        field.append(QByteArray(size - field.size(), '\0'));
}

void TVKTConf::SetDeviceName(const QString &name)
{
    SetName(name, DeviceNameSize, DEVICE_NAME);
}
void TVKTConf::SetDeviceName2(const QString &name)
{
    SetName(name, DeviceName2Size, DEVICE_NAME_2);
}

// ---- counts

void TVKTConf::SetBfforCount(int count)
{
    // For example, -1 becomes 0 and 25 becomes 20.
    BFFOR_COUNT = quint8(qBound(0, count, FrameSendSize));
}
void TVKTConf::SetBufBeginCount(int count)
{
    BUF_BEGIN_COUNT = quint8(qBound(0, count, BufDataSize));
}
void TVKTConf::SetBufEndCount(int count)
{
    BUF_END_COUNT = quint8(qBound(0, count, BufDataSize));
}
void TVKTConf::SetModeDataCount(int count)
{
    MODE_DATA_COUNT = quint8(qBound(0, count, ModeDataSize));
}

quint8 TVKTConf::EndCharMode() const
{
    // The second character is ignored when the first is 0, so mode 2 is never returned.
    if (FIRST_END_CHAR == 0)
        return 0;
    return SECOND_END_CHAR != 0 ? 3 : 1;
}
