#pragma once

#include "framecodec.h"

#include <QByteArray>
#include <QObject>

class QTimer;
class TLinkTransport;
class TSerialTransport;
class TTcpTransport;
class TVKTConf;
class TVKTInfo;

// The connection to the recorder's main port. Once connected it polls the recorder on its own,
// one request at a time, and takes every reply into the identification and configuration
// records it was given. Writes interrupt the polling and are followed by a configuration read.
class TVkktTrans final : public QObject
{
    Q_OBJECT
public:
    enum TRequestType {
        TypeIdle = -1,
        TypeFirstIdentification = 0,
        TypeIdentification = 1,
        TypeBootloader = 2,
        TypeSerialNumber = 3,
        TypeClock = 4,
        TypeFileNumber = 5,
        TypeConfiguration = 6,
        TypeNetwork = 7,
        TypeWrite = 10,
    };
    static constexpr int SendIntervalMs = 100;
    static constexpr int ReplyIntervalMs = 1000;
    static constexpr int ReconnectIntervalMs = 5000;

    TVkktTrans(TVKTConf &conf, TVKTInfo &info, QObject *parent = nullptr);
    ~TVkktTrans() override;
    Q_DISABLE_COPY_MOVE(TVkktTrans)

    void ApplySerialSettings();
    bool Connect(bool retry);
    void Disconnect();
    void StopPolling();
    void QueueRead(int type);
    void Restart();
    void QueueWrite(const QByteArray &frame);
    void Send(const QByteArray &frame);

    // The writes of the configuration editor. Each stops the polling first. False, with nothing
    // sent, when the firmware version has no configuration layout to write.
    void QueueSetClock();
    void QueueFileNumberWrite();
    bool QueueConfigurationWrite();
    void QueueNetworkWrite();

    bool Online() const { return FOnline; }
    bool WriteError() const { return FWriteError; }
    void ClearWriteError() { FWriteError = false; }
    bool ConfigRead() const { return FConfigRead; }
    void ClearConfigRead() { FConfigRead = false; }
    bool LastChecksumOk() const { return FAssembler.LastChecksumOk(); }
    qint32 TimeoutCount() const { return FTimeoutCount; }
    int PendingType() const { return FPendingType; }
    const QByteArray &PendingFrame() const { return FPendingFrame; }
    // The owner may hold the reconnection back around its port-settings dialog.
    QTimer *ReconnectTimer() const { return FReconnectTimer; }

signals:
    // The port or socket reported an error (a connection refused, a port that vanished). The
    // link handles it itself; a headless caller may give up at once.
    void LinkError(const QString &text);
    // After each polling pass, and whenever the link is found lost.
    void OwnerNotify();

private:
    bool IsTcp() const;
    TLinkTransport &Transport() const;
    void ApplyLinkSettings();
    void OnDataReceived();
    void OnReplyTimeout();
    void OnReconnectTimeout();
    void OnOpened();
    void OnClosed();
    void OnError();
    void HandleReply(const QByteArray &frame);
    void ArmReconnect();

    TVKTConf &FConf;
    TVKTInfo &FInfo;
    TSerialTransport *FSerial;
    TTcpTransport *FTcp;
    QTimer *FSendTimer;
    QTimer *FReplyTimer;
    QTimer *FReconnectTimer;
    TFrameAssembler FAssembler;
    QByteArray FPendingFrame;
    int FPendingType = TypeIdle;
    int FSentType = TypeIdle;
    bool FWriteSent = false;
    bool FOnline = false;
    bool FWriteError = false;
    bool FConfigRead = false;
    bool FRetry = false;
    qint32 FTimeoutCount = 0;
};
