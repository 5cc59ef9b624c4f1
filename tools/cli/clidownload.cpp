#include "clicommands.h"

#include "clioptions.h"
#include "clitable.h"
#include "data/itemvkkt.h"
#include "data/usevktfile.h"
#include "helper/errorreport.h"
#include "helper/helpfunctions.h"
#include "link/itemgetdata.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/itemproject.h"
#include "projects/managerprojects.h"
#include "ui/formresources.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <deque>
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
    // A file that exists but cannot be read is reported through the error report and still
    // counts as loaded: catch the report so that no download runs with an empty project.
    QString reported;
    const TErrorReport::THandler previous =
        TErrorReport::SetHandler([&reported](const QString &text) { reported = text; });
    TResultRec result;
    TManagerProjects::Instance().LoadProject(project, true, result);
    TErrorReport::SetHandler(previous);
    if (!reported.isEmpty()) {
        *error = reported;
        return false;
    }
    if (!result.Ok) {
        *error = result.Message.isEmpty() ? QStringLiteral("cannot read %1").arg(fileName)
                                          : result.Message;
        return false;
    }
    return true;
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

// Connects device B, downloads and collects the records, newest in front. False with a message.
bool download(const TCliOptions &options, TRecords &records, QString *error)
{
    enum { TimedOut, Online, Finished, Failed };
    TVktDevBTrans &link = TManagerDevB::Instance().DevBTrans();
    QEventLoop loop;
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
                         case TVktDevBTrans::KindRecord: {
                             auto copy = std::make_unique<TItemVKKT>();
                             copy->Assign(*record);
                             records.push_front(std::move(copy));
                             break;
                         }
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
    if (!options.Project.isEmpty() && !loadProject(options.Project, project, &error)) {
        TErrorReport::ReportError(error);
        return 1;
    }
    TRecords records;
    if (!download(options, records, &error)) {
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
    if (!table.Write(options.Output, csv, &error)) {
        TErrorReport::ReportError(error);
        return 1;
    }
    return 0;
}
} // namespace CliCommands
