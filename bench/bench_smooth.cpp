// Smoothing a full well of 25000 readings, every one passing the filter, as switching
// smoothing on or changing its parameters does before the replot. With a 10 ft depth window
// (about 18 readings in this well) or an 11-point window, the mean should take at most 3 ms
// and the median at most 10 ms.
//
// A dense well (an image log's picks: 25000 readings in 500 ft) puts some 500 readings in the
// same 10 ft window. The mean keeps running sums as the window moves down the well and the
// median keeps each component in buckets counted by a Fenwick tree, so neither should cost
// much more there: the mean at most 2 ms, the median at most 10 ms.

#include "plotbench.h"

#include "analysis/smoothing.h"
#include "model/project.h"

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

void BM_Smooth(benchmark::State &state, SmoothingParams params)
{
    Project project;
    bench::loadProject(project, kMaxReadings);
    for (auto _ : state) {
        if (!smoothData(project.data, params))
            state.SkipWithError("smoothing stopped");
        benchmark::DoNotOptimize(project.data.dipShown.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * project.data.count());
}

const QString kTenFeet = QStringLiteral("10");
const QString kElevenPoints = QStringLiteral("11");
BENCHMARK_CAPTURE(BM_Smooth, MeanDepth10, SmoothingParams{false, true, kTenFeet})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Smooth, MeanPoint11, SmoothingParams{false, false, kElevenPoints})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Smooth, MedianDepth10, SmoothingParams{true, true, kTenFeet})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Smooth, MedianPoint11, SmoothingParams{true, false, kElevenPoints})
    ->Unit(benchmark::kMillisecond);

// The generated well squeezed into 500 ft, keeping its readings and their order.
void BM_SmoothDense(benchmark::State &state, SmoothingParams params)
{
    Project project;
    bench::loadProject(project, kMaxReadings);
    DipDataSet &data = project.data;
    const double top = data.depth.front();
    const double span = data.depth.back() - top;
    for (double &depth : data.depth)
        depth = top + (depth - top) * 500 / span;
    for (auto _ : state) {
        if (!smoothData(data, params))
            state.SkipWithError("smoothing stopped");
        benchmark::DoNotOptimize(data.dipShown.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * data.count());
}
BENCHMARK_CAPTURE(BM_SmoothDense, MeanDepth10, SmoothingParams{false, true, kTenFeet})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SmoothDense, MedianDepth10, SmoothingParams{true, true, kTenFeet})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
