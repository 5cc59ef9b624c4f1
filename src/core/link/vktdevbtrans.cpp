#include "vktdevbtrans.h"

#include "data/itemvkkt.h"
#include "devbframes.h"
#include "framecodec.h"
#include "serialtransport.h"
#include "settings/managerprogsettings.h"
#include "tcptransport.h"

#include <QTimer>

#include <limits>

namespace {
QTimer *makeTimer(QObject *parent, int ms)
{
    auto *timer = new QTimer(parent);
    timer->setInterval(ms);
    timer->setSingleShot(true);
    return timer;
}
} // namespace

TVktDevBTrans::TVktDevBTrans(QObject *parent)
    : QObject(parent), FSerial(new TSerialTransport(this)), FTcp(new TTcpTransport(this)),
      FSendTimer(makeTimer(this, SendIntervalMs)), FReplyTimer(makeTimer(this, ReplyIntervalMs)),
      FReconnectTimer(makeTimer(this, ReconnectIntervalMs))
{
    for (TLinkTransport *t : {static_cast<TLinkTransport *>(FSerial),
                              static_cast<TLinkTransport *>(FTcp)}) {
        connect(t, &TLinkTransport::DataReceived, this, &TVktDevBTrans::OnDataReceived);
        connect(t, &TLinkTransport::Opened, this, &TVktDevBTrans::OnOpened);
        connect(t, &TLinkTransport::Closed, this, &TVktDevBTrans::OnClosed);
        connect(t, &TLinkTransport::ErrorOccurred, this, &TVktDevBTrans::OnError);
        connect(t, &TLinkTransport::ErrorOccurred, this, &TVktDevBTrans::LinkError);
    }
    connect(FSendTimer, &QTimer::timeout, this, [this] { Send(FPendingFrame); });
    connect(FReplyTimer, &QTimer::timeout, this, &TVktDevBTrans::OnReplyTimeout);
    connect(FReconnectTimer, &QTimer::timeout, this, &TVktDevBTrans::OnReconnectTimeout);
}

TVktDevBTrans::~TVktDevBTrans()
{
    // Nobody is told about the closing of a link that is going away.
    blockSignals(true);
    Disconnect();
}

bool TVktDevBTrans::IsTcp() const
{
    return TManagerProgSettings::Instance().Settings().DevBIsTcp;
}

TLinkTransport &TVktDevBTrans::Transport() const
{
    if (IsTcp())
        return *FTcp;
    return *FSerial;
}

void TVktDevBTrans::ApplyLinkSettings()
{
    const TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    if (s.DevBIsTcp)
        FTcp->Configure(s.DevBIpAddress, s.DevBIpPort);
    else
        FSerial->Configure(s.DevBComPort, s.DevBBaudRateText(), s.DevBStopBitsText());
}

bool TVktDevBTrans::Connect(bool retry)
{
    FRetry = retry;
    ApplyLinkSettings();
    const bool ok = Transport().Open();
    if (!ok && retry)
        FReconnectTimer->start();
    return ok;
}

void TVktDevBTrans::Disconnect()
{
    FSendTimer->stop();
    FReplyTimer->stop();
    FReconnectTimer->stop();
    FRetry = false;
    FSerial->Close(); // reports Closed, and so the state, when it was open
    if (FTcp->IsActive()) {
        const bool wasConnected = FTcp->IsOpen();
        FTcp->Close();
        if (!wasConnected) {
            FOnline = false;
            emit StateNotify(this);
        }
    }
}

void TVktDevBTrans::Send(const QByteArray &frame)
{
    FSendTimer->stop();
    TLinkTransport &t = Transport();
    if (!t.IsOpen())
        return;
    FBuffer.clear();
    if (!t.Write(frame)) {
        FSerial->Close();
        FTcp->Close();
        FReplyTimer->start();
        FOnline = false;
        return;
    }
    FReplyTimer->start();
}

void TVktDevBTrans::Queue(const QByteArray &frame)
{
    FPendingFrame = frame;
    if (!FSendTimer->isActive())
        FSendTimer->start();
}

void TVktDevBTrans::Request(const QByteArray &frame)
{
    FPendingFrame = frame;
    Send(frame);
}

