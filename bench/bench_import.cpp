// The import of a dip file as the Open command does it, minus the disk: the bytes are read
// into fields, sorted by depth and classed, filtered with the default filter and put into the
// project. A full well of 25000 readings should load in at most 5 ms.

#include "dipgenerator.h"

#include "analysis/datafilter.h"
#include "model/dipfile.h"
#include "model/listreader.h"
#include "model/project.h"

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

void BM_ImportDipFile(benchmark::State &state)
{
    const QByteArray text = bench::makeDipFileText(int(state.range(0)));
    Project project;
    const DataFilter filter;
    for (auto _ : state) {
        ListReader reader(text);
        DipDataSet readings = readDipReadings(reader);
        applyDataFilter(readings, filter);
        installReadings(project, std::move(readings));
        benchmark::DoNotOptimize(project.data.depth.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ImportDipFile)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(kMaxReadings)
    ->Unit(benchmark::kMillisecond);

// The pole vectors alone: three sines and cosines per reading.
void BM_ComputePoleVectors(benchmark::State &state)
{
    ListReader reader(bench::makeDipFileText(kMaxReadings));
    DipDataSet readings = readDipReadings(reader);
    for (auto _ : state) {
        computePoleVectors(readings);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * readings.count());
}
BENCHMARK(BM_ComputePoleVectors)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
