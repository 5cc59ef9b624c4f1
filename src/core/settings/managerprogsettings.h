#pragma once

#include "helper/result.h"
#include "itemprogsettings.h"

#include <functional>
#include <memory>

// The single owner of the program settings: the settings item, the list of languages and the
// chosen language, kept in vkt_conf.xml in the program folder.
class TManagerProgSettings final
{
public:
    static TManagerProgSettings &Instance();
    // Tests only: drops the single manager so that the next Instance() starts afresh.
    static void ReleaseInstance();

    QString SettingsFileName() const { return FSettingsFileName; }
    TItemProgSettings &Settings() { return *FSettings; }
    const TValueList &Languages() const { return FLanguages; }
    int LanguageId() const { return FLanguageId; }

    // Reads the file when it exists; a file that cannot be read leaves the settings as they were.
    // Reading never changes the file.
    TResult LoadSettings();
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
