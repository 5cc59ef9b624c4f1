/*
 * Starts the desktop program: it answers --version without a GUI, sets the application identity
 * and icon, and sends error reports to ShowError. The data, project and device configuration forms
 * add themselves to one service set, which the main window then takes over.
 */
#include "app/formmainvkt.h"
#include "config/formdeviceconfig.h"
#include "data/formdata.h"
#include "helper/errorreport.h"
#include "projects/formprojects.h"
#include "ui/formappmessages.h"
#include "ui/widgetbinding.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before any window exists, so that it also works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("vkt %s\n", VKT_VERSION_TEXT);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VKT Software"));
    QApplication::setOrganizationName(QStringLiteral("VKT"));
    // The desktop entry and icon of an installed program.
    QGuiApplication::setDesktopFileName(QStringLiteral("vkt"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("vkt")));
    // Done before any form is built.
    RegisterWidgetBindings();
    // Set before the forms are created, so errors they report reach a message box.
    TErrorReport::SetHandler([](const QString &text) { ShowError(text); });
    TMainServices services;
    TFormData::AddTo(services);
    TFormProjects::AddTo(services);
    TFormDeviceConfig::AddTo(services);
    // services is moved into the window and must not be used after this line.
    TFormMainVKT window(std::move(services));
    window.show();
    return app.exec();
}
