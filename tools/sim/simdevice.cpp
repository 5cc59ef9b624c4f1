/*
 * Simulates the recorder's end of the link. Answer reads the command code of a whole request frame
 * and returns a whole reply frame, or an empty array when the recorder would stay quiet. Reads
 * (requests with an empty payload, or the single sub-code for the network block) are answered from
 * member state: the configuration image and network block built in the constructor, the file
 * number and the clock offset. Requests that carry data go to Write, which updates that state and
 * answers with a status frame. Record requests are looked up in the TSimRecordStore, and
 * option-selected records get a damaged length or date.
 */
#include "simdevice.h"

#include "config/confimage.h"
#include "config/vktconf.h"
#include "helper/helpfunctions.h"
#include "link/devbframes.h"
#include "link/framecodec.h"
#include "simoptions.h"

#include <QDateTime>

using namespace VktFrame;

namespace {
// Every reply goes through the request builder, so replies share the request framing and checksum.
QByteArray frame(quint8 code, const QByteArray &payload)
{
    return TFrameCodec::BuildRequest(code, payload);
}

} // namespace

TSimDevice::TSimDevice(const TSimOptions &options, const TVKTConf &conf)
    : FOptions(options), FStore(options), FShortBootloaderLeft(options.ShortBootloader)
{
    // FConfiguration stays empty only when no image can be built, and IsValid then reports the
    // device unusable.
    FConfiguration = ConfigurationImage(conf, options.Firmware);
    if (FConfiguration.isEmpty() && options.AnyFirmware)
        FConfiguration = ConfigurationImage(conf, kNewestFirmware);
    FNetwork = NetworkBlock(conf);
}

QByteArray TSimDevice::ConfigurationImage(const TVKTConf &conf, int firmware)
{
    // A version the program has no layout for answers with the newest image, as a recorder with
    // newer firmware would answer with one the program cannot read.
    if (TConfImage::Layout(firmware).FrameLength == 0)
        firmware = kNewestFirmware;
    const TConfImage::TLayout layout = TConfImage::Layout(firmware);
    if (layout.FrameLength == 0)
        return {};
    // A version the program may not write still answers reads; its layout is a prefix of the
    // newest one.
    QByteArray image;
    // A failed build gives an empty image rather than a partial one.
    if (!TConfImage::BuildConfigurationWrite(conf, layout.Writable ? firmware : kNewestFirmware,
                                             image))
        return {};
    // The image is cut, or padded with zeros, to this version's frame length; the length byte is
    // then rewritten as the total minus 4 and the checksum recomputed. For example, FrameLength
    // 100 gives a length byte of 96, which is the value Feed uses to find the end of a frame.
    image.resize(layout.FrameLength);
    image[2] = char(layout.FrameLength - 4);
    TFrameCodec::SetChecksum(image);
    return image;
}

QByteArray TSimDevice::NetworkBlock(const TVKTConf &conf)
{
    return FromNetworkWrite(TConfImage::BuildNetworkWrite(conf));
}

QByteArray TSimDevice::FromNetworkWrite(const QByteArray &write)
{
    // The write frame holds the addresses one byte later and the flag in the other sense.
    QByteArray net(ReplyNetworkLength, '\0');
    net[0] = char(StartByte);
    net[1] = char(CmdNetwork);
    net[2] = char(ReplyNetworkLength - 4);
    net[3] = char(SubNetwork);
    // Only bit 0 of the flag is inverted.
    net[4] = char(quint8(write.at(4)) ^ 0x01);
    // Reply bytes 5 up to the one before the checksum come from write bytes 6 onwards, so write
    // must hold at least ReplyNetworkLength bytes; Write checks for exactly one more than that.
    for (int i = 5; i < ReplyNetworkLength - 1; ++i)
        net[i] = write.at(i + 1);
    TFrameCodec::SetChecksum(net);
    return net;
}

// reason may be null; it is only written when given.
bool TSimDevice::IsValid(QString *reason) const
{
    if (!FConfiguration.isEmpty())
        return true;
    if (reason)
        *reason = QStringLiteral("firmware version %1 has no configuration layout").arg(FOptions.Firmware);
    return false;
}

