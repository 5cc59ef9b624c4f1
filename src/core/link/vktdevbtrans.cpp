#include "vktdevbtrans.h"

#include "data/itemvkkt.h"
#include "devbframes.h"
#include "settings/managerprogsettings.h"

#include <QTimer>

#include <limits>

TVktDevBTrans::TVktDevBTrans(QObject *parent)
    : TLinkSession({SendIntervalMs, ReplyIntervalMs, ReconnectIntervalMs}, DevBFraming, parent)
{
    connect(SendTimer(), &QTimer::timeout, this, [this] {
        SendTimer()->stop();
        Send(FPendingFrame);
    });
}

TVktDevBTrans::~TVktDevBTrans()
{
    // Nobody is told about the closing of a link that is going away.
    blockSignals(true);
    Disconnect();
}

TLinkSession::TSettings TVktDevBTrans::Settings() const
{
    const TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    return {s.DevBIsTcp,   s.DevBIpAddress,       s.DevBIpPort,
            s.DevBComPort, s.DevBBaudRateText(), s.DevBStopBitsText()};
}

void TVktDevBTrans::Disconnect()
{
    StopTimers();
    FRetry = false;
    CloseSerial(); // reports Closed, and so the state, when it was open
    if (TcpActive()) {
        const bool wasConnected = TcpConnected();
        CloseTcp();
        if (!wasConnected) {
            FOnline = false;
            emit StateNotify(this);
        }
    }
}

void TVktDevBTrans::Queue(const QByteArray &frame)
{
    FPendingFrame = frame;
    if (!SendTimer()->isActive())
        SendTimer()->start();
}

void TVktDevBTrans::Request(const QByteArray &frame)
{
    FPendingFrame = frame;
    SendTimer()->stop();
    Send(frame);
}

void TVktDevBTrans::RequestRecord(qint32 index)
{
    AskIndex(index);
}

void TVktDevBTrans::AskIndex(qint32 index)
{
    FAskedIndex = index;
    Request(TDevBFrames::RecordByIndexRequest(index));
}

void TVktDevBTrans::StartDownload(const TItemGetData &request)
{
    FRequest.SetDefaults();
    FRequest.Assign(request);
    FLastRecordIndex = -1;
    FRecordCount = 0;
    FAskedIndex.reset();
    FOwed.clear();
    FFirstOwed = 0;
    FDeliveredLow = std::numeric_limits<qint32>::max();
    FDeliveredHigh = std::numeric_limits<qint32>::min();
    if (FRequest.Mode == TItemGetData::ModeBetween || FRequest.Mode == TItemGetData::ModeLastMinutes)
        Queue(TDevBFrames::RecordByTimeRequest(FRequest.From));
    else
        Queue(TDevBFrames::NewestRecordRequest());
}

void TVktDevBTrans::FrameReceived(TFrameStatus status)
{
    // A spoilt reply is not taken: the reply timer runs out and asks again.
    if (status != TFrameStatus::Frame) {
        ReplyTimer()->start();
        return;
    }
    TakeReply();
    const QByteArray reply = Buffer();
    HandleReply(reply);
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
    const qint32 index = record.RecordIndex;
    // Another answer to a request that was sent more than once, coming after the one that was
    // taken: taken as well, it would deliver its record a second time or, right after the first,
    // look like the recorder repeating its last record and end the download early. The reply
    // timer goes on waiting for the answer to the request that is out.
    if (FAskedIndex != index) {
        const auto owed = FOwed.find(index);
        if (owed != FOwed.end()) {
            if (--owed.value() == 0)
                FOwed.erase(owed);
            ReplyTimer()->start();
            return;
        }
        if (index != FLastRecordIndex && index >= FDeliveredLow && index <= FDeliveredHigh) {
            ReplyTimer()->start();
            return;
        }
    }
    if (FFirstOwed > 0) {
        FOwed[index] += FFirstOwed;
        FFirstOwed = 0;
    }
    ++FRecordCount;
    const auto deliver = [&] {
        FDeliveredLow = qMin(FDeliveredLow, index);
        FDeliveredHigh = qMax(FDeliveredHigh, index);
        emit RecordNotify(KindRecord, &record);
    };
    if (index < 0 || index == FLastRecordIndex) {
        emit RecordNotify(KindFinished, nullptr);
    } else {
        switch (FRequest.Mode) {
        case TItemGetData::ModeAll:
            deliver();
            AskIndex(index - 1);
            break;
        case TItemGetData::ModeLastCount:
            deliver();
            if (FRecordCount < FRequest.Count)
                AskIndex(index - 1);
            else
                emit RecordNotify(KindFinished, nullptr);
            break;
        case TItemGetData::ModeBetween:
        case TItemGetData::ModeLastMinutes:
            // A record stamped exactly at the start belongs to the window; refusing it would
            // end the download before it began and lose the whole range.
            if (record.TimeStamp >= FRequest.From && record.TimeStamp < FRequest.To) {
                deliver();
                // No record follows the highest index there is.
                if (index == std::numeric_limits<qint32>::max())
                    emit RecordNotify(KindFinished, nullptr);
                else
                    AskIndex(index + 1);
            } else {
                emit RecordNotify(KindFinished, nullptr);
            }
            break;
        default:
            deliver();
            emit RecordNotify(KindFinished, nullptr);
            break;
        }
    }
    FLastRecordIndex = index;
}

void TVktDevBTrans::ReplyTimedOut()
{
    emit RecordNotify(KindTimeout, nullptr);
    CountTimeout();
    // The download asks again for what it was waiting for. Starting over from the newest record
    // would deliver every record so far a second time, a line that spoils a reply now and then
    // would never get further than the first few records, and a download in a time window whose
    // first reply was late would end at once on the newest record, outside the window.
    if (FLastRecordIndex < 0)
        ++FFirstOwed;
    else if (FAskedIndex)
        ++FOwed[*FAskedIndex];
    Queue(FPendingFrame);
}

void TVktDevBTrans::TransportOpened()
{
    FOnline = true;
    FTimeoutCount = 0;
    emit StateNotify(this);
}

void TVktDevBTrans::TransportClosed()
{
    FOnline = false;
    CloseTcp();
    emit StateNotify(this);
}

void TVktDevBTrans::TransportFailed()
{
    // A connection that could not be made is reported like a closed one; the owner asked for
    // retries or tells the user.
    if (LinkOpen())
        return;
    FOnline = false;
    if (FRetry)
        ArmReconnect();
    emit StateNotify(this);
}
