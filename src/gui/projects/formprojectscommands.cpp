// The project editor's commands: opening, conditions, frames, test, save and close.
#include "formprojects.h"

#include "app/formmainvkt.h"
#include "data/managerdatavkt.h"
#include "formaddproject.h"
#include "formcustomcondition.h"
#include "formsetname.h"
#include "framegrids.h"
#include "helper/errorreport.h"
#include "helper/helpfunctions.h"
#include "projects/managerprojects.h"
#include "ui/formappmessages.h"
#include "ui/formresources.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {
// One hook serves every editor, held in a function-local static; while it is set, OpenNew takes
// its answer instead of showing the file dialog.
std::function<QString()> &openFileHook()
{
    static std::function<QString()> hook;
    return hook;
}

// The condition's samples: its bytes of the frame as narrow text and as hex digits. A StopByte
// of 0 runs to the last byte; one past the frame does too when toEndWhenBeyond, else the
// samples stay empty.
void fillSamples(TItemCondition &condition, const QByteArray &frame, bool toEndWhenBeyond)
{
    condition.AsciiSample.clear();
    condition.HexSample.clear();
    const int size = int(frame.size());
    // Example: StartByte 2, StopByte 0 and a 6-byte frame give stop 5, and the samples cover bytes
    // 2 to 5. With StopByte 9 and toEndWhenBeyond false, stop stays 9 and the check below returns
    // with both samples empty.
    int stop = condition.StopByte;
    if (stop == 0 || (toEndWhenBeyond && stop >= size))
        stop = size - 1;
    // An empty frame gives size 0, so every StartByte fails here and the samples stay cleared.
    if (condition.StartByte < 0 || condition.StartByte >= size || stop >= size ||
        stop < condition.StartByte)
        return;
    const QByteArray bytes = frame.mid(condition.StartByte, stop - condition.StartByte + 1);
    condition.AsciiSample = THelpFunctions::BytesToNarrowText(bytes);
    condition.HexSample = THelpFunctions::BytesToHexText(bytes);
}
} // namespace

void TFormProjects::SetOpenFileHookForTests(std::function<QString()> hook)
{
    openFileHook() = std::move(hook);
}

void TFormProjects::AddTo(TMainServices &services)
{
    // The saved callbacks hold the main window by reference, so it has to outlive each editor they
    // are set on.
    services.EditProject = [](TItemProject &project, TFormMainVKT &main) -> QWidget * {
        auto *editor = new TFormProjects;
        editor->OpenExisting(project);
        editor->SetSavedCallback([&main] { main.RefreshProjectTree(); });
        return editor;
    };
    services.NewProject = [](bool haveData, TFormMainVKT &main) -> QWidget * {
        auto *editor = new TFormProjects;
        // An editor with nothing to show is deleted here and nullptr is returned in its place.
        if (!editor->OpenNew(haveData)) {
            delete editor;
            return nullptr;
        }
        editor->SetSavedCallback([&main] { main.RefreshProjectTree(); });
        return editor;
    };
}

bool TFormProjects::OpenNew(bool haveData)
{
    // The new-project save action is put on the save button first; a successful first save
    // switches the button to the edit action.
    BindSave(AkcSaveProj);
    FFrames.clear();
    if (haveData) {
        QString path;
        if (openFileHook())
            path = openFileHook()();
        else
            path = QFileDialog::getOpenFileName(this, tr("Select the file donwloaded from VKT device..."),
                                                QString(), tr("Files vkt") + QStringLiteral(" (*.vkt *.wag)"));
        // A cancelled dialog or hook gives an empty path; a path that is not a regular file is
        // refused before reading.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return false;
        const TResult read = TManagerDataVKT::Instance().ReadFile(path, FFrames);
        // What was read before a damaged record is still worth showing.
        if (!read.Ok())
            ShowError(read.Message());
        // A failed read still goes on if some records came through; only an empty result closes
        // the window.
        if (FFrames.empty())
            return false;
    } else {
        // Without data a single empty record is shown, so Set condition starts disabled and paging
        // stays off.
        FFrames.emplace_back();
    }
    // Set only after a file was actually read; PageTo uses it to decide Set condition again for
    // each frame.
    FFramesFromFile = haveData;
    FCurrent = 0;
    akcSetCondition->setEnabled(!FFrames.front().FrameBytes.isEmpty());
    akcPrevItem->setEnabled(FFrames.size() > 1);
    akcNextItem->setEnabled(FFrames.size() > 1);
    // The editor owns the new project until AkcSaveProjExecute hands it to a category; FProject
    // points at it either way.
    FNewProject = std::make_unique<TItemProject>();
    FProject = FNewProject.get();
    ShowFrameCounter();
    ShowCurrentFrame();
    FillConditionList();
    FillOptions();
    return true;
}

