#include <QCoreApplication>
#include <QTextStream>

namespace {
const char kUsage[] =
    "Usage: vkt-cli COMMAND [OPTIONS]\n"
    "The VKT recorder's tools without windows.\n";
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.at(1) == QLatin1String("--help")) {
        QTextStream(stdout) << kUsage;
        return args.size() < 2 ? 2 : 0;
    }
    err << "vkt-cli: unknown command '" << args.at(1) << "'\n" << kUsage;
    return 2;
}
