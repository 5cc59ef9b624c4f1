#pragma once

class QWidget;

// The program's main window (the first visible top-level main window), or nullptr.
QWidget *MainWindow();
// The window a dialog should sit above: an open modal window first, then the active window,
// then the main window.
QWidget *DialogParent();
// Moves the window so that it is centred on the main window, or on its screen without one.
void CentreOnMainWindow(QWidget *window);