void TFormProjects::OpenExisting(TItemProject &project)
{
    BindSave(akcSaveEdit);
    FFramesFromFile = false;
    FNewProject.reset();
    FProject = &project;
    // A missing file leaves the project as the tree knows it; a file that was refused is said.
    const TResult loaded = TManagerProjects::Instance().LoadProject(project, false);
    // Failure is reported only when the file exists; the editor opens either way on the project's
    // current data.
    if (!loaded && QFileInfo::exists(TManagerProjects::ProjectFile(project)))
        TErrorReport::ReportError(loaded.Message());
    FFrames.clear();
    FFrames.emplace_back();
    // The stored sample frame is kept as hex text and becomes the single shown record, which is
    // why paging is switched off below.
    FFrames.front().FrameBytes = THelpFunctions::HexTextToBytes(project.Frame);
    FCurrent = 0;
    const QByteArray &frame = FFrames.front().FrameBytes;
    // Conditions of a stored project are added by byte numbers ("Set custom condition").
    akcSetCondition->setEnabled(frame.isEmpty());
    // Samples are rebuilt from that frame; a condition whose StopByte lies past it keeps empty
    // samples, since toEndWhenBeyond is false.
    for (const auto &condition : project.Conditions)
        fillSamples(*condition, frame, false);
    akcPrevItem->setEnabled(false);
    akcNextItem->setEnabled(false);
    ShowFrameCounter();
    ShowCurrentFrame();
    FillConditionList();
    FillOptions();
}

QString TFormProjects::FrameCounterText() const
{
    if (FFrames.empty())
        return QString();
    // Two lines: the frame count, then the 1-based position, e.g. 5 frames with FCurrent 0 give
    // the arguments 5 and 1.
    return TFormResources::Text("strtxtFormProjects_009").arg(FFrames.size()) + QLatin1Char('\n') +
           TFormResources::Text("strtxtFormProjects_010").arg(FCurrent + 1);
}

void TFormProjects::ShowFrameCounter()
{
    lblItemCount->setText(FrameCounterText());
}

void TFormProjects::ShowCurrentFrame()
{
    // With no frames an empty frame is shown rather than indexing into the list.
    FGrids->ShowFrame(FFrames.empty() ? QByteArray() : FFrames[size_t(FCurrent)].FrameBytes);
}

void TFormProjects::FillConditionList()
{
    LvCondition->clear();
    if (!FProject)
        return;
    for (const auto &condition : FProject->Conditions) {
        // Conditions marked Removed stay in the project's list but get no row.
        if (condition->Removed)
            continue;
        auto *item = new QTreeWidgetItem(LvCondition,
                                         {condition->Name, condition->AsciiSample, condition->HexSample,
                                          QString::number(condition->StartByte),
                                          QString::number(condition->StopByte)});
        // The row knows its condition: names may repeat.
        item->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(condition.get())));
    }
    for (int i = 0; i < LvCondition->columnCount(); ++i)
        LvCondition->resizeColumnToContents(i);
}

void TFormProjects::FillOptions()
{
    // FFilling is raised while the widgets are set from the project, so code that reads it can
    // tell these changes from the user's.
    FFilling = true;
    ChBoxLpFromVKT->setChecked(FProject->LpFromVkt);
    ChBoxDateFromVKT->setChecked(FProject->DateFromVkt);
    ChBoxTimeFromVKT->setChecked(FProject->TimeFromVkt);
    // A SplitData of 0 means off; the spin box keeps its last value while off and is only loaded
    // with a positive value.
    ChBoxSplitDataActive->setChecked(FProject->SplitData > 0);
    seSplitData->setEnabled(FProject->SplitData > 0);
    if (FProject->SplitData > 0)
        seSplitData->setValue(FProject->SplitData);
    seLimitUpper->setValue(FProject->LimitUpper);
    seLimitLower->setValue(FProject->LimitLower);
    FFilling = false;
}

void TFormProjects::SetModified(bool modified)
{
    FModified = modified;
    // Both save actions follow the flag, whichever one the button currently shows.
    akcSaveEdit->setEnabled(modified);
    AkcSaveProj->setEnabled(modified);
}

void TFormProjects::BindSave(QAction *save)
{
    // One action at a time: a button holding two would show a menu arrow.
    if (FAkcSave && FAkcSave != save)
        btnSave->removeAction(FAkcSave);
    FAkcSave = save;
    btnSave->setDefaultAction(save);
}

TItemCondition *TFormProjects::SelectedCondition() const
{
    QTreeWidgetItem *item = LvCondition->currentItem();
    if (!item || !FProject)
        return nullptr;
    // The stored pointer is used only after it is found, not Removed, in the current list; a row
    // left over after the list changed yields nullptr instead of a stale condition.
    auto *wanted = reinterpret_cast<TItemCondition *>(item->data(0, Qt::UserRole).value<quintptr>());
    for (const auto &condition : FProject->Conditions)
        if (condition.get() == wanted && !condition->Removed)
            return wanted;
    return nullptr;
}

