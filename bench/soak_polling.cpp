// Polling soak: the configuration link polls a vkt-sim that misbehaves at random (chunks,
// spoilt checksums, late replies, stray bytes, swallowed replies, a silence every few hundred
// replies) for a given time, and reports every minute how many polling passes it made and the
// process's resident memory. Fails when polling stopped for longer than a minute or when the
// memory grew by more than 4 MB after the first minute.
//   build/soak_polling [--minutes 30] [--chaos 30] [--seed 1]
#include "config/vktconf.h"
#include "helper/errorreport.h"
#include "helper/programfolder.h"
#include "link/vkkttrans.h"
#include "link/vktinfo.h"
#include "settings/managerprogsettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

namespace {
// Returns the VmRSS figure from /proc/self/status, which is in kB; mid(6) skips "VmRSS:". It
// returns -1 when the file cannot be opened or has no such line.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("minutes"), QStringLiteral("Length of the soak."),
                      QStringLiteral("n"), QStringLiteral("30")});
    parser.addOption({QStringLiteral("chaos"), QStringLiteral("Per cent of replies spoilt."),
                      QStringLiteral("n"), QStringLiteral("30")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the faults."),
                      QStringLiteral("n"), QStringLiteral("1")});
    parser.process(app);
    // Minutes are read as a double, so a fraction is allowed; chaos and seed are passed to the
    // simulator as text.
    const double minutes = parser.value(QStringLiteral("minutes")).toDouble();

    QTemporaryDir folder;
    TProgramFolder::SetPathForTests(folder.path());
    TErrorReport::SetHandler([](const QString &) {});

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Killed or crashed, this process takes the simulator with it instead of leaving it running.
    sim.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vkt-sim"),
              {QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--chaos"),
               parser.value(QStringLiteral("chaos")), QStringLiteral("--seed"),
               parser.value(QStringLiteral("seed")), QStringLiteral("--silent-after"),
               QStringLiteral("400"), QStringLiteral("--silent-for"), QStringLiteral("6000")});
    QString port;
    while (port.isEmpty() && sim.waitForReadyRead(10000)) {
        while (sim.canReadLine()) {
            const QString line = QString::fromLatin1(sim.readLine()).trimmed();
            if (line.startsWith(QLatin1String("TCP 127.0.0.1:")))
                port = line.mid(14);
        }
    }
    if (port.isEmpty()) {
        std::fprintf(stderr, "soak_polling: vkt-sim did not start\n");
        return 2;
    }
    // The settings must point at the simulator before the link is built and connected.
    TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    s.DeviceIsTcp = true;
    s.DeviceAddress = QStringLiteral("127.0.0.1");
    s.DevicePort = port;

    TVKTConf conf;
    TVKTInfo info;
    TVkktTrans link(conf, info);
    QElapsedTimer clock;
    clock.start();
    long passes = 0, lost = 0, passesThisMinute = 0;
    qint64 lastPass = 0, longestGap = 0;
    bool wasOnline = false;
    QObject::connect(&link, &TVkktTrans::OwnerNotify, &link, [&] {
        // A bool added to a long counts 0 or 1, so only a change from online to offline adds to
        // lost; further offline notices add nothing.
        if (!link.Online()) {
            lost += wasOnline;
            wasOnline = false;
            return;
        }
        wasOnline = true;
        ++passes;
        ++passesThisMinute;
        // The gap is measured from the previous pass; lastPass starts at 0, so the time to the
        // first pass counts as a gap too.
        longestGap = qMax(longestGap, clock.elapsed() - lastPass);
        lastPass = clock.elapsed();
    });
    link.Connect(true);

    long rssAfterWarmUp = -1, rssMax = 0;
    int minute = 0;
    std::printf("minute  passes  lost  rss_kb\n");
    QTimer sample;
    // Fires every 60 s; the first sample is the baseline for memory growth. With --minutes 0.5 the
    // loop quits after the first sample, because 1 >= 0.5.
    QObject::connect(&sample, &QTimer::timeout, &app, [&] {
        ++minute;
        const long rss = residentKb();
        if (minute == 1)
            rssAfterWarmUp = rss;
        rssMax = qMax(rssMax, rss);
        std::printf("%6d  %6ld  %4ld  %6ld\n", minute, passesThisMinute, lost, rss);
        std::fflush(stdout);
        passesThisMinute = 0;
        if (minute >= minutes)
            app.quit();
    });
    sample.start(60000);
    app.exec();
    // Closes the final gap, so a silence lasting until the end of the soak is also caught.
    longestGap = qMax(longestGap, clock.elapsed() - lastPass);
    link.Disconnect();
    sim.kill();
    sim.waitForFinished();
    const long growth = rssMax - rssAfterWarmUp;
    std::printf("passes %ld, link lost %ld times and back, longest gap between passes %.1f s, "
                "rss after 1 min %ld kB, max %ld kB, growth %ld kB\n",
                passes, lost, longestGap / 1000.0, rssAfterWarmUp, rssMax, growth);
    // The soak fails when passes stopped for more than 60,000 ms or when resident memory grew by
    // more than 4,096 kB above the first-minute sample.
    return (longestGap > 60000 || growth > 4096) ? 1 : 0;
}
