#pragma once

class QToolBar;
class TItemProject;

// What the main window needs of a child window that works on a project (the data window, the
// project editor): its project, its kind, and the toolbar shown as a ribbon tab while it is
// active.
class TProjectChildWindow
{
public:
    virtual ~TProjectChildWindow() = default;
    virtual const TItemProject *Project() const = 0;
    virtual bool IsProjectEditor() const = 0;
    virtual QToolBar *RibbonToolBar() const = 0;
};
