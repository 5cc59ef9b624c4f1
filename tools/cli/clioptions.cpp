/*
 * Turns the program arguments into TCliOptions. The second argument is the command. Words without
 * a leading "--" are positional, flags set booleans or a download mode, and value options take the
 * next argument. After the loop come the checks between options: --from with --to, at most one
 * mode, and not both --tcp and --serial. ApplyLink copies the link choice into the program
 * settings for both the main device and device B.
 */
#include "clioptions.h"

#include "settings/managerprogsettings.h"

#include <QSet>

namespace {
// Each of these takes the next argument as its value, even when that value starts with "--".
const QSet<QString> kValueOptions = {
    QStringLiteral("tcp"),    QStringLiteral("serial"),  QStringLiteral("baud"),
    QStringLiteral("stop-bits"), QStringLiteral("language"), QStringLiteral("timeout"),
    QStringLiteral("output"), QStringLiteral("format"),  QStringLiteral("project"),
    QStringLiteral("last"),   QStringLiteral("minutes"), QStringLiteral("from"),
    QStringLiteral("to"),
};
const QSet<QString> kFlags = {QStringLiteral("json"), QStringLiteral("newest"),
                              QStringLiteral("all"), QStringLiteral("iso"),
                              QStringLiteral("verbose")};

// Accepts an ISO date-time, or a date alone, which means its midnight. Anything else gives an
// invalid QDateTime.
QDateTime isoDateTime(const QString &text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid())
            t = QDateTime(d, QTime(0, 0));
    }
    return t;
}

// Returns the id of the first entry with that exact name, or -1 when none matches.
int idOf(const TValueList &list, const QString &name)
{
    for (const auto &e : list) {
        if (e->Name() == name)
            return e->Id();
    }
    return -1;
}
} // namespace

bool TCliOptions::Parse(const QStringList &arguments, QString *error)
{
    // The first argument is the program itself, so a command needs at least two.
    if (arguments.size() < 2) {
        *error = QStringLiteral("no command given");
        return false;
    }
    Command = arguments.at(1);
    // Every mode option is counted, repeats included, so giving --all twice also fails the check
    // after the loop.
    int modes = 0;
    for (int i = 2; i < arguments.size(); ++i) {
        const QString arg = arguments.at(i);
        if (!arg.startsWith(QLatin1String("--"))) {
            Positional << arg;
            continue;
        }
        const QString name = arg.mid(2);
        if (kFlags.contains(name)) {
            if (name == QLatin1String("json")) {
                Json = true;
            } else if (name == QLatin1String("iso")) {
                Iso = true;
            } else if (name == QLatin1String("verbose")) {
                Verbose = true;
            } else {
                // --newest gives mode 0 and --all gives mode 1.
                Mode = name == QLatin1String("all") ? 1 : 0;
                ++modes;
            }
            continue;
        }
        if (!kValueOptions.contains(name)) {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        }
        // A value option at the end of the arguments has no value to take.
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("%1 wants a value").arg(arg);
            return false;
        }
        const QString value = arguments.at(++i);
        bool ok = true;
        if (name == QLatin1String("tcp")) {
            const int colon = int(value.lastIndexOf(QLatin1Char(':')));
            const uint port = colon > 0 ? value.mid(colon + 1).toUInt(&ok) : 0;
            if (colon <= 0 || !ok || port == 0 || port > 65535) {
                *error = QStringLiteral("--tcp wants HOST:PORT, not '%1'").arg(value);
                return false;
            }
            Tcp = true;
            Host = value.left(colon);
            Port = quint16(port);
        } else if (name == QLatin1String("serial")) {
            SerialPort = value;
        } else if (name == QLatin1String("baud")) {
            BaudRate = value;
        } else if (name == QLatin1String("stop-bits")) {
            StopBits = value;
        } else if (name == QLatin1String("language")) {
            Language = value.toLower();
            // The language is valid only when it is one of the four codes that LanguageId knows.
            ok = LanguageId() > 0;
        } else if (name == QLatin1String("timeout")) {
            // A day at most: the wait is armed in milliseconds, which must fit an int.
            TimeoutSeconds = value.toInt(&ok);
            ok = ok && TimeoutSeconds > 0 && TimeoutSeconds <= 24 * 3600;
        } else if (name == QLatin1String("output")) {
            Output = value;
        } else if (name == QLatin1String("format")) {
            Format = value.toLower();
            // The value is lowercased first, so "CSV" is accepted as "csv".
            ok = Format == QLatin1String("txt") || Format == QLatin1String("csv") ||
                 Format == QLatin1String("xlsx");
        } else if (name == QLatin1String("project")) {
            Project = value;
        } else if (name == QLatin1String("last")) {
            Count = value.toInt(&ok);
            ok = ok && Count > 0;
            Mode = 4;
            ++modes;
        } else if (name == QLatin1String("minutes")) {
            Minutes = value.toInt(&ok);
            ok = ok && Minutes > 0;
            Mode = 3;
            ++modes;
        } else if (name == QLatin1String("from") || name == QLatin1String("to")) {
            const QDateTime t = isoDateTime(value);
            ok = t.isValid();
            (name == QLatin1String("from") ? From : To) = t;
        }
        if (!ok) {
            *error = QStringLiteral("%1: invalid value '%2'").arg(arg, value);
            return false;
        }
    }
    // Only one of the two was given.
    if (From.isValid() != To.isValid()) {
        *error = QStringLiteral("--from and --to go together");
        return false;
    }
    // The range mode is set only after the loop, once both ends are known, and counts toward the
    // same limit as the other modes.
    if (From.isValid()) {
        Mode = 2;
        ++modes;
    }
    if (modes > 1) {
        *error = QStringLiteral("give only one of --newest, --all, --last, --minutes, --from/--to");
        return false;
    }
    // Giving neither is allowed here.
    if (Tcp && !SerialPort.isEmpty()) {
        *error = QStringLiteral("give either --tcp or --serial, not both");
        return false;
    }
    return true;
}