QByteArray TSimDevice::Answer(const QByteArray &request)
{
    // The request is a whole frame whose checksum Feed has already checked; its payload lies
    // between the header and the final checksum byte.
    const quint8 code = quint8(request.at(1));
    const QByteArray payload = request.mid(HeaderSize, request.size() - HeaderSize - 1);
    switch (code) {
    case CmdIdentification:
        if (payload.isEmpty())
            return Identification(false);
        if (payload.at(0) == char(SubBootloader)) {
            QByteArray reply = Identification(true);
            // The full identification payload is 34 bytes; for the first ShortBootloader
            // bootloader requests, the reply is rebuilt from only 33 bytes starting at offset 3 of
            // the full frame.
            if (FShortBootloaderLeft > 0) {
                --FShortBootloaderLeft;
                reply = frame(CmdIdentification, reply.mid(3, 33));
            }
            return reply;
        }
        if (payload.at(0) == char(SubSerialNumber)) {
            QByteArray p;
            THelpFunctions::AppendLittleEndian(p, FOptions.SerialNumber, 4);
            return frame(CmdIdentification, p);
        }
        // An unknown identification sub-code gets no reply.
        return {};
    case CmdClock:
        return payload.isEmpty() ? Clock() : Write(request);
    case CmdFileNumber:
        return payload.isEmpty() ? FileNumber() : Write(request);
    case CmdConfiguration:
        return payload.isEmpty() ? FConfiguration : Write(request);
    case CmdNetwork:
        // A network read is the one read that carries a payload: the single network sub-code byte.
        if (payload.size() == 1 && payload.at(0) == char(SubNetwork))
            return FNetwork;
        return Write(request);
    case VktDevB::CmdRecord:
        return Record(request);
    default:
        return {};
    }
}

QByteArray TSimDevice::Identification(bool bootloader) const
{
    // The bootloader always reports version 3, whatever the firmware option says.
    const int version = bootloader ? 3 : FOptions.Firmware;
    QByteArray p;
    p.append(bootloader ? "\x05\xE8\x03\x02" : "\x05\xE8\x03\x01", 4);
    THelpFunctions::AppendLittleEndian(p, version, 2);
    p.append("\x18\x05\x13\x0A\x14\x1E", 6); // built 2024.05.19 10:20.30
    // The name is padded with spaces to 18 bytes; leftJustified does not truncate, and both names
    // are shorter than that.
    p.append(QByteArray(bootloader ? "VKT BOOTLOADER" : "VKT SIMULATOR").leftJustified(18, ' '));
    p.append(QByteArray(2, '\0'));
    p.append(char(1));
    p.append(char(0));
    return frame(CmdIdentification, p);
}

QByteArray TSimDevice::Clock() const
{
    // The clock is system time plus the offset set by the last clock write, so it keeps running
    // after it has been set.
    const QDateTime now = QDateTime::currentDateTime().addSecs(FClockOffset);
    const QDate d = now.date();
    const QTime t = now.time();
    QByteArray p;
    // The year is sent as two digits, and the weekday as 0 to 6 with Monday as 0, because Qt
    // numbers Monday 1.
    for (int v : {d.year() % 100, d.month(), d.day(), t.hour(), t.minute(), t.second(),
                  d.dayOfWeek() - 1})
        p.append(char(v));
    return frame(CmdClock, p);
}

QByteArray TSimDevice::FileNumber() const
{
    QByteArray p;
    THelpFunctions::AppendLittleEndian(p, FFileNumber, 4);
    p.append(QByteArray(4, '\0'));
    return frame(CmdFileNumber, p);
}

QByteArray TSimDevice::WriteReply(quint8 status) const
{
    // The status travels in the code byte, with an empty payload.
    return frame(status, {});
}

