#include "formmainvkt.h"

#include "helper/helpfunctions.h"
#include "settings/managerprogsettings.h"
#include "ui/datamodulelang.h"
#include "ui/formresources.h"

#include <QMdiArea>

TFormMainVKT::TFormMainVKT(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormMainVKT"));
    FMdiArea = new QMdiArea(this);
    setCentralWidget(FMdiArea);
    resize(1200, 800);

    TManagerProgSettings &settings = TManagerProgSettings::Instance();
    settings.LoadSettings();
    setWindowTitle(QStringLiteral("VKT Software ") + THelpFunctions::ProgramVersionText());
    // The string table comes up in Polish; the saved language (English when none is saved)
    // then switches it and every window, and writes the settings file.
    FFormResources = std::make_unique<TFormResources>();
    FDataModuleLang = std::make_unique<TDataModuleLang>(FFormResources.get());
    const int language = settings.LanguageId() == 0 ? int(TDataModuleLang::LangEnglish)
                                                    : settings.LanguageId();
    settings.SetLanguage(language);
}

TFormMainVKT::~TFormMainVKT()
{
    FDataModuleLang.reset();
    FFormResources.reset();
    TManagerProgSettings::ReleaseInstance();
}
