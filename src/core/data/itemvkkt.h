#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One recorded record: a data frame with the recorder's number and time stamp, read from a data
// file or downloaded over device B. A plain value (copyable and movable) sized for a million rows:
// it keeps the decoded texts, not copies of the project's conditions.
class TItemVKKT final
{
public:
    // The record as read from a file: header and unmasked payload, without the trailing bytes.
    QByteArray RecordBytes;
    // The recorded data frame.
    QByteArray FrameBytes;
    // Number of records the target list held when this record was read from a file.
    qint32 ListIndex = 0;
    // The record number given by the recorder.
    qint32 Number = 0;
    // Index in the recorder's memory (device B download only).
    qint32 RecordIndex = 0;
    // Value and state (0 normal, 1 stable, 2 maximum) carried by a mass record. (The small
    // fields sit together: a million records are 8 bytes a record lighter without the padding.)
    float MassValue = 0.0f;
    // When the recorder stored the record, whole seconds.
    QDateTime TimeStamp;
    // Flag byte of a weighing recorder's record; 0 otherwise.
    quint8 RecordFlag = 0;
    quint8 MassState = 0;
    // Decoded texts: one per project condition in order, then the "Info" text of a weighing
    // record. Empty until the record is decoded by a project.
    QStringList Values;

    // The frame as upper-case hexadecimal text, two digits a byte, no separators.
    QString FrameHex() const;

    // Copies every field.
    void Assign(const TItemVKKT &source);
    // Copies every field but RecordBytes and Values: the copy a part of the data window holds.
    void AssignForPart(const TItemVKKT &source);
};

using TRecordList = std::vector<TItemVKKT>;
// A part of the records, shared by the data window and the chart (which keeps its part alive).
using TRecordPart = std::shared_ptr<const TRecordList>;
