// Picking the fold on the dip-versus-azimuth and tangent plots of a full well. While the user
// drags, every mouse move takes the old curve off, computes the new one and draws it with its
// read-out: that must take at most 0.5 ms, so the curve follows the pointer. A full redraw of
// either plot (after a filter change, a resize, a new dip limit) should take at most 15 ms
// with all 25000 readings in the window.

#include "plotbench.h"

#include "model/numberformat.h"
#include "model/project.h"
#include "plots/depthaxis.h"
#include "plots/dvaplot.h"
#include "plots/imagesurface.h"
#include "plots/tangentplot.h"
#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

// The drawing areas of the two plot windows as they first open.
const QSize kDvaPixels(400, 600);
const QSize kTangentPixels(468, 603);

void loadFoldProject(Project &project, int readingCount)
{
    bench::loadProject(project, readingCount);
    project.fold = {QStringLiteral("300"), QStringLiteral("30"), QStringLiteral("-15")};
}

// The fold as a left-button drag sets it, a little further on at every step, as text the way
// the drag writes it. The plunge stays below the tangent plot's limit of 45.
void dragTo(Project &project, std::int64_t step)
{
    project.fold.longitudinal = formatPattern(double((300 + 3 * step) % 360), u"##0");
    project.fold.plunge = formatPattern(double(5 + step % 35), u"##0");
}

CurveTemplate curveOf(const Project &project)
{
    return computeCurveTemplate(project.fold.plunge.leadingNumber(),
                                project.fold.vertex.leadingNumber());
}

void BM_DvaDragUpdate(benchmark::State &state)
{
    Project project;
    loadFoldProject(project, kMaxReadings);
    ImageSurface surface(kDvaPixels);
    DrawnOverlay overlay = drawDvaPlot(surface, project, QString());
    std::int64_t step = 0;
    for (auto _ : state) {
        drawOverlay(surface, overlay);
        dragTo(project, ++step);
        overlay = drawDvaCurves(surface, project, curveOf(project));
        benchmark::DoNotOptimize(surface.image().constBits()); // the window shows the image
    }
}
BENCHMARK(BM_DvaDragUpdate)->Unit(benchmark::kMicrosecond);

void BM_TangentDragUpdate(benchmark::State &state)
{
    Project project;
    loadFoldProject(project, kMaxReadings);
    ImageSurface surface(kTangentPixels);
    DrawnOverlay overlay = drawTangentPlot(surface, project, QString());
    std::int64_t step = 0;
    for (auto _ : state) {
        drawOverlay(surface, overlay);
        dragTo(project, ++step);
        overlay = drawTangentCurves(surface, project, curveOf(project),
                                    project.fold.longitudinal.leadingNumber());
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_TangentDragUpdate)->Unit(benchmark::kMicrosecond);

void BM_DvaFullRedraw(benchmark::State &state)
{
    Project project;
    loadFoldProject(project, int(state.range(0)));
    ImageSurface surface(kDvaPixels);
    for (auto _ : state) {
        drawDvaPlot(surface, project, QString());
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DvaFullRedraw)
    ->ArgName("readings")
    ->Arg(kMaxReadings)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

void BM_TangentFullRedraw(benchmark::State &state)
{
    Project project;
    loadFoldProject(project, int(state.range(0)));
    ImageSurface surface(kTangentPixels);
    for (auto _ : state) {
        drawTangentPlot(surface, project, QString());
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TangentFullRedraw)
    ->ArgName("readings")
    ->Arg(kMaxReadings)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return strativa::bench::runPlotBenchmarks(argc, argv);
}
