#include "vkkttrans.h"

#include "config/confimage.h"
#include "config/managerdevsettings.h"
#include "config/vktconf.h"
#include "recordercommands.h"
#include "settings/managerprogsettings.h"
#include "vktinfo.h"

#include <QDateTime>
#include <QTimer>

namespace {
// The fixed read requests are the device settings manager's, built once.
QByteArray fixedRequest(TVkktTrans::TRequestType type)
{
    using R = TManagerDevSettings;
    R &m = R::Instance();
    switch (type) {
    case TVkktTrans::TypeFirstIdentification:
    case TVkktTrans::TypeIdentification:
        return m.Request(R::RequestProgramId);
    case TVkktTrans::TypeBootloader:
        return m.Request(R::RequestBootloaderId);
    case TVkktTrans::TypeSerialNumber:
        return m.Request(R::RequestSerialNumber);
    case TVkktTrans::TypeClock:
        return m.Request(R::RequestClock);
    case TVkktTrans::TypeFileNumber:
        return m.Request(R::RequestFileNumber);
    case TVkktTrans::TypeConfiguration:
        return m.Request(R::RequestConfiguration);
    case TVkktTrans::TypeNetwork:
        return m.Request(R::RequestNetwork);
    default:
        return {};
    }
}
} // namespace

TVkktTrans::TVkktTrans(TVKTConf &conf, TVKTInfo &info, QObject *parent)
    : TLinkSession({SendIntervalMs, ReplyIntervalMs, ReconnectIntervalMs}, MainPortFraming,
                   parent),
      FConf(conf), FInfo(info)
{
    connect(SendTimer(), &QTimer::timeout, this, &TVkktTrans::SendPending);
    ApplySerialSettings();
}

TVkktTrans::~TVkktTrans()
{
    blockSignals(true);
    StopTimers();
    Disconnect();
    CloseTcp();
}

TLinkSession::TSettings TVkktTrans::Settings() const
{
    const TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    return {s.DeviceIsTcp,          s.DeviceAddress,        s.DevicePort.trimmed().toUShort(),
            s.DeviceComPort,        s.DeviceBaudRateText(), s.DeviceStopBitsText()};
}

void TVkktTrans::Disconnect()
{
    StopTimers();
    // The serial port only: a TCP connection stays up around the port-settings dialog.
    if (SerialOpen()) {
        FPendingType = TypeIdle;
        CloseSerial();
    }
}

void TVkktTrans::StopPolling()
{
    SendTimer()->stop();
    FPendingType = TypeIdle;
}

void TVkktTrans::QueueRead(TRequestType type)
{
    // A write that has not gone out yet is not pushed aside by the chain of a late reply.
    if (FPendingType == TypeWrite && !FWriteSent) {
        if (!SendTimer()->isActive())
            SendTimer()->start();
        return;
    }
    FPendingFrame = fixedRequest(type);
    FPendingType = type;
    if (!SendTimer()->isActive())
        SendTimer()->start();
}

void TVkktTrans::Restart()
{
    FIdentified = false;
    SendTimer()->stop();
    QueueRead(TypeFirstIdentification);
    SendTimer()->start();
}

void TVkktTrans::QueueWrite(const QByteArray &frame)
{
    FPendingFrame = frame;
    FPendingType = TypeWrite;
    FWriteSent = false;
    // With a request still awaiting its reply, the write leaves once that reply (or its time-out)
    // is in; two requests on the line at once would pair every later reply with the wrong one.
    if (!ReplyTimer()->isActive())
        SendTimer()->start();
}

void TVkktTrans::QueueSetClock()
{
    StopPolling();
    QueueWrite(TRecorderCommands::BuildSetClock(QDateTime::currentDateTime()));
}

void TVkktTrans::QueueFileNumberWrite()
{
    StopPolling();
    QueueWrite(TRecorderCommands::BuildFileNumberWrite(FConf, FInfo.VersionNumber));
}

bool TVkktTrans::QueueConfigurationWrite()
{
    QByteArray frame;
    if (!TConfImage::BuildConfigurationWrite(FConf, FInfo.VersionNumber, frame))
        return false;
    StopPolling();
    QueueWrite(frame);
    return true;
}

void TVkktTrans::QueueNetworkWrite()
{
    StopPolling();
    QueueWrite(TConfImage::BuildNetworkWrite(FConf));
}

