#pragma once

#include "data/itemvkkt.h"
#include "data/usevktfile.h"
#include "helper/result.h"

#include <QString>
#include <QStringList>

class TItemProject;

// The single object through which the windows read data files and decode records.
class TManagerDataVKT final
{
public:
    static TManagerDataVKT &Instance();
    // Tests only: drops the single manager so that the next Instance() makes a fresh one.
    static void ReleaseInstance();

    TResult ReadFile(const QString &path, TRecordList &records) const;
    // As ReadFile, without the records' RecordBytes.
    TResult ReadFrames(const QString &path, TRecordList &records) const;
    QStringList DecodeRecord(const QByteArray &frame,
                             const std::vector<std::unique_ptr<TItemCondition>> &conditions) const;

    // The data files of a folder as "Open" reads them: its *.vkt files, else its *.wag files,
    // not those of subfolders, in name order (full paths). Empty when there are none.
    static QStringList DataFilesOf(const QString &folder);

    // Fills each record's Values by the project: its conditions decoded, then "Info" ("Normal",
    // "Stab", "Max" or empty by MassState) for a record flagged 1 when the project has
    // conditions. True when some record got an "Info" text, so the table needs that column.
    static bool DecodePart(const TItemProject &project, TRecordList &records);
    // The "Info" text of a mass state.
    static QString InfoText(quint8 massState);

private:
    TManagerDataVKT() = default;
    Q_DISABLE_COPY_MOVE(TManagerDataVKT)

    TUseVKTFile FUseVKTFile;
};
