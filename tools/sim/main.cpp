/*
 * The entry point of vkt-sim. It builds its options from a table, parses them into TSimOptions,
 * and then either writes sample data files and exits, or serves a simulated recorder. The
 * simulated recorder is built from factory device settings, optionally overlaid with a settings
 * file, and shares one TSimBehaviour between the TCP and pseudo-terminal endpoints. Once the
 * endpoints are open it prints their addresses and READY on stdout and flushes, which is what a
 * starting process waits for, and then it enters the event loop. Usage errors end with status 2
 * and start-up failures with 1.
 */
#include "config/managerdevsettings.h"
#include "simdatafiles.h"
#include "simdevice.h"
#include "simendpoints.h"
#include "simoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <csignal>

namespace {
const char kDescription[] =
    "A VKT recorder that lives on this machine, for tests, demonstrations and training.\n"
    "\n"
    "It answers the recorder's main-port protocol (program and bootloader identification,\n"
    "serial number, clock, file number, configuration image of the chosen firmware version,\n"
    "network block, writes answered with a status byte) and the device B download protocol\n"
    "over a generated record store, on every endpoint it opens. Writes are applied, so a\n"
    "following read shows them.\n"
    "\n"
    "Once listening it prints one line per endpoint on stdout, then READY:\n"
    "  TCP 127.0.0.1:<port>\n"
    "  PTY <slave path>\n"
    "  READY\n"
    "With --trace every request follows as a line \"REQ <hex bytes>\", and a reply whose\n"
    "checksum was spoilt on purpose as a line \"CORRUPTED\".\n"
    "\n"
    "Record store: record i (from 0) has index first-index + i, number i + 1, the time stamp\n"
    "start + i * interval and a frame like a scale's print-out. A request by time answers\n"
    "the first record stamped at or after that time; no such record, or an index outside the\n"
    "store, is answered with an empty reply.";

// One row of the option table. A null Value makes the option a flag that takes no argument.
struct TOption
{
    const char *Name;
    const char *Value;
    const char *Help;
};

// Every option is registered from this table. An option with a numeric value also needs a row in
// the numbers table in main, or its value is never read.
const TOption kOptions[] = {
    {"tcp", "port", "Serve on TCP 127.0.0.1:<port>; 0 picks a free port."},
    {"pty", nullptr, "Serve on a new pseudo-terminal (opened by clients as a serial port)."},
    {"firmware", "version", "Firmware version number the recorder reports (default 106)."},
    {"config", "file.cvkt", "Device settings file to start from instead of the factory settings."},
    {"serial-number", "n", "Producer serial number (default 1234567)."},
    {"records", "n", "Number of records in the store (default 50; 0 for an empty store)."},
    {"start", "iso-date-time", "Time stamp of record 0 (default 2024-01-01T08:00:00)."},
    {"interval", "seconds", "Seconds between two records (default 60)."},
    {"first-index", "n", "Index of the oldest record (default 0); the others follow it."},
    {"long-frame", "index", "The record with this index carries a 1024-byte frame."},
    {"bad-length", "index", "The reply for this record claims a frame longer than itself."},
    {"bad-date", "index", "The reply for this record carries month 13."},
    {"chunk", "bytes", "Send every reply in chunks of this many bytes, 10 ms apart."},
    {"corrupt-every", "n", "Spoil the checksum of every n-th reply."},
    {"delay", "ms", "Answer every request this many milliseconds late."},
    {"late-reply", "n", "Answer the n-th request (from 1) late, by --late-by."},
    {"late-by", "ms", "How late the --late-reply answer comes (default 1500)."},
    {"late-count", "n", "This many answers from --late-reply on come late (default 1)."},
    {"silent-after", "n", "Answer nothing more after n replies."},
    {"silent-for", "ms", "With --silent-after: the silence ends after this many milliseconds and "
                         "the recorder answers again, until the next n replies."},
    {"drop-after", "n", "Close the TCP connection after the n-th reply (once); "
                         "with --chunk after its first chunk."},
    {"reject-writes", "status", "Answer every write with this status byte (0x.. or decimal) and "
                                "leave the settings as they were."},
    {"short-bootloader", "n", "Answer the first n bootloader identifications with 37 bytes."},
    {"stray-every", "n", "Send a few stray bytes (no frame) in front of every n-th reply."},
    {"flood-after", "n", "After the n-th reply send a flood of random bytes (--flood-bytes), "
                         "then answer as before."},
    {"flood-bytes", "n", "Size of the garbage flood (default 65536)."},
    {"chaos", "percent", "This share of replies misbehaves at random: chunked, corrupted, late "
                         "(1.5 s), preceded by stray bytes, or not sent at all."},
    {"seed", "n", "Seed of the random misbehaviour and of the flood (default 1)."},
    {"trace", nullptr, "Print every request on stdout."},
    {"any-firmware", nullptr,
     "Report --firmware even when it has no known layout; reads get the newest layout's image."},
    {"write-files", "folder", "Write sample recorder data files into the folder and exit: "
                              "00000001.vkt (kind 2), 00000002.vkt (weighing, kind 3: mass "
                              "and frame records) and 00000003.vkt (three records: a frame "
                              "record without its mass record, a flag-1 record carrying a "
                              "frame, a mass record of state 2 with its frame)."},
    {"file-records", "n", "Records in each of the first two sample data files (default 20)."},
};

// Accepts decimal, or hexadecimal after a 0x or 0X prefix: "0x1F" and "31" both give 31, while
// "1F" fails. The target is written even on failure.
bool toInt(const QString &text, int *value)
{
    bool ok = false;
    *value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                        : text.toInt(&ok);
    return ok;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vkt-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VKT_VERSION_TEXT));
    std::signal(SIGPIPE, SIG_IGN);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const TOption &o : kOptions) {
        QCommandLineOption option(QString::fromLatin1(o.Name), QString::fromLatin1(o.Help));
        if (o.Value)
            option.setValueName(QString::fromLatin1(o.Value));
        parser.addOption(option);
    }
    // parse is used instead of process, so a bad option ends with this message and status 2, and
    // help and version are printed below.
    if (!parser.parse(QCoreApplication::arguments())) {
        err << "vkt-sim: " << parser.errorText() << "\n";
        return 2;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "vkt-sim " << VKT_VERSION_TEXT << "\n";
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }

    TSimOptions options;
    // The default start is set before parsing, so --start only replaces it.
    options.Start = QDateTime(QDate(2024, 1, 1), QTime(8, 0, 0));
    // Pairs each numeric option with the field it fills. A field whose option is absent keeps the
    // value TSimOptions starts with.
    const struct
    {
        const char *Name;
        int *Target;
    } numbers[] = {
        {"tcp", &options.TcpPort},           {"firmware", &options.Firmware},
        {"records", &options.Records},       {"interval", &options.IntervalSeconds},
        {"first-index", &options.FirstIndex},
        {"long-frame", &options.LongFrameIndex}, {"bad-length", &options.BadLengthIndex},
        {"bad-date", &options.BadDateIndex}, {"chunk", &options.ChunkSize},
        {"corrupt-every", &options.CorruptEvery}, {"delay", &options.DelayMs},
        {"late-reply", &options.LateReply}, {"late-by", &options.LateByMs},
        {"late-count", &options.LateCount},
        {"silent-after", &options.SilentAfter}, {"drop-after", &options.DropAfter},
        {"reject-writes", &options.RejectStatus}, {"short-bootloader", &options.ShortBootloader},
        {"file-records", &options.FileRecords},
        {"silent-for", &options.SilentForMs},   {"stray-every", &options.StrayEvery},
        {"flood-after", &options.FloodAfter},   {"flood-bytes", &options.FloodBytes},
        {"chaos", &options.Chaos},              {"seed", &options.Seed},
    };
    for (const auto &n : numbers) {
        const QString name = QString::fromLatin1(n.Name);
        // The first unreadable number ends the program with status 2, naming the option and the
        // text given.
        if (parser.isSet(name) && !toInt(parser.value(name), n.Target)) {
            err << "vkt-sim: --" << name << " wants a number, not '" << parser.value(name) << "'\n";
            return 2;
        }
    }
    // Parsed into a local that starts from the default, so an absent option leaves the default
    // serial number unchanged.
    int serial = options.SerialNumber;
    if (parser.isSet(QStringLiteral("serial-number")) &&
        !toInt(parser.value(QStringLiteral("serial-number")), &serial)) {
        err << "vkt-sim: --serial-number wants a number\n";
        return 2;
    }
    options.SerialNumber = serial;
    if (parser.isSet(QStringLiteral("start"))) {
        options.Start = QDateTime::fromString(parser.value(QStringLiteral("start")), Qt::ISODate);
        if (!options.Start.isValid()) {
            err << "vkt-sim: --start wants an ISO 8601 date and time\n";
            return 2;
        }
    }
    options.Pty = parser.isSet(QStringLiteral("pty"));
    options.Trace = parser.isSet(QStringLiteral("trace"));
    options.AnyFirmware = parser.isSet(QStringLiteral("any-firmware"));
    options.ConfigFile = parser.value(QStringLiteral("config"));
    options.WriteFilesFolder = parser.value(QStringLiteral("write-files"));

    QString error;
    // Writing the sample files needs no device settings and no endpoint, so it runs before the
    // endpoint check and exits with 0 or 1.
    if (!options.WriteFilesFolder.isEmpty()) {
        if (!TSimDataFiles::Write(options.WriteFilesFolder, options, &error)) {
            err << "vkt-sim: " << error << "\n";
            return 1;
        }
        return 0;
    }
    // A negative TcpPort is taken to mean that no TCP endpoint was asked for, and with no --pty
    // either there would be nothing to serve.
    if (options.TcpPort < 0 && !options.Pty) {
        err << "vkt-sim: give --tcp PORT and/or --pty (see --help)\n";
        return 2;
    }

    TManagerDevSettings &settings = TManagerDevSettings::Instance();
    // Factory and network defaults are restored first, so a settings file loaded next starts from
    // the same base on every run.
    settings.ResetDefaults();
    settings.ResetNetworkDefaults();
    if (!options.ConfigFile.isEmpty()) {
        if (!QFileInfo::exists(options.ConfigFile)) {
            err << "vkt-sim: no device settings file " << options.ConfigFile << "\n";
            return 1;
        }
        const TResult loaded = settings.LoadFromFile(options.ConfigFile);
        if (!loaded) {
            err << "vkt-sim: " << loaded.Message() << "\n";
            return 1;
        }
    }
    // The device is built on the loaded configuration, and IsValid can still refuse the
    // combination of options with a message and status 1.
    TSimDevice device(options, settings.Conf());
    if (!device.IsValid(&error)) {
        err << "vkt-sim: " << error << "\n";
        return 1;
    }
    // One behaviour object is shared by both endpoints, so the reply counters and the random
    // sequence seeded from --seed are common to them.
    TSimBehaviour behaviour;
    behaviour.Random.seed(quint32(options.Seed));
    TSimTcpServer server(device, options, behaviour);
    TSimPty pty(device, options, behaviour);
    if (options.TcpPort >= 0) {
        // Ports above 65535 are refused before the cast to quint16, which would otherwise wrap
        // them: 65536 would become 0, and a free port would be picked instead.
        if (options.TcpPort > 65535 || !server.Listen(quint16(options.TcpPort), &error)) {
            err << "vkt-sim: cannot listen on port " << options.TcpPort << ": " << error << "\n";
            return 1;
        }
        // With --tcp 0 the server picks a free port, and Port() gives the one it actually got.
        std::printf("TCP 127.0.0.1:%u\n", unsigned(server.Port()));
    }
    if (options.Pty) {
        if (!pty.Open(&error)) {
            err << "vkt-sim: cannot open a pseudo-terminal: " << error << "\n";
            return 1;
        }
        std::printf("PTY %s\n", pty.SlavePath().toLocal8Bit().constData());
    }
    std::printf("READY\n");
    // On a pipe, stdout is block-buffered, so without this flush the READY line could stay in the
    // buffer while the event loop runs and the reader waits.
    std::fflush(stdout);
    // Requests are served from the event loop.
    return app.exec();
}
