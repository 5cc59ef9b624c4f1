// A project file (*.pvkt), as mailed between technicians, opened by the project manager.
#include "fuzzcommon.h"

#include "data/usevktfile.h"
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
    (void)TManagerProjects::Instance().LoadProject(project, true);
    // The sample frame decoded by the file's own conditions, whatever byte numbers they hold.
    const QByteArray frame = THelpFunctions::HexTextToBytes(project.Frame);
    const QStringList values = TUseVKTFile::DecodeRecord(frame, project.Conditions);
    VKT_FUZZ_ASSERT(values.size() == qsizetype(project.Conditions.size()));
    return 0;
}
