#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The command line of vkt-cli, parsed and checked.
struct TCliOptions
{
    QString Command;
    QStringList Positional;

    bool Tcp = false;
    QString Host;
    quint16 Port = 0;
    QString SerialPort;
    QString BaudRate = QStringLiteral("9600");
    QString StopBits = QStringLiteral("1");

    bool Json = false;
    // Dates as yyyy-MM-dd and times as HH:mm:ss instead of the locale's formats.
    bool Iso = false;
    bool Verbose = false; // the links' frame counters on stderr at the end
    QString Language = QStringLiteral("en");
    int TimeoutSeconds = 10;
    QString Output;
    QString Format;
    QString Project;

    int Mode = 0;
    int Count = 10;
    int Minutes = 0;
    QDateTime From;
    QDateTime To;

    // False with a message when the arguments are not usable.
    bool Parse(const QStringList &arguments, QString *error);
    bool HasLink() const { return Tcp || !SerialPort.isEmpty(); }
    // Points the program settings of the main link and of device B at the given link; false with
    // a message for a baud rate or stop-bits value the settings do not know.
    bool ApplyLink(QString *error) const;
    // 1 Polish, 2 English, 3 German, 4 Dutch.
    int LanguageId() const;
};
