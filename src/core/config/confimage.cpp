/*
 * Converts between the recorder's configuration frame and the TVKTConf record through one table of
 * rows, each giving a byte position, a length, a reader and a writer for one field. Decoding and
 * building walk the table in order and stop at the first row that would reach the checksum byte.
 * The firmware version therefore only chooses the frame length, which the version layout table
 * supplies. Readers select list entries by the received value and keep the old selection when
 * nothing matches, while writers copy the stored device codes. The network block uses its own
 * fixed offsets.
 */
#include "confimage.h"

#include "link/framecodec.h"
#include "vktconf.h"

#include <QtEndian>

#include <cstring>

namespace {
using TRead = void (*)(TVKTConf &, const uchar *);
using TWrite = void (*)(const TVKTConf &, uchar *);

// One field of the image; rows stand in position order, and a row that does not fit in a
// version's frame (before its checksum) is neither read nor written.
struct TRow
{
    // Byte offset from the start of the frame, with the three header bytes counted, so the first
    // field sits at 3.
    int Pos;
    // Bytes the field takes; the row is used only while Pos + Len stays before the checksum byte.
    int Len;
    // Null for a field that is only written, as the one at position 8 is.
    TRead Read;
    // Never null in the table, so every row that fits is written.
    TWrite Write;
};

// Little-endian value read byte by byte, so p needs no alignment.
quint16 u16(const uchar *p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const uchar *p)
{
    return qFromLittleEndian<quint32>(p);
}

// Copies at most len bytes, and fewer when code is shorter; the remaining destination bytes keep
// their values, which are zero in the freshly built write frames.
void put(uchar *p, const QByteArray &code, int len)
{
    std::memcpy(p, code.constData(), size_t(qMin<int>(len, int(code.size()))));
}

// The first count bytes of a counted array; its other bytes keep their values.
void copyCounted(QByteArray &field, int size, const uchar *p, int count)
{
    // Pads the field with zeros up to size so that the copy below has room.
    if (field.size() < size)
        field.append(QByteArray(size - field.size(), '\0'));
    // The count is clamped to 0..size; for example, a count of 25 with size 20 copies 20 bytes,
    // and a count of 0 copies none.
    std::memcpy(field.data(), p, size_t(qBound(0, count, size)));
}

// The entry whose device code is the received bytes.
const TItemDBBase *byData(const TValueList &list, const uchar *p, int len)
{
    // The len received bytes are wrapped in a QByteArray for the lookup.
    return TVKTConf::FindByData(list, QByteArray(reinterpret_cast<const char *>(p), len));
}

// Selection by a received value: the setter runs only when an entry matches.
template <typename Setter> void select(TVKTConf &c, const TItemDBBase *item, Setter setter)
{
    // A null item means no entry matched, and the setter is then not called.
    if (item)
        (c.*setter)(quint8(item->Id()));
}

// Rows must stay in ascending position order: both loops stop at the first row that does not fit,
// so a row out of order would cut off the rows after it.
const TRow kRows[] = {
    {3, 4,
     [](TVKTConf &c, const uchar *p) {
         // The four received bytes must equal an entry's device code exactly.
         select(c, byData(c.BaudRateList, p, 4), &TVKTConf::SetIdBaudRate);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.BAUD_RATE_CODE, 4); }},
    {7, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.StopBitsList, *p), &TVKTConf::SetIdStopBits);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.STOP_BITS_CODE; }},
    {8, 1, nullptr, [](const TVKTConf &c, uchar *p) { *p = c.EndCharMode(); }},
    {9, 2,
     [](TVKTConf &c, const uchar *p) {
         // Looked up by the two-byte device code.
         select(c, byData(c.MaxDataList, p, 2), &TVKTConf::SetIdMaxData);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.MAX_DATA_CODE, 2); }},
    {11, 1, [](TVKTConf &c, const uchar *p) { c.FIRST_END_CHAR = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.FIRST_END_CHAR; }},
    {12, 1, [](TVKTConf &c, const uchar *p) { c.SECOND_END_CHAR = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.SECOND_END_CHAR; }},
    {13, 2, [](TVKTConf &c, const uchar *p) { c.SetTimeout(u16(p)); },
     [](const TVKTConf &c, uchar *p) { put(p, c.TIMEOUT_CODE, 2); }},
    {15, 1, [](TVKTConf &c, const uchar *p) { c.RAW_BYTE_15 = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.RAW_BYTE_15; }},
    {16, 1,
     [](TVKTConf &c, const uchar *p) {
         // Matched on the first byte of an entry's data only.
         select(c, TVKTConf::FindByFirstDataByte(c.FileFormatList, *p), &TVKTConf::SetIdFileFormat);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.FILE_FORMAT_CODE; }},
    {17, 4,
     [](TVKTConf &c, const uchar *p) {
         // The four bytes are read as one little-endian 32-bit value before the lookup.
         select(c, TVKTConf::FindByValue(c.MaxFileList, u32(p)), &TVKTConf::SetIdMaxFile);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.MAX_FILE_CODE, 4); }},
    {21, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, byData(c.BlinkList, p, 1), &TVKTConf::SetIdBlink);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.BLINK_CODE; }},
    {22, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.LightTimeList, *p), &TVKTConf::SetIdLightTime);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.LIGHT_TIME_CODE; }},
    {23, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.WorkModeList, *p), &TVKTConf::SetIdWorkMode);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.WORK_MODE_CODE; }},
    {24, 2, [](TVKTConf &c, const uchar *p) { c.SetTransScrOn1(p[0], p[1]); },
     [](const TVKTConf &c, uchar *p) { put(p, c.TRANS_SCR_ON_1, 2); }},
    {26, 2, [](TVKTConf &c, const uchar *p) { c.SetTransScrOff1(p[0], p[1]); },
     [](const TVKTConf &c, uchar *p) { put(p, c.TRANS_SCR_OFF_1, 2); }},
    {28, 2,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.ControlTimeList, u16(p)), &TVKTConf::SetIdControlTime1);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.CONTROL_TIME_1_CODE, 2); }},
    {30, 2, [](TVKTConf &c, const uchar *p) { c.SetTransScrOn2(p[0], p[1]); },
     [](const TVKTConf &c, uchar *p) { put(p, c.TRANS_SCR_ON_2, 2); }},
    {32, 2, [](TVKTConf &c, const uchar *p) { c.SetTransScrOff2(p[0], p[1]); },
     [](const TVKTConf &c, uchar *p) { put(p, c.TRANS_SCR_OFF_2, 2); }},
    {34, 2,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.ControlTimeList, u16(p)), &TVKTConf::SetIdControlTime2);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.CONTROL_TIME_2_CODE, 2); }},
    {36, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.TimeBtwCopyList, *p), &TVKTConf::SetTimeBtwCopy);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.TIME_BTW_COPY_CODE; }},
    {37, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.SendIntervalList, *p), &TVKTConf::SetSendInterval);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.SEND_INTERVAL_CODE; }},
    {38, 1, [](TVKTConf &c, const uchar *p) { c.SetBfforCount(*p); },
     [](const TVKTConf &c, uchar *p) {
         *p = quint8(qMin<int>(c.BFFOR_COUNT, TVKTConf::FrameSendSize));
     }},
    {39, 20,
     [](TVKTConf &c, const uchar *p) {
         // Uses the count the row at position 38 has just stored, so that row must stay before
         // this one.
         copyCounted(c.FRAME_SEND, TVKTConf::FrameSendSize, p, c.BFFOR_COUNT);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.FRAME_SEND, qMin<int>(c.BFFOR_COUNT, 20)); }},
    {59, 1, [](TVKTConf &c, const uchar *p) { c.MIN_BUF_COUNT = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.MIN_BUF_COUNT; }},
    {60, 1, [](TVKTConf &c, const uchar *p) { c.SetBufBeginCount(*p); },
     [](const TVKTConf &c, uchar *p) {
         *p = quint8(qMin<int>(c.BUF_BEGIN_COUNT, TVKTConf::BufDataSize));
     }},
    {61, 5,
     [](TVKTConf &c, const uchar *p) {
         // All five bytes are taken whatever the count, unlike the counted arrays at 39 and 74.
         c.BUF_BEGIN_DATA = QByteArray(reinterpret_cast<const char *>(p), 5);
     },
     [](const TVKTConf &c, uchar *p) {
         put(p, c.BUF_BEGIN_DATA, qMin<int>(c.BUF_BEGIN_COUNT, 5));
     }},
    {66, 1, [](TVKTConf &c, const uchar *p) { c.SetBufEndCount(*p); },
     [](const TVKTConf &c, uchar *p) {
         *p = quint8(qMin<int>(c.BUF_END_COUNT, TVKTConf::BufDataSize));
     }},
    {67, 5,
     [](TVKTConf &c, const uchar *p) {
         c.BUF_END_DATA = QByteArray(reinterpret_cast<const char *>(p), 5);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.BUF_END_DATA, qMin<int>(c.BUF_END_COUNT, 5)); }},
    {72, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.ModeList, *p), &TVKTConf::SetIdMode);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.MODE_CODE; }},
    {73, 1, [](TVKTConf &c, const uchar *p) { c.SetModeDataCount(*p); },
     [](const TVKTConf &c, uchar *p) {
         *p = quint8(qMin<int>(c.MODE_DATA_COUNT, TVKTConf::ModeDataSize));
     }},
    {74, 20,
     [](TVKTConf &c, const uchar *p) {
         // Relies on the count stored by the row at position 73 just before.
         copyCounted(c.MODE_DATA, TVKTConf::ModeDataSize, p, c.MODE_DATA_COUNT);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.MODE_DATA, qMin<int>(c.MODE_DATA_COUNT, 20)); }},
    {94, 4,
     [](TVKTConf &c, const uchar *p) {
         // The four bytes are the bit pattern of a float, copied with memcpy into value.
         const quint32 bits = u32(p);
         float value = 0;
         std::memcpy(&value, &bits, sizeof value);
         c.SetMnToKg(value);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.MN_TO_KG_CODE, 4); }},
    {98, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.FileRecTypeList, *p), &TVKTConf::SetIdFileRecType);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.FILE_REC_TYPE_CODE; }},
    {99, 2, [](TVKTConf &c, const uchar *p) { c.SetAddTag(p[0], p[1]); },
     [](const TVKTConf &c, uchar *p) { put(p, c.ADD_TAG, 2); }},
    {101, 4, [](TVKTConf &c, const uchar *p) { c.SetMinMass(qint32(u32(p))); },
     [](const TVKTConf &c, uchar *p) { put(p, c.MIN_MASS_CODE, 4); }},
    {105, 1, [](TVKTConf &c, const uchar *p) { c.STAB_TIME = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.STAB_TIME; }},
    {106, 1, [](TVKTConf &c, const uchar *p) { c.STAB_MIN_FRAME = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.STAB_MIN_FRAME; }},
    {107, 4, [](TVKTConf &c, const uchar *p) { c.SetAlarmOn(qint32(u32(p))); },
     [](const TVKTConf &c, uchar *p) { put(p, c.ALARM_ON_CODE, 4); }},
    {111, 4, [](TVKTConf &c, const uchar *p) { c.SetAlarmOff(qint32(u32(p))); },
     [](const TVKTConf &c, uchar *p) { put(p, c.ALARM_OFF_CODE, 4); }},
    {115, 1, [](TVKTConf &c, const uchar *p) { c.DEL_BEGIN_COUNT = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.DEL_BEGIN_COUNT; }},
    {116, 1, [](TVKTConf &c, const uchar *p) { c.DEL_END_COUNT = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.DEL_END_COUNT; }},
    // 117 is reserved: ignored on read, 0 on write.
    {118, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.LightSaveTimeList, *p), &TVKTConf::SetIdLightSaveTime);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.LIGHT_SAVE_TIME_CODE; }},
    {119, 4, [](TVKTConf &c, const uchar *p) { c.SetMinMassBetweenStable(qint32(u32(p))); },
     [](const TVKTConf &c, uchar *p) { put(p, c.MIN_MASS_BETWEEN_STABLE_CODE, 4); }},
    {123, 1, [](TVKTConf &c, const uchar *p) { c.RAW_BYTE_123 = *p; },
     [](const TVKTConf &c, uchar *p) { *p = c.RAW_BYTE_123; }},
    {124, 4,
     [](TVKTConf &c, const uchar *p) {
         // The second device's baud rate is looked up in the same list as the first device's.
         select(c, byData(c.BaudRateList, p, 4), &TVKTConf::SetDevBIdBaudRate);
     },
     [](const TVKTConf &c, uchar *p) { put(p, c.DEVB_BAUD_RATE_CODE, 4); }},
    {128, 1,
     [](TVKTConf &c, const uchar *p) {
         select(c, TVKTConf::FindByValue(c.StopBitsList, *p), &TVKTConf::SetDevBIdStopBits);
     },
     [](const TVKTConf &c, uchar *p) { *p = c.DEVB_STOP_BITS_CODE; }},
};

