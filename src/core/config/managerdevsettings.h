#pragma once

#include "helper/result.h"
#include "link/vktinfo.h"
#include "vktconf.h"
#include "vktconfstructure.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// The single owner of what the program knows about the connected recorder: its identification,
// its configuration, the parameter tree and the fixed read requests; the reader and writer of the
// device settings file (*.cvkt).
class TManagerDevSettings final
{
    Q_DECLARE_TR_FUNCTIONS(TManagerDevSettings)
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

    // Writes every key of the file. An existing file that is not a device settings file is
    // not written into.
    TResult SaveToFile(const QString &fileName);
    // Reads every key into the configuration. A file that is missing, is not a device settings
    // file or holds a value out of its range is refused with the key named, and the
    // configuration stays exactly as it was.
    TResult LoadFromFile(const QString &fileName);
    // The checks of LoadFromFile alone: the configuration is not touched.
    TResult CheckFile(const QString &fileName) const;

    void ResetDefaults();
    void ResetNetworkDefaults();
    void BuildTree(int versionNumber);
    void UpdateTreeTexts();

private:
    TManagerDevSettings();
    Q_DISABLE_COPY_MOVE(TManagerDevSettings)
    TResult ReadFile(const QString &fileName, std::vector<qint64> &values,
                     double &multiplier) const;

    TVKTInfo FInfo;
    std::unique_ptr<TVKTConf> FConf;
    TVKTConfStructure FStructure;
    std::array<QByteArray, RequestCount> FRequests;
};
