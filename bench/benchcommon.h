// What the benchmarks share: where the workload lives, its project, timing, memory and the report
// lines. Header only: each bench/*.cpp is its own program.
#pragma once

#include "data/managerdatavkt.h"
#include "helper/programfolder.h"
#include "projects/itemproject.h"
#include "projects/managerprojects.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace Bench {
// The workload: bench_workload writes it once; the other benchmarks read it.
inline QString DataRoot()
{
    const char *root = std::getenv("VKT_BENCH_DATA");
    return QString::fromLocal8Bit(root && *root ? root : "/tmp/vkt-bench-data");
}
inline QString CardFolder() { return DataRoot() + QStringLiteral("/card"); }
inline QString ProjectFile() { return DataRoot() + QStringLiteral("/bench.pvkt"); }

// Three conditions: "State" bytes 0-1 as text, "Mass" bytes 6-14 as text, "Unit" bytes 15-16 in
// hexadecimal; the number, date and time columns.
inline const char *ProjectXml()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<CONFIGURATION>
 <GENERAL><NAME>bench.pvkt</NAME><CAPTION>Bench</CAPTION></GENERAL>
 <TABLE><LP_VKT>1</LP_VKT><DATE_VKT>1</DATE_VKT><TIME_VKT>1</TIME_VKT></TABLE>
 <CONDITIONS>
  <CONDITION_1><ID>0</ID><NAME>State</NAME><START_BYTE>0</START_BYTE><STOP_BYTE>1</STOP_BYTE><CODE_TYPE>0</CODE_TYPE></CONDITION_1>
  <CONDITION_2><ID>1</ID><NAME>Mass</NAME><START_BYTE>6</START_BYTE><STOP_BYTE>14</STOP_BYTE><CODE_TYPE>0</CODE_TYPE></CONDITION_2>
  <CONDITION_3><ID>2</ID><NAME>Unit</NAME><START_BYTE>15</START_BYTE><STOP_BYTE>16</STOP_BYTE><CODE_TYPE>1</CODE_TYPE></CONDITION_3>
 </CONDITIONS>
</CONFIGURATION>
)";
}

inline QStringList DataFiles()
{
    const QStringList files = TManagerDataVKT::DataFilesOf(CardFolder());
    if (files.isEmpty()) {
        std::fprintf(stderr, "no workload in %s: run bench_workload first\n",
                     qPrintable(CardFolder()));
        std::exit(2);
    }
    return files;
}

inline bool LoadProject(TItemProject &project)
{
    const QFileInfo info(ProjectFile());
    project.CategoryPath = info.absolutePath();
    project.Name = info.fileName();
    const TResult result = TManagerProjects::Instance().LoadProject(project, true);
    if (!result || project.Conditions.size() != 3) {
        std::fprintf(stderr, "cannot read the project %s\n", qPrintable(ProjectFile()));
        return false;
    }
    return true;
}

// A private program folder, so that nothing is written beside the executable, and the workload's
// project.
struct TSetup
{
    QTemporaryDir ProgramFolder;
    TItemProject Project;
    bool Ok = false;
    TSetup()
    {
        TProgramFolder::SetPathForTests(ProgramFolder.path());
        Ok = LoadProject(Project);
    }
};

inline bool SameBytes(const QString &a, const QString &b, qint64 *size = nullptr)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    if (size)
        *size = fa.size();
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

// Milliseconds of processor time this thread spent, so that other processes on a shared machine
// do not tilt a ratio. The work measured runs on this thread alone.
inline double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The processor time of the fastest of a few runs, in milliseconds.
inline double BestOf(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const double start = CpuMs();
        work();
        best = std::min(best, CpuMs() - start);
    }
    return best;
}

inline long StatusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}
// Resident set now and its peak, in bytes.
inline double RssBytes() { return StatusKb("VmRSS") * 1024.0; }
inline double PeakRssBytes() { return StatusKb("VmHWM") * 1024.0; }
// Starts a new peak at the present resident set (Linux 4.0 and later).
inline void ResetPeakRss()
{
    if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// One figure: "<name>: <value> (target <op> <target>) ok|over".
inline bool Figure(const char *name, double value, double target, const char *unit = "x")
{
    const bool ok = value <= target;
    std::printf("%-58s %10.2f%s  (target <= %.2f%s)  %s\n", name, value, unit, target, unit,
                ok ? "ok" : "over");
    std::fflush(stdout);
    return ok;
}
inline void Note(const char *name, double value, const char *unit)
{
    std::printf("  %-56s %10.1f %s\n", name, value, unit);
    std::fflush(stdout);
}
} // namespace Bench
