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
    QByteArray buffer;
    size_t at = 0;
    while (at < size) {
        const size_t chunk = std::min<size_t>(size - at - 1, data[at] % 128 + 1);
        buffer.append(FuzzCommon::Bytes(data + at + 1, chunk));
        at += chunk + 1;
        const int l = TDevBFrames::ReplyPayloadLength(buffer);
        if (l >= 0 && l + 5 == buffer.size() && TFrameCodec::HasValidChecksum(buffer)) {
            TItemVKKT record;
            if (l > 0 && TDevBFrames::ParseRecordReply(buffer, record)) {
                VKT_FUZZ_ASSERT(record.TimeStamp.isValid());
                VKT_FUZZ_ASSERT(record.FrameBytes.size() <= l);
            }
            buffer.clear();
        } else if (buffer.size() > VktDevB::MaxReplyLength) {
            buffer.clear();
        }
    }
    // The parser on its own, whatever the length field says.
    TItemVKKT record;
    TDevBFrames::ParseRecordReply(FuzzCommon::Bytes(data, size), record);
    return 0;
}
