// Many wells in one run, as a user runs it: the program started with --batch over wells of
// 2,000 readings. The wells run in worker processes, so the figures include starting them.
#include "dipgenerator.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// A folder of count wells of 2,000 readings each.
QString makeWells(const QTemporaryDir &dir, int count)
{
    const QString folder = dir.filePath(QStringLiteral("wells%1").arg(count));
    if (QDir(folder).exists())
        return folder;
    QDir().mkpath(folder);
    const QByteArray text = strativa::bench::makeDipFileText(2000);
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/well%2.dip").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    return folder;
}

bool runProgram(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(STRATIVA_PROGRAM), arguments);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// 8 wells with --jobs 1 and --jobs 2: on two cores the second should take clearly less time.
// With 500 wells the peak resident size of the run and of its workers is the figure that
// matters: it must not grow with the number of wells.
void BM_ManyWells(benchmark::State &state)
{
    const int wells = int(state.range(0));
    const QString folder = makeWells(scratch(), wells);
    const QString out = scratch().filePath(QStringLiteral("out"));
    for (auto _ : state) {
        QDir(out).removeRecursively();
        if (!runProgram({QStringLiteral("--batch"), out, folder, QStringLiteral("--jobs"),
                         QString::number(state.range(1)), QStringLiteral("--quiet")}))
            state.SkipWithError("the run failed");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024;
    state.counters["wells_per_s"] =
        benchmark::Counter(double(wells), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ManyWells)->Args({8, 1})->Args({8, 2})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ManyWells)
    ->Args({500, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The overhead of a well in a run beyond the single-well modes: one well by --batch against
// the same work as --save-project, --print and --fit.
void BM_OneWellByBatch(benchmark::State &state)
{
    const QString folder = makeWells(scratch(), 1);
    const QString out = scratch().filePath(QStringLiteral("one"));
    for (auto _ : state)
        runProgram({QStringLiteral("--batch"), out, folder, QStringLiteral("--quiet")});
}
BENCHMARK(BM_OneWellByBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneWellBySingleModes(benchmark::State &state)
{
    const QString well = makeWells(scratch(), 1) + QStringLiteral("/well0000.dip");
    const QString out = scratch().filePath(QStringLiteral("single"));
    QDir().mkpath(out);
    for (auto _ : state) {
        runProgram({QStringLiteral("--save-project"), well, out + QStringLiteral("/w.svp")});
        runProgram({QStringLiteral("--print"), well, out + QStringLiteral("/w.pdf")});
        QProcess fit;
        fit.start(QStringLiteral(STRATIVA_PROGRAM), {QStringLiteral("--fit"), well});
        fit.waitForFinished(-1);
    }
}
BENCHMARK(BM_OneWellBySingleModes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
