/*
 * Builds and checks main-port frames and assembles replies out of received chunks. BuildRequest
 * leaves a placeholder last byte that SetChecksum fills from Checksum. TFrameAssembler keeps its
 * buffer across Append calls, looks for the frame that ends exactly at the buffer's end, checks it
 * with HasValidChecksum and counts each outcome.
 */
#include "framecodec.h"

using namespace VktFrame;

quint8 TFrameCodec::Checksum(const QByteArray &frame)
{
    if (frame.size() <= 2)
        return 0;
    quint32 sum = 0;
    // A clock request AB A1 00 sums to 0x14C, so its checksum byte is 0x4C.
    for (int i = 0; i < frame.size() - 1; ++i)
        sum += quint8(frame.at(i));
    return quint8(sum & 0xFF);
}

void TFrameCodec::SetChecksum(QByteArray &frame)
{
    if (!frame.isEmpty())
        frame[frame.size() - 1] = char(Checksum(frame));
}

bool TFrameCodec::HasValidChecksum(const QByteArray &frame)
{
    return frame.size() > 2 && quint8(frame.back()) == Checksum(frame);
}

QByteArray TFrameCodec::BuildRequest(quint8 code, const QByteArray &payload)
{
    // N is one byte, so a longer payload is cut to its first 255 bytes.
    const int n = int(qMin<qsizetype>(payload.size(), 255));
    QByteArray frame(n + 4, '\0');
    frame[0] = char(StartByte);
    frame[1] = char(code);
    frame[2] = char(n);
    for (int i = 0; i < n; ++i)
        frame[3 + i] = payload.at(i);
    SetChecksum(frame);
    return frame;
}

QByteArray TFrameCodec::ProgramIdentificationRequest()
{
    return BuildRequest(CmdIdentification);
}

QByteArray TFrameCodec::BootloaderIdentificationRequest()
{
    return BuildRequest(CmdIdentification, QByteArray(1, char(SubBootloader)));
}

QByteArray TFrameCodec::SerialNumberRequest()
{
    return BuildRequest(CmdIdentification, QByteArray(1, char(SubSerialNumber)));
}

QByteArray TFrameCodec::ReadClockRequest()
{
    return BuildRequest(CmdClock);
}

QByteArray TFrameCodec::ReadFileNumberRequest()
{
    return BuildRequest(CmdFileNumber);
}

QByteArray TFrameCodec::ReadConfigurationRequest()
{
    return BuildRequest(CmdConfiguration);
}

QByteArray TFrameCodec::ReadNetworkRequest()
{
    return BuildRequest(CmdNetwork, QByteArray(1, char(SubNetwork)));
}

qsizetype TFrameAssembler::FrameLengthAt(qsizetype offset) const
{
    // Three bytes are never inspected: the length is read once a fourth has arrived.
    if (FBuffer.size() - offset <= 3)
        return -1;
    // Lowest byte first, plus the framing's overhead: a main-port N of 7 gives 11 bytes, a device
    // B L of 30 gives 35.
    qsizetype length = 0;
    for (int i = FFraming.LengthWidth - 1; i >= 0; --i)
        length = (length << 8) | quint8(FBuffer.at(offset + 2 + i));
    return length + FFraming.Overhead;
}

TFrameStatus TFrameAssembler::Append(const QByteArray &chunk)
{
    FBuffer.append(chunk);
    qsizetype start = 0;
    // Only a frame that starts at offset 0 and ends exactly at the buffer's end is taken directly;
    // a partial frame, or one followed by extra bytes, goes to the search.
    if (FrameLengthAt(0) != FBuffer.size()) {
        // Resynchronise on a later start byte whose frame ends exactly with the buffer.
        start = -1;
        // A stray byte in front of an 11-byte clock reply makes 12 bytes: offset 0 announces 0xA1
        // + 4 = 165, offset 1 holds 0xAB with 11, and 1 + 11 = 12, so one byte is dropped.
        for (qsizetype i = 1; i + 3 < FBuffer.size(); ++i) {
            if (quint8(FBuffer.at(i)) == StartByte && i + FrameLengthAt(i) == FBuffer.size()) {
                start = i;
                break;
            }
        }
        if (start < 0) {
            // Below the limit the bytes are kept, since later chunks may still complete a frame.
            if (FBuffer.size() > FFraming.MaxBufferSize) {
                FBuffer.clear();
                ++FCounters.Overflows;
            }
            return TFrameStatus::Incomplete;
        }
        FBuffer.remove(0, start);
        FCounters.SkippedBytes += start;
    }
    FLastSkipped = int(start);
    FLastChecksumOk = TFrameCodec::HasValidChecksum(FBuffer);
    if (!FLastChecksumOk) {
        ++FCounters.BadChecksums;
        return TFrameStatus::BadChecksum;
    }
    ++FCounters.Frames;
    return TFrameStatus::Frame;
}

QString TFrameAssembler::CountersText() const
{
    return QStringLiteral("frames %1, bad checksums %2, bytes skipped %3, overflows %4")
        .arg(FCounters.Frames)
        .arg(FCounters.BadChecksums)
        .arg(FCounters.SkippedBytes)
        .arg(FCounters.Overflows);
}
