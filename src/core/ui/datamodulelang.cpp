/*
 * Switches the program's language by loading a translation table from resources and, for languages
 * other than English, Qt's own table, then installing both in place of the previous ones. The last
 * module constructed is the current one and registers its SetLanguage as the settings manager's
 * language switch. After installing, it refreshes the form resources, delivers pending
 * language-change events and emits LanguageChanged.
 */
#include "datamodulelang.h"

#include "formresources.h"
#include "settings/managerprogsettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
TDataModuleLang *&current()
{
    static TDataModuleLang *c = nullptr;
    return c;
}

bool validLanguage(int languageId)
{
    return languageId >= TDataModuleLang::LangPolish && languageId <= TDataModuleLang::LangDutch;
}
} // namespace

TDataModuleLang::TDataModuleLang(TFormResources *resources, QObject *parent)
    : QObject(parent), FResources(resources)
{
    setObjectName(QStringLiteral("DataModuleLang"));
    current() = this;
    SetLanguage(LangPolish);
    TManagerProgSettings::SetLanguageSwitch([this](int languageId) { SetLanguage(languageId); });
}

TDataModuleLang::~TDataModuleLang()
{
    // Only the current module clears the pointer and the switch, so destroying an older module
    // leaves the newer one registered.
    if (current() == this) {
        current() = nullptr;
        TManagerProgSettings::SetLanguageSwitch({});
    }
    RemoveTranslators();
}

QString TDataModuleLang::LanguageCode(int languageId)
{
    static const char *const codes[] = {"pl", "en", "de", "nl"};
    // Ids outside the valid range get the English code.
    if (!validLanguage(languageId))
        languageId = LangEnglish;
    return QString::fromLatin1(codes[languageId - 1]);
}

TDataModuleLang *TDataModuleLang::Current()
{
    return current();
}

void TDataModuleLang::RemoveTranslators()
{
    for (QTranslator **t : {&FTranslator, &FQtTranslator}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
}

int TDataModuleLang::SetLanguage(int languageId)
{
    if (!validLanguage(languageId))
        languageId = LangEnglish;

    // Both translators are loaded before the old ones are removed, so the texts in use stay
    // installed while loading goes on.
    auto translator = std::make_unique<QTranslator>(this);
    if (!translator->load(QStringLiteral(":/i18n/vkt_%1.qm").arg(LanguageCode(languageId)))) {
        // Without its table a language would leave every label as a bare id: keep English.
        languageId = LangEnglish;
        // If even the English table is missing, none of the program's tables is installed and the
        // untranslated source texts show.
        if (!translator->load(QStringLiteral(":/i18n/vkt_en.qm")))
            translator.reset();
    }
    // Qt's own texts (standard buttons, dialogs) follow where the system has them.
    std::unique_ptr<QTranslator> qtTranslator;
    if (languageId != LangEnglish) {
        qtTranslator = std::make_unique<QTranslator>(this);
        if (!qtTranslator->load(QStringLiteral("qtbase_") + LanguageCode(languageId),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qtTranslator.reset();
    }

    RemoveTranslators();
    FTranslator = translator.release();
    FQtTranslator = qtTranslator.release();
    // Qt searches the most recently installed translator first, so installing the program's table
    // last lets it take precedence over Qt's.
    if (FQtTranslator)
        QCoreApplication::installTranslator(FQtTranslator);
    if (FTranslator)
        QCoreApplication::installTranslator(FTranslator);
    // Records and returns the language actually installed, so a missing Dutch table yields
    // English.
    FActiveLanguage = languageId;

    if (FResources)
        FResources->UpdateStrings();
    // The application passes LanguageChange on to its windows as posted events; deliver them now
    // so that every open window carries the new texts when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit LanguageChanged(languageId);
    return languageId;
}
