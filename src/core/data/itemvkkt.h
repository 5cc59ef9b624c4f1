#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class TItemCondition;

// One recorded record: a data frame with the recorder's number and time stamp, read from a data
// file or downloaded over device B.
class TItemVKKT final
{
public:
    TItemVKKT();
    ~TItemVKKT();
    Q_DISABLE_COPY_MOVE(TItemVKKT)

    // Copies every field; the copy gets its own copies of the conditions.
    void Assign(const TItemVKKT &source);

    QByteArray RecordBytes;
    QByteArray FrameBytes;
    qint32 ListIndex = 0;
    qint32 Number = 0;
    qint32 RecordIndex = 0;
    QDateTime TimeStamp;
    quint8 RecordFlag = 0;
    QString FrameHex;
    float MassValue = 0.0f;
    quint8 MassState = 0;
    // The record's own copies of a project's conditions, their Value decoded from the frame.
    std::vector<std::unique_ptr<TItemCondition>> Conditions;
};
