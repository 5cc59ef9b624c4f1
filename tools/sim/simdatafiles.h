#pragma once

#include <QString>

struct TSimOptions;

// Writes sample recorder data files: 00000001.vkt with frame records (kind 2) and 00000002.vkt
// as a weighing recorder writes it (kind 3: a mass record, then the frame of the same number).
class TSimDataFiles final
{
public:
    TSimDataFiles() = delete;
    static bool Write(const QString &folder, const TSimOptions &options, QString *error);
};