void TFormProjects::ConditionChosen()
{
    const TItemCondition *condition = SelectedCondition();
    if (!condition)
        return;
    // A condition reaching past the grid's cells clears the selection. StopByte 0 means the last
    // byte: a 10-byte frame shows StartByte to 9.
    if (condition->StopByte < FGrids->CellCount()) {
        const int stop = condition->StopByte == 0 ? int(FGrids->Frame().size()) - 1 : condition->StopByte;
        FGrids->ShowRange(condition->StartByte, stop);
    } else {
        FGrids->ClearSelection();
    }
}

void TFormProjects::ColumnsEdited()
{
    // Every change waits for the next: typing "35" is one change, not "3" then "35".
    TimerSetColumn->start();
}

void TFormProjects::ApplyColumns()
{
    TimerSetColumn->stop();
    const int wanted = SpinEdtColumnNo->value();
    FGrids->SetColumns(wanted);
    // The grid may settle on a different column count; the spin box is corrected with its signals
    // blocked, so the correction does not count as a new edit.
    if (SpinEdtColumnNo->value() != FGrids->Columns()) {
        const QSignalBlocker block(SpinEdtColumnNo);
        SpinEdtColumnNo->setValue(FGrids->Columns());
    }
    FillConditionList();
}

void TFormProjects::akcSetConditionExecute()
{
    // Without a dragged range nothing is added, and the user is told instead.
    if (!FGrids->HasSelection()) {
        ShowInformation(TFormResources::Text("strtxtFormProjects_004"));
        return;
    }
    // Taken before the name dialog, which may move the focus.
    const int start = FGrids->StartIndex();
    const int stop = FGrids->StopIndex();
    const std::optional<QString> name =
        TFormSetName::Execute(TFormSetName::TMode::AddCondition, QString(), this);
    if (!name)
        return;
    auto condition = std::make_unique<TItemCondition>();
    condition->Name = *name;
    condition->StartByte = start;
    condition->StopByte = stop;
    // Conditions made from a drag get CodeType 0.
    condition->CodeType = 0;
    // The drag lies inside the shown frame, so its samples are filled.
    fillSamples(*condition, FGrids->Frame(), false);
    FProject->Conditions.push_back(std::move(condition));
    FillConditionList();
    SetModified(true);
}

void TFormProjects::ActSetCustomConditionExecute()
{
    auto condition = std::make_unique<TItemCondition>();
    // A cancelled dialog drops the condition. Otherwise the dialog has filled in its byte numbers,
    // and toEndWhenBeyond is true, so a stop past the frame clamps to the last byte.
    if (!TFormCustomCondition::Execute(*condition, this))
        return;
    fillSamples(*condition, FGrids->Frame(), true);
    FProject->Conditions.push_back(std::move(condition));
    FillConditionList();
    SetModified(true);
}

void TFormProjects::AkcRenameConditionExecute()
{
    TItemCondition *condition = SelectedCondition();
    if (!condition)
        return;
    const std::optional<QString> name =
        TFormSetName::Execute(TFormSetName::TMode::RenameCondition, condition->Name, this);
    if (!name)
        return;
    condition->Name = *name;
    FillConditionList();
    SetModified(true);
}

void TFormProjects::akcDeleteConditionExecute()
{
    TItemCondition *condition = SelectedCondition();
    if (!condition)
        return;
    // Deleting only marks the condition Removed; it stays in the list and is skipped by the list
    // view and by SelectedCondition.
    condition->Removed = true;
    FillConditionList();
    SetModified(true);
}

void TFormProjects::akcTestConditionExecute()
{
    const TItemCondition *selected = SelectedCondition();
    if (!selected)
        return;
    lvTestCondition->clear();
    lvTestCondition->setHeaderLabels({selected->Name});
    // Decoded by its code type, as the data table will show it.
    std::vector<std::unique_ptr<TItemCondition>> test;
    test.push_back(std::make_unique<TItemCondition>());
    test.front()->Name = selected->Name;
    test.front()->StartByte = selected->StartByte;
    test.front()->StopByte = selected->StopByte;
    test.front()->CodeType = selected->CodeType;
    const TManagerDataVKT &data = TManagerDataVKT::Instance();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(qsizetype(FFrames.size()));
    for (const TItemVKKT &record : FFrames) {
        const QStringList values = data.DecodeRecord(record.FrameBytes, test);
        rows << new QTreeWidgetItem(QStringList{values.value(0)});
    }
    lvTestCondition->addTopLevelItems(rows);
}

