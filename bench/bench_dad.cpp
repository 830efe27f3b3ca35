// Redrawing the depth display of a full well: what the user waits for after every zoom,
// scroll or filter change. All 25000 readings in the window with their tadpole tails (the
// default) should redraw in at most 20 ms. BM_NaiveEllipses draws as many circles as the
// display has symbols with plain QPainter calls, for comparison.

#include "plotbench.h"

#include "model/project.h"
#include "plots/dadplot.h"
#include "plots/depthaxis.h"
#include "plots/imagesurface.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

// The main window's depth display on a 1280 x 1024 screen.
const QSize kDisplayPixels(400, 1000);

void BM_ReplotDad(benchmark::State &state)
{
    Project project;
    bench::loadProject(project, int(state.range(0)));
    project.display.showTadpoles = state.range(1) != 0;
    ImageSurface surface(kDisplayPixels);
    const DepthAxis axis = computeDepthScale(project.window, kDisplayPixels.height() * 15.0);
    for (auto _ : state) {
        drawDadPlot(surface, project, axis, QString());
        drawColorBar(surface, project.zones, project.window, axis);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplotDad)
    ->ArgNames({"readings", "tadpoles"})
    ->Args({kMaxReadings, 1})
    ->Args({kMaxReadings, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

// Two symbols a reading (dip track and azimuth track), each drawn as a 2-pixel ellipse.
void BM_NaiveEllipses(benchmark::State &state)
{
    QImage image(kDisplayPixels, QImage::Format_RGB32);
    const int count = int(state.range(0));
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::blue);
        for (int i = 0; i < count; ++i)
            p.drawEllipse(QPoint(5 + (i * 7) % 390, 5 + (i / 53) % 990), 2, 2);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_NaiveEllipses)->Arg(2 * kMaxReadings)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return strativa::bench::runPlotBenchmarks(argc, argv);
}
