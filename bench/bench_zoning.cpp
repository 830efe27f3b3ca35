// Proposing structural zones for a whole well: the readings prepared and zoned at the default
// penalty, as the Propose Zones dialog and --zones do. Targets: 200 ms for 25000 readings,
// 20 ms for 2000.

#include "analysis/zoning.h"
#include "model/project.h"
#include "syntheticzones.h"

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

// Flat beds, a cylindrical fold, a conical fold and tilted beds, in equal parts, each picked
// with 3 degrees of scatter and 2 % stray picks.
test::ZonedWell makeWell(int readings)
{
    const int piece = readings / 4;
    return test::ZonedWell()
        .then(test::syntheticBeds(4, 100, 3, 3, 0, piece, 1, 0.02))
        .then(test::syntheticFold(40, 20, 0, 3, piece, 2, {.outliers = 0.02}))
        .then(test::syntheticFold(150, 15, 30, 3, piece, 3, {.outliers = 0.02}))
        .then(test::syntheticBeds(25, 220, 3, 3, 0, readings - 3 * piece, 4, 0.02));
}

void BM_ProposeZones(benchmark::State &state)
{
    const test::ZonedWell well = makeWell(int(state.range(0)));
    std::size_t zones = 0;
    for (auto _ : state) {
        const Zoning zoning = ZoneProposer(well.depths, well.dips, well.azimuths).propose();
        zones = zoning.zones.size();
        benchmark::DoNotOptimize(zoning);
    }
    if (zones != 4)
        state.SkipWithError("the zones were not found");
    state.counters["zones"] = double(zones);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ProposeZones)
    ->ArgNames({"readings"})
    ->Arg(kMaxReadings)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
