/*
 * Builds device B record requests and recorder-style replies, and reads record replies back.
 * Requests use the main port's one-byte-length layout through TFrameCodec::BuildRequest. Replies
 * are framed by reply() behind a two-byte length, and RecordReply places its fields exactly at the
 * offsets ParseRecordReply reads, so the two must change together.
 */
#include "devbframes.h"

#include "data/itemvkkt.h"
#include "framecodec.h"
#include "helper/helpfunctions.h"

using namespace VktDevB;

namespace {
// Starts from the highest byte and shifts earlier ones up, so bytes 0x34 0x12 give 0x1234; offset
// + width must lie inside bytes.
quint32 readLe(const QByteArray &bytes, int offset, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

QByteArray reply(const QByteArray &payload)
{
    QByteArray frame;
    frame.append(char(VktFrame::StartByte));
    frame.append(char(CmdRecord));
    THelpFunctions::AppendLittleEndian(frame, payload.size(), 2);
    frame.append(payload);
    // Placeholder for the checksum that SetChecksum overwrites, making a reply payload size + 5
    // bytes.
    frame.append('\0');
    TFrameCodec::SetChecksum(frame);
    return frame;
}
} // namespace

QByteArray TDevBFrames::NewestRecordRequest()
{
    return TFrameCodec::BuildRequest(CmdRecord);
}

QByteArray TDevBFrames::RecordByIndexRequest(qint32 index)
{
    QByteArray payload;
    THelpFunctions::AppendLittleEndian(payload, index, 4);
    return TFrameCodec::BuildRequest(CmdRecord, payload);
}

QByteArray TDevBFrames::RecordByTimeRequest(const QDateTime &time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    QByteArray payload;
    THelpFunctions::AppendLittleEndian(payload, d.year(), 2);
    payload.append(char(d.month()));
    payload.append(char(d.day()));
    payload.append(char(t.hour()));
    payload.append(char(t.minute()));
    payload.append(char(t.second()));
    return TFrameCodec::BuildRequest(CmdRecord, payload);
}

QByteArray TDevBFrames::EmptyReply()
{
    return reply({});
}

QByteArray TDevBFrames::RecordReply(qint32 index, qint32 number, const QDateTime &stamp,
                                    const QByteArray &frame)
{
    // Five leading zero bytes put index at payload offset 5, reply offset 9 behind the four header
    // bytes; the date then lands at 17, the frame length at 24 and the frame at 26, so L = D + 22.
    QByteArray payload(5, '\0');
    THelpFunctions::AppendLittleEndian(payload, index, 4);
    THelpFunctions::AppendLittleEndian(payload, number, 4);
    THelpFunctions::AppendLittleEndian(payload, stamp.date().year(), 2);
    payload.append(char(stamp.date().month()));
    payload.append(char(stamp.date().day()));
    payload.append(char(stamp.time().hour()));
    payload.append(char(stamp.time().minute()));
    payload.append(char(stamp.time().second()));
    THelpFunctions::AppendLittleEndian(payload, frame.size(), 2);
    payload.append(frame);
    return reply(payload);
}

int TDevBFrames::ReplyPayloadLength(const QByteArray &reply)
{
    return reply.size() < ReplyHeaderSize ? -1 : int(readLe(reply, 2, 2));
}

bool TDevBFrames::ParseRecordReply(const QByteArray &reply, TItemVKKT &record)
{
    const int l = ReplyPayloadLength(reply);
    // L below 22 rejects the empty reply (L = 0) and any payload too short for the record fields;
    // the size check needs all L payload bytes present.
    if (l < RecordOverhead || reply.size() < ReplyHeaderSize + l)
        return false;
    const int d = int(readLe(reply, OffFrameLength, 2));
    // The frame must end inside the payload: with L = 22 + D it ends at 26 + D = 4 + L.
    if (OffFrame + d > ReplyHeaderSize + l)
        return false;
    const QDate date(int(readLe(reply, OffYear, 2)), quint8(reply.at(OffYear + 2)),
                     quint8(reply.at(OffYear + 3)));
    const QTime time(quint8(reply.at(OffYear + 4)), quint8(reply.at(OffYear + 5)),
                     quint8(reply.at(OffYear + 6)));
    if (!date.isValid() || !time.isValid())
        return false;
    record.RecordIndex = qint32(readLe(reply, OffIndex, 4));
    record.Number = qint32(readLe(reply, OffNumber, 4));
    record.TimeStamp = QDateTime(date, time);
    record.FrameBytes = reply.mid(OffFrame, d);
    return true;
}
