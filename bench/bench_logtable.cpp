// The import of a log table of picks (a LAS file, or the same picks as CSV), minus the disk.
// What the import dialog does before it shows its preview - the file read into a table, its
// columns guessed from their names, the pick types counted, the rows tallied - should take at
// most 30 ms for a full well of 25000 picks; the import of the table into a project, once the
// user has chosen, about as long as a dip file's (BM_ImportDipFile, at most 5 ms).

#include "dipgenerator.h"

#include "app/projectio.h"
#include "model/dipimport.h"
#include "model/logtable.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

using namespace strativa;

// Argument: 0 for the LAS file, 1 for the CSV.
QByteArray picksText(const benchmark::State &state)
{
    return state.range(0) == 0 ? bench::makeLasPicksText(kMaxReadings)
                               : bench::makeCsvPicksText(kMaxReadings);
}

// The guessed columns, and the bedding alone, as the dialog's Bedding Only keeps it.
ImportChoice beddingOnly(const ColumnGuess &guess)
{
    return {guess.mapping, QStringList{QStringLiteral("BEDDING"), QStringLiteral("CROSS_BEDDING")}};
}

void BM_PreviewLogTable(benchmark::State &state)
{
    QByteArray text = picksText(state);
    int rows = 0;
    for (auto _ : state) {
        QBuffer buffer(&text);
        const LogTable table = readLogTable(buffer);
        const ColumnGuess guess = guessColumns(table);
        const std::vector<TypeCount> types = typeCounts(table, guess.mapping[ImportRole::Type]);
        const ImportTally tally = tallyImport(table, beddingOnly(guess));
        benchmark::DoNotOptimize(types.data());
        benchmark::DoNotOptimize(tally);
        rows = table.rowCount();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_PreviewLogTable)->ArgName("csv")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The table as the dialog read it, into the project with the choice made.
void BM_ImportLogTable(benchmark::State &state)
{
    QByteArray text = picksText(state);
    QBuffer buffer(&text);
    const LogTable table = readLogTable(buffer);
    const ImportChoice choice = beddingOnly(guessColumns(table));
    Project project;
    for (auto _ : state) {
        importLogTable(project, table, choice);
        benchmark::DoNotOptimize(project.data.depth.data());
        benchmark::ClobberMemory();
    }
    state.counters["readings"] = double(project.data.count());
    state.SetItemsProcessed(state.iterations() * table.rowCount());
}
BENCHMARK(BM_ImportLogTable)->ArgName("csv")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
