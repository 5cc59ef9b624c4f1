#include "vkkttrans.h"

#include "config/confimage.h"
#include "config/managerdevsettings.h"
#include "config/vktconf.h"
#include "recordercommands.h"
#include "serialtransport.h"
#include "settings/managerprogsettings.h"
#include "tcptransport.h"
#include "vktinfo.h"

#include <QDateTime>
#include <QTimer>

namespace {
QTimer *makeTimer(QObject *parent, int ms)
{
    auto *timer = new QTimer(parent);
    timer->setInterval(ms);
    timer->setSingleShot(true);
    return timer;
}

// The fixed read requests are the device settings manager's, built once.
QByteArray fixedRequest(int type)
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
    : QObject(parent), FConf(conf), FInfo(info), FSerial(new TSerialTransport(this)),
      FTcp(new TTcpTransport(this)), FSendTimer(makeTimer(this, SendIntervalMs)),
      FReplyTimer(makeTimer(this, ReplyIntervalMs)),
      FReconnectTimer(makeTimer(this, ReconnectIntervalMs))
{
    for (TLinkTransport *t : {static_cast<TLinkTransport *>(FSerial),
                              static_cast<TLinkTransport *>(FTcp)}) {
        connect(t, &TLinkTransport::DataReceived, this, &TVkktTrans::OnDataReceived);
        connect(t, &TLinkTransport::Opened, this, &TVkktTrans::OnOpened);
        connect(t, &TLinkTransport::Closed, this, &TVkktTrans::OnClosed);
        connect(t, &TLinkTransport::ErrorOccurred, this, &TVkktTrans::OnError);
        connect(t, &TLinkTransport::ErrorOccurred, this, &TVkktTrans::LinkError);
    }
    connect(FSendTimer, &QTimer::timeout, this, [this] {
        FSendTimer->stop();
        if (FPendingType != TypeIdle)
            Send(FPendingFrame);
    });
    connect(FReplyTimer, &QTimer::timeout, this, &TVkktTrans::OnReplyTimeout);
    connect(FReconnectTimer, &QTimer::timeout, this, &TVkktTrans::OnReconnectTimeout);
    ApplySerialSettings();
}

TVkktTrans::~TVkktTrans()
{
    blockSignals(true);
    FReconnectTimer->stop();
    FReplyTimer->stop();
    FSendTimer->stop();
    Disconnect();
    FTcp->Close();
}

bool TVkktTrans::IsTcp() const
{
    return TManagerProgSettings::Instance().Settings().DeviceIsTcp;
}

TLinkTransport &TVkktTrans::Transport() const
{
    if (IsTcp())
        return *FTcp;
    return *FSerial;
}

void TVkktTrans::ApplySerialSettings()
{
    const TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    FSerial->Configure(s.DeviceComPort, s.DeviceBaudRateText(), s.DeviceStopBitsText());
}

void TVkktTrans::ApplyLinkSettings()
{
    const TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    if (s.DeviceIsTcp)
        FTcp->Configure(s.DeviceAddress, s.DevicePort.trimmed().toUShort());
    else
        ApplySerialSettings();
}

bool TVkktTrans::Connect(bool retry)
{
    FRetry = retry;
    ApplyLinkSettings();
    const bool ok = Transport().Open();
    if (!ok && retry)
        FReconnectTimer->start();
    return ok;
}

void TVkktTrans::Disconnect()
{
    FSendTimer->stop();
    FReplyTimer->stop();
    FReconnectTimer->stop();
    if (FSerial->IsOpen()) {
        FPendingType = TypeIdle;
        FSerial->Close();
    }
}

void TVkktTrans::StopPolling()
{
    FSendTimer->stop();
    FPendingType = TypeIdle;
}

void TVkktTrans::QueueRead(int type)
{
    // A write that has not gone out yet is not pushed aside by the chain of a late reply.
    if (FPendingType == TypeWrite && !FWriteSent) {
        if (!FSendTimer->isActive())
            FSendTimer->start();
        return;
    }
    FPendingFrame = fixedRequest(type);
    FPendingType = type;
    if (!FSendTimer->isActive())
        FSendTimer->start();
}

void TVkktTrans::Restart()
{
    FSendTimer->stop();
    QueueRead(TypeFirstIdentification);
    FSendTimer->start();
}

void TVkktTrans::QueueWrite(const QByteArray &frame)
{
    FPendingFrame = frame;
    FWriteError = false;
    FPendingType = TypeWrite;
    FWriteSent = false;
    // With a request still awaiting its reply, the write leaves once that reply (or its time-out)
    // is in; two requests on the line at once would pair every later reply with the wrong one.
    if (!FReplyTimer->isActive())
        FSendTimer->start();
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

void TVkktTrans::Send(const QByteArray &frame)
{
    TLinkTransport &t = Transport();
    if (!t.IsOpen()) {
        // A line that went down between two requests would otherwise never be taken up again.
        if (FRetry && !(IsTcp() && FTcp->IsActive()))
            ArmReconnect();
        return;
    }
    FAssembler.Clear();
    FSentType = FPendingType;
    if (FSentType == TypeWrite)
        FWriteSent = true;
    if (!t.Write(frame)) {
        FSerial->Close();
        FTcp->Close();
        FReplyTimer->start();
        FOnline = false;
        emit OwnerNotify();
        return;
    }
    FReplyTimer->start();
}

void TVkktTrans::OnDataReceived()
{
    FReplyTimer->stop();
    if (FAssembler.Append(Transport().ReadAll())) {
        if (FAssembler.LastChecksumOk())
            HandleReply(FAssembler.Buffer());
        FOnline = true;
        FTimeoutCount = 0;
        FSendTimer->start();
        return;
    }
    FReplyTimer->start();
}

void TVkktTrans::HandleReply(const QByteArray &frame)
{
    // A reply belongs to the request that went out, even when a write was queued while it was
    // on its way; after polling was stopped it is taken and ignored.
    if (FPendingType == TypeIdle)
        return;
    switch (FSentType) {
    case TypeFirstIdentification:
        if (TRecorderCommands::ParseProgramIdentification(frame, FInfo))
            QueueRead(TypeNetwork);
        break;
    case TypeIdentification:
        if (TRecorderCommands::ParseProgramIdentification(frame, FInfo))
            QueueRead(TypeBootloader);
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
    case TypeConfiguration:
        TConfImage::DecodeConfiguration(frame, FInfo.VersionNumber, FConf);
        FConfigRead = true;
        QueueRead(TypeFileNumber);
        break;
    case TypeNetwork:
        if (TConfImage::DecodeNetwork(frame, FConf))
            QueueRead(TypeConfiguration);
        break;
    case TypeWrite:
        if (TRecorderCommands::IsWriteError(frame))
            FWriteError = true;
        QueueRead(TypeConfiguration);
        break;
    default:
        break; // idle: the reply is taken and ignored
    }
}

void TVkktTrans::OnReplyTimeout()
{
    FReplyTimer->stop();
    if (!Transport().IsOpen()) {
        ArmReconnect();
        return;
    }
    if (FTimeoutCount > 2) {
        FOnline = false;
        emit OwnerNotify();
    } else {
        ++FTimeoutCount;
    }
    QueueRead(TypeConfiguration);
}

void TVkktTrans::ArmReconnect()
{
    if (!FReconnectTimer->isActive())
        FReconnectTimer->start();
}

void TVkktTrans::OnReconnectTimeout()
{
    FReconnectTimer->stop();
    if (!Connect(true)) {
        ArmReconnect();
        return;
    }
    Restart();
}

void TVkktTrans::OnOpened()
{
    FTimeoutCount = 0;
    if (IsTcp())
        FOnline = true;
    Restart();
}

void TVkktTrans::OnClosed()
{
    const bool wasOnline = FOnline;
    FOnline = false;
    if (FTcp->IsOpen())
        FTcp->Close();
    // With the line gone no reply can time out, so nothing else would tell the owner.
    if (wasOnline)
        emit OwnerNotify();
}

void TVkktTrans::OnError()
{
    // A connection that could not be made: try again later when the owner asked for retries.
    if (!Transport().IsOpen() && !(IsTcp() && FTcp->IsActive()) && FRetry)
        ArmReconnect();
}
