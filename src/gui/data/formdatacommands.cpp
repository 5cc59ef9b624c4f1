// The data window's commands: open, save, chart, split, and the device B link and download.
#include "formdata.h"

#include "formdataparams.h"
#include "chart/formchart.h"
#include "data/datasourcevkt.h"
#include "data/tablewriter.h"
#include "link/itemgetdata.h"
#include "link/managerdevb.h"
#include "link/vktdevbtrans.h"
#include "projects/itemproject.h"
#include "settings/formsoftsettings.h"
#include "ui/formappmessages.h"
#include "ui/forminfosave.h"
#include "ui/formresources.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMdiSubWindow>
#include <QStandardPaths>

namespace {
// Every link command in this window goes through this call, so connect, download, disconnect and
// the settings command all act on the link that TManagerDevB::Instance() returns.
TVktDevBTrans &devB()
{
    return TManagerDevB::Instance().DevBTrans();
}

// The save dialog opens in the desktop folder; if that path is empty or not a directory, it opens
// in the home folder.
QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}
} // namespace

// Inside the main window's MDI area the widget's parent is a QMdiSubWindow, and closing that frame
// removes the sub-window as well; a free-standing form closes itself.
void TFormData::AkcCloseExecute()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void TFormData::akcImportDataExecute()
{
    QString folder;
    // When a test has set a hook, it answers in place of the dialog. An empty answer, like a
    // cancelled dialog, leaves the data as it was.
    if (FolderHook()) {
        folder = FolderHook()();
    } else {
        folder = QFileDialog::getExistingDirectory(
            this, TFormResources::Text("strtxtFormProjects_001").arg(QStringLiteral("*.vkt")));
    }
    if (folder.isEmpty())
        return;
    ImportFolder(folder);
}

void TFormData::AkcSaveDataToFileExecute()
{
    QString fileName;
    // As with the folder hook, a set hook replaces the whole dialog, and an empty name saves
    // nothing.
    if (SaveFileHook()) {
        fileName = SaveFileHook()();
    } else {
        QFileDialog dialog(this, tr("Data saving..."), desktopFolder());
        dialog.setObjectName(QStringLiteral("siSaveDialogList"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QStringList filters = {tr("Txt (*.txt)"), tr("Csv (*.csv)"), tr("Excel (*.xlsx)")};
        const QStringList suffixes = {QStringLiteral("txt"), QStringLiteral("csv"),
                                      QStringLiteral("xlsx")};
        dialog.setNameFilters(filters);
        dialog.setDefaultSuffix(suffixes[0]);
        // Keeps the default suffix in step with the chosen filter, so "data" typed under "Excel
        // (*.xlsx)" becomes "data.xlsx". The lookup depends on filters and suffixes being in the
        // same order (index 2 matches "xlsx").
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog, filters, suffixes](const QString &filter) {
                    const qsizetype i = filters.indexOf(filter);
                    if (i >= 0)
                        dialog.setDefaultSuffix(suffixes[i]);
                });
        // Cancel, or an accepted dialog with no file, ends the command with nothing written.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        fileName = dialog.selectedFiles().constFirst();
    }
    if (fileName.isEmpty())
        return;
    SaveDataToFile(fileName);
}

void TFormData::SaveDataToFile(const QString &fileName)
{
    // The format is chosen by the name alone: "data.dat" gives None and nothing is written.
    const TTableWriter::TFormat format = TTableWriter::FormatOfName(fileName);
    if (format == TTableWriter::TFormat::None) {
        ShowWarning(tr("Nothing was saved: \"%1\" is not a name of a Txt, Csv or Excel (*.xlsx) "
                       "file.").arg(QFileInfo(fileName).fileName()));
        return;
    }
    // Asked for before writing, because the writer may store the file under another name. The
    // comparison below tells the user when that happened.
    const QString written = TTableWriter::FileNameFor(fileName);
    // Writes only the part the grid shows now, through its data source, not every part.
    const TResult result = TTableWriter::Write(*FDataSource, fileName, format);
    if (!result.Ok()) {
        ShowError(result.Message());
        return;
    }
    // The old binary spreadsheet has no writer: the user learns the name the workbook got.
    if (QFileInfo(written).fileName() != QFileInfo(fileName).fileName())
        ShowInformation(tr("The data was saved as \"%1\".").arg(QDir::toNativeSeparators(written)));
}

