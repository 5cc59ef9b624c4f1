#include "clicommands.h"

#include "clioptions.h"
#include "clitable.h"
#include "data/itemvkkt.h"
#include "data/usevktfile.h"
#include "helper/errorreport.h"
#include "helper/helpfunctions.h"
#include "link/devbframes.h"
#include "link/itemgetdata.h"
#include "link/linktransport.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/itemproject.h"
#include "projects/managerprojects.h"
#include "ui/formresources.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <deque>
#include <limits>
#include <memory>

namespace {
using TRecords = std::deque<std::unique_ptr<TItemVKKT>>;

QString caption(const char *key, const char *fallback)
{
    const QString text = TFormResources::Text(key);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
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

QString dateText(const TItemVKKT &r)
{
    return r.TimeStamp.toString(QStringLiteral("yyyy-MM-dd"));
}

QString timeText(const TItemVKKT &r)
{
    return r.TimeStamp.toString(QStringLiteral("HH:mm:ss"));
}

bool loadProject(const QString &fileName, TItemProject &project, QString *error)
{
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        *error = QStringLiteral("no such project file: %1").arg(fileName);
        return false;
    }
    project.CategoryPath = info.absolutePath();
    project.Name = info.fileName();
    const TResult loaded = TManagerProjects::Instance().LoadProject(project, true);
    if (!loaded)
        *error = loaded.Message();
    return loaded.Ok();
}

// The columns the data window shows for the project: the recorder fields it chooses, then one
// column per condition (the frame in hexadecimal when it has none).
void decodedTable(const TItemProject &project, const TRecords &records, TCliTable &table)
{
    QStringList header;
    if (project.LpFromVkt)
        header << caption("strtxtFormData_002", "Id");
    if (project.DateFromVkt)
        header << caption("strtxtFormData_003", "Date");
    if (project.TimeFromVkt)
        header << caption("strtxtFormData_004", "Time");
    if (project.Conditions.empty())
        header << caption("strtxtFormData_005", "Data [HEX]");
    for (const auto &c : project.Conditions)
        header << c->Name;
    table.AddRow(header);
    for (const auto &r : records) {
        QStringList row;
        if (project.LpFromVkt)
            row << QString::number(r->Number);
        if (project.DateFromVkt)
            row << dateText(*r);
        if (project.TimeFromVkt)
            row << timeText(*r);
        if (project.Conditions.empty())
            row << THelpFunctions::BytesToHexText(r->FrameBytes);
        r->Conditions.clear();
        for (const auto &c : project.Conditions) {
            auto copy = std::make_unique<TItemCondition>();
            copy->Assign(*c);
            r->Conditions.push_back(std::move(copy));
        }
        TUseVKTFile::DecodeRecord(*r);
        for (const auto &c : r->Conditions)
            row << c->Value;
        table.AddRow(row);
    }
}

// Connects device B, downloads and collects the records, newest in front. False with a message
// when the download did not finish; the records received until then stay in records.
// --timeout bounds the wait for one good reply, not the download: the link asks again after
// each reply time-out, and the download resumes after the last record it received.
bool download(const TCliOptions &options, TRecords &records, QString *error)
{
    enum { TimedOut, Online, Finished, Failed };
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    const TItemGetData request = requestOf(options);
    const bool upwards = request.Mode == TItemGetData::ModeBetween ||
                         request.Mode == TItemGetData::ModeLastMinutes;
    QSet<qint32> received;
    qint32 lastIndex = -1;
    bool answered = false;     // a good reply came in this download
    bool garbled = false;      // bytes came since the last good reply, but no good reply
    bool goodInEvent = false;  // the bytes just received made a good reply
    QEventLoop loop;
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
        // Nothing received yet: the download starts again as it was asked for.
        if (lastIndex < 0) {
            link.StartDownload(request);
            return;
        }
        if (upwards && lastIndex == std::numeric_limits<qint32>::max()) {
            loop.exit(Finished);
            return;
        }
        link.Send(TDevBFrames::RecordByIndexRequest(upwards ? lastIndex + 1 : lastIndex - 1));
    };
    QObject::connect(&link, &TVktDevBTrans::RecordNotify, &loop,
                     [&](int kind, const TItemVKKT *record) {
                         switch (kind) {
                         case TVktDevBTrans::KindRecord: {
                             good();
                             if (received.contains(record->RecordIndex))
                                 break;
                             received.insert(record->RecordIndex);
                             lastIndex = record->RecordIndex;
                             auto copy = std::make_unique<TItemVKKT>();
                             copy->Assign(*record);
                             records.push_front(std::move(copy));
                             // After a resume the link counts afresh: the count is kept here.
                             if (request.Mode == TItemGetData::ModeLastCount &&
                                 qsizetype(records.size()) >= request.Count)
                                 loop.exit(Finished);
                             break;
                         }
                         case TVktDevBTrans::KindFinished:
                             good();
                             loop.exit(Finished);
                             break;
                         case TVktDevBTrans::KindTimeout:
                             // The link has queued the newest record again; the resume goes
                             // out once it has done so.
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
    if (!options.Project.isEmpty() && !loadProject(options.Project, project, &error)) {
        TErrorReport::ReportError(error);
        return 1;
    }
    TRecords records;
    const bool complete = download(options, records, &error);
    if (!complete && records.empty()) {
        TErrorReport::ReportError(error);
        return 1;
    }
    TCliTable table;
    if (options.Project.isEmpty()) {
        table.AddRow({caption("strtxtFormData_002", "Id"), caption("strtxtFormData_003", "Date"),
                      caption("strtxtFormData_004", "Time"),
                      caption("strtxtFormData_005", "Data [HEX]")});
        for (const auto &r : records)
            table.AddRow({QString::number(r->Number), dateText(*r), timeText(*r),
                          THelpFunctions::BytesToHexText(r->FrameBytes)});
    } else {
        decodedTable(project, records, table);
    }
    const bool csv = options.Format.isEmpty()
                         ? QFileInfo(options.Output).suffix().compare(QLatin1String("csv"),
                                                                      Qt::CaseInsensitive) == 0
                         : options.Format == QLatin1String("csv");
    QString writeError;
    if (!table.Write(options.Output, csv, &writeError)) {
        TErrorReport::ReportError(writeError);
        return 1;
    }
    if (!complete) {
        TErrorReport::ReportError(QStringLiteral("%1; the download is incomplete: the %2 records "
                                                 "received were written")
                                      .arg(error)
                                      .arg(records.size()));
        return 1;
    }
    return 0;
}
} // namespace CliCommands