struct TVersionLayout
{
    // Versions that share one layout; the 0 padding never matches because Layout rejects numbers
    // of 0 or less.
    int Versions[6]; // unused places hold 0
    // Whole frame length: header, payload and checksum.
    int FrameLength;
    // False for a version that may be read but not written, as 33 is here.
    bool Writable;
};

// A version missing from every row has no layout and can be neither decoded nor written.
const TVersionLayout kLayouts[] = {
    {{20}, 25, true},
    {{21, 22, 23, 24}, 37, true},
    {{27}, 60, true},
    {{33}, 118, false},
    {{39, 40, 41}, 118, true},
    {{43}, 119, true},
    {{48, 49, 52, 53}, 120, true},
    {{54, 104}, 124, true},
    {{106, 107, 108, 109, 110, 111}, 130, true},
};
} // namespace

TConfImage::TLayout TConfImage::Layout(int versionNumber)
{
    // Keeps a version of 0 from matching the padding in Versions.
    if (versionNumber <= 0)
        return {};
    for (const TVersionLayout &layout : kLayouts) {
        for (int v : layout.Versions) {
            if (v == versionNumber)
                return {layout.FrameLength, layout.Writable};
        }
    }
    // A default TLayout: FrameLength 0 and not writable.
    return {};
}

bool TConfImage::DecodeConfiguration(const QByteArray &frame, int versionNumber, TVKTConf &conf)
{
    const TLayout layout = Layout(versionNumber);
    if (layout.FrameLength == 0)
        return false;
    // The checksum byte ends the data, both of the layout and of a shorter reply.
    const int end = qMin<int>(layout.FrameLength, int(frame.size())) - 1;
    const auto *p = reinterpret_cast<const uchar *>(frame.constData());
    for (const TRow &row : kRows) {
        // Example: version 20 has frame length 25, so end is 24 and the rows through position 23
        // are read, since the row at 24 would reach 26. A 20-byte reply of that version gives end
        // 19, and reading stops after the row at 16.
        if (row.Pos + row.Len > end)
            break;
        // Write-only rows are skipped on read.
        if (row.Read)
            row.Read(conf, p + row.Pos);
    }
    // True even when a short reply reached no row at all; an empty frame gives end -1 and reads
    // nothing.
    return true;
}

