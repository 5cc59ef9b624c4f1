/*
 * Queues the configuration write on the link; when the link refuses it, tells the user and queues
 * a configuration read instead of the write.
 */
#include "configurationwrite.h"

#include "link/vkkttrans.h"
#include "ui/formappmessages.h"

#include <QCoreApplication>

bool QueueConfigurationWriteOrRefuse(TVkktTrans &link)
{
    if (link.QueueConfigurationWrite())
        return true;
    ShowError(QCoreApplication::translate(
        "TConfigurationWrite", "This recorder's firmware version cannot be configured by this "
                               "program. Nothing was sent."));
    link.QueueRead(TVkktTrans::TypeConfiguration);
    return false;
}
