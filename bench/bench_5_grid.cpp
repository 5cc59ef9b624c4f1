// The grid of the data window over one part of 1,000,000 rows: every cell fetched through
// TDataSourceVKT as the view fetches it (display role) against reading the same texts straight
// from the records; and scrolling from the first to the last row against painting the first rows.
#include "benchcommon.h"
#include "benchtexts.h"

#include "data/datasourcevkt.h"
#include "data/formdata.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::TSetup setup;
    if (!setup.Ok)
        return 2;
    TItemProject &project = setup.Project;
    (void)Bench::DataFiles();
    // One part of all the records.
    project.SplitData = 1000000;
    TFormData window(project);
    window.resize(1200, 800);
    window.show();
    window.ImportFolder(Bench::CardFolder());
    QCoreApplication::processEvents();
    const TDataSourceVKT &model = *window.DataSource();
    const TRecordList &records = *model.Part();
    const int rows = model.rowCount();
    const int columns = model.columnCount();

    qint64 modelChars = 0, directChars = 0;
    const double modelMs = Bench::BestOf(3, [&] {
        modelChars = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                modelChars += model.data(model.index(r, c), Qt::DisplayRole).toString().size();
    });
    const Bench::TDirectTexts texts;
    const double directMs = Bench::BestOf(3, [&] {
        directChars = 0;
        for (const TItemVKKT &record : records)
            for (int c = 0; c < columns; ++c)
                directChars += texts.Text(record, c).size();
    });

    QTableView &grid = *window.gridDisplayData;
    QScrollBar &bar = *grid.verticalScrollBar();
    const double firstMs = Bench::BestOf(5, [&] {
        bar.setValue(bar.minimum());
        grid.viewport()->repaint();
    });
    double lastMs = 1e300;
    for (int run = 0; run < 5; ++run) {
        bar.setValue(bar.minimum());
        grid.viewport()->repaint();
        QCoreApplication::processEvents();
        const double start = Bench::CpuMs();
        grid.scrollToBottom();
        grid.viewport()->repaint();
        lastMs = std::min(lastMs, Bench::CpuMs() - start);
    }
    const bool atEnd = grid.rowAt(grid.viewport()->height() - 2) == rows - 1 ||
                       grid.rowAt(grid.viewport()->height() - 20) >= rows - 40;

    std::printf("benchmark 5: grid of %d rows x %d columns (%s, texts %s)\n", rows, columns,
                atEnd ? "last row shown" : "LAST ROW NOT SHOWN",
                modelChars == directChars ? "alike" : "DIFFER");
    Bench::Note("every cell through TDataSourceVKT::data", modelMs, "ms");
    Bench::Note("the same texts straight from the records", directMs, "ms");
    Bench::Note("paint of the first rows", firstMs, "ms");
    Bench::Note("scroll to the last row and paint", lastMs, "ms");
    bool ok = Bench::Figure("cells through the model / straight from the records",
                            modelMs / directMs, 2.0);
    // Scrolling to the end costs what painting one screen costs: no work for the rows between.
    ok = Bench::Figure("scroll to the last row / paint of the first rows", lastMs / firstMs, 2.0) &&
         ok;
    return ok && atEnd && modelChars == directChars ? 0 : 1;
}
