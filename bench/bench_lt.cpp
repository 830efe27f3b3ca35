// Redrawing the longitudinal and transverse plot of a full well: it follows every change of
// the depth window, the filter and the fold's longitudinal direction, so with all 25000
// readings in the window it should redraw, sticks and all, in at most 20 ms, like the depth
// display beside it.

#include "plotbench.h"

#include "model/project.h"
#include "plots/depthaxis.h"
#include "plots/imagesurface.h"
#include "plots/ltplot.h"

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

// The plot window beside the main window on a 1280 x 1024 screen: 6000 twips wide, the
// screen's height less the read-out strip. The depth axis is the main window's.
const QSize kPlotPixels(400, 977);
constexpr double kMainInnerHeight = 1000 * kTwipsPerPixel;

void BM_ReplotLt(benchmark::State &state)
{
    Project project;
    bench::loadProject(project, int(state.range(0)));
    project.fold.longitudinal = 30.0;
    // Narrow tracks leave some readings beyond their limits, as a real well does.
    project.display.tdipLimit = int(state.range(1));
    project.display.ldipLimit = int(state.range(1));
    ImageSurface surface(kPlotPixels);
    const DepthAxis axis = computeDepthScale(project.window, kMainInnerHeight);
    for (auto _ : state) {
        drawLtPlot(surface, project, axis, QString());
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplotLt)
    ->ArgNames({"readings", "limit"})
    ->Args({kMaxReadings, 90})
    ->Args({kMaxReadings, 20})
    ->Args({1000, 90})
    ->Unit(benchmark::kMillisecond);

// The horizon marks drawn over it: the full set of 20 names.
void BM_HorizonMarks(benchmark::State &state)
{
    Project project;
    bench::loadProject(project, kMaxReadings);
    const double top = project.data.depth.front();
    const double span = project.data.depth.back() - top;
    for (int k = 0; k < kMaxHorizons; ++k)
        project.horizons.push_back({QStringLiteral("Horizon %1").arg(k), top + span * k / 20});
    ImageSurface surface(kPlotPixels);
    const DepthAxis axis = computeDepthScale(project.window, kMainInnerHeight);
    for (auto _ : state) {
        drawHorizonMarks(surface, project, axis, HorizonSurface::LtPlot);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_HorizonMarks)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return strativa::bench::runPlotBenchmarks(argc, argv);
}
