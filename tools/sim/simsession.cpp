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
        const qsizetype start = FBuffer.indexOf(char(VktFrame::StartByte));
        if (start < 0) {
            FBuffer.clear();
            return;
        }
        FBuffer.remove(0, start);
        if (FBuffer.size() < 4)
            return;
        const int length = quint8(FBuffer.at(2)) + 4;
        if (FBuffer.size() < length)
            return;
        const QByteArray request = FBuffer.left(length);
        if (!TFrameCodec::HasValidChecksum(request)) {
            FBuffer.remove(0, 1); // not a frame after all: look for the next start byte
            continue;
        }
        FBuffer.remove(0, length);
        Handle(request);
    }
}

void TSimSession::Handle(const QByteArray &request)
{
    if (FOptions.Trace) {
        std::printf("REQ %s\n", request.toHex(' ').toUpper().constData());
        std::fflush(stdout);
    }
    if (FOptions.SilentAfter >= 0 && FBehaviour.Replies >= FOptions.SilentAfter)
        return;
    QByteArray reply = FDevice.Answer(request);
    if (reply.isEmpty())
        return;
    ++FBehaviour.Replies;
    if (FOptions.CorruptEvery > 0 && FBehaviour.Replies % FOptions.CorruptEvery == 0) {
        reply[reply.size() - 1] = char(quint8(reply.back()) ^ 0xFF);
        if (FOptions.Trace) {
            std::printf("CORRUPTED\n");
            std::fflush(stdout);
        }
    }
    const bool drop = !FBehaviour.Dropped && FOptions.DropAfter >= 0 &&
                      FBehaviour.Replies >= FOptions.DropAfter;
    if (drop)
        FBehaviour.Dropped = true;
    if (FOptions.DelayMs > 0)
        QTimer::singleShot(FOptions.DelayMs, this, [this, reply, drop] { Deliver(reply, drop); });
    else
        Deliver(reply, drop);
}

void TSimSession::Deliver(QByteArray reply, bool dropAfter)
{
    if (FOptions.ChunkSize <= 0 || reply.size() <= FOptions.ChunkSize) {
        FWriter(reply);
        if (dropAfter)
            FDropper();
        return;
    }
    FWriter(reply.left(FOptions.ChunkSize));
    reply.remove(0, FOptions.ChunkSize);
    QTimer::singleShot(10, this, [this, reply, dropAfter] { Deliver(reply, dropAfter); });
}
