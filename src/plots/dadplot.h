#pragma once

#include "depthaxis.h"

namespace strativa {

// Layout of the dip-and-azimuth-versus-depth display, in twips.
inline constexpr double kDipTrackLeft = 795;        // dip 0
inline constexpr double kDipTrackWidth = 1440;      // one inch for the dip limit
inline constexpr double kAzimuthTrackCentre = 3210; // azimuth 0; 4 twips to the degree
inline constexpr double kAzimuthTrackRight = 3930;
inline constexpr double kMarkerLeft = 2265;
inline constexpr double kMarkerRight = 2475;

// x of a dip on the dip track and of an azimuth on the azimuth track (north in the middle,
// azimuths above 180 to the left of it).
inline double dadDipX(double dip, int dadLimit)
{
    return kDipTrackLeft + dip * kDipTrackWidth / dadLimit;
}
inline double dadAzimuthX(double azimuth)
{
    return kAzimuthTrackCentre + 4 * (azimuth <= 180 ? azimuth : azimuth - 360);
}

// The depth display: dip and azimuth tracks with their grids, labels and titles, every
// reading that passes the filter inside the window, the window markers and the notice line.
// The smoothing caption is printed when it is not empty.
void drawDadPlot(Surface &surface, const Project &project, const DepthAxis &axis,
                 const QString &smoothingCaption);

// The two red window markers between the tracks, drawn with the not-xor pen: drawing them a
// second time takes them off.
void drawWindowMarkers(Surface &surface, const DepthAxis &axis);

} // namespace strativa
