// Printing a full well: the five pages of the default print as a PDF, which is what the
// printer driver or "Print to File" receives. Each page carries every reading of the window
// once or twice, so a print of 25000 readings draws some 280000 symbols and 100000 tails and
// sticks; the user waits for it with the hourglass. The PDF writer compresses every page's
// description, and that costs in proportion to its length, so the symbols are written as
// short strokes grouped by pen, those that later ones hide (all but a sliver) are left out,
// and dots of one pen close together are written as one line. Targets for 25000 readings: at
// most 1 s and a PDF of at most 3 MB (it was 4.5 s and 21 MB when each symbol was a circle of
// four curves, 1.5 s and 2.9 MB while what hides what was followed at the printer's 1200 dots
// to the inch, about 1 s and 2.6 MB on a grid of 300 to the inch; leaving out slivers of two
// dots and joining close dots brought the page description from 10.0 to 7.9 MB, and the print
// to about 0.8 s and 2.2 MB). Most of what is left is the PDF writer's compression.

#include "plotbench.h"

#include "model/project.h"
#include "plots/printing.h"

#include <QBuffer>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

void BM_PrintAllPages(benchmark::State &state)
{
    Project project;
    bench::loadProject(project, int(state.range(0)));
    project.display.showCurves = true;
    PrintJob job;
    job.datePlotted = QStringLiteral("12/13/26");
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        if (!printPages(writer, project, job))
            state.SkipWithError("the PDF writer refused the pages");
        bytes = pdf.size();
    }
    state.counters["pdf_bytes"] = double(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrintAllPages)
    ->ArgNames({"readings"})
    ->Arg(kMaxReadings)
    ->Arg(5000)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return strativa::bench::runPlotBenchmarks(argc, argv);
}
