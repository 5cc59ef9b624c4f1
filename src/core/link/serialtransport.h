#pragma once

#include "linktransport.h"

class QSerialPort;

// A serial port at 8 data bits, no parity and no flow control.
class TSerialTransport final : public TLinkTransport
{
    Q_OBJECT
public:
    explicit TSerialTransport(QObject *parent = nullptr);
    ~TSerialTransport() override;
    Q_DISABLE_COPY_MOVE(TSerialTransport)

    // A baud-rate text the port does not know gives 9600; stop bits "1", "1.5" (or "1,5") or "2".
    void Configure(const QString &portName, const QString &baudRateText,
                   const QString &stopBitsText);
    QString PortName() const;

    bool Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool Write(const QByteArray &data) override;
    QByteArray ReadAll() override;

    static qint32 BaudRateFromText(const QString &text);

private:
    void OnError(int error);

    QSerialPort *FPort;
};
