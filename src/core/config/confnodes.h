/*
 * Tables that tie parameter node numbers to the TVKTConf members they edit, held as member
 * pointers. A node selects from a value list, sets a two-byte mask through a two-argument setter,
 * or edits a byte list with its count and maximum size. findNode finds a number in one table by
 * linear search.
 */
#pragma once

#include "vktconf.h"

// The parameter nodes that edit a value list, a mask or a counted byte list, with their fields.
// Shared by the files of TConfParameters only.
namespace VktConfNodes {
using TSelect = void (TVKTConf::*)(quint8);
using TMaskSetter = void (TVKTConf::*)(quint8, quint8);

struct TListNode
{
    // Node number; no number repeats within a table, and findNode returns the first match.
    int Id;
    // The list the selection refers to; 314 and 317 share the control-time list, and 339 and 340
    // reuse the first device's baud rate and stop bit lists.
    TValueList TVKTConf::*List;
    // The record member that holds the selected entry id.
    quint8 TVKTConf::*Field;
    TSelect Setter;
};

inline const TListNode kListNodes[] = {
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
    {337, &TVKTConf::LightSaveTimeList, &TVKTConf::ID_LIGHT_SAVE_TIME,
     &TVKTConf::SetIdLightSaveTime},
    {339, &TVKTConf::BaudRateList, &TVKTConf::DEVB_ID_BAUD_RATE, &TVKTConf::SetDevBIdBaudRate},
    {340, &TVKTConf::StopBitsList, &TVKTConf::DEVB_ID_STOP_BITS, &TVKTConf::SetDevBIdStopBits},
};

struct TMaskNode
{
    int Id;
    // The list whose entries name the mask bits.
    TValueList TVKTConf::*List;
    // The two mask bytes in the record, which Setter fills with a low and a high byte.
    QByteArray TVKTConf::*Mask;
    TMaskSetter Setter;
};

inline const TMaskNode kMaskNodes[] = {
    {312, &TVKTConf::On1ActionList, &TVKTConf::TRANS_SCR_ON_1, &TVKTConf::SetTransScrOn1},
    {313, &TVKTConf::Off1ActionList, &TVKTConf::TRANS_SCR_OFF_1, &TVKTConf::SetTransScrOff1},
    {315, &TVKTConf::On2ActionList, &TVKTConf::TRANS_SCR_ON_2, &TVKTConf::SetTransScrOn2},
    {316, &TVKTConf::Off2ActionList, &TVKTConf::TRANS_SCR_OFF_2, &TVKTConf::SetTransScrOff2},
    {331, &TVKTConf::AddTagList, &TVKTConf::ADD_TAG, &TVKTConf::SetAddTag},
};

struct THexListNode
{
    int Id;
    // The byte list edited as hexadecimal.
    QByteArray TVKTConf::*Data;
    // The record member that holds how many bytes of Data are in use.
    quint8 TVKTConf::*Count;
    // Maximum number of bytes for this list.
    int Size;
};

inline const THexListNode kHexListNodes[] = {
    {320, &TVKTConf::FRAME_SEND, &TVKTConf::BFFOR_COUNT, TVKTConf::FrameSendSize},
    {325, &TVKTConf::BUF_BEGIN_DATA, &TVKTConf::BUF_BEGIN_COUNT, TVKTConf::BufDataSize},
    {326, &TVKTConf::BUF_END_DATA, &TVKTConf::BUF_END_COUNT, TVKTConf::BufDataSize},
};

// Returns null when no node has the number; otherwise a pointer into the static table, which stays
// valid.
template <typename T, size_t N> const T *findNode(const T (&table)[N], int id)
{
    for (const T &node : table) {
        if (node.Id == id)
            return &node;
    }
    return nullptr;
}
} // namespace VktConfNodes
