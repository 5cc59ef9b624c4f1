#pragma once

#include "linksession.h"

#include <QByteArray>

class TVKTConf;
class TVKTInfo;

// The connection to the recorder's main port. Once connected it polls the recorder on its own,
// one request at a time, and takes every reply into the identification and configuration
// records it was given. Writes interrupt the polling and are followed by a configuration read.
class TVkktTrans final : public TLinkSession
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
    Q_ENUM(TRequestType)
    static constexpr int SendIntervalMs = 100;
    static constexpr int ReplyIntervalMs = 1000;
    static constexpr int ReconnectIntervalMs = 5000;

    TVkktTrans(TVKTConf &conf, TVKTInfo &info, QObject *parent = nullptr);
    ~TVkktTrans() override;
    Q_DISABLE_COPY_MOVE(TVkktTrans)

    void Disconnect();
    void StopPolling();
    void QueueRead(TRequestType type);
    void Restart();
    void QueueWrite(const QByteArray &frame);

    // The writes of the configuration editor. Each stops the polling first. False, with nothing
    // sent, when the firmware version has no configuration layout to write.
    void QueueSetClock();
    void QueueFileNumberWrite();
    bool QueueConfigurationWrite();
    void QueueNetworkWrite();

    TRequestType PendingType() const { return FPendingType; }

signals:
    // After each polling pass, and whenever the link is found lost.
    void OwnerNotify();
    // A reply to the configuration read has been taken into the record.
    void ConfigurationRead();
    // The recorder answered a write with an error status.
    void WriteFailed();

protected:
    TSettings Settings() const override;
    void FrameReceived(TFrameStatus status) override;
    void ReplyTimedOut() override;
    void Reconnected() override;
    void TransportOpened() override;
    void TransportClosed() override;
    void TransportFailed() override;
    void SendFailed() override;
    void SendWhileClosed() override;

private:
    void SendPending();
    void HandleReply(const QByteArray &frame);

    TVKTConf &FConf;
    TVKTInfo &FInfo;
    TRequestType FPendingType = TypeIdle;
    TRequestType FSentType = TypeIdle;
    bool FWriteSent = false;
    // Whether the recorder's program identification, and so its firmware version, has been
    // read since the link was (re)started.
    bool FIdentified = false;
};
