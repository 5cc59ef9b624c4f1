#include "clicommands.h"

#include "clidata.h"
#include "clioptions.h"
#include "clirecordspool.h"
#include "data/itemvkkt.h"
#include "helper/errorreport.h"
#include "helper/helpfunctions.h"
#include "link/itemgetdata.h"
#include "link/linktransport.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/itemproject.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <QTimer>

#include <limits>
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

// Connects device B, downloads and collects the records. False with a message when the
// download did not finish; the records received until then stay in records.
// --timeout bounds the wait for one good reply, not the download: the link asks again after
// each reply time-out, and the download resumes after the last record it received.
bool download(const TCliOptions &options, TRecordSpool &records, QString *error)
{
    enum { TimedOut, Online, Finished, Failed };
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    const TItemGetData request = requestOf(options);
    const bool upwards = request.Mode == TItemGetData::ModeBetween ||
                         request.Mode == TItemGetData::ModeLastMinutes;
    QSet<qint32> received;
    qint32 lastIndex = -1;
    bool answered = false;    // a good reply came in this download
    bool garbled = false;     // bytes came since the last good reply, but no good reply
    bool goodInEvent = false; // the bytes just received made a good reply
    QEventLoop loop;
    TCliProgress progress;
    qint64 total = -1;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setInterval(options.TimeoutSeconds * 1000);
    const auto good = [&] {
        answered = true;
        garbled = false;
        goodInEvent = true;
        deadline.start();
    };
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop] { loop.exit(TimedOut); });
    QObject::connect(&link, &TVktDevBTrans::StateNotify, &loop, [&loop](TVktDevBTrans *l) {
        if (l->Online())
            loop.exit(Online);
    });
    QObject::connect(&link, &TVktDevBTrans::LinkError, &loop, [&](const QString &text) {
        *error = QStringLiteral("connection failed: %1").arg(text);
        loop.exit(Failed);
    });
    // The link keeps frames it cannot take to itself; its transports tell that bytes came. They
    // report after the link has handled the bytes, so a good reply is already counted then.
    for (TLinkTransport *transport : link.findChildren<TLinkTransport *>())
        QObject::connect(transport, &TLinkTransport::DataReceived, &loop, [&] {
            if (!goodInEvent)
                garbled = true;
            goodInEvent = false;
        });
    const auto resume = [&] {
        // Nothing received yet: the link has queued the download's first request again, and
        // starting over here would lose its count of the answers still owed to it.
        if (lastIndex < 0)
            return;
        if (upwards && lastIndex == std::numeric_limits<qint32>::max()) {
            loop.exit(Finished);
            return;
        }
        link.RequestRecord(upwards ? lastIndex + 1 : lastIndex - 1);
    };
    QObject::connect(&link, &TVktDevBTrans::RecordNotify, &loop,
                     [&](TVktDevBTrans::TRecordKind kind, const TItemVKKT *record) {
                         switch (kind) {
                         case TVktDevBTrans::KindRecord:
                             good();
                             if (received.contains(record->RecordIndex))
                                 break;
                             received.insert(record->RecordIndex);
                             lastIndex = record->RecordIndex;
                             if (total < 0 && records.Count() == 0)
                                 total = expectedTotal(options, *record);
                             if (!records.Append(*record)) {
                                 *error = QStringLiteral("the downloaded records cannot be kept "
                                                         "in a temporary file");
                                 loop.exit(Failed);
                             }
                             progress.Show(records.Count(), total);
                             // After a resume the link counts afresh: the count is kept here.
                             if (request.Mode == TItemGetData::ModeLastCount &&
                                 records.Count() >= request.Count)
                                 loop.exit(Finished);
                             break;
                         case TVktDevBTrans::KindFinished:
                             good();
                             loop.exit(Finished);
                             break;
                         case TVktDevBTrans::KindTimeout:
                             // The link has queued its request again; the resume, once it
                             // has, asks at once for the record after the last one kept here.
                             QTimer::singleShot(0, &loop, resume);
                             break;
                         default:
                             *error = QStringLiteral("the recorder sent a record that cannot be "
                                                     "read; the download was stopped");
                             loop.exit(Failed);
                             break;
                         }
                     });
    deadline.start();
    if (!link.Connect(false)) {
        *error = QStringLiteral("cannot open the link to the recorder");
        return false;
    }
    int result = link.Online() ? int(Online) : loop.exec();
    if (result == Online) {
        deadline.start();
        link.StartDownload(request);
        result = loop.exec();
    }
    link.Disconnect();
    if (options.Verbose)
        QTextStream(stderr) << "device B: " << link.CountersText() << "\n";
    if (result == TimedOut) {
        const int s = options.TimeoutSeconds;
        if (garbled)
            *error = QStringLiteral("the recorder answered only with bad frames for %1 s").arg(s);
        else if (answered)
            *error = QStringLiteral("the recorder stopped answering for %1 s").arg(s);
        else
            *error = QStringLiteral("the recorder did not answer within %1 s").arg(s);
    }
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
    const bool complete = download(options, records, &error);
    if (!complete && records.Count() == 0) {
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
    if (!complete) {
        TErrorReport::ReportError(QStringLiteral("%1; the download is incomplete: the %2 records "
                                                 "received were written")
                                      .arg(error)
                                      .arg(records.Count()));
        return 1;
    }
    return 0;
}
} // namespace CliCommands