void TFormData::AkcChartExecute()
{
    // Also guards direct calls, since UpdateChartAction disables the action when there is nothing
    // to plot.
    if (!AkcChart->isEnabled())
        return;
    // One chart window: a second "Chart" shows it again with the part it was made on; a closed
    // one released itself and the next "Chart" makes a new one on the part shown now.
    if (!FChart)
        FChart = new TFormChart(FCurrentPart, FDataSource->ValueColumnNames(), this);
    // Showing, raising and activating also brings back a chart that is hidden or behind other
    // windows.
    FChart->show();
    FChart->raise();
    FChart->activateWindow();
}

bool TFormData::ChartOffered() const
{
    // Depends on the project flag alone; UpdateChartAction adds the data checks.
    return FProject.DateFromVkt;
}

void TFormData::UpdateChartAction()
{
    AkcChart->setVisible(ChartOffered());
    // Enabled only with a data source, a non-empty shown part and at least one value column, so an
    // empty import leaves "Chart" greyed out.
    AkcChart->setEnabled(ChartOffered() && FDataSource && !FCurrentPart->empty() &&
                         !FDataSource->ValueColumnNames().isEmpty());
}

void TFormData::actSplitDataExecute()
{
    bool accepted = false;
    const QString text = QInputDialog::getText(this, TFormResources::Text("strtxtData_001"),
                                               QString(), QLineEdit::Normal, QString(), &accepted);
    // Cancel leaves the split size unchanged.
    if (!accepted)
        return;
    bool ok = false;
    // Surrounding spaces are dropped: " 12 " gives 12, while "abc" or an empty entry shows the
    // error. Zero or a negative number passes, and SplitData then hides the parts list.
    const int n = text.trimmed().toInt(&ok);
    if (!ok) {
        ShowError(TFormResources::Text("strtxtData_002"));
        return;
    }
    // Kept for this window only: the project file is not written.
    FProject.SplitData = n;
    SplitData();
}

void TFormData::actConnectExecute()
{
    TVktDevBTrans &link = devB();
    // Connecting a link that is already online does nothing.
    if (link.Online())
        return;
    // Only one window listens to the link at a time, so the previous receiver's connections are
    // cut and its notifications stop.
    QPointer<TFormData> &receiver = LinkReceiver();
    if (receiver && receiver != this)
        disconnect(&link, nullptr, receiver, nullptr);
    // Connecting only when the receiver changes keeps a repeated Connect from delivering every
    // notification twice.
    if (receiver != this) {
        receiver = this;
        connect(&link, &TVktDevBTrans::StateNotify, this, &TFormData::StateNotify);
        connect(&link, &TVktDevBTrans::RecordNotify, this, &TFormData::RecordNotify);
        connect(&link, &TVktDevBTrans::LinkError, this, &TFormData::LinkError);
    }
    // Set before Connect so that a LinkError arriving later is recognised as the failure of this
    // attempt.
    FConnecting = true;
    // A false return is an immediate failure; a failure that comes afterwards arrives through
    // LinkError.
    if (!link.Connect(false)) {
        FConnecting = false;
        ShowError(TFormResources::Text("strtxtFormDeviceConfig_001"));
    }
}

void TFormData::LinkError(const QString &)
{
    // A TCP connection fails after Connect has returned: it is reported when it does.
    if (!FConnecting || devB().Online())
        return;
    // The flag is cleared first, so a further error from the same attempt shows no second message;
    // Disconnect resets the link for the next try.
    FConnecting = false;
    devB().Disconnect();
    ShowError(TFormResources::Text("strtxtFormDeviceConfig_001"));
}

