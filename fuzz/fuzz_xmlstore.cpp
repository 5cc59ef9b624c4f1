// Any file handed to the XML key/value store: keys read, child lists walked two levels deep.
#include "fuzzcommon.h"

#include "helper/inixml.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzCommon::WriteScratch(FuzzCommon::Bytes(data, size));
    TIniXml ini(path);
    ini.ReadString(QStringLiteral("GENERAL/LANG"));
    ini.ReadInteger(QStringLiteral("GENERAL/SPLITDATA"));
    ini.ReadFloat(QStringLiteral("GENERAL/LIMITUPPER"));
    ini.ReadBool(QStringLiteral("TABLE/LP_VKT"));
    QStringList names;
    ini.ReadChildNames(QStringLiteral("CONDITIONS"), names);
    for (const QString &n : names) {
        QStringList inner;
        ini.ReadChildNames(QStringLiteral("CONDITIONS/") + n, inner);
        ini.ReadInteger(QStringLiteral("CONDITIONS/") + n + QStringLiteral("/START_BYTE"));
    }
    return 0;
}
