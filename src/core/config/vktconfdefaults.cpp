/*
 * Puts the configuration record back to its factory state in two independent steps: ResetDefaults
 * for the recording settings and ResetNetworkDefaults for the Ethernet block. ResetDefaults first
 * gives every byte-array field its fixed size filled with zeros. It then writes single values,
 * some through setters and some straight into fields.
 */
#include "vktconf.h"

// The factory settings of the recorder and of its Ethernet block.

void TVKTConf::ResetDefaults()
{
    // Sizing comes before any value, because later lines write MODE_DATA[0], MODE_DATA[1] and
    // ADD_TAG[0] by index, and those bytes must already exist.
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
    // The count must match the bytes written below: FormatText shows the first
    // min(MODE_DATA_COUNT, size) bytes, here "%s".
    MODE_DATA_COUNT = 2;
    MODE_DATA[0] = '%';
    MODE_DATA[1] = 's';

    SetMnToKg(1.0f);
    SetIdFileRecType(1);
    // 0x0A is the sum of the AddTagList values 2 and 8, whose Data carries the flag in its first
    // byte.
    ADD_TAG[0] = char(0x0A);
    SetMinMass(400);
    // Tenths of a unit: StabTimeText shows 35 as 3.5, with the current locale's decimal sign.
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
