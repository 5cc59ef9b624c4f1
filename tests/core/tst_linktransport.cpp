/*
 * Tests TTcpTransport against local QTcpServer listeners. One slot checks the TCP keep-alive
 * options on the connected socket through getsockopt, using option names from the Linux socket
 * headers. The other checks that Configure followed by Open on a connected transport closes the
 * old connection before it connects to the new address.
 */
#include "link/tcptransport.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

class TestLinkTransport : public QObject
{
    Q_OBJECT

private slots:
    void tcpKeepAliveProbesAfterFiveSecondsThenEveryTwo();
    void reopeningAConnectedSocketMovesToTheNewAddress();
};

void TestLinkTransport::tcpKeepAliveProbesAfterFiveSecondsThenEveryTwo()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    TTcpTransport transport;
    QSignalSpy opened(&transport, &TLinkTransport::Opened);
    transport.Configure(QStringLiteral("127.0.0.1"), server.serverPort());
    QVERIFY(transport.Open());
    QVERIFY(opened.wait(3000));
    // The descriptor is read only after Opened, when the socket is connected. size is reused for
    // every call because each option is an int.
    const int fd = int(transport.SocketDescriptor());
    int value = 0;
    socklen_t size = sizeof value;
    QCOMPARE(::getsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &value, &size), 0);
    QCOMPARE(value, 1);
    // TCP_KEEPIDLE and TCP_KEEPINTVL are in seconds: the first probe follows 5 idle seconds, then
    // probes follow every 2.
    QCOMPARE(::getsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &value, &size), 0);
    QCOMPARE(value, 5);
    QCOMPARE(::getsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &value, &size), 0);
    QCOMPARE(value, 2);
}

void TestLinkTransport::reopeningAConnectedSocketMovesToTheNewAddress()
{
    QTcpServer first;
    QTcpServer second;
    QVERIFY(first.listen(QHostAddress::LocalHost));
    QVERIFY(second.listen(QHostAddress::LocalHost));
    TTcpTransport transport;
    QSignalSpy opened(&transport, &TLinkTransport::Opened);
    QSignalSpy closed(&transport, &TLinkTransport::Closed);
    transport.Configure(QStringLiteral("127.0.0.1"), first.serverPort());
    QVERIFY(transport.Open());
    QVERIFY(first.waitForNewConnection(3000));
    QTRY_COMPARE(opened.size(), 1);
    QTcpSocket *peer = first.nextPendingConnection();
    QSignalSpy peerGone(peer, &QTcpSocket::disconnected);

    transport.Configure(QStringLiteral("127.0.0.1"), second.serverPort());
    QVERIFY(transport.Open());
    // Closed is counted as soon as Open returns, with no turn of the event loop, so the close
    // happens inside the call.
    QCOMPARE(closed.size(), 1); // the old connection was closed first
    QVERIFY(second.waitForNewConnection(3000));
    QTRY_COMPARE(opened.size(), 2);
    QVERIFY(transport.IsOpen());
    // The first server's peer must see its side disconnect.
    QTRY_COMPARE(peerGone.size(), 1);
}

QTEST_GUILESS_MAIN(TestLinkTransport)
#include "tst_linktransport.moc"
