// The data window opening the workload folder offscreen until its grid shows the first rows (the
// work of "Open": the files, their parts, the shown part), against benchmark 1 in the same run;
// and the memory the shown records take above the process's start, beyond the frame bytes.
#include "benchcommon.h"
#include "benchread.h"

#include "data/datasourcevkt.h"
#include "data/formdata.h"

#include <QApplication>
#include <QTableView>

namespace {
void openFolder(TFormData &window)
{
    window.ImportFolder(Bench::CardFolder());
    // The grid shows its first rows once the events of the import are through and it painted.
    QCoreApplication::processEvents();
    window.gridDisplayData->viewport()->repaint();
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::TSetup setup;
    if (!setup.Ok)
        return 2;
    TItemProject &project = setup.Project;
    const QStringList files = Bench::DataFiles();

    double startRss = 0;
    double peakRss = 0;
    double frameBytes = 0;
    size_t records = 0;
    double windowMs = 1e300;
    for (int run = 0; run < 3; ++run) {
        auto window = std::make_unique<TFormData>(project);
        window->resize(1200, 800);
        window->show();
        QCoreApplication::processEvents();
        if (run == 0) {
            startRss = Bench::RssBytes();
            Bench::ResetPeakRss();
        }
        const double start = Bench::CpuMs();
        openFolder(*window);
        windowMs = std::min(windowMs, Bench::CpuMs() - start);
        if (run == 0) {
            peakRss = Bench::PeakRssBytes();
            records = 0;
            for (const TRecordPart &part : window->Parts())
                for (const TItemVKKT &r : *part) {
                    ++records;
                    frameBytes += double(r.FrameBytes.size());
                }
        }
    }
    size_t readRecords = 0;
    const double readMs = Bench::ReadAndDecodeMs(project, files, &readRecords);

    std::printf("benchmark 3: data window \"Open\" of %zu records (%zu read by benchmark 1)\n",
                records, readRecords);
    Bench::Note("benchmark 1: read and decode", readMs, "ms");
    Bench::Note("data window: open until the first rows show", windowMs, "ms");
    Bench::Note("resident set at start", startRss / 1e6, "MB");
    Bench::Note("peak resident set with the records shown", peakRss / 1e6, "MB");
    Bench::Note("frame bytes of the records", frameBytes / 1e6, "MB");
    bool ok = Bench::Figure("data window open / benchmark 1", windowMs / readMs, 1.5);
    const double perRecord = records ? (peakRss - startRss - frameBytes) / double(records) : 0;
    ok = Bench::Figure("memory per record beyond its frame bytes", perRecord, 250, " B") && ok;
    return ok ? 0 : 1;
}
