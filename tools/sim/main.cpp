#include <QCoreApplication>
#include <QTextStream>

namespace {
const char kUsage[] =
    "Usage: vkt-sim [OPTIONS]\n"
    "A VKT recorder simulator for tests and demonstrations.\n";
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.contains(QLatin1String("--help"))) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    QTextStream(stderr) << kUsage;
    return 2;
}
