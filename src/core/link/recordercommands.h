#pragma once

#include <QByteArray>
#include <QDateTime>

class TVKTConf;
class TVKTInfo;

// Payloads of the recorder commands that are not configuration blocks: identification of the
// program and the bootloader, serial number, clock, file number and the status of a write.
// Every parser takes the whole received frame (from the start byte on) and returns false,
// changing nothing, when the frame does not have its reply's length.
class TRecorderCommands final
{
public:
    TRecorderCommands() = delete;

    static bool ParseProgramIdentification(const QByteArray &frame, TVKTInfo &info);
    static bool ParseBootloaderIdentification(const QByteArray &frame, TVKTInfo &info);
    static bool ParseSerialNumber(const QByteArray &frame, TVKTInfo &info);
    static bool ParseClock(const QByteArray &frame, TVKTConf &conf);
    static bool ParseFileNumber(const QByteArray &frame, TVKTConf &conf);
    // True when the status byte of a write reply reports an error (bit 0, 5, 6 or 7 set), and
    // for a reply too short to hold a status byte.
    static bool IsWriteError(const QByteArray &frame);

    // AB A1 07 yy mm dd hh nn ss dow checksum; dow is Monday 0 .. Sunday 6.
    static QByteArray BuildSetClock(const QDateTime &localTime);
    // 12 bytes (four trailing zeros) for versions above 32, 8 bytes otherwise.
    static QByteArray BuildFileNumberWrite(const TVKTConf &conf, int versionNumber);

    // The texts of an identification reply, as shown: "01.0258.07/2.10", "v42",
    // "2011.03.22  14:05.09" and the 18-byte firmware text.
    struct TIdentification
    {
        QString Id;
        QString Version;
        qint32 VersionNumber = 0;
        QString Date;
        QString Text;
    };
    static bool ParseIdentification(const QByteArray &frame, TIdentification &result);
};
