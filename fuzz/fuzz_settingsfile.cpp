// A program settings file (vkt_conf.xml) with its category list, read at start-up.
#include "fuzzcommon.h"

#include "projects/managerprojects.h"
#include "settings/managerprogsettings.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCommon::WriteScratch(FuzzCommon::Bytes(data, size), QStringLiteral("vkt_conf.xml"));
    // Drops any instance kept from the previous input, so that the load reads the scratch file
    // just written.
    TManagerProgSettings::ReleaseInstance();
    (void)TManagerProgSettings::Instance().LoadSettings();
    TManagerProjects::ReleaseInstance();
    (void)TManagerProjects::Instance().LoadCategories();
    // Both singletons are released again at the end, so no state outlives one input.
    TManagerProgSettings::ReleaseInstance();
    TManagerProjects::ReleaseInstance();
    return 0;
}
