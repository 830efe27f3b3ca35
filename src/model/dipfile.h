#pragma once

#include "project.h"

#include <optional>

class QIODevice;

namespace strativa {

class ListReader;

// Reads the readings of a dip file: four fields a reading (depth, dip, azimuth, quality) in
// the free format of ListReader. Fields where a depth is expected that are not numbers
// (header words) are skipped one at a time. The result is sorted by depth, its numeric
// qualities turned into classes where a scale is recognised, and its pole vectors computed;
// passesFilter is left for the data filter.
// Throws FormatError (binary data, a reading cut short, more than kMaxReadings readings,
// fewer than two, readings checkReadingsDrawable refuses) or ConversionError (a dip or
// azimuth that is not a number).
DipDataSet readDipReadings(ListReader &reader);

// The depth displays mark their depth range with ticks at most kLargestTickStep apart. A range
// that needs more than kMaxDepthTicks of them (20 million feet or metres) is no well but a
// mistyped depth, and drawing it would take the displays all but forever.
inline constexpr double kLargestTickStep = 2000;
inline constexpr double kMaxDepthTicks = 10000;
// Whether top and bottom are finite and the ticks at the largest step, from the last one at or
// before top to the first one at or after bottom, number at most kMaxDepthTicks.
bool depthRangeDrawable(double top, double bottom);

// The deepest depth, above or below the datum, of a range the displays could draw: beyond it a
// depth is a mistyped or broken value, not a depth.
inline constexpr double kDeepestDepth = kLargestTickStep * kMaxDepthTicks;

// Refuses readings, sorted by depth and with their pole vectors, that the displays could not
// draw: a depth that is not finite, a depth range that depthRangeDrawable refuses, a dip or
// azimuth whose pole vector is not finite. Throws FormatError, numbers in their shortest form.
void checkReadingsDrawable(const DipDataSet &data);

// Readings gathered in file order by another reader (depth, dipRaw, azimuthRaw and quality
// filled, the other columns empty) made what readDipReadings makes of a dip file's: sorted by
// depth in the same way, with the same quality classes, pole vectors and checks. Throws
// FormatError as readDipReadings does. With classQualities false the qualities stay as given:
// a reader that has put them into classes on a scale of its own.
DipDataSet orderReadings(DipDataSet inFileOrder, bool classQualities = true);

// Opens and reads a dip file; throws IoError when it cannot be opened.
DipDataSet readDipFile(const QString &path);

// Puts freshly read readings into the project: the old well's readings, horizons,
// interpretations and well name go, the depth window becomes the data's range.
void installReadings(Project &project, DipDataSet readings);

// Heapsort of keys 1..n by ascending depth; each key names the reading's row in file order, so
// the readings themselves move once, after the sort. Readings of equal depth come out in the
// order this particular sort leaves them, which earlier files and printouts reflect, so it is
// kept as it is rather than replaced by a stable sort.
struct DepthKey
{
    double depth = 0;
    int row = 0;
};
void sortReadingsByDepth(int n, std::vector<DepthKey> &keys);

// Turns numeric qualities into the classes A to D: on a 0-4 scale when the largest is at most
// 5, on a 0-100 scale when it is above 50; between the two the numbers stay. A file whose
// first quality is already a letter is left alone. Stops quietly at a quality that is text.
// Gives the top of the scale the classes were read on (4 or 100), 0 when none.
double setQualityClasses(DipDataSet &data);

// The class of a quality r on a scale from 0 (worst) to 1 (best), a value divided by the top of
// its scale: A above 0.75, B above 0.5, C above 0.25, D down to 0; nothing outside 0 to 1.
std::optional<QChar> qualityClassOf(double r);

// Pole vectors from the raw dips and azimuths.
void computePoleVectors(DipDataSet &data);

} // namespace strativa
