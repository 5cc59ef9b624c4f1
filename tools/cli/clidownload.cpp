#include "clicommands.h"

#include "clidata.h"
#include "clioptions.h"
#include "data/itemvkkt.h"
#include "helper/errorreport.h"
#include "helper/helpfunctions.h"
#include "link/itemgetdata.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/itemproject.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

namespace {
// The downloaded records, kept on disk as they arrive so that memory does not grow with their
// number, and given back newest-inserted first: each record goes in front of those before it, as
// the data window shows a download. Each record is its frame followed by a fixed footer, so the
// file is read from its end backwards.
class TRecordSpool final
{
public:
    bool Open() { return FFile.open(); }

    bool Append(const TItemVKKT &record)
    {
        QByteArray footer;
        THelpFunctions::AppendLittleEndian(footer, record.Number, 4);
        THelpFunctions::AppendLittleEndian(footer, record.RecordIndex, 4);
        // The fields as the recorder gave them: a local time, kept clear of time-zone rules.
        const QDate d = record.TimeStamp.date();
        const QTime t = record.TimeStamp.time();
        THelpFunctions::AppendLittleEndian(footer, d.year(), 2);
        for (int v : {d.month(), d.day(), t.hour(), t.minute(), t.second(), 0})
            footer.append(char(v));
        THelpFunctions::AppendLittleEndian(footer, record.FrameBytes.size(), 4);
        if (FFile.write(record.FrameBytes) != record.FrameBytes.size() ||
            FFile.write(footer) != footer.size())
            return false;
        ++FCount;
        return true;
    }

    qint64 Count() const { return FCount; }

    // The next records from the back, at most n; false on a read error.
    bool TakeFromBack(qint64 n, TRecordList &records)
    {
        if (FBack < 0) {
            if (!FFile.flush())
                return false;
            FBack = FFile.size();
        }
        while (n-- > 0 && FBack > 0) {
            if (FBack < kFooter || !FFile.seek(FBack - kFooter))
                return false;
            const QByteArray footer = FFile.read(kFooter);
            if (footer.size() != kFooter)
                return false;
            const qint64 length = qint64(le(footer, 16, 4));
            const qint64 start = FBack - kFooter - length;
            if (start < 0 || !FFile.seek(start))
                return false;
            TItemVKKT r;
            r.FrameBytes = FFile.read(length);
            if (r.FrameBytes.size() != length)
                return false;
            r.Number = qint32(le(footer, 0, 4));
            r.RecordIndex = qint32(le(footer, 4, 4));
            r.TimeStamp = QDateTime(QDate(int(le(footer, 8, 2)), quint8(footer[10]), quint8(footer[11])),
                                    QTime(quint8(footer[12]), quint8(footer[13]), quint8(footer[14])));
            records.push_back(std::move(r));
            FBack = start;
        }
        return true;
    }

private:
    static constexpr qint64 kFooter = 20;

    static quint64 le(const QByteArray &b, int offset, int width)
    {
        quint64 v = 0;
        for (int i = width - 1; i >= 0; --i)
            v = (v << 8) | quint8(b[offset + i]);
        return v;
    }

    QTemporaryFile FFile;
    qint64 FCount = 0;
    qint64 FBack = -1;
};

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
                     [&](int kind, const TItemVKKT *record) {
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
