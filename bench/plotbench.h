#pragma once

#include "model/project.h"

namespace strativa::bench {

// A project as New Project leaves it after importing a generated well of readingCount
// readings: default filter applied, colour zones spread over the data, loaded.
void loadProject(Project &project, int readingCount);

// Runs the registered benchmarks of a drawing benchmark program: the plots need fonts and a
// raster engine, but no screen.
int runPlotBenchmarks(int argc, char **argv);
// Runs the registered benchmarks once the program has made its application object.
int runRegisteredBenchmarks(int argc, char **argv);

} // namespace strativa::bench
