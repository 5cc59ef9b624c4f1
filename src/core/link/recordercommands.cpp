/*
 * Reads fields at fixed offsets out of recorder reply frames into the info and configuration
 * records, and builds the clock and file-number write requests through the frame codec. Multi-byte
 * numbers are little-endian. The parsers check only the frame length, so a frame of the right size
 * is always taken.
 */
#include "recordercommands.h"

#include "config/vktconf.h"
#include "framecodec.h"
#include "helper/helpfunctions.h"
#include "vktinfo.h"

#include <QtEndian>

using namespace VktFrame;

namespace {
quint8 at(const QByteArray &frame, int pos)
{
    return quint8(frame.at(pos));
}

QString two(int value)
{
    // Pads to at least two digits: 7 gives "07", while 123 stays "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

bool TRecorderCommands::ParseIdentification(const QByteArray &frame, TIdentification &result)
{
    if (frame.size() != ReplyIdentificationLength)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(frame.constData());
    // The Id is made from bytes 3, 4-5 (four digits), 6, 35 and 36. For example, bytes 1, 02 01,
    // 7, 2 and 10 give "01.0258.07/2.10", since 0x0102 is 258.
    result.Id = QStringLiteral("%1.%2.%3/%4.%5")
                    .arg(two(p[3]))
                    .arg(qFromLittleEndian<quint16>(p + 4), 4, 10, QLatin1Char('0'))
                    .arg(two(p[6]))
                    .arg(int(p[35]))
                    .arg(int(p[36]));
    // Bytes 7-8 hold the numeric version. Only the program parser keeps it in the info record.
    result.VersionNumber = qFromLittleEndian<quint16>(p + 7);
    result.Version = QStringLiteral("v%1").arg(result.VersionNumber);
    // Bytes 9 to 14 are the year within the century, month, day, hour, minute and second. Here the
    // seconds follow a dot, where the clock reply uses a colon.
    result.Date = QStringLiteral("20%1.%2.%3  %4:%5.%6")
                      .arg(two(p[9]), two(p[10]), two(p[11]), two(p[12]), two(p[13]), two(p[14]));
    // The text is bytes 15 to 32.
    result.Text = THelpFunctions::BytesToNarrowText(frame.mid(15, 18));
    return true;
}

bool TRecorderCommands::ParseProgramIdentification(const QByteArray &frame, TVKTInfo &info)
{
    TIdentification id;
    if (!ParseIdentification(frame, id))
        return false;
    info.ProgramId = id.Id;
    info.ProgramVersion = id.Version;
    info.VersionNumber = id.VersionNumber;
    info.ProgramDate = id.Date;
    info.ProgramText = id.Text;
    return true;
}

// Unlike the program parser, this leaves VersionNumber untouched, so the version that picks
// layouts stays the program's.
bool TRecorderCommands::ParseBootloaderIdentification(const QByteArray &frame, TVKTInfo &info)
{
    TIdentification id;
    if (!ParseIdentification(frame, id))
        return false;
    info.BootloaderId = id.Id;
    info.BootloaderVersion = id.Version;
    info.BootloaderDate = id.Date;
    info.BootloaderText = id.Text;
    return true;
}

bool TRecorderCommands::ParseSerialNumber(const QByteArray &frame, TVKTInfo &info)
{
    if (frame.size() != ReplySerialNumberLength)
        return false;
    // Bytes 3-6 are read as a signed 32-bit number and shown in decimal.
    info.SerialNumber = QString::number(qFromLittleEndian<qint32>(frame.constData() + 3));
    return true;
}

bool TRecorderCommands::ParseClock(const QByteArray &frame, TVKTConf &conf)
{
    if (frame.size() != ReplyClockLength)
        return false;
    // Bytes 3 to 8 come in the same order as the set-clock payload. For example, 11, 3, 22, 14, 5,
    // 9 give "2011.03.22  14:05:09".
    conf.DEVICE_CLOCK = QStringLiteral("20%1.%2.%3  %4:%5:%6")
                            .arg(two(at(frame, 3)), two(at(frame, 4)), two(at(frame, 5)),
                                 two(at(frame, 6)), two(at(frame, 7)), two(at(frame, 8)));
    return true;
}

bool TRecorderCommands::ParseFileNumber(const QByteArray &frame, TVKTConf &conf)
{
    if (frame.size() != ReplyFileNumberLength)
        return false;
    // Bytes 3-6 are read as an unsigned 32-bit number.
    conf.SetFileNumber(qFromLittleEndian<quint32>(frame.constData() + 3));
    return true;
}

bool TRecorderCommands::IsWriteError(const QByteArray &frame)
{
    if (frame.size() < 2)
        return true;
    // The mask 0xE1 keeps bits 0, 5, 6 and 7. A status of 0x80 or 0x01 is an error, while 0x1E is
    // not.
    return (at(frame, 1) & 0xE1) != 0;
}

QByteArray TRecorderCommands::BuildSetClock(const QDateTime &localTime)
{
    const QDate d = localTime.date();
    const QTime t = localTime.time();
    QByteArray payload;
    // Only the year within the century goes out, matching the "20" that ParseClock puts in front.
    payload.append(char(d.year() % 100));
    payload.append(char(d.month()));
    payload.append(char(d.day()));
    payload.append(char(t.hour()));
    payload.append(char(t.minute()));
    payload.append(char(t.second()));
    // QDate counts Monday 1 to Sunday 7, so subtracting one gives the recorder's 0 to 6.
    payload.append(char(d.dayOfWeek() - 1));
    return TFrameCodec::BuildRequest(CmdClock, payload);
}

QByteArray TRecorderCommands::BuildFileNumberWrite(const TVKTConf &conf, int versionNumber)
{
    // FILE_NUMBER is cut or zero-padded to exactly four bytes. A two-byte value gets two zero
    // bytes appended.
    QByteArray payload = conf.FILE_NUMBER.left(4);
    payload.append(QByteArray(4 - payload.size(), '\0'));
    // Versions 33 and above get four more zero bytes, so the payload is eight bytes instead of
    // four.
    if (versionNumber > 32)
        payload.append(QByteArray(4, '\0'));
    return TFrameCodec::BuildRequest(CmdFileNumber, payload);
}
