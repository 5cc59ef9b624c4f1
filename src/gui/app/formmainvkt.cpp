#include "formmainvkt.h"

#include "helper/helpfunctions.h"
#include "settings/managerprogsettings.h"

#include <QMdiArea>

namespace {
constexpr int kEnglish = 2;
}

TFormMainVKT::TFormMainVKT(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormMainVKT"));
    FMdiArea = new QMdiArea(this);
    setCentralWidget(FMdiArea);
    resize(1200, 800);

    TManagerProgSettings &settings = TManagerProgSettings::Instance();
    settings.LoadSettings();
    setWindowTitle(QStringLiteral("VKT Software ") + THelpFunctions::ProgramVersionText());
    const int language = settings.LanguageId() == 0 ? kEnglish : settings.LanguageId();
    settings.SetLanguage(language);
}

TFormMainVKT::~TFormMainVKT()
{
    TManagerProgSettings::ReleaseInstance();
}
