/*
 * Gives the data commands their shared steps: load a project from a path on the command line,
 * choose the table format, then write a header, decoded rows and the end of the table through one
 * TTableWriter. Callers write the header first, then any number of record batches, then
 * FinishTable. TCliProgress draws one line on stderr that each update overwrites, only when stderr
 * is a terminal and at most about five times a second; Done, which the destructor also calls,
 * erases it.
 */
#include "clidata.h"

#include "clioptions.h"
#include "data/datasourcevkt.h"
#include "data/managerdatavkt.h"
#include "projects/itemproject.h"
#include "projects/managerprojects.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace CliData {
bool LoadProject(const QString &fileName, TItemProject &project, QString *error)
{
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        *error = QStringLiteral("no such project file: %1").arg(fileName);
        return false;
    }
    // The manager loads the project from a folder and a file name, so the path is split into its
    // absolute folder and its bare name.
    project.CategoryPath = info.absolutePath();
    project.Name = info.fileName();
    const TResult loaded = TManagerProjects::Instance().LoadProject(project, true);
    if (!loaded)
        *error = loaded.Message();
    return loaded.Ok();
}

TTableWriter::TFormat OutputFormat(const TCliOptions &options, QString *error)
{
    // An explicit --format wins. Without it, the extension of --output decides, and no output or
    // an unknown extension gives Txt.
    TTableWriter::TFormat format = TTableWriter::FormatOfText(options.Format);
    if (options.Format.isEmpty()) {
        format = TTableWriter::FormatOfName(options.Output);
        if (format == TTableWriter::TFormat::None)
            format = TTableWriter::TFormat::Txt;
    }
    // A workbook cannot go to stdout, so Xlsx with no --output is refused here, before any writing
    // starts.
    if (format == TTableWriter::TFormat::Xlsx && options.Output.isEmpty()) {
        *error = QStringLiteral("a spreadsheet is written to a file: give --output FILE.xlsx");
        return TTableWriter::TFormat::None;
    }
    return format;
}

TResult FinishTable(TTableWriter &writer, TTableWriter::TFormat format, const TCliOptions &options)
{
    TResult result = writer.Finish();
    const QString written = TTableWriter::FileNameFor(options.Output);
    // The user is told only when the name actually written differs from the one given.
    if (result.Ok() && format == TTableWriter::TFormat::Xlsx && written != options.Output)
        QTextStream(stderr) << "vkt-cli: written as " << written << " (a spreadsheet workbook)\n";
    return result;
}

TResult WriteHeader(TTableWriter &writer, const TItemProject &project, bool infoColumn)
{
    // Only the columns are needed, so the model gets an empty record list; the columns depend on
    // the project and infoColumn alone.
    const TDataSourceVKT model(project, std::make_shared<const TRecordList>(), infoColumn);
    return writer.WriteHeader(model);
}

TResult WriteRecords(TTableWriter &writer, const TItemProject &project, TRecordList &records,
                     bool infoColumn, bool iso)
{
    // The records are decoded in place, then moved into a shared list the model can hold.
    TManagerDataVKT::DecodePart(project, records);
    auto part = std::make_shared<TRecordList>(std::move(records));
    // The list is left empty after the move, so the caller can refill it for the next batch.
    records.clear();
    TDataSourceVKT model(project, part, infoColumn);
    model.SetIsoDateTime(iso);
    return writer.WriteRows(model);
}
} // namespace CliData

// Whether stderr is a terminal is fixed once, at construction.
TCliProgress::TCliProgress() : FTerminal(isatty(fileno(stderr)) == 1) {}

TCliProgress::~TCliProgress()
{
    Done();
}

void TCliProgress::Show(qint64 records, qint64 total, const QString &what)
{
    if (!FTerminal)
        return;
    // A few updates a second are enough for the eye and cost nothing.
    if (FShown && FLast.isValid() && FLast.elapsed() < 200)
        return;
    FLast.start();
    // A negative total means it is not known, and only the count is shown.
    QString line = total >= 0 ? QStringLiteral("records: %1 of %2").arg(records).arg(total)
                              : QStringLiteral("records: %1").arg(records);
    if (!what.isEmpty())
        line += QStringLiteral("  ") + what;
    // A carriage return and an erase to the end of the line let a shorter line replace a longer
    // one without leaving its tail.
    QTextStream(stderr) << "\r\x1b[K" << line << Qt::flush;
    FShown = true;
}

void TCliProgress::Done()
{
    if (FTerminal && FShown)
        QTextStream(stderr) << "\r\x1b[K" << Qt::flush;
    // FShown is reset even when nothing was drawn, so the next Show draws at once instead of
    // waiting out the 200 ms.
    FShown = false;
}
