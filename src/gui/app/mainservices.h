#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TFormMainVKT;
class TItemProject;

// What the main window is given rather than knowing itself: the windows of the other parts of
// the program, each of which fills its own entry, and the pickers tests answer. An empty entry
// leaves its command disabled, or, for a picker, shows the dialog.
struct TMainServices
{
    using TProjectWindowFactory = std::function<QWidget *(TItemProject &project, TFormMainVKT &main)>;
    using TNewProjectFactory = std::function<QWidget *(bool haveData, TFormMainVKT &main)>;
    using TDialogRunner = std::function<void(QWidget *parent)>;

    TProjectWindowFactory DataWindow;
    TProjectWindowFactory EditProject;
    TNewProjectFactory NewProject;
    TDialogRunner DeviceConfig;
    std::function<QStringList()> ImportFiles;
    std::function<QString()> ExportFolder;
};
