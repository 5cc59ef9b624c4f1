// "vkt-cli decode" of the workload folder to CSV against bench_2_floor, a plain C++ program that
// writes the same bytes for this project; both run as separate processes, their outputs compared
// byte for byte, their peak resident sets taken from wait4().
#include "benchcommon.h"

#include <QCoreApplication>

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char **environ;

namespace {
// Ms and WallMs start at 1e300 so that the first std::min in best() takes the run's value;
// PeakBytes starts at 0 for std::max. Ok stays false unless a child ran and exited with status 0.
struct TRun
{
    double Ms = 1e300;
    double WallMs = 1e300;
    double PeakBytes = 0;
    bool Ok = false;
};

// Runs one child and measures it. The encoded arguments live in bytes for the whole call, because
// argv only points into them. argv[0] must be a full path, since posix_spawn does not search PATH.
TRun runOnce(const QStringList &arguments)
{
    std::vector<QByteArray> bytes;
    for (const QString &a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    TRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    // If the spawn or the wait fails, the run comes back with Ok false and the 1e300 times, and
    // best() stops there.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    struct rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    // Processor time (user and system): other processes on a shared machine do not tilt it.
    run.Ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.WallMs = timer.nsecsElapsed() / 1e6;
    // ru_maxrss is counted in kilobytes, as Linux reports it, so it is multiplied by 1024 to give
    // bytes.
    run.PeakBytes = usage.ru_maxrss * 1024.0;
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Keeps the fastest processor and wall time and the largest peak over the runs, e.g. peaks of 40,
// 42 and 41 MB report 42. The first failing run is returned as it stands, so one failure fails the
// whole figure.
TRun best(const QStringList &arguments, int runs)
{
    TRun result;
    for (int i = 0; i < runs; ++i) {
        const TRun r = runOnce(arguments);
        if (!r.Ok)
            return r;
        result.Ok = true;
        result.Ms = std::min(result.Ms, r.Ms);
        result.WallMs = std::min(result.WallMs, r.WallMs);
        result.PeakBytes = std::max(result.PeakBytes, r.PeakBytes);
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    const QStringList files = Bench::DataFiles();
    const QString cliOut = Bench::DataRoot() + QStringLiteral("/decode-cli.csv");
    const QString floorOut = Bench::DataRoot() + QStringLiteral("/decode-floor.csv");

    // bench_2_floor takes the output path first and then the data files, as its usage line says.
    const TRun floor = best(QStringList{bin + QStringLiteral("/bench_2_floor"), floorOut} + files, 3);
    const TRun cli = best({bin + QStringLiteral("/vkt-cli"), QStringLiteral("decode"),
                           QStringLiteral("--project"), Bench::ProjectFile(), QStringLiteral("--iso"),
                           QStringLiteral("--format"), QStringLiteral("csv"),
                           QStringLiteral("--output"), cliOut, Bench::CardFolder()},
                          3);
    if (!floor.Ok || !cli.Ok) {
        // Only the first failing side is named: if the floor failed, it is named even when vkt-cli
        // failed too.
        std::printf("benchmark 2: %s failed\n", floor.Ok ? "vkt-cli decode" : "bench_2_floor");
        return 1;
    }
    qint64 size = 0;
    const bool same = Bench::SameBytes(cliOut, floorOut, &size);
    std::printf("benchmark 2: vkt-cli decode to CSV, %lld files; outputs %s (%.1f MB)\n",
                static_cast<long long>(files.size()), same ? "identical" : "DIFFER", size / 1e6);
    Bench::Note("floor (mapped files, one buffer), processor time", floor.Ms, "ms");
    Bench::Note("vkt-cli decode --format csv, processor time", cli.Ms, "ms");
    Bench::Note("floor, wall time", floor.WallMs, "ms");
    Bench::Note("vkt-cli decode, wall time", cli.WallMs, "ms");
    Bench::Note("floor peak resident set", floor.PeakBytes / 1e6, "MB");
    bool ok = Bench::Figure("vkt-cli decode / floor", cli.Ms / floor.Ms, 1.5);
    // The call comes before "&& ok", so the second figure is printed even when the first is over
    // target.
    ok = Bench::Figure("vkt-cli decode peak resident set", cli.PeakBytes / 1e6, 100, " MB") && ok;
    if (!same)
        std::printf("%-58s %10s  (target identical)  over\n", "CSV bytes against the floor's",
                    "differ");
    // Both CSV files are removed whatever the comparison found; only the byte count and the
    // verdict remain.
    QFile::remove(cliOut);
    QFile::remove(floorOut);
    return ok && same ? 0 : 1;
}
