// Fitting the fold: both models with their intervals, over a full well and over the few
// hundred readings of a typical depth window, which is what the fit dialog recomputes while
// the user scrolls or filters. Targets: 8 ms for 25000 readings, 0.5 ms for 300.
// Each pass over the readings costs an arc cosine per reading, so the fit makes as few as it
// can: the misfits where a search ends serve the scatter, the RMS misfit, the intervals and
// the starting cones, and the cylinder held against the cone takes Newton's steps (four
// instead of twenty-odd). A full well came down from some 200 to 108 million instructions,
// some 19 ms to 12 ms of CPU on the shared two-core build machine. The passes then went to
// blocks of readings in vector code, the arc cosines through the column-wide arctangent, and
// the robust scale's median to a selection among the few misfits a sample brackets: 11.2 to
// 6.4 ms there, the printed figures unchanged.

#include "analysis/foldfit.h"
#include "model/project.h"
#include "syntheticfold.h"

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

void BM_FitFold(benchmark::State &state)
{
    // Readings on the curve of a normal conical fold, each pole turned by a few degrees.
    const test::FoldReadings well = test::syntheticFold(40, 20, 20, 3, int(state.range(0)), 5);
    int iterations = 0;
    for (auto _ : state) {
        const FoldFits fits = fitFold(well.dips, well.azimuths);
        if (!fits.conical.fitted())
            state.SkipWithError("the fit failed");
        iterations = fits.conical.iterations;
        benchmark::DoNotOptimize(fits);
    }
    state.counters["lm_iterations"] = iterations;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FitFold)
    ->ArgNames({"readings"})
    ->Arg(kMaxReadings)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
