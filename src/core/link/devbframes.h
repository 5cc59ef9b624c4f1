#pragma once

#include "framecodec.h"

#include <QByteArray>
#include <QDateTime>

class TItemVKKT;

// Device B: requests use the main port's layout; replies carry a two-byte payload length
// (0xAB, code, L low, L high, L payload bytes, checksum).
namespace VktDevB {
constexpr quint8 CmdRecord = 0x04;
constexpr int ReplyHeaderSize = 4;
// Offsets of a record reply, counted from the start byte.
constexpr int OffIndex = 9;
constexpr int OffNumber = 13;
constexpr int OffYear = 17;
constexpr int OffFrameLength = 24;
constexpr int OffFrame = 26;
// Payload bytes in front of the recorded frame: L = D + 22.
constexpr int RecordOverhead = 22;
// The recorder cuts frames of at most 1024 bytes, so no reply is longer than 1024 + 27 bytes.
constexpr int MaxFrameLength = 1024;
constexpr int MaxReplyLength = VktFrame::DevBMaxReplyLength;
static_assert(MaxReplyLength == MaxFrameLength + RecordOverhead + ReplyHeaderSize + 1);
} // namespace VktDevB

class TDevBFrames final
{
public:
    TDevBFrames() = delete;

    static QByteArray NewestRecordRequest();
    static QByteArray RecordByIndexRequest(qint32 index);
    static QByteArray RecordByTimeRequest(const QDateTime &time);

    // Replies as the recorder sends them: "no record", and one record.
    static QByteArray EmptyReply();
    static QByteArray RecordReply(qint32 index, qint32 number, const QDateTime &stamp,
                                  const QByteArray &frame);

    // Payload length of a reply of at least four bytes.
    static int ReplyPayloadLength(const QByteArray &reply);
    // Fills the record from a good record reply (L > 0). False, leaving the record as it was, when
    // the reply is too short for its header, its frame runs past its end, or its time stamp is not
    // a valid date and time.
    static bool ParseRecordReply(const QByteArray &reply, TItemVKKT &record);
};
