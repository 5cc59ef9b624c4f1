// A device settings file (*.cvkt) loaded into the configuration, then saved again.
#include "fuzzcommon.h"

#include "config/managerdevsettings.h"

// Sets up the shared Qt application and private folder once, before any input runs.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path =
        FuzzCommon::WriteScratch(FuzzCommon::Bytes(data, size), QStringLiteral("input.cvkt"));
    TManagerDevSettings &manager = TManagerDevSettings::Instance();
    // Clears what a previous input left in the shared singleton, so each run starts from defaults
    // and depends on this input only.
    manager.ResetDefaults();
    // Saving runs only after a successful load.
    if (manager.LoadFromFile(path).Ok())
        (void)manager.SaveToFile(FuzzCommon::Folder() + QStringLiteral("output.cvkt"));
    return 0;
}
