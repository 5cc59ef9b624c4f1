#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One byte stream to the recorder, over a serial port or a TCP connection. The links talk to it
// only through this interface, so that the session logic is the same on both.
class TLinkTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Serial: opens the port and answers whether it is open. TCP: starts the connection (closing
    // a connection that is still up first) and answers whether it could be started.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Serial: the port is open. TCP: the socket is connected.
    virtual bool IsOpen() const = 0;
    // False when the bytes could not be handed to the port or socket.
    virtual bool Write(const QByteArray &data) = 0;
    virtual QByteArray ReadAll() = 0;

signals:
    void DataReceived();
    void Opened();
    void Closed();
    void ErrorOccurred(const QString &text);
};
