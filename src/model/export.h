#pragma once

#include "printzonewriter.h"
#include "project.h"

namespace strativa {

struct ExportChoice
{
    bool filteredOnly = false; // else every reading, with the values as read
    bool comma = false;        // else print zones of blanks
    // CSV as spreadsheets and data-frame readers take it: one header row, no title line, no
    // blanks around the commas. Overrides comma.
    bool spreadsheet = false;
    bool windowOnly = false; // only the readings within the depth window
};

// The readings as text for other programs: the well name, a header of the four column
// names, one reading a line. Every reading writes the raw dip and azimuth; the filtered
// choice writes only the readings that pass the filter, with the values shown (smoothed
// while smoothing is on). The spreadsheet choice leaves out the well name and writes the
// numbers in their shortest exact form ("0.5", "1250.5", "1e+20").
void writeExport(PrintZoneWriter &out, const Project &project, ExportChoice choice);

} // namespace strativa
