/*
 * Finds the main window and a suitable dialog parent from Qt's top-level and active-window lists,
 * and centres a window's frame on the main window or on its screen's available area.
 */
#include "windowplacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

QWidget *MainWindow()
{
    // Returns the first visible QMainWindow in top-level order; hidden main windows are skipped.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}

QWidget *DialogParent()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    return MainWindow();
}

void CentreOnMainWindow(QWidget *window)
{
    QRect area;
    // Excluding the window itself stops the main window from centring on its own frame.
    if (QWidget *main = MainWindow(); main && main != window)
        area = main->frameGeometry();
    else if (QScreen *screen = window->screen())
        area = screen->availableGeometry();
    // With no main window and no screen the area stays invalid and the window is not moved.
    if (!area.isValid())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
