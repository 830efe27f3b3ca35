#include "batchio.h"
#include "batchmodes.h"

#include "analysis/foldfit.h"

#include <cstdio>

namespace strativa {

namespace {

// Opens IN as the other batch modes do and writes the fits of both fold models to standard
// output as a table; a set of readings that defines no fold is said on standard error.
int fitFolds(const ModeRun &run)
{
    Project project;
    if (!openWell(project, run))
        return 1;
    const FoldFits fits = fitFold(project);
    if (!fits.cylindrical.fitted()) {
        fail(foldFitProblem(fits.cylindrical));
        return 1;
    }
    std::fputs(foldFitTable(fits).toUtf8().constData(), stdout);
    if (!fits.conical.fitted())
        fail(foldFitProblem(fits.conical));
    return 0;
}

} // namespace

BatchMode fitMode()
{
    return {"fit",
            "IN",
            1,
            "Open IN (a dip or project file), fit a cylindrical and a conical fold to the "
            "readings the Dip vs Azimuth plot shows (the depth window, the filter, the "
            "smoothing) and print both as a table, then exit. Poles in one cluster (flat or "
            "evenly dipping beds) or fewer than three readings define no fold: the reason is "
            "printed and the status is 1.",
            ModeStart::Core,
            nullptr,
            {},
            nullptr,
            fitFolds};
}

} // namespace strativa
