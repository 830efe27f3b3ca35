#pragma once

#include "model/project.h"

#include <utility>

namespace strativa {

class Surface;

// Layout of the depth displays in twips: the first tick sits at y = 1250 and the last tick
// 750 twips above the bottom of the main window's drawing area.
inline constexpr double kAxisTopY = 1250;
inline constexpr double kAzimuthTrackLeft = 2490;
// The colour bar, from the azimuth track's left edge.
inline constexpr double kColorBarFrom = 1560; // 4050 on the main window
inline constexpr double kColorBarTo = 1740;   // 4230
inline constexpr double kColorBarLeft = kAzimuthTrackLeft + kColorBarFrom;
inline constexpr double kColorBarRight = kAzimuthTrackLeft + kColorBarTo;

// The shared depth axis of the depth display and the longitudinal/transverse plot, computed
// from the depth window for the current drawing height.
struct DepthAxis
{
    int tickStep = 1;
    double firstTick = 0;  // top rounded down to a whole step
    double lastTick = 1;   // bottom rounded up to a whole step
    double depthScale = 1; // twips per depth unit
    double topY = kAxisTopY;
    double bottomY = kAxisTopY;
    double axisTop = kAxisTopY; // y of the first tick

    double y(double depth) const { return axisTop + (depth - firstTick) * depthScale; }
    double depthAt(double y) const { return firstTick + (y - axisTop) / depthScale; }

    // The depth ticks, firstTick and lastTick included, are counted once and each computed
    // from its number: far from zero a step added to a running depth can vanish in the sum,
    // and a loop that adds steps would never reach lastTick. An axis whose ends are no finite
    // numbers has no ticks; one of an absurd span is cut at kMaxTicks, far more than any
    // display has pixels.
    static constexpr int kMaxTicks = 10000;
    int tickCount() const;
    double tick(int k) const { return firstTick + k * double(tickStep); }
};

// The depth tick interval for a window: the ladder 1, 2, 5, 10, ... 1000, 2000 picked from a
// tenth of the window's span.
int tickStepFor(double top, double bottom);

// The axis for the window on a main window whose inner height is innerHeight twips. The axis
// spans at least one tick step, so a window of a single depth still has a scale.
DepthAxis computeDepthScale(const DepthWindow &window, double innerHeight);

// The axis of a printed depth plot: the window's ticks, the first at axisTop and the last
// length twips lower.
DepthAxis pageDepthAxis(const DepthWindow &window, double axisTop, double length);

// The window whose edges lie at the axis's topY and bottomY: a change of the drawing height
// keeps the depths of the window edges. An edge whose marker has not moved keeps the depth of
// previous exactly: read back from its y, a depth lands a few units in the last place away,
// and a reading on the edge would drop out of the window.
DepthWindow windowFromMarkers(const DepthAxis &axis, const DepthWindow &previous);

// The vertical scroll bar over the depth axis, in depth units.
struct ScrollRange
{
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    int smallStep = 1;
    int largeStep = 5;
};

// Brings the scroll bar to the axis. While a project is being loaded the range becomes the
// tick range of the whole data set; afterwards only the steps and the value follow the axis.
// Ticks beyond the range of the bar's int positions stand at its ends. Returns true when the
// value was changed (so the change the scroll bar reports is the program's, not the user's).
bool syncScrollBar(ScrollRange &scroll, const DepthAxis &axis, bool resetRange);

// Even split of the data's depth range into the current number of zones.
void resetColorZones(ColorZones &zones, const DipDataSet &data);

// The zone of a depth: the deepest zone whose top lies above it; a depth exactly on a
// boundary belongs to the zone above.
int zoneOf(const ColorZones &zones, double depth);

// The index range [first, last) of the readings whose depth lies in the window, top and bottom
// included; the readings are sorted by depth.
std::pair<int, int> readingRange(const DipDataSet &data, const DepthWindow &window);

// The colour bar right of the azimuth track whose left edge is at azimuthTrackLeft: each
// zone's part inside the window as a box filled with its colour.
void drawColorBar(Surface &surface, const ColorZones &zones, const DepthWindow &window,
                  const DepthAxis &axis, double azimuthTrackLeft = kAzimuthTrackLeft);

// The band that shows the depth interval of a zoom drag: a dark red outline between the two
// y positions, drawn with the not-xor pen, so drawing it again takes it off.
void drawZoomBand(Surface &surface, double left, double right, double fromY, double toY);

} // namespace strativa
