// The stereonet of a full well. With all 25000 readings in the window, drawing the poles (the
// net, the poles in their zone colours and the statistics in the corner) must take at most
// 5 ms, the density grid and its contour lines at most 30 ms, and a step of a drag of the fold
// axis (the old circle off, the new one on with its read-out) at most 1 ms.
// With --dump=FILE the program writes the upward poles of the readings, one "x y z" line each,
// for bench/stereonet_numpy.py to compute the same exponential Kamb grid.

#include "plotbench.h"

#include "analysis/stereonet.h"
#include "model/numberformat.h"
#include "model/project.h"
#include "plots/imagesurface.h"
#include "plots/stereonetplot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

using namespace strativa;

// The drawing area of the window as it first opens.
const QSize kPixels(468, 603);

void BM_StereonetPoles(benchmark::State &state)
{
    Project project;
    bench::loadProject(project, kMaxReadings);
    project.display.showCurves = false;
    ImageSurface surface(kPixels);
    for (auto _ : state)
        drawStereonetPlot(surface, project, {}, QString(), std::nullopt);
    state.counters["readings"] = double(stereonet::shownReadings(project).size());
}
BENCHMARK(BM_StereonetPoles)->Unit(benchmark::kMillisecond);

void BM_StereonetContours(benchmark::State &state)
{
    Project project;
    bench::loadProject(project, kMaxReadings);
    StereonetOptions options;
    options.contours = true;
    options.method =
        state.range(0) ? stereonet::DensityMethod::ExponentialKamb : stereonet::DensityMethod::Kamb;
    ImageSurface surface(kPixels);
    const StereonetFrame frame = stereonetFrame(surface, options);
    const std::vector<stereonet::Vec3> poles = stereonet::shownPoles(project);
    std::size_t segments = 0;
    int size = 0;
    for (auto _ : state) {
        const stereonet::DensityGrid grid = stereonetDensity(frame, options, poles);
        segments = 0;
        for (double level : stereonet::contourLevels(grid.maximum))
            segments += stereonet::contourSegments(grid, level).size();
        size = grid.size;
        benchmark::DoNotOptimize(segments);
    }
    state.counters["grid"] = size;
    state.counters["segments"] = double(segments);
}
BENCHMARK(BM_StereonetContours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StereonetDragStep(benchmark::State &state)
{
    Project project;
    bench::loadProject(project, kMaxReadings);
    project.fold = {QStringLiteral("300"), QStringLiteral("30"), QStringLiteral("-15")};
    ImageSurface surface(kPixels);
    DrawnOverlay overlay = drawStereonetPlot(surface, project, {}, QString(), std::nullopt);
    std::int64_t step = 0;
    for (auto _ : state) {
        drawOverlay(surface, overlay);
        project.fold.longitudinal = formatPattern(double((300 + 3 * step) % 360), u"##0");
        project.fold.plunge = formatPattern(double(5 + step % 80), u"##0");
        overlay = drawStereonetFold(surface, project, {});
        ++step;
    }
}
BENCHMARK(BM_StereonetDragStep)->Unit(benchmark::kMicrosecond);

int dumpPoles(const char *path)
{
    Project project;
    bench::loadProject(project, kMaxReadings);
    std::FILE *file = std::fopen(path, "w");
    if (!file)
        return 1;
    for (const stereonet::Vec3 &p : stereonet::shownPoles(project))
        std::fprintf(file, "%.17g %.17g %.17g\n", p[0], p[1], p[2]);
    return std::fclose(file) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--dump=", 7) == 0)
            return dumpPoles(argv[i] + 7);
    return bench::runPlotBenchmarks(argc, argv);
}
