#pragma once

#include "data/itemvkkt.h"
#include "helper/result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TItemCondition;

// The recorder data files and the decoding of a frame by a project's conditions. No state.
class TUseVKTFile final
{
    Q_DECLARE_TR_FUNCTIONS(TUseVKTFile)

public:
    TUseVKTFile() = default;

    // Appends the file's records to the list, a weighing recorder's frame record merged into the
    // mass record of the same number. A missing file adds nothing and is Ok. A read error or an
    // impossible date gives a Failure naming the file; the records read before it stay. Reads
    // through a buffer, never the whole file at once; the file is not changed.
    static TResult ReadFile(const QString &path, TRecordList &records);
    // As ReadFile, but the records keep no RecordBytes: for a reader that needs only the frames
    // (the data window), a million records are lighter by their file bytes.
    static TResult ReadFrames(const QString &path, TRecordList &records);
    // Whether ReadFile would give a record flagged as a mass record (RecordFlag 1), told from the
    // record headers alone and stopping at the first one. False for a missing or unreadable file.
    static bool HasMassRecords(const QString &path);

    // The decoded text of each condition for the frame, in order. A condition reaching past the
    // frame gives "?????" and the conditions after it stay empty; StopByte 0 means "to the end";
    // a range that starts after its end is empty. CodeType 0: one character a byte in the narrow
    // code page; 1: two upper-case hex digits and a blank a byte; any other: empty.
    static QStringList DecodeRecord(const QByteArray &frame,
                                    const std::vector<std::unique_ptr<TItemCondition>> &conditions);
    // The same, sharing the texts of the previous record (decoded by the same conditions) where
    // its frame holds the same bytes, and with room for extra texts after the conditions'.
    static QStringList DecodeRecord(const QByteArray &frame,
                                    const std::vector<std::unique_ptr<TItemCondition>> &conditions,
                                    const TItemVKKT *previous, int extra);

private:
    static TResult Read(const QString &path, TRecordList &records, bool recordBytes);
};
