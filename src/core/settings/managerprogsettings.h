#pragma once

#include "helper/result.h"
#include "itemprogsettings.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

// The single owner of the program settings: the settings item, the list of languages and the
// chosen language, kept in vkt_conf.xml in the program folder.
class TManagerProgSettings final
{
    Q_DECLARE_TR_FUNCTIONS(TManagerProgSettings)
public:
    static TManagerProgSettings &Instance();
    // Tests only: drops the single manager so that the next Instance() starts afresh.
    static void ReleaseInstance();

    QString SettingsFileName() const { return FSettingsFileName; }
    TItemProgSettings &Settings() { return *FSettings; }
    const TValueList &Languages() const { return FLanguages; }
    int LanguageId() const { return FLanguageId; }

    // Reads the file when it exists; reading never changes the file. A file that cannot be read
    // is put aside under a new name (see KeptAsName), and the program goes on with the defaults
    // and a fresh file; the failure says so.
    TResult LoadSettings();
    // The free name beside the file under which a broken settings file is kept.
    static QString KeptAsName(const QString &fileName);
    TResult SaveSettings();
    // Switches every window and the string table to the language, records it and saves.
    TResult SetLanguage(int languageId);

    // The language dispatcher registers itself here; without one only the number is recorded.
    using TLanguageSwitch = std::function<void(int languageId)>;
    static void SetLanguageSwitch(TLanguageSwitch languageSwitch);

private:
    TManagerProgSettings();
    Q_DISABLE_COPY_MOVE(TManagerProgSettings)

    QString FSettingsFileName;
    std::unique_ptr<TItemProgSettings> FSettings;
    TValueList FLanguages;
    int FLanguageId = 0;
};
