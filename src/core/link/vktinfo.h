#pragma once

#include <QString>

// The recorder's identification, filled only by the identification and serial-number replies.
// VersionNumber selects the configuration layout and the parameter tree.
class TVKTInfo final
{
public:
    QString ProgramId;
    QString ProgramVersion;
    qint32 VersionNumber = 0;
    QString ProgramDate;
    QString ProgramText;
    QString BootloaderId;
    QString BootloaderVersion;
    QString BootloaderDate;
    QString BootloaderText;
    QString SerialNumber;
};