void TVkktTrans::SendPending()
{
    SendTimer()->stop();
    if (FPendingType == TypeIdle)
        return;
    Send(FPendingFrame, [this] {
        FSentType = FPendingType;
        if (FSentType == TypeWrite)
            FWriteSent = true;
    });
}

void TVkktTrans::SendWhileClosed()
{
    // A line that went down between two requests would otherwise never be taken up again.
    if (FRetry && !(IsTcp() && TcpActive()))
        ArmReconnect();
}

void TVkktTrans::SendFailed()
{
    emit OwnerNotify();
}

void TVkktTrans::FrameReceived(TFrameStatus status)
{
    if (status == TFrameStatus::Incomplete) {
        ReplyTimer()->start();
        return;
    }
    if (status == TFrameStatus::Frame)
        HandleReply(Buffer());
    TakeReply();
    SendTimer()->start();
}

void TVkktTrans::HandleReply(const QByteArray &frame)
{
    // A reply belongs to the request that went out, even when a write was queued while it was
    // on its way; after polling was stopped it is taken and ignored.
    if (FPendingType == TypeIdle)
        return;
    switch (FSentType) {
    case TypeFirstIdentification:
        if (TRecorderCommands::ParseProgramIdentification(frame, FInfo)) {
            FIdentified = true;
            QueueRead(TypeNetwork);
        }
        break;
    case TypeIdentification:
        if (TRecorderCommands::ParseProgramIdentification(frame, FInfo)) {
            FIdentified = true;
            QueueRead(TypeBootloader);
        }
        break;
    case TypeBootloader:
        if (TRecorderCommands::ParseBootloaderIdentification(frame, FInfo))
            QueueRead(TypeSerialNumber);
        break;
    case TypeSerialNumber:
        if (TRecorderCommands::ParseSerialNumber(frame, FInfo))
            emit OwnerNotify();
        QueueRead(TypeIdentification);
        break;
    case TypeClock:
        if (TRecorderCommands::ParseClock(frame, FConf))
            QueueRead(TypeIdentification);
        break;
    case TypeFileNumber:
        if (TRecorderCommands::ParseFileNumber(frame, FConf))
            QueueRead(TypeClock);
        break;
    case TypeConfiguration: {
        // A reply to another command, or one not of this version's length, is most often the
        // late answer to a request that timed out: taken, it would put values the recorder never
        // had into the record, and the next write would send them. It is asked for again.
        if (frame.size() < 2 || quint8(frame.at(1)) != VktFrame::CmdConfiguration)
            break;
        // Read before the firmware version is known (the identification's reply was lost), the
        // configuration cannot be decoded: the session starts again from the identification.
        if (!FIdentified) {
            QueueRead(TypeFirstIdentification);
            break;
        }
        const int length = TConfImage::Layout(FInfo.VersionNumber).FrameLength;
        if (length > 0 && frame.size() != length)
            break;
        TConfImage::DecodeConfiguration(frame, FInfo.VersionNumber, FConf);
        QueueRead(TypeFileNumber);
        emit ConfigurationRead();
        break;
    }
    case TypeNetwork:
        if (TConfImage::DecodeNetwork(frame, FConf))
            QueueRead(TypeConfiguration);
        break;
    case TypeWrite:
        QueueRead(TypeConfiguration);
        if (TRecorderCommands::IsWriteError(frame))
            emit WriteFailed();
        break;
    default:
        break; // idle: the reply is taken and ignored
    }
}

void TVkktTrans::ReplyTimedOut()
{
    if (CountTimeout())
        emit OwnerNotify();
    QueueRead(TypeConfiguration);
}

void TVkktTrans::Reconnected()
{
    Restart();
}

void TVkktTrans::TransportOpened()
{
    FTimeoutCount = 0;
    if (IsTcp())
        FOnline = true;
    Restart();
}

void TVkktTrans::TransportClosed()
{
    const bool wasOnline = FOnline;
    FOnline = false;
    if (TcpActive())
        CloseTcp();
    // With the line gone no reply can time out, so nothing else would tell the owner.
    if (wasOnline)
        emit OwnerNotify();
}

void TVkktTrans::TransportFailed()
{
    // A connection that could not be made: try again later when the owner asked for retries.
    if (!LinkOpen() && !(IsTcp() && TcpActive()) && FRetry)
        ArmReconnect();
}
