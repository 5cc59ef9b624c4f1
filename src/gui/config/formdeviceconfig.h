#pragma once

#include "config/confparameters.h"

#include <QDialog>

class QAction;
class QFileDialog;
class QLabel;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TFrameConf;
class TVkktTrans;
struct TMainServices;

// The window in which the user sees and changes the connected recorder's configuration. It owns
// the recorder link for as long as it is open, shows the parameter tree with the values read,
// hosts the editor of the selected parameter and offers the file and default-settings commands.
class TFormDeviceConfig final : public QDialog
{
    Q_OBJECT
public:
    explicit TFormDeviceConfig(QWidget *parent = nullptr);
    ~TFormDeviceConfig() override;
    Q_DISABLE_COPY_MOVE(TFormDeviceConfig)

    // Shows the window modally.
    static void Execute(QWidget *parent);
    // The main window's "VKT settings" opens this window.
    static void AddTo(TMainServices &services);

    TVkktTrans &Link() const { return *FLink; }
    TFrameConf *CurrentFrame() const { return FFrame; }
    int CurrentFrameId() const { return FCurrentFrameId; }
    // The tree item of a node, or nullptr.
    QTreeWidgetItem *FindItem(int nodeId) const;

    QToolBar *RibbonBar = nullptr;
    QWidget *PaBackGroung = nullptr;
    QTreeWidget *VSTreeConfig = nullptr;
    QWidget *paConf = nullptr;
    QLabel *paInfo = nullptr;
    // Shown in place of the tree for a firmware version without a configuration layout.
    QLabel *LblNoLayout = nullptr;
    QFileDialog *siSaveDialogList = nullptr;
    QFileDialog *OpenDialog = nullptr;
    QAction *AkcPortSettings = nullptr;
    QAction *akcSaveSettings = nullptr;
    QAction *akcLoadConfigFromFile = nullptr;
    QAction *akcSetToDefault = nullptr;
    QAction *actSetToDefaultNet = nullptr;
    QAction *akcClose = nullptr;
    QAction *akcCreateConfFrame = nullptr;

public slots:
    void AkcPortSettingsExecute();
    void akcSaveSettingsExecute();
    void akcLoadConfigFromFileExecute();
    void akcSetToDefaultExecute();
    void actSetToDefaultNetExecute();
    void akcCreateConfFrameExecute();
    void akcCloseExecute();
    // The link's owner notification.
    void Refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateActions();
    void CreateFileDialogs();
    void FormPaint();
    void ShowOffline();
    // Connects at once and shows "Connecting…" until the first pass of replies or a failure.
    void StartConnecting(bool reconnect);
    void ShowInfo(const QString &text);
    void ShowNoLayout(int version);
    void SetOnlineActions(bool enabled);
    void FillTree();
    void UpdateTreeTexts();
    void CentreInfoPanel();
    void ShowSavingNotice();
    // Sends the block through the one write path; tells the user when it was refused.
    void WriteConfiguration(TConfParameters::TWrite write = TConfParameters::TWrite::Configuration);
    void ResumePolling();
    void RetranslateUi();

    TVkktTrans *FLink = nullptr;
    TFrameConf *FFrame = nullptr;
    int FCurrentFrameId = 100;
    bool FFirstPaint = true;
    bool FNoSerialPort = false;
    bool FConnecting = false;
    // Set by the link's signals, taken at the next refresh after a polling pass.
    bool FConfigRead = false;
    bool FWriteFailed = false;
};
