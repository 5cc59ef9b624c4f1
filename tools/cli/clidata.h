#pragma once

#include "data/itemvkkt.h"
#include "data/tablewriter.h"

#include <QElapsedTimer>
#include <QString>

class TItemProject;
struct TCliOptions;

// What the data commands (download, decode) share: the project, the output and the progress.
namespace CliData {
// Reads a project file given on the command line; false with a message.
bool LoadProject(const QString &fileName, TItemProject &project, QString *error);

// The table format: --format, else the extension of --output, else TXT. None with a message
// for a combination that cannot be written (a spreadsheet to stdout).
TTableWriter::TFormat OutputFormat(const TCliOptions &options, QString *error);

// Decodes the records by the project and writes them as rows of the data window's table.
TResult WriteRecords(TTableWriter &writer, const TItemProject &project, TRecordList &records,
                     bool infoColumn, bool iso);
// Completes the table; a spreadsheet named .xls is written as .xlsx, and the user is told so.
TResult FinishTable(TTableWriter &writer, TTableWriter::TFormat format, const TCliOptions &options);
// The header row of that table.
TResult WriteHeader(TTableWriter &writer, const TItemProject &project, bool infoColumn);
} // namespace CliData

// Progress on stderr ("records so far", with the total when known), only when stderr is a
// terminal; a pipe or a log file gets nothing.
class TCliProgress final
{
public:
    TCliProgress();
    ~TCliProgress();
    Q_DISABLE_COPY_MOVE(TCliProgress)

    void Show(qint64 records, qint64 total = -1, const QString &what = QString());
    // Clears the progress line.
    void Done();

private:
    bool FTerminal = false;
    bool FShown = false;
    QElapsedTimer FLast;
};
