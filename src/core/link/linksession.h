#pragma once

#include "framecodec.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class TLinkTransport;
class TSerialTransport;
class TTcpTransport;

// What the two recorder links share: a serial port and a TCP socket of which the settings in force
// at Connect choose one, the receive buffer with its frame assembler, the send, reply and
// reconnect timers, the online flag and the count of reply time-outs in a row. A link adds its
// requests, what a reply means and how it tells its owner.
class TLinkSession : public QObject
{
    Q_OBJECT
public:
    // The link parameters of one port, as the program settings give them.
    struct TSettings
    {
        bool Tcp = false;
        QString Host;
        quint16 Port = 0;
        QString ComPort;
        QString BaudRate;
        QString StopBits;
    };
    struct TTimings
    {
        int SendMs;
        int ReplyMs;
        int ReconnectMs;
    };

    ~TLinkSession() override;
    Q_DISABLE_COPY_MOVE(TLinkSession)

    // Applies the settings in force and opens the serial port or starts the TCP connection; true
    // when the port is open or the connection was started. On failure a retrying link tries again
    // after the reconnect interval.
    bool Connect(bool retry);
    // Copies the serial parameters of the settings into the port.
    void ApplySerialSettings();

    // The owner may hold the reconnection back, for instance around its port-settings dialog.
    void HoldReconnect();
    void ResumeReconnect();
    // Ends a hold and connects at once instead of after the reconnect interval; a failed attempt
    // is retried as usual. True when the port is open or the connection was started.
    bool ReconnectNow();
    bool ReconnectPending() const;
    int ReconnectInterval() const { return FTimings.ReconnectMs; }

    bool Online() const { return FOnline; }
    qint32 TimeoutCount() const { return FTimeoutCount; }
    const QByteArray &PendingFrame() const { return FPendingFrame; }
    bool LastChecksumOk() const { return FAssembler.LastChecksumOk(); }
    const TFrameCounters &Counters() const { return FAssembler.Counters(); }
    QString CountersText() const { return FAssembler.CountersText(); }

signals:
    // The port or socket reported an error (a connection refused, a port that vanished). The
    // link handles it itself; a headless caller may give up at once.
    void LinkError(const QString &text);

protected:
    TLinkSession(const TTimings &timings, const TFraming &framing, QObject *parent);

    virtual TSettings Settings() const = 0;
    // A whole frame or a spoilt one is in the buffer, or more bytes are awaited (Incomplete).
    virtual void FrameReceived(TFrameStatus status) = 0;
    // The reply timer ran out while the link is open.
    virtual void ReplyTimedOut() = 0;
    virtual void Reconnected() {}
    virtual void TransportOpened() = 0;
    virtual void TransportClosed() = 0;
    virtual void TransportFailed() = 0;
    // Writing a request failed; both port and socket are closed and the link is offline.
    virtual void SendFailed() {}
    // Send found the link closed.
    virtual void SendWhileClosed() {}

    bool IsTcp() const;
    // The chosen port is open (serial) or connected (TCP).
    bool LinkOpen() const;
    // True while a TCP connection is being made or is up.
    bool TcpActive() const;
    bool SerialOpen() const;
    bool TcpConnected() const;
    // Sends the frame when the link is open: empties the receive buffer, runs going (the frame
    // is about to leave), writes and arms the reply timer.
    void Send(const QByteArray &frame, const std::function<void()> &going = {});
    // Counts a reply time-out; true from the fourth in a row on, when the link is reported lost
    // (the online flag is then cleared).
    bool CountTimeout();
    void TakeReply();
    void ArmReconnect();
    void StopTimers();
    void CloseSerial();
    void CloseTcp();

    QTimer *SendTimer() const { return FSendTimer; }
    QTimer *ReplyTimer() const { return FReplyTimer; }
    const QByteArray &Buffer() const { return FAssembler.Buffer(); }

    QByteArray FPendingFrame;
    bool FOnline = false;
    bool FRetry = false;
    qint32 FTimeoutCount = 0;

private:
    TLinkTransport &Transport() const;
    void OnDataReceived();
    void OnReplyTimeout();
    void OnReconnectTimeout();

    TTimings FTimings;
    TSerialTransport *FSerial;
    TTcpTransport *FTcp;
    QTimer *FSendTimer;
    QTimer *FReplyTimer;
    QTimer *FReconnectTimer;
    TFrameAssembler FAssembler;
    bool FReconnectHeld = false;
};