void TFormProjects::PageTo(int index)
{
    // An index out of range or equal to the current one does nothing, so Next on the last frame
    // and Prev on the first change nothing.
    if (index < 0 || index >= int(FFrames.size()) || index == FCurrent)
        return;
    // Conditions belong to the frame they were made on: if there are any, the user must confirm,
    // and then all of them are erased, Removed ones included.
    if (!FProject->Conditions.empty() &&
        !AskQuestion(TFormResources::Text("strtxtFormProjects_008")))
        return;
    // Test results refer to the erased conditions, so they go too.
    lvTestCondition->clear();
    FProject->Conditions.clear();
    FCurrent = index;
    // Only frames from a file decide Set condition again; an existing project's single frame keeps
    // the state OpenExisting gave it.
    if (FFramesFromFile)
        akcSetCondition->setEnabled(!FFrames[size_t(FCurrent)].FrameBytes.isEmpty());
    ShowFrameCounter();
    ShowCurrentFrame();
    FillConditionList();
}

void TFormProjects::akcNextItemExecute()
{
    PageTo(FCurrent + 1);
}

void TFormProjects::akcPrevItemExecute()
{
    PageTo(FCurrent - 1);
}

void TFormProjects::SetAllFlags(bool on)
{
    // The three flags change together; FillOptions then shows them with FFilling raised.
    FProject->LpFromVkt = on;
    FProject->DateFromVkt = on;
    FProject->TimeFromVkt = on;
    FillOptions();
    SetModified(true);
}

bool TFormProjects::TakeSettings()
{
    // A project without conditions is not saved; the user is warned instead.
    if (FProject->Conditions.empty()) {
        ShowWarning(TFormResources::Text("strtxtFormProjects_005"));
        return false;
    }
    // An unchecked split stores 0, the value FillOptions reads as off.
    FProject->SplitData = ChBoxSplitDataActive->isChecked() ? seSplitData->value() : 0;
    FProject->LimitUpper = seLimitUpper->value();
    FProject->LimitLower = seLimitLower->value();
    return true;
}

void TFormProjects::akcSaveEditExecute()
{
    if (!TakeSettings())
        return;
    TManagerProjects &manager = TManagerProjects::Instance();
    // A failed save leaves the project modified.
    TResult saved = manager.SaveProject(*FProject);
    if (saved)
        saved = manager.SaveCategories();
    if (!saved) {
        ShowError(saved.Message());
        return;
    }
    SetModified(false);
    if (FSavedCallback)
        FSavedCallback();
}

void TFormProjects::AkcSaveProjExecute()
{
    // Once the new project has been handed to its category, this action does the edit save.
    if (!FNewProject) {
        akcSaveEditExecute();
        return;
    }
    if (!TakeSettings())
        return;
    // Cancelling the add-project dialog saves nothing.
    if (!TFormAddProject::Execute(*FProject, TFormAddProject::TForm::Save, this))
        return;
    // The project stores the frame shown at save time as hex text, which OpenExisting later loads
    // again.
    FProject->Frame = FFrames.empty() ? QString()
                                      : THelpFunctions::BytesToHexText(FFrames[size_t(FCurrent)].FrameBytes);
    TManagerProjects &manager = TManagerProjects::Instance();
    TItemDirectoryProjet *category = nullptr;
    // The first category that is not Removed and whose Path matches the chosen path takes the
    // project.
    for (const auto &c : manager.Categories)
        if (!category && !c->Removed && c->Path == FProject->CategoryPath)
            category = c.get();
    if (!category) {
        ShowWarning(tr("The category \"%1\" cannot be found; the project has not been saved.")
                        .arg(FProject->CategoryName));
        return;
    }
    // The Id is the category's project count before the push, e.g. 3 existing projects give Id 3.
    FProject->Id = int(category->Projects.size());
    const TResult saved = manager.SaveProject(*FProject);
    if (!saved) {
        ShowError(saved.Message());
        return;
    }
    // From now on the project is the category's, and the editor edits it in place.
    category->Projects.push_back(std::move(FNewProject));
    BindSave(akcSaveEdit);
    // If the category list fails to save, the project is already in its category and bound to the
    // edit action, and the editor stays modified.
    const TResult listed = manager.SaveCategories();
    if (!listed) {
        ShowError(listed.Message());
        return;
    }
    SetModified(false);
    if (FSavedCallback)
        FSavedCallback();
}

void TFormProjects::AkcCloseExecute()
{
    // Declining the question closes without saving; agreeing runs whichever save action is bound
    // to the button.
    if (FModified && AskQuestion(TFormResources::Text("strtxtFormProjects_011"))) {
        FAkcSave->setEnabled(true);
        FAkcSave->trigger();
        // A save that did not happen keeps the window, and the work in it, open.
        if (FModified)
            return;
    }
    // Inside the main window the frame around this editor closes.
    if (parentWidget() && parentWidget()->inherits("QMdiSubWindow"))
        parentWidget()->close();
    else
        close();
}
