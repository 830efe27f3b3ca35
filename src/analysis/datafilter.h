#pragma once

#include "model/project.h"

namespace strativa {

// Recomputes passesFilter for every reading: a reading passes when its quality class is
// checked (or "All" is) and its raw dip and azimuth lie inside the inclusive ranges, azimuths
// above 180 being compared as azimuth - 360. A range whose lower bound is above its upper
// bound lets nothing through. Throws ConversionError when a bound is not a number.
void applyDataFilter(DipDataSet &data, const DataFilter &filter);

} // namespace strativa
