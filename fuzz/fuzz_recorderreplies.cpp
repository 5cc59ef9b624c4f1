// One reply frame handed to every reply parser of the recorder commands, whatever its length.
#include "fuzzcommon.h"

#include "config/vktconf.h"
#include "link/recordercommands.h"
#include "link/vktinfo.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray frame = FuzzCommon::Bytes(data, size);
    TVKTInfo info;
    // Made once: building the record's value lists costs more than a whole decode.
    static TVKTConf conf;
    TRecorderCommands::ParseProgramIdentification(frame, info);
    TRecorderCommands::ParseBootloaderIdentification(frame, info);
    TRecorderCommands::ParseSerialNumber(frame, info);
    TRecorderCommands::ParseClock(frame, conf);
    TRecorderCommands::ParseFileNumber(frame, conf);
    TRecorderCommands::IsWriteError(frame);
    TRecorderCommands::TIdentification identification;
    TRecorderCommands::ParseIdentification(frame, identification);
    // A version read from a reply sizes the next file-number write.
    const QByteArray write = TRecorderCommands::BuildFileNumberWrite(conf, info.VersionNumber);
    VKT_FUZZ_ASSERT(write.size() == 8 || write.size() == 12);
    return 0;
}
