#pragma once

#include "link/vktinfo.h"
#include "vktconf.h"
#include "vktconfstructure.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

// The single owner of what the program knows about the connected recorder: its identification,
// its configuration, the parameter tree and the fixed read requests; the reader and writer of the
// device settings file (*.cvkt).
class TManagerDevSettings final
{
public:
    // The fixed read requests, in the order they are held.
    enum TRequest
    {
        RequestProgramId,
        RequestBootloaderId,
        RequestSerialNumber,
        RequestClock,
        RequestFileNumber,
        RequestConfiguration,
        RequestNetwork,
        RequestCount
    };

    static TManagerDevSettings &Instance();
    // Tests only: drops the single manager so that the next Instance() starts afresh.
    static void ReleaseInstance();

    TVKTInfo &Info() { return FInfo; }
    TVKTConf &Conf() { return *FConf; }
    TVKTConfStructure &Structure() { return FStructure; }
    const QByteArray &Request(TRequest request) const { return FRequests[size_t(request)]; }

    // Writes every key of the file; false (after reporting the error) when it could not be written.
    bool SaveToFile(const QString &fileName);
    // Reads every key into the configuration; a missing file does nothing. False when the file
    // could not be read (the error is reported; the keys read so far stay).
    bool LoadFromFile(const QString &fileName);

    void ResetDefaults();
    void ResetNetworkDefaults();
    void BuildTree(int versionNumber);
    void UpdateTreeTexts();

private:
    TManagerDevSettings();
    Q_DISABLE_COPY_MOVE(TManagerDevSettings)

    TVKTInfo FInfo;
    std::unique_ptr<TVKTConf> FConf;
    TVKTConfStructure FStructure;
    std::array<QByteArray, RequestCount> FRequests;
};
