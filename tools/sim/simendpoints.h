#pragma once

#include "simsession.h"

#include <QObject>
#include <QString>

class QSocketNotifier;
class QTcpServer;

// Serves the simulated recorder on 127.0.0.1, one session per connection.
class TSimTcpServer final : public QObject
{
    Q_OBJECT
public:
    TSimTcpServer(TSimDevice &device, const TSimOptions &options, TSimBehaviour &behaviour,
                  QObject *parent = nullptr);
    bool Listen(quint16 port, QString *error);
    quint16 Port() const;

private:
    void OnNewConnection();

    TSimDevice &FDevice;
    const TSimOptions &FOptions;
    TSimBehaviour &FBehaviour;
    QTcpServer *FServer;
};

// Serves the simulated recorder on the master side of a pseudo-terminal; clients open its slave
// path like a serial port.
class TSimPty final : public QObject
{
    Q_OBJECT
public:
    TSimPty(TSimDevice &device, const TSimOptions &options, TSimBehaviour &behaviour,
            QObject *parent = nullptr);
    ~TSimPty() override;
    bool Open(QString *error);
    QString SlavePath() const { return FSlavePath; }

private:
    void OnReadable();
    void WriteAll(const QByteArray &bytes);

    TSimSession *FSession;
    int FMaster = -1;
    int FSlave = -1;
    QString FSlavePath;
    QSocketNotifier *FNotifier = nullptr;
};
