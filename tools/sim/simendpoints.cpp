/*
 * Two transports for the simulator, each feeding received bytes to a TSimSession and giving it a
 * writer callback and a dropper callback. TSimTcpServer listens on loopback only and makes one
 * session per accepted socket, parented to that socket. TSimPty opens a pseudo-terminal and runs a
 * single session on its master side, reading it through a socket notifier. Every session shares
 * the same device and behaviour, so reply counts and one-time faults carry across connections.
 */
#include "simendpoints.h"

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

TSimTcpServer::TSimTcpServer(TSimDevice &device, const TSimOptions &options,
                             TSimBehaviour &behaviour, QObject *parent)
    : QObject(parent), FDevice(device), FOptions(options), FBehaviour(behaviour),
      FServer(new QTcpServer(this))
{
    connect(FServer, &QTcpServer::newConnection, this, &TSimTcpServer::OnNewConnection);
}

bool TSimTcpServer::Listen(quint16 port, QString *error)
{
    // Port 0 lets the system choose a free port, which Port then reports.
    if (FServer->listen(QHostAddress::LocalHost, port))
        return true;
    *error = FServer->errorString();
    return false;
}

quint16 TSimTcpServer::Port() const
{
    return FServer->serverPort();
}

void TSimTcpServer::OnNewConnection()
{
    // One signal may stand for several connections, so the loop takes pending ones until none are
    // left.
    while (QTcpSocket *socket = FServer->nextPendingConnection()) {
        auto *session = new TSimSession(
            FDevice, FOptions, FBehaviour,
            [socket](const QByteArray &b) {
                // Delayed replies can fire after the peer has gone, so the writer only writes
                // while the socket is connected.
                if (socket->state() == QAbstractSocket::ConnectedState)
                    socket->write(b);
            },
            [socket] {
                // Flushing first sends the part already written before the connection is closed.
                socket->flush();
                socket->disconnectFromHost();
            },
            socket);
        connect(socket, &QTcpSocket::readyRead, session,
                [socket, session] { session->Feed(socket->readAll()); });
        // Deleting the socket also deletes its child session and with it any pending reply timers.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

TSimPty::TSimPty(TSimDevice &device, const TSimOptions &options, TSimBehaviour &behaviour,
                 QObject *parent)
    : QObject(parent),
      FSession(new TSimSession(device, options, behaviour,
                               [this](const QByteArray &b) { WriteAll(b); }, [] {}, this))
{
}

TSimPty::~TSimPty()
{
    if (FSlave >= 0)
        ::close(FSlave);
    if (FMaster >= 0)
        ::close(FMaster);
}

bool TSimPty::Open(QString *error)
{
    // O_NOCTTY keeps the master from becoming the process's controlling terminal.
    FMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (FMaster < 0 || ::grantpt(FMaster) != 0 || ::unlockpt(FMaster) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const char *name = ::ptsname(FMaster);
    if (!name) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    FSlavePath = QString::fromLocal8Bit(name);
    // Holding the slave open keeps the master readable while no client has it open, and raw mode
    // keeps the line discipline from echoing or translating bytes.
    FSlave = ::open(name, O_RDWR | O_NOCTTY);
    if (FSlave >= 0) {
        termios tio {};
        if (::tcgetattr(FSlave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(FSlave, TCSANOW, &tio);
        }
    }
    ::fcntl(FMaster, F_SETFL, ::fcntl(FMaster, F_GETFL) | O_NONBLOCK);
    FNotifier = new QSocketNotifier(FMaster, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TSimPty::OnReadable);
    return true;
}

void TSimPty::OnReadable()
{
    char buffer[4096];
    // One read per notification; if more data is waiting, the notifier fires again, and errors or
    // zero bytes are ignored.
    const ssize_t n = ::read(FMaster, buffer, sizeof buffer);
    if (n > 0)
        FSession->Feed(QByteArray(buffer, int(n)));
}

void TSimPty::WriteAll(const QByteArray &bytes)
{
    qsizetype done = 0;
    int spins = 0;
    // When the pseudo-terminal buffer is full, writing is retried with 1 ms sleeps up to 1000
    // times, about a second in all; after that, or on any other error, the rest of the bytes is
    // dropped.
    while (done < bytes.size() && spins < 1000) {
        const ssize_t n = ::write(FMaster, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (errno == EAGAIN || errno == EINTR) {
            ++spins;
            ::usleep(1000);
        } else {
            return;
        }
    }
}
