#pragma once

#include "simrecordstore.h"

#include <QByteArray>

struct TSimOptions;

// The simulated recorder: its identification, clock, file number, configuration image, network
// block and record store, and the answer to every request.
class TSimDevice final
{
public:
    explicit TSimDevice(const TSimOptions &options);

    // False, with a reason, when the firmware version has no configuration layout.
    bool IsValid(QString *reason) const;
    // The reply to one whole request frame; empty when the recorder does not answer it.
    QByteArray Answer(const QByteArray &request);

    const QByteArray &ConfigurationImage() const { return FConfiguration; }
    static int ConfigurationFrameLength(int firmware);

private:
    QByteArray Identification(bool bootloader) const;
    QByteArray Clock() const;
    QByteArray FileNumber() const;
    QByteArray Network() const;
    QByteArray WriteReply(quint8 status) const;
    QByteArray Write(const QByteArray &request);
    QByteArray Record(const QByteArray &request) const;
    QByteArray RecordReply(const TSimRecordStore::TRecord &r) const;

    const TSimOptions &FOptions;
    TSimRecordStore FStore;
    QByteArray FConfiguration; // the whole reply frame of a configuration read
    QByteArray FNetwork;       // the whole 61-byte reply frame
    quint32 FFileNumber = 17;
    qint64 FClockOffset = 0;
    int FShortBootloaderLeft = 0;
};
