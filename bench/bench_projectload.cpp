// Loading a project of 50,000 conditions (about 7 MB): the time of LoadProject against a plain
// read and parse of the same file in the same run, and the target of well under a second.
#include "helper/programfolder.h"
#include "projects/managerprojects.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

namespace {
// The number of condition elements written; loadProject must get back exactly this many, and
// plainReadAndParse must see more start elements than this.
constexpr int kConditions = 50000;
constexpr qint64 kTargetMs = 1000;
constexpr int kRuns = 3;

// Builds the project XML in memory: CONFIGURATION holding GENERAL and CAPTION, then CONDITIONS
// with one CONDITION_k block of six elements per condition, so the file has 4 + 6 × 50,000 =
// 300,004 start elements.
QByteArray projectFile()
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n<CONFIGURATION>\n"
                       "  <GENERAL>\n    <CAPTION>Bench</CAPTION>\n  </GENERAL>\n"
                       "  <CONDITIONS>\n";
    // For k = 1 the block holds ID 0, START_BYTE 1, STOP_BYTE 6 and CODE_TYPE 1; for k = 100 it
    // holds START_BYTE 0, STOP_BYTE 5 and CODE_TYPE 0. Every character is ASCII, so toLatin1 loses
    // nothing.
    for (int k = 1; k <= kConditions; ++k)
        bytes += QStringLiteral("    <CONDITION_%1>\n      <ID>%2</ID>\n"
                                "      <NAME>Condition number %1</NAME>\n"
                                "      <START_BYTE>%3</START_BYTE>\n      <STOP_BYTE>%4</STOP_BYTE>\n"
                                "      <CODE_TYPE>%5</CODE_TYPE>\n    </CONDITION_%1>\n")
                     .arg(k)
                     .arg(k - 1)
                     .arg(k % 100)
                     .arg(k % 100 + 5)
                     .arg(k % 2)
                     .toLatin1();
    bytes += "  </CONDITIONS>\n</CONFIGURATION>\n";
    return bytes;
}

qint64 plainReadAndParse(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(f.readAll());
    qint64 elements = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    // A reader that stops on an error reaches atEnd early with too few elements, so a short count
    // gives -1 rather than a misleadingly fast time.
    return elements > kConditions ? clock.elapsed() : -1;
}

// Times one LoadProject call on the file that main writes under Projects/Bench in the temporary
// program folder; the timer starts after the project item is set up.
qint64 loadProject()
{
    TItemProject project;
    project.CategoryPath = QStringLiteral("Projects\\Bench");
    project.Name = QStringLiteral("bench.pvkt");
    QElapsedTimer clock;
    clock.start();
    const TResult loaded = TManagerProjects::Instance().LoadProject(project, false);
    const qint64 ms = clock.elapsed();
    // A failed load, or one that returns other than 50,000 conditions, gives -1, so a partial load
    // is never reported as a fast one.
    return loaded && project.Conditions.size() == size_t(kConditions) ? ms : -1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    // The program folder is pointed at the temporary directory before the project manager is first
    // used, so the bench project lives there.
    TProgramFolder::SetPathForTests(dir.path());
    QDir().mkpath(dir.filePath(QStringLiteral("Projects/Bench")));
    const QString path = dir.filePath(QStringLiteral("Projects/Bench/bench.pvkt"));
    const QByteArray bytes = projectFile();
    QFile f(path);
    // A short write counts as a failure, just as a failed open does.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return 1;
    f.close();

    // Each run times the plain read first and LoadProject second on the same file; the best of
    // kRuns runs is kept for each.
    qint64 plain = std::numeric_limits<qint64>::max();
    qint64 load = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        const qint64 p = plainReadAndParse(path);
        const qint64 l = loadProject();
        if (p < 0 || l < 0) {
            out << "loading failed\n";
            return 1;
        }
        plain = std::min(plain, p);
        load = std::min(load, l);
    }
    out << "project of " << kConditions << " conditions, " << bytes.size() / 1024 << " KiB\n";
    out << "plain read and parse: " << plain << " ms\n";
    out << "LoadProject: " << load << " ms\n";
    // The divisor is clamped to 1 ms, so a plain read under a millisecond gives no division by
    // zero; the ratio is printed with one decimal.
    out << "ratio LoadProject / plain read and parse: "
        << QString::number(double(load) / double(std::max<qint64>(plain, 1)), 'f', 1) << "\n";
    out << "target: LoadProject under " << kTargetMs << " ms: "
        << (load < kTargetMs ? "ok" : "over") << "\n";
    TManagerProjects::ReleaseInstance();
    TProgramFolder::SetPathForTests(QString());
    return 0;
}
