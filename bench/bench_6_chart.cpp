// The chart of a 100,000-record part of the workload: plotting its "Mass" condition and "Show
// all", against benchmark 1's reading and decoding of the same 100,000 records in the same run.
#include "benchcommon.h"
#include "benchread.h"

#include "chart/formchart.h"

#include <QAction>
#include <QApplication>
#include <QLineSeries>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::TSetup setup;
    if (!setup.Ok)
        return 2;
    TItemProject &project = setup.Project;
    // The first five files hold the first 100,000 records.
    const QStringList files = Bench::DataFiles().mid(0, 5);

    const double readMs = Bench::ReadAndDecodeMs(project, files);
    std::vector<TRecordList> lists = Bench::ReadLists(project, files);
    auto part = std::make_shared<TRecordList>();
    for (TRecordList &list : lists)
        std::move(list.begin(), list.end(), std::back_inserter(*part));
    const QStringList names{QStringLiteral("State"), QStringLiteral("Mass"), QStringLiteral("Unit"),
                            QStringLiteral("Info")};

    std::unique_ptr<TFormChart> chart;
    double plotMs = 1e300;
    for (int run = 0; run < 3; ++run) {
        chart.reset();
        QCoreApplication::processEvents();
        const double start = Bench::CpuMs();
        chart = std::make_unique<TFormChart>(part, names);
        chart->show();
        chart->PlotCondition(1);
        chart->AkcShowAll->trigger();
        QCoreApplication::processEvents();
        plotMs = std::min(plotMs, Bench::CpuMs() - start);
    }
    const int points = int(chart->PointSeries->count());

    std::printf("benchmark 6: chart of \"Mass\" over %zu records, %d points\n", part->size(), points);
    Bench::Note("benchmark 1 for the same records", readMs, "ms");
    Bench::Note("plot and \"Show all\"", plotMs, "ms");
    const bool ok = Bench::Figure("plot and show all / benchmark 1", plotMs / readMs, 1.0);
    return ok && points == int(part->size()) ? 0 : 1;
}
