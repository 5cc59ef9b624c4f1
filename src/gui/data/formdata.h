#pragma once

#include "app/projectchildwindow.h"
#include "data/itemvkkt.h"
#include "helper/result.h"
#include "link/vktdevbtrans.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QSplitter;
class QTableView;
class QToolBar;
class QTreeWidget;
class TDataSourceVKT;
class TFormChart;
class TItemGetData;
class TItemProject;
struct TMainServices;

// The child window in which the records of one project are gathered (from a folder of recorder
// data files or a device B download), decoded and shown as a table, split into parts and
// exported. Its toolbar becomes a ribbon tab of the main window while it is active.
class TFormData final : public QWidget, public TProjectChildWindow
{
    Q_OBJECT
public:
    explicit TFormData(TItemProject &project, QWidget *parent = nullptr);
    ~TFormData() override;
    Q_DISABLE_COPY_MOVE(TFormData)

    const TItemProject *Project() const override { return &FProject; }
    bool IsProjectEditor() const override { return false; }
    QToolBar *RibbonToolBar() const override { return FToolBar; }

    // The part shown in the grid (never null; empty before any data).
    TRecordPart CurrentPart() const { return FCurrentPart; }
    const std::vector<TRecordPart> &Parts() const { return FParts; }
    TDataSourceVKT *DataSource() const { return FDataSource.get(); }

    // Reads every data file of the folder; the "Open" command after its folder dialog.
    void ImportFolder(const QString &folder);
    // Splits the records of the files into parts of the project's split size.
    void SplitData();
    // Exports the shown part to the file; the extension picks the form. Says what happened.
    void SaveDataToFile(const QString &fileName);
    // Starts a download with the request; the "Download data" command after its dialog.
    void LoadDataFromDevice(const TItemGetData &request);

    // The main window's "Data" opens this window for a project.
    static void AddTo(TMainServices &services);

    // Tests answer the folder and save pickers here; an empty function restores the dialogs.
    static void SetFolderHookForTests(std::function<QString()> hook);
    static void SetSaveFileHookForTests(std::function<QString()> hook);

    QTableView *gridDisplayData = nullptr;
    QTreeWidget *VSTreeData = nullptr;
    QLabel *lblNoRecords = nullptr;

    QAction *AkcClose = nullptr;
    QAction *akcImportData = nullptr;
    QAction *AkcSaveDataToFile = nullptr;
    QAction *AkcChart = nullptr;
    QAction *actConnect = nullptr;
    QAction *actDisconnect = nullptr;
    QAction *actLoadDataFromDevice = nullptr;
    QAction *actDeviceSettings = nullptr;
    QAction *actSplitData = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateActions();
    void RetranslateUi();
    void ShowPart(TRecordPart part);
    TRecordPart MakePart(const TRecordList &records, bool reversed);
    static void AppendCopy(TRecordList &list, const TItemVKKT &record);
    TRecordPart DecodedPart(std::shared_ptr<TRecordList> list);
    // "Chart" is offered for projects that show the record date, the chart's time axis.
    bool ChartOffered() const;
    void UpdateChartAction();
    static std::function<QString()> &FolderHook();
    static std::function<QString()> &SaveFileHook();
    // The window that connected the device B link last receives its notifications.
    static QPointer<TFormData> &LinkReceiver();
    void AddPart(TRecordPart part);
    void RefreshPartsList();
    void UpdateEmptyText();
    void BeginLongWork();
    void EndLongWork();
    void StateNotify(TVktDevBTrans *link);
    void RecordNotify(TVktDevBTrans::TRecordKind kind, const TItemVKKT *record);
    void LinkError(const QString &text);

    void AkcCloseExecute();
    void akcImportDataExecute();
    void AkcSaveDataToFileExecute();
    void AkcChartExecute();
    void actConnectExecute();
    void actDisconnectExecute();
    void actLoadDataFromDeviceExecute();
    void actDeviceSettingsExecute();
    void actSplitDataExecute();

    TItemProject &FProject;
    // The records as read, one list per file (or one for a download). An unsplit file's part is
    // its list itself, shared rather than copied.
    std::vector<std::shared_ptr<TRecordList>> FFiles;
    // Downloaded records in the order they came; each new one belongs in front of the others.
    TRecordList FArrived;
    std::vector<TRecordPart> FParts;
    TRecordPart FCurrentPart;
    std::unique_ptr<TDataSourceVKT> FDataSource;
    bool FInfoColumn = false;
    bool FDownloading = false;
    bool FConnecting = false;
    bool FLongWork = false;
    QToolBar *FToolBar = nullptr;
    QPointer<TFormChart> FChart;
};
