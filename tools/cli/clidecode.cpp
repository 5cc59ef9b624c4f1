#include "clicommands.h"

#include "clidata.h"
#include "clioptions.h"
#include "data/managerdatavkt.h"
#include "helper/errorreport.h"
#include "projects/itemproject.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// The data files named on the command line, in order: a folder as "Open" reads it, a file as it
// is. Paths that give no file are reported and make the command fail.
QStringList filesOf(const QStringList &paths, bool *failed)
{
    QStringList files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const QStringList found = TManagerDataVKT::DataFilesOf(path);
            if (found.isEmpty()) {
                TErrorReport::ReportError(
                    QStringLiteral("%1: no *.vkt or *.wag files in this folder").arg(path));
                *failed = true;
            }
            files << found;
        } else if (info.exists()) {
            files << path;
        } else {
            TErrorReport::ReportError(QStringLiteral("%1: no such file or folder").arg(path));
            *failed = true;
        }
    }
    return files;
}

// Whether some record of the files gets an "Info" text, so that the one table has that column.
bool needsInfoColumn(const TItemProject &project, const QStringList &files)
{
    if (project.Conditions.empty())
        return false;
    // Told from the record headers, so the files are not decoded twice.
    return std::any_of(files.begin(), files.end(),
                       [](const QString &file) { return TUseVKTFile::HasMassRecords(file); });
}
} // namespace

namespace CliCommands {
int Decode(const TCliOptions &options)
{
    QString error;
    if (options.Project.isEmpty() || options.Positional.isEmpty()) {
        TErrorReport::ReportError(
            QStringLiteral("decode wants --project FILE.pvkt and at least one file or folder"));
        return 2;
    }
    const TTableWriter::TFormat format = CliData::OutputFormat(options, &error);
    if (format == TTableWriter::TFormat::None) {
        TErrorReport::ReportError(error);
        return 2;
    }
    TItemProject project;
    if (!CliData::LoadProject(options.Project, project, &error)) {
        TErrorReport::ReportError(error);
        return 1;
    }
    bool failed = false;
    const QStringList files = filesOf(options.Positional, &failed);
    TCliProgress progress;
    progress.Show(0, -1, QStringLiteral("(looking for weighing records)"));
    const bool info = needsInfoColumn(project, files);

    TTableWriter writer(format);
    TResult result = writer.Open(options.Output);
    if (result.Ok())
        result = CliData::WriteHeader(writer, project, info);
    for (qsizetype i = 0; result.Ok() && i < files.size(); ++i) {
        progress.Show(writer.RowsWritten(), -1,
                      QStringLiteral("file %1 of %2").arg(i + 1).arg(files.size()));
        TRecordList records;
        const TResult read = TManagerDataVKT::Instance().ReadFile(files.at(i), records);
        // The records read before a fault are written all the same.
        result = CliData::WriteRecords(writer, project, records, info, options.Iso);
        if (!read.Ok()) {
            progress.Done();
            TErrorReport::ReportError(read.Message());
            failed = true;
        }
    }
    if (result.Ok())
        result = CliData::FinishTable(writer, format, options);
    progress.Done();
    if (!result.Ok()) {
        TErrorReport::ReportError(result.Message());
        return 1;
    }
    return failed ? 1 : 0;
}
} // namespace CliCommands
