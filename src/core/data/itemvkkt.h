#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One recorded record: a data frame with the recorder's number and time stamp, read from a data
// file or downloaded over device B.
class TItemVKKT final
{
public:
    TItemVKKT() = default;
    Q_DISABLE_COPY_MOVE(TItemVKKT)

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
};
