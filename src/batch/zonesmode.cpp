#include "batchio.h"
#include "batchmodes.h"

#include "analysis/zoning.h"

#include <QCommandLineParser>

#include <cstdio>

namespace strativa {

namespace {

void addZonesOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("max-zones"),
                      QStringLiteral("With --zones, at most N zones (1 to 16, the default)."),
                      QStringLiteral("N"), QStringLiteral("16")});
}

// The largest number of zones asked for; nothing when the value is not one of 1 to 16.
std::optional<int> maxZones(const QCommandLineParser &parser)
{
    bool read = false;
    const int count = parser.value(QStringLiteral("max-zones")).toInt(&read);
    if (!read || count < 1 || count > kMaxZones)
        return std::nullopt;
    return count;
}

bool checkZonesOptions(const QCommandLineParser &parser)
{
    if (maxZones(parser))
        return true;
    fail(QStringLiteral("--max-zones takes a whole number from 1 to 16"));
    return false;
}

// Opens IN as the other batch modes do and writes the structural zones proposed for the
// readings the plots show (the filter, the smoothing; the whole well) to standard output.
int proposeZonesTable(const ModeRun &run)
{
    Project project;
    if (!openWell(project, run))
        return 1;
    const ZoningReadings readings = zoningReadings(project);
    const Zoning zoning = ZoneProposer(readings.depths, readings.dips, readings.azimuths)
                              .propose({.penalty = 1, .maxZones = *maxZones(run.parser)});
    std::fputs(zoningTable(zoning).toUtf8().constData(), stdout);
    return 0;
}

} // namespace

BatchMode zonesMode()
{
    return {"zones",
            "IN",
            1,
            "Open IN (a dip or project file), split the readings the plots show (the filter, "
            "the smoothing) into depth zones of one structure each (uniform beds, a "
            "cylindrical or a conical fold) and print them as a table, then exit.",
            ModeStart::Core,
            addZonesOptions,
            {{{"max-zones"}, "--max-zones goes with --zones"}},
            checkZonesOptions,
            proposeZonesTable};
}

} // namespace strativa
