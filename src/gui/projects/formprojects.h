#pragma once

#include "app/projectchildwindow.h"
#include "data/itemvkkt.h"

#include <QPointer>
#include <QToolBar>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TByteGridView;
class TFrameGrids;
class TItemCondition;
class TItemProject;
struct TMainServices;

// "Managing projects": the editor in which a project's conditions are made on real recorded
// frames. It shows one frame at a time in a hexadecimal and a character grid; a byte range
// dragged across the grids becomes a condition. There is at most one editor; its toolbar is the
// ribbon tab of the main window while it is active.
class TFormProjects final : public QWidget, public TProjectChildWindow
{
    Q_OBJECT
public:
    explicit TFormProjects(QWidget *parent = nullptr);
    ~TFormProjects() override;
    Q_DISABLE_COPY_MOVE(TFormProjects)

    // A new project. haveData is the answer to the main window's question whether recorder data
    // is at hand: yes asks for a data file and shows its frames, no gives one empty frame.
    // False when the window has nothing to show (no file chosen, or no record in it) and is to
    // be closed at once.
    bool OpenNew(bool haveData);
    // An existing project of the category list, on its stored sample frame.
    void OpenExisting(TItemProject &project);
    // Called after every successful save (the main window rebuilds its tree).
    void SetSavedCallback(std::function<void()> callback) { FSavedCallback = std::move(callback); }

    // The main window's "New project" and "Edit project" open this editor.
    static void AddTo(TMainServices &services);
    // Tests answer the data-file picker here; an empty function restores the dialog.
    static void SetOpenFileHookForTests(std::function<QString()> hook);

    const TItemProject *Project() const override { return FProject; }
    bool IsProjectEditor() const override { return true; }
    QToolBar *RibbonToolBar() const override { return FToolBar; }

    TItemProject *EditedProject() const { return FProject; }
    bool IsNewProject() const { return FNewProject != nullptr; }
    bool Modified() const { return FModified; }
    const TRecordList &Frames() const { return FFrames; }
    int CurrentFrame() const { return FCurrent; }
    TFrameGrids *Grids() const { return FGrids; }
    QString FrameCounterText() const;

    // Toolbar.
    QAction *AkcClose = nullptr;
    QSpinBox *SpinEdtColumnNo = nullptr;
    QTimer *TimerSetColumn = nullptr;
    QAction *akcSetCondition = nullptr;
    QAction *AkcRenameCondition = nullptr;
    QAction *akcDeleteCondition = nullptr;
    QAction *akcPrevItem = nullptr;
    QAction *akcNextItem = nullptr;
    QAction *akcTestCondition = nullptr;
    QLabel *lblItemCount = nullptr;
    QToolButton *btnSave = nullptr;
    QAction *akcSaveEdit = nullptr;
    QAction *AkcSaveProj = nullptr;
    QLabel *lblActivItem = nullptr;
    QAction *ActSetCustomCondition = nullptr;
    // Grids and lists.
    TByteGridView *StringGridHEX = nullptr;
    TByteGridView *StringGridASCII = nullptr;
    QTreeWidget *LvCondition = nullptr;
    QTreeWidget *lvTestCondition = nullptr;
    // Options.
    QCheckBox *ChBoxLpFromVKT = nullptr;
    QCheckBox *ChBoxDateFromVKT = nullptr;
    QCheckBox *ChBoxTimeFromVKT = nullptr;
    QAction *ActSelectAll = nullptr;
    QAction *ActDeselectAll = nullptr;
    QCheckBox *ChBoxSplitDataActive = nullptr;
    QSpinBox *seSplitData = nullptr;
    QLabel *lblBoundaryValues = nullptr;
    QDoubleSpinBox *seLimitUpper = nullptr;
    QDoubleSpinBox *seLimitLower = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateActions();
    void CreateToolBar();
    QWidget *CreateOptions();
    void RetranslateUi();

    // Shared steps of the commands.
    void ShowCurrentFrame();
    void ShowFrameCounter();
    void FillConditionList();
    void FillOptions();
    void SetModified(bool modified);
    void BindSave(QAction *save);
    TItemCondition *SelectedCondition() const;
    void ConditionChosen();
    void ColumnsEdited();
    void ApplyColumns();
    void PageTo(int index);
    bool TakeSettings();

    void akcSetConditionExecute();
    void ActSetCustomConditionExecute();
    void AkcRenameConditionExecute();
    void akcDeleteConditionExecute();
    void akcTestConditionExecute();
    void akcNextItemExecute();
    void akcPrevItemExecute();
    void akcSaveEditExecute();
    void AkcSaveProjExecute();
    void AkcCloseExecute();
    void SetAllFlags(bool on);

    std::unique_ptr<TItemProject> FNewProject;
    TItemProject *FProject = nullptr;
    TRecordList FFrames;
    int FCurrent = 0;
    bool FModified = false;
    bool FFilling = false;
    // Frames read from a data file: "Set condition" follows whether the shown frame has bytes.
    bool FFramesFromFile = false;
    std::function<void()> FSavedCallback;
    TFrameGrids *FGrids = nullptr;
    QPointer<QToolBar> FToolBar;
    QLabel *FLblColumns = nullptr;
    QWidget *FTopPanel = nullptr;
    QWidget *FBottomPanel = nullptr;
    QGroupBox *FGrpOptions = nullptr;
    QAction *FAkcSave = nullptr;
};
