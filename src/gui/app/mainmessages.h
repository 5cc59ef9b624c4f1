#pragma once

#include <QString>

class QWidget;

// The message operations the main window and the project dialogs use, in one place so that
// the program's message dialogs serve them all.
namespace MainMessages {
void ShowError(const QString &text);
void ShowInformation(const QString &text);
void ShowWarning(const QString &text);
bool AskQuestion(const QString &text);
} // namespace MainMessages
