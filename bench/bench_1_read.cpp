// Reading and decoding the workload's records with TManagerDataVKT and the project, against a
// floor in the same process: reading the same files and copying each record's payload into a
// std::vector<QByteArray>.
#include "benchcommon.h"
#include "benchread.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bench::TSetup setup;
    if (!setup.Ok)
        return 2;
    const TItemProject &project = setup.Project;
    const QStringList files = Bench::DataFiles();

    size_t floorRecords = 0;
    const double floorMs = Bench::FloorReadMs(files, &floorRecords);
    size_t records = 0;
    const double readMs = Bench::ReadAndDecodeMs(project, files, &records);

    std::printf("benchmark 1: read and decode %zu records (%zu file records) from %lld files\n",
                records, floorRecords, static_cast<long long>(files.size()));
    Bench::Note("floor: payloads into std::vector<QByteArray>", floorMs, "ms");
    Bench::Note("TManagerDataVKT::ReadFile + DecodePart", readMs, "ms");
    const bool ok = Bench::Figure("read and decode / floor", readMs / floorMs, 3.0);
    return ok ? 0 : 1;
}
