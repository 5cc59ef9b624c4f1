#pragma once

#include <QByteArray>
#include <QString>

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

// How the replies of a port give their length: the main port has a one-byte N (N + 4 bytes in
// all), device B a two-byte L, lowest byte first (L + 5 bytes in all). Both begin with the start
// byte and end with the checksum of everything before it.
struct TFraming
{
    int LengthWidth;   // bytes of the length field, at offset 2
    int Overhead;      // bytes of a frame besides its payload
    int MaxBufferSize; // a buffer longer than this that holds no frame is thrown away
};
inline constexpr TFraming MainPortFraming{1, 4, VktFrame::MaxBufferSize};
// The recorder cuts frames of at most 1024 bytes and a record reply carries 22 bytes besides its
// frame, so no device B reply is longer than 1024 + 22 + 5 bytes.
namespace VktFrame {
constexpr int DevBMaxReplyLength = 1024 + 22 + 5;
}
inline constexpr TFraming DevBFraming{2, 5, VktFrame::DevBMaxReplyLength};

enum class TFrameStatus
{
    Incomplete,  // no whole frame (yet)
    Frame,       // one whole frame with a good checksum
    BadChecksum, // one whole frame whose checksum is wrong: not to be interpreted
};

// What an assembler has seen since it was made.
struct TFrameCounters
{
    qint64 Frames = 0;       // whole frames with a good checksum
    qint64 BadChecksums = 0; // whole frames with a wrong one
    qint64 SkippedBytes = 0; // bytes in front of a frame's start byte that were dropped
    qint64 Overflows = 0;    // buffers thrown away at the size limit
};

// Assembles one reply out of received chunks. The buffer is cleared before every request is sent
// (Clear) and when it passes the framing's limit without forming a frame; it is not cleared after
// a frame has been taken, so bytes that follow a frame spoil it until the next Clear. Garbage in
// front of a reply is skipped: when the bytes from a later start byte on form exactly one whole
// frame, the bytes before it are dropped and counted.
class TFrameAssembler final
{
public:
    explicit TFrameAssembler(const TFraming &framing = MainPortFraming) : FFraming(framing) {}

    TFrameStatus Append(const QByteArray &chunk);
    void Clear() { FBuffer.clear(); }
    const QByteArray &Buffer() const { return FBuffer; }
    bool LastChecksumOk() const { return FLastChecksumOk; }
    // Bytes dropped in front of the last whole frame.
    int LastSkipped() const { return FLastSkipped; }
    const TFrameCounters &Counters() const { return FCounters; }
    // The counters as one line: "frames 12, bad checksums 1, bytes skipped 3, overflows 0".
    QString CountersText() const;

private:
    // Total frame length announced by the header at offset, or -1 when it is not all there.
    qsizetype FrameLengthAt(qsizetype offset) const;

    TFraming FFraming;
    QByteArray FBuffer;
    bool FLastChecksumOk = false;
    int FLastSkipped = 0;
    TFrameCounters FCounters;
};
