#pragma once

#include "depthaxis.h"
#include "plotcaptions.h"

namespace strativa {

// The frame of the longitudinal and transverse plot in twips. Two dip tracks share the depth
// axis of the depth display, drawn 255 twips lower: the transverse track left, the
// longitudinal track right, each 1440 twips wide for twice its dip limit with dip 0 in the
// middle, and each with a column of dip sticks 960 twips right of its centre.
struct LtFrame
{
    enum class Track { Transverse, Longitudinal };
    // What lies under a point: a track, a stick column, or the strip above the tracks where a
    // double click opens the dip limits.
    enum class Area { None, Transverse, Longitudinal, Sticks, LimitStrip };

    // The first depth tick, 255 twips below the depth display's, and the mapping between.
    static constexpr double kAxisTopY = 1505;
    static constexpr double kBelowDepthDisplay = kAxisTopY - strativa::kAxisTopY;
    // Dip 0 of each track, the distance from there to the dip limit, and the stick columns.
    static constexpr double kTransverseX = 1515;
    static constexpr double kLongitudinalX = 3660;
    static constexpr double kHalfTrack = 720;
    static constexpr double kStickOffset = 960;
    static constexpr double kStickLength = 180;
    // The right end of the longitudinal stick column as the pointer finds it.
    static constexpr double kStickColumnRight = kLongitudinalX + 1230;
    // The header and the smoothing caption start here; the depth labels end here.
    static constexpr double kMarginX = 795;
    // The strip above the tracks where a double click opens the dip limits.
    static constexpr double kLimitStripHeight = 400;

    DepthAxis axis;
    int transverseLimit = 90;
    int longitudinalLimit = 90;

    static double centre(Track track)
    {
        return track == Track::Transverse ? kTransverseX : kLongitudinalX;
    }
    static double stickX(Track track) { return centre(track) + kStickOffset; }
    int limit(Track track) const
    {
        return track == Track::Transverse ? transverseLimit : longitudinalLimit;
    }
    // x of an apparent dip on a track, and the dip under an x.
    double x(Track track, double dip) const
    {
        return centre(track) + dip * kHalfTrack / limit(track);
    }
    double dipAt(Track track, double px) const
    {
        return (px - centre(track)) * 2 * limit(track) / (2 * kHalfTrack);
    }
    // The depth axis, offset from the depth display's to this plot's first tick.
    double y(double depth) const { return axis.y(depth) + kBelowDepthDisplay; }
    double depthAt(double py) const { return axis.depthAt(py - kBelowDepthDisplay); }

    // The plot area: both tracks across, the first to the last tick down.
    double left() const { return kTransverseX - kHalfTrack; }
    double right() const { return kLongitudinalX + kHalfTrack; }
    double top() const { return kAxisTopY; }
    double bottom() const { return y(axis.lastTick); }
    bool contains(double px, double py) const
    {
        return px >= left() && px <= right() && py >= top() && py <= bottom();
    }
    Area areaAt(double px, double py) const;
};

LtFrame ltFrame(const DepthAxis &axis, const DisplaySettings &display);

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
                const QString &smoothingCaption);

// The surfaces that carry horizon marks: the depth display and the longitudinal and
// transverse plot, whose axes start at different heights and whose names sit right of
// different tracks.
enum class HorizonSurface { DepthDisplay, LtPlot };

// Every horizon within the tick range as a blue line across the tracks with its name at the
// right end. Names that would touch the one above are pushed down to 0.8 text heights below
// it, joined to their lines by slanted connectors.
void drawHorizonMarks(Surface &surface, const Project &project, const DepthAxis &axis,
                      HorizonSurface target);

// The width in twips the longitudinal and transverse window takes so that the widest horizon
// name fits right of the longitudinal track, measured in the surface's font.
double ltWindowWidth(Surface &surface, const Project &project);

} // namespace strativa