void TFormData::StateNotify(TVktDevBTrans *link)
{
    // Going online ends a pending connect. Connect is enabled only while offline; disconnect and
    // download only while online.
    const bool online = link->Online();
    if (online)
        FConnecting = false;
    actConnect->setEnabled(!online);
    actDisconnect->setEnabled(online);
    actLoadDataFromDevice->setEnabled(online);
}

void TFormData::actDisconnectExecute()
{
    // Clearing the flag keeps an error caused by this deliberate disconnect from being reported as
    // a failed connection.
    FConnecting = false;
    devB().Disconnect();
}

void TFormData::actDeviceSettingsExecute()
{
    // The link is dropped before the settings dialog opens, so the settings are edited with no
    // live connection.
    if (devB().Online())
        actDisconnectExecute();
    TFormSoftSettings::Execute(this);
}

void TFormData::actLoadDataFromDeviceExecute()
{
    // The request starts default-constructed and the dialog fills it; the download starts only
    // after OK.
    TItemGetData request;
    TFormDataParams dialog(request, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    LoadDataFromDevice(request);
}

void TFormData::LoadDataFromDevice(const TItemGetData &request)
{
    // A download becomes the window's only "file": one fresh list that later batches fill. The old
    // parts are replaced once a batch arrives.
    FFiles.clear();
    FFiles.push_back(std::make_shared<TRecordList>());
    FArrived.clear();
    BeginLongWork();
    TVktDevBTrans &link = devB();
    // An offline link ends the work at once; FFiles is then left holding one empty list.
    if (!link.Online()) {
        EndLongWork();
        return;
    }
    FDownloading = true;
    link.StartDownload(request);
}

void TFormData::RecordNotify(TVktDevBTrans::TRecordKind kind, const TItemVKKT *record)
{
    // Notifications that come when no download is running are dropped, and so are those of a
    // download another command has ended.
    if (!FDownloading || FFiles.empty())
        return;
    if (kind == TVktDevBTrans::KindRecord) {
        if (record)
            FArrived.push_back(*record);
        // The notice counts what has come, a few times a second at most.
        TFormInfoSave *notice = TFormInfoSave::Current();
        // The remainder test updates the text on the 1st, 51st, 101st record and so on, not on
        // every record.
        if (notice && FArrived.size() % 50 == 1)
            notice->SetText(TFormResources::Text("strtxtFormInfo_002") + QLatin1Char(' ') +
                            tr("records: %1").arg(FArrived.size()));
        return;
    }
    // The newest record comes first: those that arrived since the last notice go in front.
    TRecordList &list = *FFiles.front();
    // Moving the batch in reverse keeps the list newest first: a list [X] that then receives A and
    // B becomes [B, A, X].
    list.insert(list.begin(), std::make_move_iterator(FArrived.rbegin()),
                std::make_move_iterator(FArrived.rend()));
    FArrived.clear();
    // A timeout keeps the download open, so records that still come are taken; every other final
    // kind ends it.
    if (kind != TVktDevBTrans::KindTimeout)
        FDownloading = false;
    // Each batch rebuilds the one whole part by copying the list, shows it, and then lets
    // SplitData cut it into pieces if a split size is set.
    if (!list.empty()) {
        FParts.clear();
        FInfoColumn = false;
        FParts.push_back(MakePart(list, false));
        ShowPart(FParts.back());
        RefreshPartsList();
        SplitData();
    }
    EndLongWork();
    // Timeout and bad reply are reported after the records collected so far have been shown.
    if (kind == TVktDevBTrans::KindTimeout || kind == TVktDevBTrans::KindBadReply)
        ShowError(TFormResources::Text("strtxtData_003"));
}
