/*
 * Runs the simulator at VKT_SIM_PATH with --trace and either a TCP or a pseudo-terminal endpoint.
 * Its standard output builds up in FOutput, and Start parses the endpoint lines out of it once
 * READY appears. Port, PtyPath, the Apply methods and CliLink mean something only after a
 * successful Start. Requests reads new output on every call, and the destructor stops the process.
 */
#include "simprocess.h"

#include "settings/managerprogsettings.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

TSimProcess::~TSimProcess()
{
    // Ensures no simulator outlives the object.
    Stop();
}

bool TSimProcess::Start(TEndpoint endpoint, const QStringList &extraArguments, quint16 tcpPort)
{
    QStringList args{QStringLiteral("--trace")};
    if (endpoint == Tcp)
        args << QStringLiteral("--tcp") << QString::number(tcpPort);
    else
        args << QStringLiteral("--pty");
    args << extraArguments;
    // Cleared state keeps a restart from reusing the port or path of the previous run.
    FOutput.clear();
    FPort = 0;
    FPtyPath.clear();
    // Standard error stays out of FOutput, so only stdout lines are parsed.
    FProcess.setProcessChannelMode(QProcess::SeparateChannels);
    // Killed or crashed, this process takes the simulator with it instead of leaving it running.
    FProcess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    FProcess.start(QStringLiteral(VKT_SIM_PATH), args);
    if (!FProcess.waitForStarted(5000))
        return false;
    // Waits up to 5 s for a complete READY line, polling every 100 ms. It gives up early with
    // false if the simulator exits.
    QDeadlineTimer deadline(5000);
    while (!FOutput.contains(QLatin1String("READY\n")) && !deadline.hasExpired()) {
        if (FProcess.state() == QProcess::NotRunning)
            return false;
        FProcess.waitForReadyRead(100);
        ReadOutput();
    }
    const QRegularExpressionMatch tcp =
        QRegularExpression(QStringLiteral("^TCP 127\\.0\\.0\\.1:(\\d+)$"),
                           QRegularExpression::MultilineOption)
            .match(FOutput);
    if (tcp.hasMatch())
        FPort = quint16(tcp.captured(1).toUInt());
    const QRegularExpressionMatch pty =
        QRegularExpression(QStringLiteral("^PTY (\\S+)$"), QRegularExpression::MultilineOption)
            .match(FOutput);
    if (pty.hasMatch())
        FPtyPath = pty.captured(1);
    // Succeeds only with READY and an endpoint of the requested kind.
    return FOutput.contains(QLatin1String("READY\n")) &&
           (endpoint == Tcp ? FPort != 0 : !FPtyPath.isEmpty());
}

void TSimProcess::Stop()
{
    if (FProcess.state() == QProcess::NotRunning)
        return;
    // The process is killed without a graceful stop, then given up to 3 s to finish.
    FProcess.kill();
    FProcess.waitForFinished(3000);
}

void TSimProcess::ReadOutput()
{
    // Output is appended, never trimmed, so the text covers everything since Start.
    FOutput += QString::fromLocal8Bit(FProcess.readAllStandardOutput());
}

QStringList TSimProcess::Requests()
{
    ReadOutput();
    QStringList requests;
    // Each call returns every request since Start; the line "REQ 01 03" yields "01 03".
    for (const QString &line : FOutput.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("REQ ")))
            requests << line.mid(4);
    }
    return requests;
}

void TSimProcess::ApplyToDeviceSettings(TEndpoint endpoint) const
{
    TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    s.DeviceIsTcp = endpoint == Tcp;
    s.DeviceAddress = QStringLiteral("127.0.0.1");
    s.DevicePort = QString::number(FPort);
    // Both the TCP and the serial fields are filled whatever the endpoint; the unused one holds 0
    // or an empty path.
    s.DeviceComPort = FPtyPath;
    s.IdDeviceBaudrate = 13;
    s.IdDeviceStopBits = 0;
}

void TSimProcess::ApplyToDevBSettings(TEndpoint endpoint) const
{
    TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    s.DevBIsTcp = endpoint == Tcp;
    s.DevBIpAddress = QStringLiteral("127.0.0.1");
    s.DevBIpPort = FPort;
    s.DevBComPort = FPtyPath;
    s.DevBBaudrateId = 13;
    s.DevBStopBitsId = 0;
}

QStringList TSimProcess::CliLink(TEndpoint endpoint) const
{
    if (endpoint == Tcp)
        return {QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:%1").arg(FPort)};
    return {QStringLiteral("--serial"), FPtyPath};
}
