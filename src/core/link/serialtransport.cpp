/*
 * Puts a QSerialPort behind the link transport interface. Configure sets the name, speed and stop
 * bits. Open and Close emit Opened and Closed only when the port's state really changes, and
 * readyRead is passed on as DataReceived. Port errors become ErrorOccurred carrying the port's
 * text, and a resource error closes the port first.
 */
#include "serialtransport.h"

#include <QSerialPort>

TSerialTransport::TSerialTransport(QObject *parent)
    : TLinkTransport(parent), FPort(new QSerialPort(this))
{
    connect(FPort, &QSerialPort::readyRead, this, &TLinkTransport::DataReceived);
    connect(FPort, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { OnError(int(e)); });
}

TSerialTransport::~TSerialTransport() = default;

qint32 TSerialTransport::BaudRateFromText(const QString &text)
{
    bool ok = false;
    const int rate = text.trimmed().toInt(&ok);
    // Blank, non-numeric, zero or negative text gives 9600, while " 19200" gives 19200.
    return ok && rate > 0 ? rate : 9600;
}

void TSerialTransport::Configure(const QString &portName, const QString &baudRateText,
                                 const QString &stopBitsText)
{
    FPort->setPortName(portName);
    FPort->setBaudRate(BaudRateFromText(baudRateText));
    FPort->setDataBits(QSerialPort::Data8);
    FPort->setParity(QSerialPort::NoParity);
    FPort->setFlowControl(QSerialPort::NoFlowControl);
    const QString stop = stopBitsText.trimmed();
    // Any other stop-bit text, including an empty one, means one stop bit.
    if (stop == QLatin1String("2"))
        FPort->setStopBits(QSerialPort::TwoStop);
    else if (stop == QLatin1String("1.5") || stop == QLatin1String("1,5"))
        FPort->setStopBits(QSerialPort::OneAndHalfStop);
    else
        FPort->setStopBits(QSerialPort::OneStop);
}

QString TSerialTransport::PortName() const
{
    return FPort->portName();
}

bool TSerialTransport::Open()
{
    if (FPort->isOpen())
        return true;
    // A port that was never given a name fails without an attempt to open it.
    if (FPort->portName().isEmpty())
        return false;
    if (!FPort->open(QIODevice::ReadWrite))
        return false;
    emit Opened();
    return true;
}

void TSerialTransport::Close()
{
    if (!FPort->isOpen())
        return;
    FPort->close();
    emit Closed();
}

bool TSerialTransport::IsOpen() const
{
    return FPort->isOpen();
}

bool TSerialTransport::Write(const QByteArray &data)
{
    // A short write, or a failed one returning -1, gives false.
    return FPort->isOpen() && FPort->write(data) == data.size();
}

QByteArray TSerialTransport::ReadAll()
{
    return FPort->readAll();
}

void TSerialTransport::OnError(int error)
{
    // NoError is ignored, so only real errors reach the link.
    if (error == QSerialPort::NoError)
        return;
    const QString text = FPort->errorString();
    // A port that vanished (adapter pulled, peer gone) is closed so that the link reconnects.
    if (error == QSerialPort::ResourceError)
        Close();
    // This is emitted after Close, so on a resource error Closed arrives first and listeners
    // already see the port shut.
    emit ErrorOccurred(text);
}
