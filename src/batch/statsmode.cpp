#include "batchio.h"
#include "batchmodes.h"

#include "analysis/stereonet.h"

#include <cstdio>

namespace strativa {

namespace {

// Opens IN as the other batch modes do and writes the orientation statistics of the poles the
// stereonet shows (the depth window, the filter, the smoothing) to standard output as a table.
int orientationStatistics(const ModeRun &run)
{
    Project project;
    if (!openWell(project, run))
        return 1;
    const stereonet::OrientationStats stats =
        stereonet::orientationStats(stereonet::shownPoles(project));
    std::fputs(stereonet::orientationStatsTable(stats).toUtf8().constData(), stdout);
    return 0;
}

} // namespace

BatchMode statsMode()
{
    return {"stats",
            "IN",
            1,
            "Open IN (a dip or project file) and print the orientation statistics of the poles "
            "the Stereonet shows (the depth window, the filter, the smoothing) as a header line "
            "and a line of values, then exit: n, the mean bed's dip and azimuth, Fisher kappa "
            "and alpha95, the eigenvalues s1 s2 s3, Woodcock's K and C, and the trend and "
            "plunge of the S3 axis; - where a value is undefined.",
            ModeStart::Core,
            nullptr,
            {},
            nullptr,
            orientationStatistics};
}

} // namespace strativa
