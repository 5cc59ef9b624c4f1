// A configuration reply decoded under every firmware version the program knows (the first byte
// picks the version), then written back; and the network block.
#include "fuzzcommon.h"

#include "config/confimage.h"
#include "config/vktconf.h"

namespace {
const int kVersions[] = {0,  20, 21, 22, 23,  24,  27,  33,  39,  40,  41,  43,  48,  49,  52, 53,
                         54, 104, 106, 107, 108, 109, 110, 111, 255, -1, 112, 105, 44, 34, 19, 26};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int version = kVersions[data[0] % std::size(kVersions)];
    const QByteArray frame = FuzzCommon::Bytes(data + 1, size - 1);
    // Made once: building the record's value lists costs more than a whole decode.
    static TVKTConf conf;
    const bool decoded = TConfImage::DecodeConfiguration(frame, version, conf);
    VKT_FUZZ_ASSERT(decoded == TConfImage::CanDecode(version));
    QByteArray write;
    if (TConfImage::BuildConfigurationWrite(conf, version, write))
        VKT_FUZZ_ASSERT(write.size() == TConfImage::Layout(version).FrameLength);
    TConfImage::DecodeNetwork(frame, conf);
    const QByteArray network = TConfImage::BuildNetworkWrite(conf);
    VKT_FUZZ_ASSERT(network.size() == TConfImage::NetworkWriteLength);
    return 0;
}
