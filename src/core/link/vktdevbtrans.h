#pragma once

#include "itemgetdata.h"

#include <QByteArray>
#include <QObject>

class QTimer;
class TItemVKKT;
class TLinkTransport;
class TSerialTransport;
class TTcpTransport;

// The connection to the recorder's device B port, over which recorded records are downloaded one
// request at a time.
class TVktDevBTrans final : public QObject
{
    Q_OBJECT
public:
    enum TRecordKind {
        KindRecord = 1,
        KindFinished = 2,
        KindTimeout = 3,
        // A reply that cannot be a record (frame past its end, impossible date): the download ends.
        KindBadReply = 4,
    };
    static constexpr int SendIntervalMs = 300;
    static constexpr int ReplyIntervalMs = 3000;
    static constexpr int ReconnectIntervalMs = 10000;

    explicit TVktDevBTrans(QObject *parent = nullptr);
    ~TVktDevBTrans() override;
    Q_DISABLE_COPY_MOVE(TVktDevBTrans)

    bool Connect(bool retry);
    void Disconnect();
    void Send(const QByteArray &frame);
    void StartDownload(const TItemGetData &request);

    bool Online() const { return FOnline; }
    qint32 TimeoutCount() const { return FTimeoutCount; }
    qint32 LastRecordIndex() const { return FLastRecordIndex; }
    qint32 RecordCount() const { return FRecordCount; }
    const TItemGetData &Request() const { return FRequest; }
    const QByteArray &PendingFrame() const { return FPendingFrame; }
    QTimer *ReconnectTimer() const { return FReconnectTimer; }

signals:
    // The port or socket reported an error (a connection refused, a port that vanished). The
    // link handles it itself; a headless caller may give up at once.
    void LinkError(const QString &text);
    void StateNotify(TVktDevBTrans *link);
    // The record lives only while the signal is delivered: receivers copy what they keep.
    void RecordNotify(int kind, const TItemVKKT *record);

private:
    TLinkTransport &Transport() const;
    bool IsTcp() const;
    void ApplyLinkSettings();
    void Queue(const QByteArray &frame);
    void OnDataReceived();
    void OnReplyTimeout();
    void OnReconnectTimeout();
    void OnOpened();
    void OnClosed();
    void OnError();
    void HandleReply(const QByteArray &reply);
    void Request(const QByteArray &frame);

    TSerialTransport *FSerial;
    TTcpTransport *FTcp;
    QTimer *FSendTimer;
    QTimer *FReplyTimer;
    QTimer *FReconnectTimer;
    QByteArray FBuffer;
    QByteArray FPendingFrame;
    bool FOnline = false;
    bool FRetry = false;
    qint32 FTimeoutCount = 0;
    qint32 FLastRecordIndex = 1;
    qint32 FRecordCount = 0;
    TItemGetData FRequest;
};
