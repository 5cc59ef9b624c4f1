#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>

#include <functional>

class TSimDevice;
struct TSimOptions;

// Counters shared by every connection, so that "after N replies" counts across reconnects.
struct TSimBehaviour
{
    int Replies = 0;
    bool Dropped = false;
    // A silence that ends (--silent-for): when it began, and the reply count it ended at.
    QElapsedTimer SilentSince;
    int SilenceBase = 0;
    QRandomGenerator Random;
};

// One byte stream to a client: assembles requests, lets the device answer them and sends the
// answers, misbehaving as the options ask.
class TSimSession final : public QObject
{
    Q_OBJECT
public:
    using TWriter = std::function<void(const QByteArray &)>;
    using TDropper = std::function<void()>;

    TSimSession(TSimDevice &device, const TSimOptions &options, TSimBehaviour &behaviour,
                TWriter writer, TDropper dropper, QObject *parent = nullptr);

    void Feed(const QByteArray &bytes);

private:
    void Handle(const QByteArray &request);
    void Deliver(QByteArray reply, bool dropAfter, int chunkSize);
    bool Silent();
    void Trace(const char *line) const;

    TSimDevice &FDevice;
    const TSimOptions &FOptions;
    TSimBehaviour &FBehaviour;
    TWriter FWriter;
    TDropper FDropper;
    QByteArray FBuffer;
};
