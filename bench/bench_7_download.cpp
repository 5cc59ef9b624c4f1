// Download of all 20,000 records of vkt-sim (a separate process on TCP 127.0.0.1) over device B,
// in records per second, against the round-trip floor: a plain blocking loop of the same requests
// and replies over a TCP socket to the same simulator, without any decoding. Both are timed from
// the first reply to the last, so the link's first-request delay is left out of both.
#include "benchcommon.h"

#include "helper/programfolder.h"
#include "link/itemgetdata.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "settings/managerprogsettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int Records = 20000;

bool readFully(int fd, char *into, size_t n)
{
    size_t got = 0;
    while (got < n) {
        const ssize_t r = read(fd, into + got, n - got);
        if (r <= 0)
            return false;
        got += size_t(r);
    }
    return true;
}

// Requests newest, then index by index down to -1; each reply read by its length field only.
// Returns the milliseconds from the first reply to the last, or a negative value on failure.
double floorLoop(quint16 port, int *replies)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return -1;
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    char reply[2048];
    QElapsedTimer timer;
    *replies = 0;
    qint32 index = -2; // newest first
    while (true) {
        char request[8] = {char(0xAB), 0x04, 0x00, 0, 0, 0, 0, 0};
        size_t size = 4;
        if (index != -2) {
            request[2] = 0x04;
            for (int i = 0; i < 4; ++i)
                request[3 + i] = char((quint32(index) >> (8 * i)) & 0xFF);
            size = 8;
        }
        quint8 sum = 0;
        for (size_t i = 0; i + 1 < size; ++i)
            sum = quint8(sum + quint8(request[i]));
        request[size - 1] = char(sum);
        if (write(fd, request, size) != ssize_t(size) || !readFully(fd, reply, 4))
            break;
        const int length = quint8(reply[2]) | quint8(reply[3]) << 8;
        if (length + 1 > int(sizeof reply) - 4 || !readFully(fd, reply + 4, size_t(length) + 1))
            break;
        if (*replies == 0)
            timer.start();
        ++*replies;
        if (length == 0)
            break;
        // The record index lies at offset 9 of the reply; the next request asks for the one below.
        index = qint32(quint32(quint8(reply[9])) | quint32(quint8(reply[10])) << 8 |
                       quint32(quint8(reply[11])) << 16 | quint32(quint8(reply[12])) << 24) -
                1;
    }
    close(fd);
    return *replies > 0 ? timer.nsecsElapsed() / 1e6 : -1;
}

double linkDownload(quint16 port, int *records)
{
    TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    s.DevBIsTcp = true;
    s.DevBIpAddress = QStringLiteral("127.0.0.1");
    s.DevBIpPort = port;
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    QEventLoop loop;
    QElapsedTimer timer;
    *records = 0;
    bool finished = false;
    QObject::connect(&link, &TVktDevBTrans::StateNotify, &loop, [&loop](TVktDevBTrans *l) {
        if (l->Online())
            loop.quit();
    });
    QObject::connect(&link, &TVktDevBTrans::RecordNotify, &loop,
                     [&](int kind, const TItemVKKT *record) {
                         if (kind == TVktDevBTrans::KindRecord) {
                             if (*records == 0)
                                 timer.start();
                             ++*records;
                             // The receiver copies what it keeps, as the data window does.
                             TItemVKKT copy;
                             copy.Assign(*record);
                             return;
                         }
                         finished = kind == TVktDevBTrans::KindFinished;
                         loop.quit();
                     });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (!link.Connect(false))
        return -1;
    if (!link.Online())
        loop.exec();
    TItemGetData request;
    request.Mode = TItemGetData::ModeAll;
    link.StartDownload(request);
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    link.Disconnect();
    return finished ? ms : -1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir programFolder;
    TProgramFolder::SetPathForTests(programFolder.path());
    QProcess sim;
    // Killed or crashed, this process takes the simulator with it instead of leaving it running.
    sim.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vkt-sim"),
              {QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--records"),
               QString::number(Records)});
    quint16 port = 0;
    QByteArray out;
    while (sim.waitForReadyRead(10000)) {
        out += sim.readAllStandardOutput();
        if (out.contains("READY"))
            break;
    }
    for (const QByteArray &line : out.split('\n'))
        if (line.startsWith("TCP 127.0.0.1:"))
            port = quint16(line.mid(14).trimmed().toUInt());
    if (port == 0) {
        std::printf("benchmark 7: vkt-sim did not start\n");
        return 2;
    }
    double floorMs = 1e300, linkMs = 1e300;
    int floorReplies = 0, linkRecords = 0;
    for (int run = 0; run < 2; ++run) {
        const double f = floorLoop(port, &floorReplies);
        const double l = linkDownload(port, &linkRecords);
        if (f < 0 || l < 0) {
            std::printf("benchmark 7: the %s failed\n", f < 0 ? "floor loop" : "download");
            sim.kill();
            sim.waitForFinished();
            return 1;
        }
        floorMs = std::min(floorMs, f);
        linkMs = std::min(linkMs, l);
    }
    sim.kill();
    sim.waitForFinished();
    const double floorRate = (floorReplies - 1) / (floorMs / 1000);
    const double linkRate = (linkRecords - 1) / (linkMs / 1000);
    std::printf("benchmark 7: device B download of %d records (floor: %d replies)\n", linkRecords,
                floorReplies);
    Bench::Note("floor: blocking request/reply loop", floorRate, "records/s");
    Bench::Note("TVktDevBTrans download, mode all", linkRate, "records/s");
    const bool ok = Bench::Figure("download time / floor", floorRate / linkRate, 1.3);
    return ok && linkRecords == Records ? 0 : 1;
}
