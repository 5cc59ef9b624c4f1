#pragma once

#include "ui/itemdbbase.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

using TValueList = std::vector<std::unique_ptr<TItemDBBase>>;

// One complete configuration of the recorder. Most parameters are held twice: the selection (the
// Id of an entry of one of the value lists, what the user picks and the settings file stores) and
// its device code (the entry's Data, what the configuration image carries). Free numbers are held
// beside their little-endian code. The record does no I/O of its own.
class TVKTConf final : public TItemDBBase
{
    Q_OBJECT
public:
    // Sizes of the counted arrays: a count never reaches beyond them.
    static constexpr int FrameSendSize = 20;
    static constexpr int BufDataSize = 5;
    static constexpr int ModeDataSize = 20;
    static constexpr int DeviceNameSize = 20;
    static constexpr int DeviceName2Size = 15;

    explicit TVKTConf(QObject *parent = nullptr);
    ~TVKTConf() override;
    Q_DISABLE_COPY_MOVE(TVKTConf)

    void FillValueLists();
    void ClearValueLists();
    void ResetDefaults();
    void ResetNetworkDefaults();

    // Selection setters: store the Id and copy the Data of the last entry with that Id into the
    // code; an unknown Id is stored and leaves the code as it was.
    void SetIdBaudRate(quint8 id);
    void SetIdStopBits(quint8 id);
    void SetIdMaxData(quint8 id);
    void SetIdMaxFile(quint8 id);
    void SetIdBlink(quint8 id);
    void SetIdLightTime(quint8 id);
    void SetIdLightSaveTime(quint8 id);
    void SetIdWorkMode(quint8 id);
    void SetIdFileFormat(quint8 id);
    void SetIdControlTime1(quint8 id);
    void SetIdControlTime2(quint8 id);
    void SetTimeBtwCopy(quint8 id);
    void SetSendInterval(quint8 id);
    void SetIdMode(quint8 id);
    void SetIdFileRecType(quint8 id);
    void SetDevBIdBaudRate(quint8 id);
    void SetDevBIdStopBits(quint8 id);

    // Number setters. TIMEOUT is kept within 0..65535, the range of its 2-byte code.
    void SetTimeout(qint64 ms);
    void SetMinMass(qint32 kg);
    void SetMinMassBetweenStable(qint32 kg);
    void SetAlarmOn(qint32 kg);
    void SetAlarmOff(qint32 kg);
    void SetMnToKg(float multiplier);
    void SetFileNumber(quint32 number);

    // Mask setters: two bytes (byte 0 = bits 0..7); the list's Checked flags follow the bits.
    void SetTransScrOn1(quint8 low, quint8 high);
    void SetTransScrOff1(quint8 low, quint8 high);
    void SetTransScrOn2(quint8 low, quint8 high);
    void SetTransScrOff2(quint8 low, quint8 high);
    void SetAddTag(quint8 low, quint8 high);

    // Address setters: "a.b.c.d"; fewer than four integer parts change nothing. False then.
    bool SetIpAddress(const QString &text);
    bool SetIpMask(const QString &text);
    bool SetIpGate(const QString &text);
    // Port setters: kept within 0..65535.
    void SetTcpPort(qint64 port);
    void SetTcpPort2(qint64 port);
    // Name setters: narrow text, zero-padded to 20 / 15 bytes (a longer text stays whole).
    void SetDeviceName(const QString &name);
    void SetDeviceName2(const QString &name);

    // Counts clamped to their arrays; the decoder and the file loader store counts through these.
    void SetBfforCount(int count);
    void SetBufBeginCount(int count);
    void SetBufEndCount(int count);
    void SetModeDataCount(int count);

    // 3 with both end characters, 1 with the first only, 0 without the first.
    quint8 EndCharMode() const;

    // Display texts; none changes the record.
    static QString SelectionText(const TValueList &list, int id);
    static QString HexByteText(quint8 value);
    static QString HexBytesText(const QByteArray &bytes, int count);
    static QString CodeDecimalText(const QByteArray &code);
    static QString DottedText(const QByteArray &address);
    static QString PortText(const QByteArray &code);
    static QString MaskText(const TValueList &list);
    QString FormatText() const;
    QString MultiplierText() const;
    QString StabTimeText() const;

    // Entry of the list whose Value / device code matches, or nullptr (first match wins).
    static const TItemDBBase *FindByValue(const TValueList &list, qint64 value);
    static const TItemDBBase *FindByData(const TValueList &list, const QByteArray &data);
    static const TItemDBBase *FindByFirstDataByte(const TValueList &list, quint8 value);
    // Entry by its Id, and by its shown name (last match, as the selection setters take it).
    static const TItemDBBase *FindById(const TValueList &list, int id);
    static const TItemDBBase *FindByName(const TValueList &list, const QString &name);

