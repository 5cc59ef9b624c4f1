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
    TFormProjects::RegisterWithMainWindow();
    TErrorReport::SetHandler([](const QString &text) { ShowError(text); });
    TFormMainVKT::SetDeviceConfigRunner(
        [](QWidget *parent) { TFormDeviceConfig::Execute(parent); });
    TFormMainVKT::SetDataWindowFactory(
        [](TItemProject &project, TFormMainVKT &) { return new TFormData(project); });
    TFormMainVKT window;
    window.show();
    return app.exec();
}
