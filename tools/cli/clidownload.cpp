#include "clicommands.h"

#include "clidata.h"
#include "clioptions.h"
#include "clirecordspool.h"
#include "data/itemvkkt.h"
#include "helper/errorreport.h"
#include "helper/helpfunctions.h"
#include "link/itemgetdata.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/itemproject.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {
// How many records a download will bring, when that can be told: all records of a recorder
// counted down from the newest one's index, the last N, the newest one.
qint64 expectedTotal(const TCliOptions &o, const TItemVKKT &first)
{
    switch (o.Mode) {
    case TItemGetData::ModeAll:
        return qint64(first.RecordIndex) + 1;
    case TItemGetData::ModeLastCount:
        return o.Count;
    case 0:
        return 1;
    default:
        return -1;
    }
}

TItemGetData requestOf(const TCliOptions &o)
{
    TItemGetData r;
    r.Mode = quint8(o.Mode);
    r.Count = o.Count;
    if (o.Mode == TItemGetData::ModeBetween) {
        r.From = o.From;
        r.To = o.To;
    } else if (o.Mode == TItemGetData::ModeLastMinutes) {
        r.To = QDateTime::currentDateTime();
        r.From = r.To.addSecs(-60LL * o.Minutes);
    }
    return r;
}

// Connects device B, downloads and collects the records. False with a message.
bool download(const TCliOptions &options, TRecordSpool &records, QString *error)
{
    enum { TimedOut, Online, Finished, Failed };
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    QEventLoop loop;
    TCliProgress progress;
    qint64 total = -1;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop] { loop.exit(TimedOut); });
    QObject::connect(&link, &TVktDevBTrans::StateNotify, &loop, [&loop](TVktDevBTrans *l) {
        if (l->Online())
            loop.exit(Online);
    });
    QObject::connect(&link, &TVktDevBTrans::LinkError, &loop, [&](const QString &text) {
        *error = QStringLiteral("connection failed: %1").arg(text);
        loop.exit(Failed);
    });
    QObject::connect(&link, &TVktDevBTrans::RecordNotify, &loop,
                     [&](TVktDevBTrans::TRecordKind kind, const TItemVKKT *record) {
                         switch (kind) {
                         case TVktDevBTrans::KindRecord:
                             if (total < 0 && records.Count() == 0)
                                 total = expectedTotal(options, *record);
                             if (!records.Append(*record)) {
                                 *error = QStringLiteral("the downloaded records cannot be kept "
                                                         "in a temporary file");
                                 loop.exit(Failed);
                             }
                             progress.Show(records.Count(), total);
                             break;
                         case TVktDevBTrans::KindFinished:
                             loop.exit(Finished);
                             break;
                         case TVktDevBTrans::KindTimeout:
                             *error = QStringLiteral("the recorder stopped answering during the "
                                                     "download");
                             loop.exit(Failed);
                             break;
                         default:
                             *error = QStringLiteral("the recorder sent a record that cannot be "
                                                     "read; the download was stopped");
                             loop.exit(Failed);
                             break;
                         }
                     });
    deadline.start(options.TimeoutSeconds * 1000);
    if (!link.Connect(false)) {
        *error = QStringLiteral("cannot open the link to the recorder");
        return false;
    }
    int result = link.Online() ? int(Online) : loop.exec();
    if (result == Online) {
        link.StartDownload(requestOf(options));
        result = loop.exec();
    }
    link.Disconnect();
    if (options.Verbose)
        QTextStream(stderr) << "device B: " << link.CountersText() << "\n";
    if (result == TimedOut)
        *error = QStringLiteral("the recorder did not answer within %1 s").arg(options.TimeoutSeconds);
    return result == Finished;
}
} // namespace

namespace CliCommands {
int Download(const TCliOptions &options)
{
    TItemProject project;
    QString error;
    const TTableWriter::TFormat format = CliData::OutputFormat(options, &error);
    if (format == TTableWriter::TFormat::None) {
        TErrorReport::ReportError(error);
        return 2;
    }
    if (!options.Project.isEmpty() && !CliData::LoadProject(options.Project, project, &error)) {
        TErrorReport::ReportError(error);
        return 1;
    }
    TRecordSpool records;
    if (!records.Open()) {
        TErrorReport::ReportError(QStringLiteral("no room for a temporary file"));
        return 1;
    }
    if (!download(options, records, &error)) {
        TErrorReport::ReportError(error);
        return 1;
    }
    // Device B brings no weighing records, so the table has no "Info" column.
    TTableWriter writer(format);
    TResult result = writer.Open(options.Output);
    if (result.Ok())
        result = CliData::WriteHeader(writer, project, false);
    TRecordList batch;
    bool read = true;
    while (result.Ok() && (read = records.TakeFromBack(4096, batch)) && !batch.empty())
        result = CliData::WriteRecords(writer, project, batch, false, options.Iso);
    if (result.Ok() && !read)
        result = TResult::Failure(QStringLiteral("the downloaded records cannot be read back"));
    if (result.Ok())
        result = CliData::FinishTable(writer, format, options);
    if (!result.Ok()) {
        TErrorReport::ReportError(result.Message());
        return 1;
    }
    return 0;
}
} // namespace CliCommands
