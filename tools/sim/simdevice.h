#pragma once

#include "simrecordstore.h"

#include <QByteArray>

class TVKTConf;
struct TSimOptions;

// The simulated recorder: its identification, clock, file number, configuration image, network
// block and record store, and the answer to every request.
class TSimDevice final
{
public:
    static constexpr int kNewestFirmware = 106;

    // Answers with the configuration and network block of the record (factory settings or a
    // device settings file).
    TSimDevice(const TSimOptions &options, const TVKTConf &conf);

    // False, with a reason, when the firmware version has no configuration layout.
    bool IsValid(QString *reason) const;
    // The reply to one whole request frame; empty when the recorder does not answer it.
    QByteArray Answer(const QByteArray &request);

    const QByteArray &ConfigurationImage() const { return FConfiguration; }
    // The reply to a configuration read for the firmware version; empty when it has no layout.
    static QByteArray ConfigurationImage(const TVKTConf &conf, int firmware);
    static QByteArray NetworkBlock(const TVKTConf &conf);
    static QByteArray FromNetworkWrite(const QByteArray &write);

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
