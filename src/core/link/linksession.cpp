/*
 * Runs a request-reply link over a serial port or a TCP socket, both made at construction and
 * picked on each call by the current settings. Both feed the same handlers, so received bytes go
 * to one assembler whose status FrameReceived passes on. Send clears the assembler and starts the
 * reply timer; a timeout on a closed link, or a failed Connect with retry, arms the reconnect
 * timer, which retries Connect until it succeeds or is held.
 */
#include "linksession.h"

#include "serialtransport.h"
#include "tcptransport.h"

#include <QTimer>

namespace {
QTimer *makeTimer(QObject *parent, int ms)
{
    auto *timer = new QTimer(parent);
    timer->setInterval(ms);
    timer->setSingleShot(true);
    return timer;
}
} // namespace

TLinkSession::TLinkSession(const TTimings &timings, const TFraming &framing, QObject *parent)
    : QObject(parent), FTimings(timings), FSerial(new TSerialTransport(this)),
      FTcp(new TTcpTransport(this)), FSendTimer(makeTimer(this, timings.SendMs)),
      FReplyTimer(makeTimer(this, timings.ReplyMs)),
      FReconnectTimer(makeTimer(this, timings.ReconnectMs)), FAssembler(framing)
{
    // Both transports are wired, so switching the settings between serial and TCP needs no new
    // connections.
    for (TLinkTransport *t : {static_cast<TLinkTransport *>(FSerial),
                              static_cast<TLinkTransport *>(FTcp)}) {
        connect(t, &TLinkTransport::DataReceived, this, &TLinkSession::OnDataReceived);
        connect(t, &TLinkTransport::Opened, this, [this] { TransportOpened(); });
        connect(t, &TLinkTransport::Closed, this, [this] { TransportClosed(); });
        connect(t, &TLinkTransport::ErrorOccurred, this, [this] { TransportFailed(); });
        connect(t, &TLinkTransport::ErrorOccurred, this, &TLinkSession::LinkError);
    }
    connect(FReplyTimer, &QTimer::timeout, this, &TLinkSession::OnReplyTimeout);
    connect(FReconnectTimer, &QTimer::timeout, this, &TLinkSession::OnReconnectTimeout);
}

TLinkSession::~TLinkSession() = default;

bool TLinkSession::IsTcp() const
{
    return Settings().Tcp;
}

TLinkTransport &TLinkSession::Transport() const
{
    if (IsTcp())
        return *FTcp;
    return *FSerial;
}

bool TLinkSession::LinkOpen() const
{
    return Transport().IsOpen();
}

bool TLinkSession::TcpActive() const
{
    return FTcp->IsActive();
}

bool TLinkSession::TcpConnected() const
{
    return FTcp->IsOpen();
}

bool TLinkSession::SerialOpen() const
{
    return FSerial->IsOpen();
}

void TLinkSession::ApplySerialSettings()
{
    const TSettings s = Settings();
    FSerial->Configure(s.ComPort, s.BaudRate, s.StopBits);
}

bool TLinkSession::Connect(bool retry)
{
    FRetry = retry;
    const TSettings s = Settings();
    if (s.Tcp)
        FTcp->Configure(s.Host, s.Port);
    else
        FSerial->Configure(s.ComPort, s.BaudRate, s.StopBits);
    const bool ok = Transport().Open();
    if (!ok && retry)
        ArmReconnect();
    return ok;
}

void TLinkSession::HoldReconnect()
{
    FReconnectHeld = true;
    FReconnectTimer->stop();
}

void TLinkSession::ResumeReconnect()
{
    FReconnectHeld = false;
    FReconnectTimer->start();
}

bool TLinkSession::ReconnectNow()
{
    FReconnectHeld = false;
    FReconnectTimer->stop();
    if (!Connect(true))
        return false;
    Reconnected();
    return true;
}

bool TLinkSession::ReconnectPending() const
{
    return FReconnectTimer->isActive();
}

void TLinkSession::ArmReconnect()
{
    // Does nothing while held or already running, so repeated failures do not push the retry back.
    if (!FReconnectHeld && !FReconnectTimer->isActive())
        FReconnectTimer->start();
}

void TLinkSession::StopTimers()
{
    FSendTimer->stop();
    FReplyTimer->stop();
    FReconnectTimer->stop();
}

void TLinkSession::CloseSerial()
{
    FSerial->Close();
}

void TLinkSession::CloseTcp()
{
    FTcp->Close();
}

void TLinkSession::Send(const QByteArray &frame, const std::function<void()> &going)
{
    TLinkTransport &t = Transport();
    if (!t.IsOpen()) {
        SendWhileClosed();
        return;
    }
    // Clearing first keeps bytes of an earlier reply out of this one; going runs before the frame
    // is written.
    FAssembler.Clear();
    if (going)
        going();
    // A failed write closes both transports yet starts the reply timer, whose timeout then finds
    // the link closed and arms a reconnect.
    if (!t.Write(frame)) {
        FSerial->Close();
        FTcp->Close();
        FReplyTimer->start();
        FOnline = false;
        SendFailed();
        return;
    }
    FReplyTimer->start();
}

void TLinkSession::TakeReply()
{
    FOnline = true;
    FTimeoutCount = 0;
}

bool TLinkSession::CountTimeout()
{
    // After TakeReply the first three calls return false; the fourth marks the session offline and
    // returns true, as does every later call until TakeReply.
    if (FTimeoutCount > 2) {
        FOnline = false;
        return true;
    }
    ++FTimeoutCount;
    return false;
}

void TLinkSession::OnDataReceived()
{
    // Any chunk, even part of a frame, stops the reply timer; the status covers the whole buffer
    // so far.
    FReplyTimer->stop();
    FrameReceived(FAssembler.Append(Transport().ReadAll()));
}

void TLinkSession::OnReplyTimeout()
{
    FReplyTimer->stop();
    if (!Transport().IsOpen()) {
        ArmReconnect();
        return;
    }
    ReplyTimedOut();
}

void TLinkSession::OnReconnectTimeout()
{
    FReconnectTimer->stop();
    if (!Connect(true)) {
        ArmReconnect();
        return;
    }
    Reconnected();
}
