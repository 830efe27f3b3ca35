#pragma once

#include "model/project.h"
#include "plots/depthaxis.h"

#include <tuple>
#include <vector>

namespace strativa::test {

// depth, dip, azimuth
using Reading = std::tuple<double, double, double>;

// A project of these readings in ascending depth, all passing the filter, the window spanning
// them all and the zones split evenly over them.
inline Project projectOf(const std::vector<Reading> &rows)
{
    Project project;
    DipDataSet &data = project.data;
    data.resize(int(rows.size()));
    int i = 0;
    for (const auto &[depth, dip, azimuth] : rows) {
        data.depth[i] = depth;
        data.dipRaw[i] = data.dipShown[i] = dip;
        data.azimuthRaw[i] = data.azimuthShown[i] = azimuth;
        data.quality[i] = Loose("A");
        data.passesFilter[i] = 1;
        ++i;
    }
    if (!data.empty()) {
        project.window = {data.depth.front(), data.depth.back()};
        project.zones.zoneCount = 2;
        resetColorZones(project.zones, data);
    }
    return project;
}

inline Project withFold(Project project, Loose longitudinal, Loose plunge, Loose vertex)
{
    project.fold = {longitudinal, plunge, vertex};
    return project;
}

// A few hundred readings spread over every azimuth and every dip up to 95, some of them
// above the dip limits, for pictures that have something under their overlays.
inline Project scatteredProject()
{
    std::vector<Reading> rows;
    for (int k = 0; k < 300; ++k)
        rows.emplace_back(1000 + k, (k * 37) % 96, (k * 53) % 360);
    return projectOf(rows);
}

} // namespace strativa::test
