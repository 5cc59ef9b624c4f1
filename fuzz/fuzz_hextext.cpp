// Hexadecimal text typed by a user or read from a project file, turned into bytes; and bytes
// turned into text and back.
#include "fuzzcommon.h"

#include "helper/helpfunctions.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzCommon::Bytes(data, size);
    const QByteArray parsed = THelpFunctions::HexTextToBytes(QString::fromUtf8(bytes));
    VKT_FUZZ_ASSERT(parsed.size() <= bytes.size());
    THelpFunctions::HexTextToBytes(QString::fromLatin1(bytes));
    VKT_FUZZ_ASSERT(THelpFunctions::HexTextToBytes(THelpFunctions::BytesToHexText(bytes)) == bytes);
    const QString narrow = THelpFunctions::BytesToNarrowText(bytes);
    VKT_FUZZ_ASSERT(bytes.isEmpty() || THelpFunctions::NarrowTextToBytes(narrow) == bytes);
    return 0;
}
