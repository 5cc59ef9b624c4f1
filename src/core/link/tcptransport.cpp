#include "tcptransport.h"

#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

TTcpTransport::TTcpTransport(QObject *parent) : TLinkTransport(parent), FSocket(new QTcpSocket(this))
{
    connect(FSocket, &QTcpSocket::readyRead, this, &TLinkTransport::DataReceived);
    connect(FSocket, &QTcpSocket::connected, this, [this] {
        ApplyKeepAlive();
        emit Opened();
    });
    connect(FSocket, &QTcpSocket::disconnected, this, &TLinkTransport::Closed);
    connect(FSocket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { emit ErrorOccurred(FSocket->errorString()); });
}

TTcpTransport::~TTcpTransport()
{
    FSocket->disconnect(this);
    FSocket->abort();
}

void TTcpTransport::Configure(const QString &host, quint16 port)
{
    FHost = host.trimmed();
    FPort = port;
}

bool TTcpTransport::Open()
{
    if (FHost.isEmpty() || FPort == 0)
        return false;
    // A socket that is still connected (or connecting) refuses a new address: close it first.
    if (FSocket->state() != QAbstractSocket::UnconnectedState)
        FSocket->abort();
    FSocket->connectToHost(FHost, FPort);
    return true;
}

void TTcpTransport::Close()
{
    // A connected socket reports disconnected() from abort(), which the links take as closed.
    if (FSocket->state() != QAbstractSocket::UnconnectedState)
        FSocket->abort();
}

bool TTcpTransport::IsOpen() const
{
    return FSocket->state() == QAbstractSocket::ConnectedState;
}

bool TTcpTransport::IsActive() const
{
    return FSocket->state() != QAbstractSocket::UnconnectedState;
}

qintptr TTcpTransport::SocketDescriptor() const
{
    return FSocket->socketDescriptor();
}

bool TTcpTransport::Write(const QByteArray &data)
{
    if (!IsOpen() || FSocket->write(data) != data.size())
        return false;
    // A request goes out now, not on the next pass of the event loop: the recorder answers one
    // request at a time, so every pass saved is a round trip shorter.
    FSocket->flush();
    return true;
}

QByteArray TTcpTransport::ReadAll()
{
    return FSocket->readAll();
}

void TTcpTransport::ApplyKeepAlive()
{
    FSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // Small requests answered one by one: no waiting to gather bytes into larger segments.
    FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
#ifdef Q_OS_UNIX
    const int fd = int(FSocket->socketDescriptor());
    if (fd < 0)
        return;
    int idle = KeepAliveIdleSeconds;
    int interval = KeepAliveIntervalSeconds;
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
#endif
}
