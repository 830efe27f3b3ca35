/*
 * Builds a project from generated dip text through the import's read, filter, install and
 * colour-zone steps, and starts benchmark programs without a screen.
 */
#include "plotbench.h"

#include "dipgenerator.h"

#include "analysis/datafilter.h"
#include "model/dipfile.h"
#include "model/listreader.h"
#include "plots/depthaxis.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace strativa::bench {

void loadProject(Project &project, int readingCount)
{
    ListReader reader(makeDipFileText(readingCount));
    DipDataSet readings = readDipReadings(reader);
    applyDataFilter(readings, project.filter);
    installReadings(project, std::move(readings));
    resetColorZones(project.zones, project.data);
    project.loaded = true;
}

int runPlotBenchmarks(int argc, char **argv)
{
    // This must be set before QGuiApplication is constructed, because the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}

int runRegisteredBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the run with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace strativa::bench
