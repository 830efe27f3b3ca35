// The text export of a full well as Export Data writes it, minus the disk: every reading's
// depth, raw dip and azimuth as numbers in their shortest form, in print zones or separated
// by commas, collected in a PrintZoneWriter. Nearly all of the time goes into the numbers.

#include "dipgenerator.h"

#include "model/dipfile.h"
#include "model/export.h"
#include "model/listreader.h"

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

// Argument: 0 for print zones, 1 for commas.
void BM_ExportReadings(benchmark::State &state)
{
    Project project;
    ListReader reader(bench::makeDipFileText(kMaxReadings));
    installReadings(project, readDipReadings(reader));
    const ExportChoice choice{false, state.range(0) != 0};
    qsizetype bytes = 0;
    for (auto _ : state) {
        PrintZoneWriter out;
        writeExport(out, project, choice);
        bytes = out.bytes().size();
        benchmark::DoNotOptimize(out.bytes().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * project.data.count());
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ExportReadings)->ArgName("comma")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