bool TConfImage::BuildConfigurationWrite(const TVKTConf &conf, int versionNumber, QByteArray &frame)
{
    // Cleared first, so a false return always leaves an empty frame.
    frame.clear();
    const TLayout layout = Layout(versionNumber);
    // Unknown versions are refused here too, because Layout returns a layout that is not writable.
    if (!layout.Writable)
        return false;
    QByteArray out(layout.FrameLength, '\0');
    out[0] = char(VktFrame::StartByte);
    out[1] = char(VktFrame::CmdConfiguration);
    // The length byte counts the payload only; for example, 130 - 4 = 126.
    out[2] = char(layout.FrameLength - 4);
    auto *p = reinterpret_cast<uchar *>(out.data());
    for (const TRow &row : kRows) {
        // Same stop rule as decoding, measured against the checksum position. Bytes no row reaches
        // stay 0, which is how position 117 is written.
        if (row.Pos + row.Len > layout.FrameLength - 1)
            break;
        row.Write(conf, p + row.Pos);
    }
    // Computed over the filled frame, so it has to come after every row is written.
    TFrameCodec::SetChecksum(out);
    frame = out;
    return true;
}

bool TConfImage::DecodeNetwork(const QByteArray &frame, TVKTConf &conf)
{
    // Any other length is refused before an offset below is read, so every read stays inside the
    // frame.
    if (frame.size() != NetworkReplyLength)
        return false;
    // A clear bit 0 sets the flag.
    conf.NET_FLAG = (quint8(frame.at(4)) & 0x01) == 0;
    // Each read offset sits one byte before its write offset below; the address is at 5 here and
    // at 6 in the write frame.
    conf.IP_ADDRESS = frame.mid(5, 4);
    conf.IP_MASK = frame.mid(9, 4);
    conf.IP_GATE = frame.mid(13, 4);
    conf.DEVICE_NAME = frame.mid(17, TVKTConf::DeviceNameSize);
    conf.DEVICE_NAME_2 = frame.mid(39, TVKTConf::DeviceName2Size);
    conf.TCP_PORT = frame.mid(54, 2);
    conf.TCP_PORT_2 = frame.mid(56, 2);
    return true;
}

