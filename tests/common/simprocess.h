#pragma once

#include <QProcess>
#include <QStringList>

// vkt-sim started as a separate process for the link tests. Start() waits until it has printed
// its endpoints; Requests() are the "REQ" lines it printed so far (with --trace).
class TSimProcess final
{
public:
    enum TEndpoint
    {
        Tcp,
        Pty
    };

    TSimProcess() = default;
    ~TSimProcess();
    Q_DISABLE_COPY_MOVE(TSimProcess)

    // A TCP simulator listens on tcpPort, or on a free port when it is 0 (a restarted simulator
    // may take the port of the one before).
    bool Start(TEndpoint endpoint, const QStringList &extraArguments = {}, quint16 tcpPort = 0);
    void Stop();

    quint16 Port() const { return FPort; }
    QString PtyPath() const { return FPtyPath; }
    // Request frames in upper-case hex with spaces, in the order received.
    QStringList Requests();
    QString Output() const { return FOutput; }

    // Points the program settings of the main link or of the device B link at this simulator.
    void ApplyToDeviceSettings(TEndpoint endpoint) const;
    void ApplyToDevBSettings(TEndpoint endpoint) const;
    // The LINK arguments of vkt-cli for this simulator.
    QStringList CliLink(TEndpoint endpoint) const;

private:
    void ReadOutput();

    QProcess FProcess;
    QString FOutput;
    quint16 FPort = 0;
    QString FPtyPath;
};
