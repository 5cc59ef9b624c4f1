/*
 * Reassembles request frames from byte chunks of any size, passes each one to the device, and
 * sends the reply through the writer callback, applying the misbehaviour options along the way.
 * Counters in the shared TSimBehaviour (reply count, silence base and start, drop state, random
 * generator) decide which replies are silenced, delayed, corrupted, prefixed with stray bytes,
 * split, swallowed, or followed by a drop or a flood. Delayed and chunked output runs on
 * single-shot timers owned by the session, so the timers end when the session is deleted.
 */
#include "simsession.h"

#include "link/framecodec.h"
#include "simdevice.h"
#include "simoptions.h"

#include <QTimer>

#include <cstdio>

TSimSession::TSimSession(TSimDevice &device, const TSimOptions &options, TSimBehaviour &behaviour,
                         TWriter writer, TDropper dropper, QObject *parent)
    : QObject(parent), FDevice(device), FOptions(options), FBehaviour(behaviour),
      FWriter(std::move(writer)), FDropper(std::move(dropper))
{
}

void TSimSession::Feed(const QByteArray &bytes)
{
    FBuffer.append(bytes);
    for (;;) {
        // Bytes before the first start byte are thrown away; a buffer with no start byte is
        // cleared.
        const qsizetype start = FBuffer.indexOf(char(VktFrame::StartByte));
        if (start < 0) {
            FBuffer.clear();
            return;
        }
        FBuffer.remove(0, start);
        // Four bytes are needed before the length byte can be trusted; the frame is that byte plus
        // 4, so 0x1A means a 30-byte frame.
        if (FBuffer.size() < 4)
            return;
        const int length = quint8(FBuffer.at(2)) + 4;
        if (FBuffer.size() < length)
            return;
        const QByteArray request = FBuffer.left(length);
        if (!TFrameCodec::HasValidChecksum(request)) {
            // Only the start byte is dropped, so a real frame that begins inside the rejected
            // bytes is still found.
            FBuffer.remove(0, 1); // not a frame after all: look for the next start byte
            continue;
        }
        FBuffer.remove(0, length);
        Handle(request);
    }
}

void TSimSession::Trace(const char *line) const
{
    if (FOptions.Trace) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    }
}

bool TSimSession::Silent()
{
    // Silence begins once the replies since SilenceBase reach SilentAfter. With SilentForMs 0 or
    // more, it lasts that long from the first request that finds it silent; SilenceBase then moves
    // to the current count, so another SilentAfter replies pass before the next silence.
    if (FOptions.SilentAfter < 0 || FBehaviour.Replies - FBehaviour.SilenceBase < FOptions.SilentAfter)
        return false;
    if (FOptions.SilentForMs < 0)
        return true;
    if (!FBehaviour.SilentSince.isValid()) {
        FBehaviour.SilentSince.start();
        Trace("SILENT");
    }
    if (FBehaviour.SilentSince.elapsed() < FOptions.SilentForMs)
        return true;
    FBehaviour.SilentSince.invalidate();
    FBehaviour.SilenceBase = FBehaviour.Replies;
    Trace("BACK");
    return false;
}

void TSimSession::Handle(const QByteArray &request)
{
    if (FOptions.Trace) {
        std::printf("REQ %s\n", request.toHex(' ').toUpper().constData());
        std::fflush(stdout);
    }
    // Silenced requests are still traced, but they are not answered and not counted.
    if (Silent())
        return;
    QByteArray reply = FDevice.Answer(request);
    if (reply.isEmpty())
        return;
    // Replies counts answered requests only, from 1, and every threshold below is measured against
    // it.
    ++FBehaviour.Replies;
    int chunkSize = FOptions.ChunkSize;
    // The late replies are numbers LateReply to LateReply + LateCount - 1.
    const bool late = FOptions.LateReply > 0 && FBehaviour.Replies >= FOptions.LateReply &&
                      FBehaviour.Replies - FOptions.LateReply < FOptions.LateCount;
    int delay = late ? FOptions.LateByMs : FOptions.DelayMs;
    bool corrupt = FOptions.CorruptEvery > 0 && FBehaviour.Replies % FOptions.CorruptEvery == 0;
    bool stray = FOptions.StrayEvery > 0 && FBehaviour.Replies % FOptions.StrayEvery == 0;
    // Chaos picks one of five faults; the last one swallows the reply after it has been counted.
    if (FOptions.Chaos > 0 && int(FBehaviour.Random.bounded(100)) < FOptions.Chaos) {
        switch (FBehaviour.Random.bounded(5)) {
        case 0: chunkSize = 1 + int(FBehaviour.Random.bounded(int(reply.size()))); break;
        case 1: corrupt = true; break;
        case 2: delay = 1500; break;
        case 3: stray = true; break;
        default: Trace("SWALLOWED"); return;
        }
    }
    // The four header bytes are left alone, so the client still reads the right length and finds
    // the end of the frame.
    if (corrupt) {
        // The payload is spoilt as well, so that a client that took the frame anyway would show
        // values the recorder never had; the checksum is then made wrong for certain.
        for (qsizetype i = 4; i < reply.size() - 1; ++i)
            reply[i] = char(reply.at(i) ^ 0x5A);
        reply[reply.size() - 1] = char(TFrameCodec::Checksum(reply) ^ 0xFF);
        Trace("CORRUPTED");
    }
    if (stray) {
        // A start byte among them, so that a client hunting for one is led astray.
        reply.prepend(QByteArray::fromHex("FF00AB"));
        Trace("STRAY");
    }
    // The drop happens only once per behaviour, across all sessions, at the first reply at or
    // after DropAfter.
    const bool drop = !FBehaviour.Dropped && FOptions.DropAfter >= 0 &&
                      FBehaviour.Replies >= FOptions.DropAfter;
    if (drop)
        FBehaviour.Dropped = true;
    // A delayed reply captures its own copy, and later replies sent without delay can overtake it.
    if (delay > 0)
        QTimer::singleShot(delay, this,
                           [this, reply, drop, chunkSize] { Deliver(reply, drop, chunkSize); });
    else
        Deliver(reply, drop, chunkSize);
    if (FOptions.FloodAfter >= 0 && FBehaviour.Replies == FOptions.FloodAfter) {
        QByteArray flood(qMax(0, FOptions.FloodBytes), Qt::Uninitialized);
        for (char &c : flood)
            c = char(FBehaviour.Random.bounded(256));
        // The flood is scheduled 1 ms after the reply's delay so that it starts after the reply's
        // first write; it goes out whole through the writer, without chunking.
        QTimer::singleShot(delay + 1, this, [this, flood] { FWriter(flood); });
        Trace("FLOOD");
    }
}

void TSimSession::Deliver(QByteArray reply, bool dropAfter, int chunkSize)
{
    // Each call writes either the whole reply or one chunk, with the rest following every 10 ms; a
    // 30-byte reply in chunks of 8 goes out as 8, 8, 8 and 6 bytes.
    if (chunkSize <= 0 || reply.size() <= chunkSize) {
        FWriter(reply);
        if (dropAfter)
            FDropper();
        return;
    }
    FWriter(reply.left(chunkSize));
    if (dropAfter) {
        FDropper(); // in the middle of the reply
        return;
    }
    reply.remove(0, chunkSize);
    QTimer::singleShot(10, this,
                       [this, reply, dropAfter, chunkSize] { Deliver(reply, dropAfter, chunkSize); });
}
