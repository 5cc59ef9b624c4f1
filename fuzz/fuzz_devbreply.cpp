// Bytes from the recorder's device B port in chunks: a reply is taken when its two-byte length
// and its checksum agree, and then parsed as a download reply (a record or "no record").
#include "fuzzcommon.h"

#include "data/itemvkkt.h"
#include "link/devbframes.h"
#include "link/framecodec.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFrameAssembler assembler(DevBFraming);
    size_t at = 0;
    while (at < size) {
        const size_t chunk = std::min<size_t>(size - at - 1, data[at] % 128 + 1);
        const TFrameStatus status = assembler.Append(FuzzCommon::Bytes(data + at + 1, chunk));
        at += chunk + 1;
        if (status != TFrameStatus::Frame)
            continue;
        const QByteArray reply = assembler.Buffer(); // garbage in front already dropped
        const int l = TDevBFrames::ReplyPayloadLength(reply);
        VKT_FUZZ_ASSERT(l + 5 == reply.size() && TFrameCodec::HasValidChecksum(reply));
        TItemVKKT record;
        if (l > 0 && TDevBFrames::ParseRecordReply(reply, record)) {
            VKT_FUZZ_ASSERT(record.TimeStamp.isValid());
            VKT_FUZZ_ASSERT(record.FrameBytes.size() <= l);
        }
        assembler.Clear(); // the next request empties the buffer
    }
    // The parser on its own, whatever the length field says.
    TItemVKKT record;
    TDevBFrames::ParseRecordReply(FuzzCommon::Bytes(data, size), record);
    return 0;
}
