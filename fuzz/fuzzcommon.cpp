/*
 * Sets up the process once for every fuzz target and gives them byte conversion and a scratch
 * folder. Initialize must run before Folder or WriteScratch, because both go through the folder
 * pointer it sets.
 */
#include "fuzzcommon.h"

#include "helper/errorreport.h"
#include "helper/programfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Null until Initialize runs; it then points at a function-local static folder that lives until
// the process exits.
QTemporaryDir *gFolder = nullptr;
}

void FuzzCommon::Initialize()
{
    // Static, because the arguments must outlive the QCoreApplication built from them.
    static int argc = 1;
    static char name[] = "vkt-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    gFolder = &folder;
    TProgramFolder::SetPathForTests(folder.path());
    // Errors reported by the code under test are dropped instead of shown.
    TErrorReport::SetHandler([](const QString &) {});
}

QByteArray FuzzCommon::Bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString FuzzCommon::Folder()
{
    return gFolder->path() + QLatin1Char('/');
}

QString FuzzCommon::WriteScratch(const QByteArray &content, const QString &name)
{
    const QString path = Folder() + name;
    QFile file(path);
    // A failed open is ignored, and the path is returned anyway.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}
