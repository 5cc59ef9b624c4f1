#pragma once

#include <QDateTime>
#include <QString>

// Everything the simulator is told on its command line.
struct TSimOptions
{
    // Endpoints
    int TcpPort = -1; // -1: no TCP; 0: a free port
    bool Pty = false;

    // The recorder
    int Firmware = 106;
    // A firmware version without a known layout still answers, with the newest layout's image.
    bool AnyFirmware = false;
    QString ConfigFile;
    qint32 SerialNumber = 1234567;

    // The record store
    int Records = 50;
    QDateTime Start;
    int IntervalSeconds = 60;
    int FirstIndex = 0;
    int LongFrameIndex = -1;
    int BadLengthIndex = -1;
    int BadDateIndex = -1;

    // Misbehaviour
    int ChunkSize = 0;
    int CorruptEvery = 0;
    int DelayMs = 0;
    int LateReply = -1; // this reply (from 1) comes LateByMs late
    int LateByMs = 1500;
    int LateCount = 1;
    int SilentAfter = -1;
    int DropAfter = -1;
    int RejectStatus = -1;
    int ShortBootloader = 0;
    int StrayEvery = 0;
    int FloodAfter = -1;
    int FloodBytes = 65536;
    int SilentForMs = -1; // -1: a silent recorder stays silent
    int Chaos = 0;        // per cent of replies that misbehave at random; 0 for none
    int Seed = 1;

    bool Trace = false;

    // Sample data files
    QString WriteFilesFolder;
    int FileRecords = 20;
};
