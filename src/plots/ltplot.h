#pragma once

#include "dadplot.h"
#include "depthaxis.h"
#include "plotcaptions.h"

namespace strativa {

// Where the plot lies: in its window by default, on paper where a page puts it. The fixed
// offsets are counted in units of 8 twips in the window: each track is 90 units to either side
// of its centre and its stick column 120 units right of it, while the sticks stay 180 twips.
struct LtLayout
{
    double axisTop = 1505; // the first depth tick, 255 twips below the depth display's
    double transverseX = 1515;
    double longitudinalX = 3660;
    double unit = 8;
    double fontSize = 8.25;
    // On paper the page heads itself and draws the horizon marks.
    bool onPaper = false;
};

// The frame of the longitudinal and transverse plot in twips. Two dip tracks share the depth
// axis of the depth display: the transverse track left, the longitudinal track right, each
// spanning twice its dip limit with dip 0 in the middle, and each with a column of dip sticks
// right of it.
struct LtFrame
{
    enum class Track { Transverse, Longitudinal };
    // What lies under a point: a track, a stick column, or the strip above the tracks where a
    // double click opens the dip limits.
    enum class Area { None, Transverse, Longitudinal, Sticks, LimitStrip };

    // In the window the first tick lies 255 twips below the depth display's.
    static constexpr double kBelowDepthDisplay = LtLayout{}.axisTop - strativa::kAxisTopY;
    static constexpr double kStickLength = 180;
    // The strip above the tracks where a double click opens the dip limits.
    static constexpr double kLimitStripHeight = 400;

    DepthAxis axis; // the depth display's ticks and scale, from this plot's first tick
    double transverseX = 1515;
    double longitudinalX = 3660;
    double halfTrack = 720;   // from dip 0 to the dip limit
    double stickOffset = 960; // from a track's centre to its stick column
    int transverseLimit = 90;
    int longitudinalLimit = 90;

    double centre(Track track) const
    {
        return track == Track::Transverse ? transverseX : longitudinalX;
    }
    double stickX(Track track) const { return centre(track) + stickOffset; }
    int limit(Track track) const
    {
        return track == Track::Transverse ? transverseLimit : longitudinalLimit;
    }
    // x of an apparent dip on a track, and the dip under an x.
    double x(Track track, double dip) const
    {
        return centre(track) + dip * halfTrack / limit(track);
    }
    double dipAt(Track track, double px) const
    {
        return (px - centre(track)) * limit(track) / halfTrack;
    }
    double y(double depth) const { return axis.y(depth); }
    double depthAt(double py) const { return axis.depthAt(py); }

    // The left edge of the transverse track: the header and the smoothing caption start here
    // and the depth labels end here.
    double margin() const { return transverseX - halfTrack; }
    // The right end of the longitudinal stick column as the pointer finds it.
    double stickColumnRight() const { return longitudinalX + stickOffset + 270; }
    // The plot area: both tracks across, the first to the last tick down.
    double left() const { return margin(); }
    double right() const { return longitudinalX + halfTrack; }
    double top() const { return axis.axisTop; }
    double bottom() const { return y(axis.lastTick); }
    bool contains(double px, double py) const
    {
        return px >= left() && px <= right() && py >= top() && py <= bottom();
    }
    Area areaAt(double px, double py) const;
};

// The frame for the depth display's axis and the plot's dip limits.
LtFrame ltFrame(const DepthAxis &axis, const DisplaySettings &display, const LtLayout &layout = {});

// The interval of the dip labels and grid lines of a track for its limit: a third of the
// limit from 30 up, half of it below, so each track has six or four divisions.
int ltDipInterval(int dipLimit);

// The whole plot on a cleared surface: the well header, the smoothing caption when it is not
// empty, then the transverse and the longitudinal track, each with its depth grid, dip axis
// (dip 0 in red) and labels, titles, the readings of the window that pass the filter at their
// apparent dips, and the stick column. Readings beyond a track's limit are left off that
// track and its sticks but still lengthen its stick spine. Depth labels only left of the
// transverse track.
void drawLtPlot(Surface &surface, const Project &project, const DepthAxis &axis,
                const QString &smoothingCaption, const LtLayout &layout = {});

// The surfaces that carry horizon marks: the depth display and the longitudinal and
// transverse plot, whose axes start at different heights and whose names sit right of
// different tracks.
enum class HorizonSurface { DepthDisplay, LtPlot };

// Where a surface's horizon marks go: the line across the tracks, its connector's end and the
// start of the name.
struct HorizonPlacement
{
    double lineStart;
    double lineEnd;
    double connectorEnd;
    double nameX;
    // Where the names must end (the edge of the paper); none in a window, which is made wide
    // enough for them.
    double nameRight = 0;
};
HorizonPlacement horizonPlacement(const DadLayout &layout);
HorizonPlacement horizonPlacement(Surface &surface, const LtFrame &frame);

// Every horizon within the tick range as a blue line across the tracks with its name at the
// right end. Names that would touch the one above are pushed down to 0.8 text heights below
// it, joined to their lines by slanted connectors. The axis is the surface's own, from its
// first tick.
void drawHorizonMarks(Surface &surface, const Project &project, const DepthAxis &axis,
                      const HorizonPlacement &placement);
// The marks in a window: on the depth display, or on the longitudinal and transverse plot
// from the depth display's axis.
void drawHorizonMarks(Surface &surface, const Project &project, const DepthAxis &axis,
                      HorizonSurface target);

// The width in twips the longitudinal and transverse window takes so that the widest horizon
// name fits right of the longitudinal track, measured in the surface's font.
double ltWindowWidth(Surface &surface, const Project &project);

} // namespace strativa
