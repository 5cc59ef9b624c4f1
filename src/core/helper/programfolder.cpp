#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
QString &testPath()
{
    static QString p;
    return p;
}

bool isWritableFolder(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.vkt_write_probe_XXXXXX"));
    return probe.open();
}

// An installed program (its desktop entry beside it under share/) keeps its files per user, even
// when run by someone who could write into the install folder.
bool isInstalled(const QString &exeDir)
{
    return QFileInfo::exists(exeDir + QStringLiteral("/../share/applications/vkt.desktop"));
}

QString withSlash(QString p)
{
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}
} // namespace

QString TProgramFolder::Path()
{
    if (!testPath().isEmpty())
        return withSlash(testPath());
    static const QString resolved = [] {
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (!exeDir.isEmpty() && !isInstalled(exeDir) && isWritableFolder(exeDir))
            return withSlash(exeDir);
        QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(data);
        return withSlash(data);
    }();
    return resolved;
}

void TProgramFolder::SetPathForTests(const QString &path)
{
    testPath() = path;
}
