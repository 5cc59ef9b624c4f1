#pragma once

#include <QString>

struct TSimOptions;

// Writes sample recorder data files that show every record layout: 00000001.vkt with frame
// records (kind 2), 00000002.vkt as a weighing recorder writes it (kind 3: a mass record, then the
// frame of the same number), and 00000003.vkt with three records of the rarer layouts: a frame
// record without its mass record, a record flagged 1 that carries a frame, and one more pair.
class TSimDataFiles final
{
public:
    TSimDataFiles() = delete;
    static bool Write(const QString &folder, const TSimOptions &options, QString *error);
};
