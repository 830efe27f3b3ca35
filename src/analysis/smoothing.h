#pragma once

#include "model/project.h"

namespace strativa {

// Replaces the shown dip and azimuth of every reading that passes the filter by the average of
// the raw pole vectors of the readings in its window that pass: their mean, or the median of
// each component on its own. The window is either a number of readings (half the length, cut
// down to a whole number, of passing readings on each side, reaching past those that fail
// and shorter near the ends of the well) or a depth interval (half the length above and below
// the reading). Readings that do not pass keep their shown values. The averages start from
// the raw vectors every time, so smoothing twice gives the same as smoothing once.
//
// Returns false when smoothing stopped on a fault: a window length that is not a number, a
// point window too long to count, an average that points straight down (a dip of 180, which
// no real bed has). Readings done by then keep their new values, the rest their previous
// ones; the caller leaves the displays as they are.
[[nodiscard]] bool smoothData(DipDataSet &data, const SmoothingParams &params);

// Puts the raw dip and azimuth back as the shown values of every reading.
void unsmoothData(DipDataSet &data);

// The longest point window smoothing can count: half of the length, cut down to a whole
// number, is the count of readings taken on each side, and that count is a 16-bit integer.
inline constexpr int kMaxPointWindow = 65535;

// Why the dialog and the command line refuse a window length: every length they take is one
// smoothing applies, so the captions always name the smoothing in force.
enum class WindowLengthFault {
    None,
    NotPositive,   // not a number, or not above 0
    TooManyPoints, // a point window longer than kMaxPointWindow
};
WindowLengthFault windowLengthFault(const QString &text, bool depthWindow);

// True for a window length the dialog and the command line accept as a depth interval: a
// positive number.
bool isValidWindowLength(const QString &text);

// "Smoothing: 10 foot mean", "Smoothing: 5 point median": the caption the displays print
// while smoothing is on, with the length as typed. A depth window is in the well's unit.
QString smoothingCaption(const SmoothingParams &params, Units units);

} // namespace strativa
