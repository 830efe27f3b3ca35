// Saving and opening a full project, minus the disk: 25000 readings with 50 interpretations and
// 20 horizons written into a buffer, and read back and put into force as Open does. Each should
// take at most 10 ms.

#include "dipgenerator.h"

#include "model/dipfile.h"
#include "model/interpretations.h"
#include "model/listreader.h"
#include "model/projectfile.h"

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

Project fullProject()
{
    Project project;
    ListReader reader(bench::makeDipFileText(kMaxReadings));
    installReadings(project, readDipReadings(reader));
    project.zones.zoneCount = kMaxZones;
    for (int i = 0; i < kMaxInterpretations; ++i) {
        project.fold.longitudinal = 7.5 * i;
        saveInterpretation(project, QStringLiteral("Interpretation %1, zone").arg(i));
    }
    const double top = project.data.depth.front();
    const double step = (project.data.depth.back() - top) / kMaxHorizons;
    for (int i = 0; i < kMaxHorizons; ++i)
        project.horizons.push_back({QStringLiteral("Horizon %1").arg(i), top + step * i});
    return project;
}

void BM_WriteProject(benchmark::State &state)
{
    const Project project = fullProject();
    for (auto _ : state) {
        PrintZoneWriter out;
        writeProject(out, project);
        benchmark::DoNotOptimize(out.bytes().data());
    }
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State &state)
{
    PrintZoneWriter out;
    writeProject(out, fullProject());
    const QByteArray bytes = out.bytes();
    Project project;
    for (auto _ : state) {
        ListReader reader(bytes);
        installProject(project, readProject(reader, project));
        benchmark::DoNotOptimize(project.data.depth.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