void TVktDevBTrans::StartDownload(const TItemGetData &request)
{
    FRequest.SetDefaults();
    FRequest.Assign(request);
    FLastRecordIndex = -1;
    FRecordCount = 0;
    if (FRequest.Mode == TItemGetData::ModeBetween || FRequest.Mode == TItemGetData::ModeLastMinutes)
        Queue(TDevBFrames::RecordByTimeRequest(FRequest.From));
    else
        Queue(TDevBFrames::NewestRecordRequest());
}

void TVktDevBTrans::OnDataReceived()
{
    FReplyTimer->stop();
    FBuffer.append(Transport().ReadAll());
    const int l = TDevBFrames::ReplyPayloadLength(FBuffer);
    if (l >= 0 && l + 5 == FBuffer.size() && TFrameCodec::HasValidChecksum(FBuffer)) {
        FOnline = true;
        FTimeoutCount = 0;
        const QByteArray reply = FBuffer;
        HandleReply(reply);
        return;
    }
    if (FBuffer.size() > VktDevB::MaxReplyLength)
        FBuffer.clear();
    FReplyTimer->start();
}

void TVktDevBTrans::HandleReply(const QByteArray &reply)
{
    if (TDevBFrames::ReplyPayloadLength(reply) == 0) {
        emit RecordNotify(KindFinished, nullptr);
        return;
    }
    TItemVKKT record;
    if (!TDevBFrames::ParseRecordReply(reply, record)) {
        emit RecordNotify(KindBadReply, nullptr);
        return;
    }
    ++FRecordCount;
    const qint32 index = record.RecordIndex;
    if (index < 0 || index == FLastRecordIndex) {
        emit RecordNotify(KindFinished, nullptr);
    } else {
        switch (FRequest.Mode) {
        case TItemGetData::ModeAll:
            emit RecordNotify(KindRecord, &record);
            Request(TDevBFrames::RecordByIndexRequest(index - 1));
            break;
        case TItemGetData::ModeLastCount:
            emit RecordNotify(KindRecord, &record);
            if (FRecordCount < FRequest.Count)
                Request(TDevBFrames::RecordByIndexRequest(index - 1));
            else
                emit RecordNotify(KindFinished, nullptr);
            break;
        case TItemGetData::ModeBetween:
        case TItemGetData::ModeLastMinutes:
            // A record stamped exactly at the start belongs to the window; refusing it would
            // end the download before it began and lose the whole range.
            if (record.TimeStamp >= FRequest.From && record.TimeStamp < FRequest.To) {
                emit RecordNotify(KindRecord, &record);
                // No record follows the highest index there is.
                if (index == std::numeric_limits<qint32>::max())
                    emit RecordNotify(KindFinished, nullptr);
                else
                    Request(TDevBFrames::RecordByIndexRequest(index + 1));
            } else {
                emit RecordNotify(KindFinished, nullptr);
            }
            break;
        default:
            emit RecordNotify(KindRecord, &record);
            emit RecordNotify(KindFinished, nullptr);
            break;
        }
    }
    FLastRecordIndex = index;
}

void TVktDevBTrans::OnReplyTimeout()
{
    FReplyTimer->stop();
    if (!FSerial->IsOpen() && !FTcp->IsOpen()) {
        FReconnectTimer->start();
        return;
    }
    emit RecordNotify(KindTimeout, nullptr);
    if (FTimeoutCount > 2)
        FOnline = false;
    else
        ++FTimeoutCount;
    FLastRecordIndex = -1;
    FRecordCount = 0;
    Queue(TDevBFrames::NewestRecordRequest());
}

void TVktDevBTrans::OnReconnectTimeout()
{
    FReconnectTimer->stop();
    if (!Connect(true))
        FReconnectTimer->start();
}

void TVktDevBTrans::OnOpened()
{
    FOnline = true;
    FTimeoutCount = 0;
    emit StateNotify(this);
}

void TVktDevBTrans::OnClosed()
{
    FOnline = false;
    FTcp->Close();
    emit StateNotify(this);
}

void TVktDevBTrans::OnError()
{
    // A connection that could not be made is reported like a closed one; the owner asked for
    // retries or tells the user.
    if (Transport().IsOpen())
        return;
    FOnline = false;
    if (FRetry && !FReconnectTimer->isActive())
        FReconnectTimer->start();
    emit StateNotify(this);
}
