#include "app/formmainvkt.h"
#include "config/formdeviceconfig.h"
#include "data/formdata.h"
#include "helper/errorreport.h"
#include "projects/formprojects.h"
#include "ui/formappmessages.h"
#include "ui/widgetbinding.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VKT Software"));
    QApplication::setOrganizationName(QStringLiteral("VKT"));
    RegisterWidgetBindings();
    TErrorReport::SetHandler([](const QString &text) { ShowError(text); });
    TMainServices services;
    TFormData::AddTo(services);
    TFormProjects::AddTo(services);
    TFormDeviceConfig::AddTo(services);
    TFormMainVKT window(std::move(services));
    window.show();
    return app.exec();
}
