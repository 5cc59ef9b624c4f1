// The file and default-settings commands of the configuration window.
#include "formdeviceconfig.h"

#include "config/managerdevsettings.h"
#include "config/confwrite.h"
#include "link/vkkttrans.h"
#include "ui/formappmessages.h"
#include "ui/forminfosave.h"

#include <QFileDialog>
#include <QFileInfo>

// A cancelled dialog or an empty selection returns before anything is saved; only the first
// selected file is used, and a failed save shows the result's message. Polling is not touched
// here.
void TFormDeviceConfig::akcSaveSettingsExecute()
{
    if (siSaveDialogList->exec() != QDialog::Accepted ||
        siSaveDialogList->selectedFiles().isEmpty())
        return;
    const TResult saved =
        TManagerDevSettings::Instance().SaveToFile(siSaveDialogList->selectedFiles().constFirst());
    if (!saved)
        ShowError(saved.Message());
}

void TFormDeviceConfig::akcLoadConfigFromFileExecute()
{
    // Polling stops before the dialog opens; every early return below resumes it, while a
    // successful load goes on to the write.
    FLink->StopPolling();
    const bool chosen =
        OpenDialog->exec() == QDialog::Accepted && !OpenDialog->selectedFiles().isEmpty();
    const QString fileName = chosen ? OpenDialog->selectedFiles().constFirst() : QString();
    // A cancelled dialog leaves the name empty, so this one test covers a cancel as well as a file
    // that no longer exists.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        ResumePolling();
        return;
    }
    const TResult loaded = TManagerDevSettings::Instance().LoadFromFile(fileName);
    if (!loaded) {
        // A refused file changed nothing and nothing is written; polling goes on.
        ShowError(loaded.Message());
        ResumePolling();
        return;
    }
    WriteConfiguration();
}

void TFormDeviceConfig::akcSetToDefaultExecute()
{
    // A refusal returns before polling stops, so nothing has to be resumed.
    if (!AskDestructiveQuestion(qtTrId("strtxtFormDeviceConfig_003")))
        return;
    FLink->StopPolling();
    TManagerDevSettings::Instance().ResetDefaults();
    WriteConfiguration();
}

// Like the full reset, but only the network defaults are restored and only the network part is
// written.
void TFormDeviceConfig::actSetToDefaultNetExecute()
{
    if (!AskDestructiveQuestion(qtTrId("strtxtFormDeviceConfig_003")))
        return;
    FLink->StopPolling();
    TManagerDevSettings::Instance().ResetNetworkDefaults();
    WriteConfiguration(TConfParameters::TWrite::Network);
}

// Queues the write on the link; success shows the saving notice, failure shows the result's
// message.
void TFormDeviceConfig::WriteConfiguration(TConfParameters::TWrite write)
{
    const TResult sent = TConfWrite::Queue(*FLink, write);
    if (sent.Ok())
        ShowSavingNotice();
    else
        ShowError(sent.Message());
}

// Polling is resumed by queuing an identification read on the link.
void TFormDeviceConfig::ResumePolling()
{
    FLink->QueueRead(TVkktTrans::TypeIdentification);
}

void TFormDeviceConfig::ShowSavingNotice()
{
    TFormInfoSave::ShowNotice(qtTrId("strtxtFormInfo_001"), true);
}
