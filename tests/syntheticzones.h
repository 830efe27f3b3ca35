#pragma once

#include "syntheticfold.h"

#include <vector>

namespace strativa::test {

// A well that crosses several structures one below the other: the readings of each piece (from
// syntheticFold or syntheticBeds) follow those of the piece above, a foot apart from 1000 ft
// down, and where each piece after the first begins is known.
struct ZonedWell
{
    std::vector<double> depths;
    std::vector<double> dips;
    std::vector<double> azimuths;
    std::vector<int> boundaries; // index of the first reading of each piece after the first

    ZonedWell &then(const FoldReadings &piece)
    {
        if (!dips.empty())
            boundaries.push_back(int(dips.size()));
        for (std::size_t i = 0; i < piece.dips.size(); ++i) {
            depths.push_back(1000 + double(depths.size()));
            dips.push_back(piece.dips[i]);
            azimuths.push_back(piece.azimuths[i]);
        }
        return *this;
    }
};

} // namespace strativa::test
