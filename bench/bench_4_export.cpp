// Export of a part of 1,000,000 rows: CSV through TTableWriter against writing the same cell texts
// with a plain buffered loop (the two files compared), and XLSX in constant memory (the peak
// resident set's growth from 100,000 to 1,000,000 rows).
#include "benchcommon.h"
#include "benchread.h"
#include "benchtexts.h"

#include "data/datasourcevkt.h"
#include "data/tablewriter.h"

#include <QCoreApplication>

namespace {
// The floor: the texts straight from the records, quoted, into one buffer written in blocks.
bool floorCsv(const TRecordList &records, int columns, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const Bench::TDirectTexts texts;
    QByteArray buffer("\xEF\xBB\xBF");
    static const char *const header[] = {"Id", "Date", "Time", "State", "Mass", "Unit", "Info"};
    for (int c = 0; c < columns; ++c)
        buffer += (c ? ";\"" : "\"") + QByteArray(header[c]) + '"';
    buffer += "\r\n";
    for (const TItemVKKT &r : records) {
        for (int c = 0; c < columns; ++c) {
            if (c)
                buffer += ';';
            buffer += '"';
            buffer += texts.Text(r, c).toUtf8().replace('"', "\"\"");
            buffer += '"';
        }
        buffer += "\r\n";
        if (buffer.size() > (1 << 16)) {
            file.write(buffer);
            buffer.clear();
        }
    }
    return file.write(buffer) == buffer.size();
}


// The growth of the peak resident set while the model is written as a workbook.
double xlsxPeakGrowth(const TDataSourceVKT &model, const QString &path, double *ms)
{
    const double before = Bench::RssBytes();
    Bench::ResetPeakRss();
    QElapsedTimer timer;
    timer.start();
    const TResult r = TTableWriter::Write(model, path, TTableWriter::TFormat::Xlsx);
    *ms = timer.nsecsElapsed() / 1e6;
    if (!r.Ok())
        std::printf("%s\n", qPrintable(r.Message()));
    QFile::remove(path);
    return Bench::PeakRssBytes() - before;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bench::TSetup setup;
    if (!setup.Ok)
        return 2;
    const TItemProject &project = setup.Project;
    auto all = std::make_shared<TRecordList>();
    bool info = false;
    // Each file read into a list of its own, as the data window reads them, then one part.
    for (TRecordList &list : Bench::ReadLists(project, Bench::DataFiles()))
        std::move(list.begin(), list.end(), std::back_inserter(*all));
    info = TManagerDataVKT::DecodePart(project, *all);
    auto tenth = std::make_shared<TRecordList>(all->begin(), all->begin() + qMin<size_t>(100000, all->size()));
    const TDataSourceVKT model(project, all, info);
    const TDataSourceVKT small(project, tenth, info);

    const QString writerOut = Bench::DataRoot() + QStringLiteral("/export-writer.csv");
    const QString floorOut = Bench::DataRoot() + QStringLiteral("/export-floor.csv");
    const double floorMs =
        Bench::BestOf(2, [&] { floorCsv(*all, model.columnCount(), floorOut); });
    const double csvMs = Bench::BestOf(2, [&] {
        const TResult r = TTableWriter::Write(model, writerOut, TTableWriter::TFormat::Csv);
        if (!r.Ok())
            std::printf("%s\n", qPrintable(r.Message()));
    });
    const bool same = Bench::SameBytes(writerOut, floorOut);
    QFile::remove(writerOut);
    QFile::remove(floorOut);

    const QString xlsx = Bench::DataRoot() + QStringLiteral("/export.xlsx");
    double smallMs = 0, bigMs = 0;
    const double smallGrowth = xlsxPeakGrowth(small, xlsx, &smallMs);
    const double bigGrowth = xlsxPeakGrowth(model, xlsx, &bigMs);

    std::printf("benchmark 4: export of %d rows; CSV %s the floor's\n", model.rowCount(),
                same ? "identical to" : "DIFFERS from");
    Bench::Note("floor: cell texts from the records, buffered", floorMs, "ms");
    Bench::Note("TTableWriter CSV", csvMs, "ms");
    Bench::Note("XLSX of 100,000 rows", smallMs, "ms");
    Bench::Note("XLSX of 1,000,000 rows", bigMs, "ms");
    Bench::Note("XLSX peak growth, 100,000 rows", smallGrowth / 1e6, "MB");
    Bench::Note("XLSX peak growth, 1,000,000 rows", bigGrowth / 1e6, "MB");
    bool ok = Bench::Figure("CSV export / floor", csvMs / floorMs, 2.0);
    ok = Bench::Figure("XLSX peak growth from 100,000 to 1,000,000 rows",
                       (bigGrowth - smallGrowth) / 1e6, 50, " MB") && ok;
    return ok && same ? 0 : 1;
}
