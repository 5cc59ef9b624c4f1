#pragma once

#include <QByteArray>

// Frames on the recorder's main port: 0xAB, a command (or, in replies to writes, a status byte),
// a payload length N, N payload bytes and an 8-bit additive checksum of everything before it.
namespace VktFrame {
constexpr quint8 StartByte = 0xAB;
constexpr int HeaderSize = 3;
constexpr int MaxFrameSize = 259;
// A receive buffer longer than this that still holds no frame is thrown away.
constexpr int MaxBufferSize = 260;

constexpr quint8 CmdIdentification = 0xA0; // payload none / 0x02 bootloader / 0x03 serial number
constexpr quint8 CmdClock = 0xA1;
constexpr quint8 CmdConfiguration = 0x01;
constexpr quint8 CmdFileNumber = 0x02;
constexpr quint8 CmdNetwork = 0xA6;

constexpr quint8 SubBootloader = 0x02;
constexpr quint8 SubSerialNumber = 0x03;
constexpr quint8 SubNetwork = 0x02;

// Total reply lengths of the fixed reads.
constexpr int ReplyIdentificationLength = 38;
constexpr int ReplySerialNumberLength = 8;
constexpr int ReplyClockLength = 11;
constexpr int ReplyFileNumberLength = 12;
constexpr int ReplyNetworkLength = 61;
constexpr int NetworkPayloadLength = 57;
constexpr int ClockPayloadLength = 7;
} // namespace VktFrame

class TFrameCodec final
{
public:
    TFrameCodec() = delete;

    // Sum of every byte but the last, modulo 256; 0 for two bytes or fewer.
    static quint8 Checksum(const QByteArray &frame);
    // Puts the checksum of the frame as built so far into its last byte.
    static void SetChecksum(QByteArray &frame);
    static QByteArray BuildRequest(quint8 code, const QByteArray &payload = {});
    static bool HasValidChecksum(const QByteArray &frame);

    // The seven fixed read requests.
    static QByteArray ProgramIdentificationRequest();
    static QByteArray BootloaderIdentificationRequest();
    static QByteArray SerialNumberRequest();
    static QByteArray ReadClockRequest();
    static QByteArray ReadFileNumberRequest();
    static QByteArray ReadConfigurationRequest();
    static QByteArray ReadNetworkRequest();
};

// Assembles one reply out of received chunks. The buffer is cleared before every request is sent
// (Clear) and when it passes MaxBufferSize without forming a frame; it is not cleared after a
// frame has been taken.
class TFrameAssembler final
{
public:
    // True when the buffer now holds exactly one whole frame by its length byte, whatever its
    // checksum; LastChecksumOk then tells whether the frame may be interpreted.
    bool Append(const QByteArray &chunk);
    void Clear() { FBuffer.clear(); }
    const QByteArray &Buffer() const { return FBuffer; }
    bool LastChecksumOk() const { return FLastChecksumOk; }

private:
    QByteArray FBuffer;
    bool FLastChecksumOk = false;
};