QByteArray TSimDevice::Write(const QByteArray &request)
{
    // With RejectStatus 0 or more, every write is answered with that status and changes nothing.
    if (FOptions.RejectStatus >= 0)
        return WriteReply(quint8(FOptions.RejectStatus));
    constexpr quint8 kRefused = 0x01;
    const quint8 code = quint8(request.at(1));
    // n is the length byte, so it is the payload length.
    const int n = quint8(request.at(2));
    switch (code) {
    case CmdClock: {
        if (n != ClockPayloadLength)
            return WriteReply(kRefused);
        // The year byte is added to 2000, so only the years 2000 to 2255 can be set.
        const QDate d(2000 + quint8(request.at(3)), quint8(request.at(4)), quint8(request.at(5)));
        const QTime t(quint8(request.at(6)), quint8(request.at(7)), quint8(request.at(8)));
        if (!d.isValid() || !t.isValid())
            return WriteReply(kRefused);
        // Only the difference from system time is kept; Clock adds it back on each read.
        FClockOffset = QDateTime::currentDateTime().secsTo(QDateTime(d, t));
        break;
    }
    case CmdFileNumber:
        // Both lengths are accepted, but only the first four payload bytes are read, as a
        // little-endian number.
        if (n != 4 && n != 8)
            return WriteReply(kRefused);
        FFileNumber = 0;
        for (int i = 3; i >= 0; --i)
            FFileNumber = (FFileNumber << 8) | quint8(request.at(3 + i));
        break;
    case CmdConfiguration:
        // A configuration write must be as long as the current image; the whole frame, header and
        // checksum included, is stored and returned by later reads.
        if (request.size() != FConfiguration.size())
            return WriteReply(kRefused);
        FConfiguration = request;
        break;
    case CmdNetwork: {
        if (request.size() != ReplyNetworkLength + 1)
            return WriteReply(kRefused);
        FNetwork = FromNetworkWrite(request);
        break;
    }
    default:
        return WriteReply(kRefused);
    }
    return WriteReply(0x00);
}

QByteArray TSimDevice::Record(const QByteArray &request) const
{
    // The payload length selects the lookup: 0 for the newest record, 4 for a little-endian index,
    // 7 for a two-byte year followed by month, day, hour, minute and second. Any other length, or
    // an invalid time, gets the empty reply.
    const int n = quint8(request.at(2));
    const TSimRecordStore::TRecord *r = nullptr;
    if (n == 0) {
        r = FStore.Newest();
    } else if (n == 4) {
        qint32 index = 0;
        // The bytes are joined as quint32 and only then made signed; FF FF FF FF gives -1, which
        // ByIndex rejects.
        for (int i = 3; i >= 0; --i)
            index = qint32((quint32(index) << 8) | quint8(request.at(3 + i)));
        r = FStore.ByIndex(index);
    } else if (n == 7) {
        const int year = quint8(request.at(3)) | (quint8(request.at(4)) << 8);
        const QDateTime t(QDate(year, quint8(request.at(5)), quint8(request.at(6))),
                          QTime(quint8(request.at(7)), quint8(request.at(8)), quint8(request.at(9))));
        if (t.isValid())
            r = FStore.ByTime(t);
    }
    return r ? RecordReply(*r) : TDevBFrames::EmptyReply();
}

QByteArray TSimDevice::RecordReply(const TSimRecordStore::TRecord &r) const
{
    // The faults are applied after the reply is built and the checksum is recomputed last, so the
    // damaged reply still passes the checksum.
    QByteArray reply = TDevBFrames::RecordReply(r.Index, r.Number, r.Stamp, r.Frame);
    if (r.Index == FOptions.BadLengthIndex) {
        // The frame length claims more bytes than the reply carries.
        const int d = r.Frame.size() + 40;
        reply[VktDevB::OffFrameLength] = char(d & 0xFF);
        reply[VktDevB::OffFrameLength + 1] = char(d >> 8);
    }
    if (r.Index == FOptions.BadDateIndex)
        reply[VktDevB::OffYear + 2] = char(13); // month 13
    TFrameCodec::SetChecksum(reply);
    return reply;
}
