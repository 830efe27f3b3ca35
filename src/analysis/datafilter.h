#pragma once

#include "model/project.h"

#include <optional>

namespace strativa {

// Recomputes passesFilter for every reading: a reading passes when its quality class is
// checked (or "All" is) and its raw dip and azimuth lie inside the inclusive ranges, azimuths
// above 180 being compared as azimuth - 360. A range whose lower bound is above its upper
// bound lets nothing through. Throws ConversionError when a bound is not a number.
void applyDataFilter(DipDataSet &data, const DataFilter &filter);

// What keeps a filter as typed from being accepted: the first bound, in the order dip from, dip
// to, azimuth from, azimuth to, that is not a number, or else the first range whose lower
// bound is above its upper one (reported on its lower bound). Such a filter would silently
// pass nothing, so the dialog and the command line refuse it; applyDataFilter itself still
// takes a reversed range from a project file as letting nothing through.
struct FilterProblem
{
    enum Kind { NotANumber, Reversed };
    DataFilter::Bound bound;
    Kind kind;
};
std::optional<FilterProblem> checkDataFilter(const DataFilter &filter);

} // namespace strativa
