#pragma once

#include "printzonewriter.h"
#include "project.h"

namespace strativa {

struct ExportChoice
{
    bool filteredOnly = false; // else every reading, with the values as read
    bool comma = false;        // else print zones of blanks
};

// The readings as text for other programs: the well name, a header of the four column
// names, one reading a line. Every reading writes the raw dip and azimuth; the filtered
// choice writes only the readings that pass the filter, with the values shown (smoothed
// while smoothing is on).
void writeExport(PrintZoneWriter &out, const Project &project, ExportChoice choice);

} // namespace strativa
