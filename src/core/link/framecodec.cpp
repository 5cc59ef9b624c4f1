#include "framecodec.h"

using namespace VktFrame;

quint8 TFrameCodec::Checksum(const QByteArray &frame)
{
    if (frame.size() <= 2)
        return 0;
    quint32 sum = 0;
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

bool TFrameAssembler::Append(const QByteArray &chunk)
{
    FBuffer.append(chunk);
    const qsizetype length = FBuffer.size();
    if (length <= 3)
        return false;
    const int n = quint8(FBuffer.at(2));
    if (n + 4 != length) {
        if (length > MaxBufferSize)
            FBuffer.clear();
        return false;
    }
    FLastChecksumOk = TFrameCodec::HasValidChecksum(FBuffer);
    return true;
}