    // Recording port
    quint8 ID_BAUD_RATE = 0;
    QByteArray BAUD_RATE_CODE;
    quint8 ID_STOP_BITS = 0;
    quint8 STOP_BITS_CODE = 0;
    // Data frame end conditions
    quint8 ID_MAX_DATA = 0;
    QByteArray MAX_DATA_CODE;
    qint32 TIMEOUT = 0;
    QByteArray TIMEOUT_CODE;
    quint8 FIRST_END_CHAR = 0;
    quint8 SECOND_END_CHAR = 0;
    // Saving data
    quint8 ID_MAX_FILE = 0;
    QByteArray MAX_FILE_CODE;
    QString DEVICE_CLOCK;
    QByteArray FILE_NUMBER;
    quint8 RAW_BYTE_15 = 0;
    quint8 ID_FILE_FORMAT = 0;
    quint8 FILE_FORMAT_CODE = 0;
    // LED
    quint8 ID_BLINK = 0;
    quint8 BLINK_CODE = 0;
    quint8 ID_LIGHT_TIME = 0;
    quint8 LIGHT_TIME_CODE = 0;
    quint8 ID_LIGHT_SAVE_TIME = 0;
    quint8 LIGHT_SAVE_TIME_CODE = 0;
    // Working mode
    quint8 ID_WORK_MODE = 0;
    quint8 WORK_MODE_CODE = 0;
    // Outputs
    QByteArray TRANS_SCR_ON_1;
    QByteArray TRANS_SCR_OFF_1;
    QByteArray TRANS_SCR_ON_2;
    QByteArray TRANS_SCR_OFF_2;
    quint8 ID_CONTROL_TIME_1 = 0;
    QByteArray CONTROL_TIME_1_CODE;
    quint8 ID_CONTROL_TIME_2 = 0;
    QByteArray CONTROL_TIME_2_CODE;
    // Additional
    quint8 SEND_INTERVAL = 0;
    quint8 SEND_INTERVAL_CODE = 0;
    quint8 TIME_BTW_COPY = 0;
    quint8 TIME_BTW_COPY_CODE = 0;
    QByteArray FRAME_SEND;
    quint8 BFFOR_COUNT = 0;
    // Recording the crossing
    quint8 MIN_BUF_COUNT = 0;
    quint8 DEL_BEGIN_COUNT = 0;
    quint8 DEL_END_COUNT = 0;
    quint8 BUF_BEGIN_COUNT = 0;
    QByteArray BUF_BEGIN_DATA;
    quint8 BUF_END_COUNT = 0;
    QByteArray BUF_END_DATA;
    quint8 ID_MODE = 0;
    quint8 MODE_CODE = 0;
    quint8 MODE_DATA_COUNT = 0;
    QByteArray MODE_DATA;
    float MN_TO_KG = 0;
    QByteArray MN_TO_KG_CODE;
    quint8 ID_FILE_REC_TYPE = 0;
    quint8 FILE_REC_TYPE_CODE = 0;
    QByteArray ADD_TAG;
    qint32 MIN_MASS = 0;
    QByteArray MIN_MASS_CODE;
    quint8 STAB_TIME = 0;
    quint8 STAB_MIN_FRAME = 0;
    qint32 MIN_MASS_BETWEEN_STABLE = 0;
    QByteArray MIN_MASS_BETWEEN_STABLE_CODE;
    quint8 RAW_BYTE_123 = 0;
    // Alarm
    qint32 ALARM_ON = 0;
    QByteArray ALARM_ON_CODE;
    qint32 ALARM_OFF = 0;
    QByteArray ALARM_OFF_CODE;
    // Additional COM port
    quint8 DEVB_ID_BAUD_RATE = 0;
    QByteArray DEVB_BAUD_RATE_CODE;
    quint8 DEVB_ID_STOP_BITS = 0;
    quint8 DEVB_STOP_BITS_CODE = 0;
    // Ethernet
    QByteArray IP_ADDRESS;
    QByteArray IP_MASK;
    QByteArray IP_GATE;
    QByteArray TCP_PORT;
    QByteArray TCP_PORT_2;
    QByteArray DEVICE_NAME;
    QByteArray DEVICE_NAME_2;
    bool NET_FLAG = false;

    // The 19 value lists, in the order FillValueLists fills them.
    TValueList FileFormatList;
    TValueList BaudRateList;
    TValueList StopBitsList;
    TValueList MaxDataList;
    TValueList LightTimeList;
    TValueList LightSaveTimeList;
    TValueList WorkModeList;
    TValueList BlinkList;
    TValueList MaxFileList;
    TValueList ControlTimeList;
    TValueList On1ActionList;
    TValueList On2ActionList;
    TValueList Off1ActionList;
    TValueList Off2ActionList;
    TValueList TimeBtwCopyList;
    TValueList SendIntervalList;
    TValueList ModeList;
    TValueList FileRecTypeList;
    TValueList AddTagList;

    // All 19 lists in fill order (for tests and the language switch).
    std::vector<TValueList *> AllLists();

private:
    static void SelectBytes(const TValueList &list, quint8 id, quint8 &idField, QByteArray &code);
    static void SelectByte(const TValueList &list, quint8 id, quint8 &idField, quint8 &code);
    static void SetMask(TValueList &list, int entries, quint8 low, quint8 high, QByteArray &mask);
    static bool SetAddress(const QString &text, QByteArray &field);
    static void SetName(const QString &name, int size, QByteArray &field);
};
