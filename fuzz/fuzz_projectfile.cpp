// A project file (*.pvkt), as mailed between technicians, opened by the project manager.
#include "fuzzcommon.h"

#include "helper/helpfunctions.h"
#include "projects/managerprojects.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzCommon::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzCommon::WriteScratch(FuzzCommon::Bytes(data, size), QStringLiteral("input.pvkt"));
    TItemProject project;
    project.CategoryPath = FuzzCommon::Folder();
    project.Name = QStringLiteral("input.pvkt");
    TResultRec result;
    TManagerProjects::Instance().LoadProject(project, true, result);
    THelpFunctions::HexTextToBytes(project.Frame);
    return 0;
}