QByteArray TConfImage::BuildNetworkWrite(const TVKTConf &conf)
{
    // Zero-filled, so byte 5 and any byte no put reaches stay 0, including the tail of a stored
    // field shorter than its slot.
    QByteArray out(NetworkWriteLength, '\0');
    auto *p = reinterpret_cast<uchar *>(out.data());
    p[0] = VktFrame::StartByte;
    p[1] = VktFrame::CmdNetwork;
    // Payload length: 62 - 4 = 58.
    p[2] = NetworkWriteLength - 4;
    p[3] = VktFrame::SubNetwork;
    // Written with the opposite bit sense to the one it is read in, as the recorder expects.
    p[4] = conf.NET_FLAG ? 0x67 : 0x66;
    put(p + 6, conf.IP_ADDRESS, 4);
    put(p + 10, conf.IP_MASK, 4);
    put(p + 14, conf.IP_GATE, 4);
    put(p + 18, conf.DEVICE_NAME, TVKTConf::DeviceNameSize);
    p[38] = 0x50;
    put(p + 40, conf.DEVICE_NAME_2, TVKTConf::DeviceName2Size);
    put(p + 55, conf.TCP_PORT, 2);
    put(p + 57, conf.TCP_PORT_2, 2);
    p[59] = 0x15;
    // Last, over the finished frame.
    TFrameCodec::SetChecksum(out);
    return out;
}
