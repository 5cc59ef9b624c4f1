// Any file handed to the XML key/value store: keys read, child lists walked two levels deep.
#include "fuzzcommon.h"

#include "helper/inixml.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = FuzzCommon::Bytes(data, size);
    // Written under the default scratch name, so each input replaces the previous one.
    const QString path = FuzzCommon::WriteScratch(content);
    {
        // The store lives in its own scope so that it is destroyed before the file is compared
        // below.
        TIniXml ini(path);
        ini.ReadString(QStringLiteral("GENERAL/LANG"));
        ini.ReadInteger(QStringLiteral("GENERAL/SPLITDATA"));
        ini.ReadFloat(QStringLiteral("GENERAL/LIMITUPPER"));
        ini.ReadBool(QStringLiteral("TABLE/LP_VKT"));
        QStringList names;
        ini.ReadChildNames(QStringLiteral("CONDITIONS"), names);
        // Each child found under CONDITIONS is walked one level further, and its START_BYTE key is
        // read as an integer.
        for (const QString &n : names) {
            QStringList inner;
            ini.ReadChildNames(QStringLiteral("CONDITIONS/") + n, inner);
            ini.ReadInteger(QStringLiteral("CONDITIONS/") + n + QStringLiteral("/START_BYTE"));
        }
    }
    // Reading never changes the file.
    QFile file(path);
    // Traps unless the file still opens and its bytes equal the input exactly.
    VKT_FUZZ_ASSERT(file.open(QIODevice::ReadOnly) && file.readAll() == content);
    return 0;
}
