// Fitting the fold: both models with their intervals, over a full well and over the few
// hundred readings of a typical depth window, which is what the fit dialog recomputes while
// the user scrolls or filters. Targets: 15 ms for 25000 readings, 0.5 ms for 300.

#include "analysis/foldfit.h"
#include "analysis/foldgeometry.h"
#include "model/project.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace strativa;

// Readings on the curve of a normal conical fold, each pole turned by a few degrees.
void conicalWell(int count, std::vector<double> &dips, std::vector<double> &azimuths)
{
    constexpr double kDegree = 3.14159265358979323846 / 180;
    const CurveTemplate curve = computeCurveTemplate(20, 20);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> pick(-60, 60);
    std::normal_distribution<double> gauss(0, 3 * kDegree);
    for (int k = 0; k < count; ++k) {
        const int i = pick(random);
        const double d = curve.dipAt(i) * kDegree;
        const double a = (curve.azimuthAt(i) + 40) * kDegree;
        const double x = std::sin(d) * std::sin(a) + gauss(random);
        const double y = std::sin(d) * std::cos(a) + gauss(random);
        const double z = std::cos(d) + gauss(random);
        dips.push_back(std::atan2(std::hypot(x, y), z) / kDegree);
        azimuths.push_back(std::fmod(std::atan2(x, y) / kDegree + 360, 360));
    }
}

void BM_FitFold(benchmark::State &state)
{
    std::vector<double> dips;
    std::vector<double> azimuths;
    conicalWell(int(state.range(0)), dips, azimuths);
    int iterations = 0;
    for (auto _ : state) {
        const FoldFits fits = fitFold(dips, azimuths);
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