int TCliOptions::LanguageId() const
{
    const QStringList codes{QStringLiteral("pl"), QStringLiteral("en"), QStringLiteral("de"),
                            QStringLiteral("nl")};
    // A code's position plus one gives pl 1, en 2, de 3, nl 4; an unknown or empty code gives 0.
    return int(codes.indexOf(Language)) + 1;
}

bool TCliOptions::ApplyLink(QString *error) const
{
    TItemProgSettings &s = TManagerProgSettings::Instance().Settings();
    const int baud = idOf(s.BaudRates, BaudRate);
    QString stop = StopBits;
    // A decimal comma is accepted, so "1,5" matches the list entry "1.5".
    stop.replace(QLatin1Char(','), QLatin1Char('.'));
    const int stopId = idOf(s.StopBitsList, stop);
    // A baud id of 0 is refused here, while a stop-bits id of 0 passes the check below.
    if (baud <= 0) {
        *error = QStringLiteral("unknown baud rate '%1'").arg(BaudRate);
        return false;
    }
    if (stopId < 0) {
        *error = QStringLiteral("--stop-bits wants 1, 1.5 or 2, not '%1'").arg(StopBits);
        return false;
    }
    // The same choice is written to the main-device settings and to the device B settings, so
    // either link uses it. Host and port are written even when Tcp is false.
    s.DeviceIsTcp = Tcp;
    s.DeviceAddress = Host;
    s.DevicePort = QString::number(Port);
    s.DeviceComPort = SerialPort;
    s.IdDeviceBaudrate = quint8(baud);
    s.IdDeviceStopBits = quint8(stopId);
    s.DevBIsTcp = Tcp;
    s.DevBIpAddress = Host;
    s.DevBIpPort = Port;
    s.DevBComPort = SerialPort;
    s.DevBBaudrateId = quint8(baud);
    s.DevBStopBitsId = quint8(stopId);
    return true;
}
