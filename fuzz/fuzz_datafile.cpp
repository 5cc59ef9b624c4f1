// A recorder data file (*.vkt) copied from a damaged card, read into records and decoded by a
// project whose conditions come from the input too.
#include "fuzzcommon.h"

#include "data/usevktfile.h"
#include "projects/itemcondition.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path =
        FuzzCommon::WriteScratch(FuzzCommon::Bytes(data, size), QStringLiteral("00000001.vkt"));
    TRecordList records;
    (void)TUseVKTFile::ReadFile(path, records);
    // Conditions from the first bytes: start, stop and code type of each.
    std::vector<std::unique_ptr<TItemCondition>> conditions;
    for (size_t i = 0; i + 3 <= std::min<size_t>(size, 12); i += 3) {
        auto c = std::make_unique<TItemCondition>();
        c->StartByte = int(int8_t(data[i])) * 3;
        c->StopByte = int(int8_t(data[i + 1])) * 3;
        c->CodeType = data[i + 2] % 3;
        conditions.push_back(std::move(c));
    }
    for (const TItemVKKT &record : records) {
        const QStringList values = TUseVKTFile::DecodeRecord(record.FrameBytes, conditions);
        VKT_FUZZ_ASSERT(values.size() == qsizetype(conditions.size()));
        VKT_FUZZ_ASSERT(record.FrameBytes.size() <= qsizetype(size));
    }
    return 0;
}
