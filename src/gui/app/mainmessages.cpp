/*
 * Shows modal message boxes and a yes/no question with a translated caption looked up by id. Each
 * is parented to the open modal dialog if there is one, otherwise to the active window.
 */
#include "mainmessages.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QWidget *owner()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}
} // namespace

namespace MainMessages {
void ShowError(const QString &text)
{
    QMessageBox::critical(owner(), qtTrId("strtxtFormAppMesssages_001"), text);
}

void ShowInformation(const QString &text)
{
    QMessageBox::information(owner(), qtTrId("strtxtFormAppMesssages_002"), text);
}

void ShowWarning(const QString &text)
{
    QMessageBox::warning(owner(), qtTrId("strtxtFormAppMesssages_004"), text);
}

bool AskQuestion(const QString &text)
{
    // Any answer other than Yes counts as false, including closing the box.
    return QMessageBox::question(owner(), qtTrId("strtxtFormAppMesssages_003"), text) ==
           QMessageBox::Yes;
}
} // namespace MainMessages
