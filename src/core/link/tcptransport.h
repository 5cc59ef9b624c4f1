#pragma once

#include "linktransport.h"

class QTcpSocket;

// A TCP client with keep-alive: the first probe after 5 s of silence, then one every 2 s.
class TTcpTransport final : public TLinkTransport
{
    Q_OBJECT
public:
    static constexpr int KeepAliveIdleSeconds = 5;
    static constexpr int KeepAliveIntervalSeconds = 2;

    explicit TTcpTransport(QObject *parent = nullptr);
    ~TTcpTransport() override;
    Q_DISABLE_COPY_MOVE(TTcpTransport)

    void Configure(const QString &host, quint16 port);
    QString Host() const { return FHost; }
    quint16 Port() const { return FPort; }

    bool Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool Write(const QByteArray &data) override;
    QByteArray ReadAll() override;
    // True while a connection is being made or is up.
    bool IsActive() const;
    // The native socket while connected, -1 otherwise.
    qintptr SocketDescriptor() const;

private:
    void ApplyKeepAlive();

    QTcpSocket *FSocket;
    QString FHost;
    quint16 FPort = 0;
};
