// Bytes from the recorder's main port, cut into chunks as a serial line or a socket delivers
// them: each chunk's length comes from a control byte. A whole frame with a good checksum is
// handed to the reply parser that the session would pick for it.
#include "fuzzcommon.h"

#include "config/confimage.h"
#include "config/vktconf.h"
#include "link/framecodec.h"
#include "link/recordercommands.h"
#include "link/vktinfo.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFrameAssembler assembler;
    TVKTInfo info;
    // Made once: building the record's value lists costs more than a whole decode.
    static TVKTConf conf;
    size_t at = 0;
    int pending = 0;
    while (at < size) {
        const size_t chunk = std::min<size_t>(size - at - 1, data[at] % 64 + 1);
        const QByteArray bytes = FuzzCommon::Bytes(data + at + 1, chunk);
        at += chunk + 1;
        const TFrameStatus status = assembler.Append(bytes);
        VKT_FUZZ_ASSERT(assembler.Buffer().size() <= VktFrame::MaxBufferSize + qsizetype(chunk));
        if (status == TFrameStatus::Incomplete)
            continue;
        // The garbage in front of the frame has been dropped: the buffer is the frame.
        const QByteArray buffer = assembler.Buffer();
        VKT_FUZZ_ASSERT(buffer.size() == quint8(buffer.at(2)) + 4);
        VKT_FUZZ_ASSERT((status == TFrameStatus::Frame) == TFrameCodec::HasValidChecksum(buffer));
        if (status == TFrameStatus::Frame) {
            switch (pending++ % 8) {
            case 0: TRecorderCommands::ParseProgramIdentification(buffer, info); break;
            case 1: TRecorderCommands::ParseBootloaderIdentification(buffer, info); break;
            case 2: TRecorderCommands::ParseSerialNumber(buffer, info); break;
            case 3: TRecorderCommands::ParseClock(buffer, conf); break;
            case 4: TRecorderCommands::ParseFileNumber(buffer, conf); break;
            case 5: TConfImage::DecodeConfiguration(buffer, 106, conf); break;
            case 6: TConfImage::DecodeNetwork(buffer, conf); break;
            default: TRecorderCommands::IsWriteError(buffer); break;
            }
        }
        assembler.Clear(); // the next request empties the buffer
    }
    return 0;
}
