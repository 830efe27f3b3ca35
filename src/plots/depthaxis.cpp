#include "depthaxis.h"

#include "surface.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace strativa {

int tickStepFor(double top, double bottom)
{
    struct Rung
    {
        double limit;
        int step;
    };
    static constexpr Rung ladder[] = {{1.1, 1}, {2.2, 2},   {5.5, 5},   {11, 10},   {22, 20},
                                      {55, 50}, {110, 100}, {220, 200}, {550, 500}, {1100, 1000}};
    const double r = (bottom - top) / 10;
    for (const Rung &rung : ladder)
        if (r <= rung.limit)
            return rung.step;
    // Past 2000 the ladder goes on (5000, 10000, 20000, 50000 ...) only as far as a window
    // needs to keep to about 40 ticks: a mistyped depth span would otherwise draw hundreds of
    // ticks over each other and blacken the tracks.
    constexpr double kMostTicks = 40;
    static constexpr int kLongSteps[] = {2000,      5000,      10000,     20000,    50000,
                                         100000,    200000,    500000,    1000000,  2000000,
                                         5000000,   10000000,  20000000,  50000000, 100000000,
                                         200000000, 500000000, 1000000000};
    for (int step : kLongSteps)
        if (10 * r / step <= kMostTicks)
            return step;
    return kLongSteps[std::size(kLongSteps) - 1];
}

DepthAxis computeDepthScale(const DepthWindow &window, double innerHeight)
{
    DepthAxis axis;
    axis.tickStep = tickStepFor(window.top, window.bottom);
    const double step = axis.tickStep;
    axis.firstTick = std::floor(window.top / step) * step;
    axis.lastTick = std::ceil(window.bottom / step) * step;
    // Every reading at one depth that is a whole number of steps would give an axis of no
    // length; one step keeps the scale finite.
    if (axis.lastTick <= axis.firstTick)
        axis.lastTick = axis.firstTick + step;
    axis.depthScale = std::max(innerHeight - 2000, 1.0) / (axis.lastTick - axis.firstTick);
    axis.topY = axis.y(window.top);
    axis.bottomY = axis.y(window.bottom);
    return axis;
}

DepthAxis pageDepthAxis(const DepthWindow &window, double axisTop, double length)
{
    DepthAxis axis = computeDepthScale(window, 0);
    axis.axisTop = axisTop;
    axis.depthScale = length / (axis.lastTick - axis.firstTick);
    axis.topY = axis.y(window.top);
    axis.bottomY = axis.y(window.bottom);
    return axis;
}

int DepthAxis::tickCount() const
{
    const double steps = std::round((lastTick - firstTick) / tickStep);
    if (!std::isfinite(steps) || steps < 0)
        return 0;
    return int(std::min(steps, double(kMaxTicks - 1))) + 1;
}

DepthWindow windowFromMarkers(const DepthAxis &axis, const DepthWindow &previous)
{
    // The round trip depth -> y -> depth is exact to a few units in the last place of the
    // largest depth it involves; a marker moved by the mouse moves by a pixel at least, many
    // orders of magnitude more.
    const auto edge = [&](double y, double old) {
        const double depth = axis.depthAt(y);
        const double magnitude =
            std::max({std::abs(old), std::abs(axis.firstTick), std::abs(axis.lastTick)});
        const double tolerance = 8 * std::numeric_limits<double>::epsilon() * magnitude;
        return std::abs(depth - old) <= tolerance ? old : depth;
    };
    return {edge(axis.topY, previous.top), edge(axis.bottomY, previous.bottom)};
}

namespace {

// A depth as a scroll position, held at the ends of the int range when it lies beyond them.
int scrollPosition(double depth)
{
    if (std::isnan(depth))
        return 0;
    return int(std::clamp(depth, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace

bool syncScrollBar(ScrollRange &scroll, const DepthAxis &axis, bool resetRange)
{
    const int firstTick = scrollPosition(axis.firstTick);
    if (resetRange) {
        scroll.minimum = firstTick;
        scroll.maximum = scrollPosition(axis.lastTick);
        scroll.value = scroll.minimum;
    }
    // Five ticks of a well miles deep would overflow a scroll bar's int.
    scroll.smallStep = scrollPosition(axis.tickStep);
    scroll.largeStep = scrollPosition(5.0 * axis.tickStep);
    if (scroll.value == firstTick)
        return false;
    scroll.value = std::max(firstTick, scroll.minimum);
    return true;
}

void resetColorZones(ColorZones &zones, const DipDataSet &data)
{
    if (data.empty())
        return;
    const double first = data.depth.front();
    const double last = data.depth.back();
    for (int k = 0; k < zones.zoneCount; ++k)
        zones.boundary[k] = first + (last - first) * k / zones.zoneCount;
    zones.boundary[zones.zoneCount] = last;
}

int zoneOf(const ColorZones &zones, double depth)
{
    int zone = 0;
    for (int k = 0; k < zones.zoneCount; ++k)
        if (zones.boundary[k] < depth)
            zone = k;
    return zone;
}

void drawColorBar(Surface &surface, const ColorZones &zones, const DepthWindow &window,
                  const DepthAxis &axis, double azimuthTrackLeft)
{
    const double top = window.top;
    const double bottom = window.bottom;
    for (int k = 0; k < zones.zoneCount; ++k) {
        const double b0 = zones.boundary[k];
        const double b1 = zones.boundary[k + 1];
        double from = 0;
        double to = 0;
        if (b0 <= top && top < b1 && b1 <= bottom) {
            from = top, to = b1;
        } else if (b0 < top && b1 > bottom) {
            from = top, to = bottom;
        } else if (b0 >= top && b1 <= bottom) {
            from = b0, to = b1;
        } else if (top <= b0 && b0 <= bottom && bottom < b1) {
            from = b0, to = bottom;
        } else {
            continue;
        }
        surface.fillColor = zones.zoneColor[k];
        surface.box(azimuthTrackLeft + kColorBarFrom, axis.y(from), azimuthTrackLeft + kColorBarTo,
                    axis.y(to));
    }
}

void drawZoomBand(Surface &surface, double left, double right, double fromY, double toY)
{
    const FillStyle savedFill = surface.fillStyle;
    surface.fillStyle = FillStyle::Transparent;
    surface.drawWidth = 1;
    surface.drawMode = DrawMode::NotXorPen;
    surface.box(left, fromY, right, toY, rgb(128, 0, 0));
    surface.drawMode = DrawMode::CopyPen;
    surface.fillStyle = savedFill;
}

std::pair<int, int> readingRange(const DipDataSet &data, const DepthWindow &window)
{
    const auto first = std::lower_bound(data.depth.begin(), data.depth.end(), window.top);
    const auto last = std::upper_bound(first, data.depth.end(), window.bottom);
    return {int(first - data.depth.begin()), int(last - data.depth.begin())};
}

} // namespace strativa
