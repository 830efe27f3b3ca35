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

// Where the depth display's tracks lie: on the main window by default, on paper where a page
// puts them. The colour bar and the horizon marks are placed from the azimuth track's left
// edge.
struct DadLayout
{
    double dipTrackLeft = kDipTrackLeft;
    double dipTrackWidth = kDipTrackWidth;
    double azimuthZeroX = kAzimuthTrackCentre;
    double twipsPerAzimuthDegree = 4;
    double azimuthTrackLeft = kAzimuthTrackLeft;
    // On paper the page heads itself and ends with the notice, and there are no window
    // markers; the horizon marks are drawn by the page.
    bool onPaper = false;

    // x of a dip on the dip track and of an azimuth on the azimuth track (north in the middle,
    // azimuths above 180 to the left of it).
    double dipX(double dip, int dadLimit) const { return dipTrackLeft + dip * dipTrackWidth / dadLimit; }
    double azimuthX(double azimuth) const
    {
        return azimuthZeroX + twipsPerAzimuthDegree * (azimuth <= 180 ? azimuth : azimuth - 360);
    }
    double azimuthTrackRight() const { return azimuthZeroX + 180 * twipsPerAzimuthDegree; }
};

// How many readings the depth display shows: those of the depth window that pass the filter
// and lie within the display's dip limit.
int dadReadingCount(const Project &project);

// The depth display: dip and azimuth tracks with their grids, labels and titles, every
// reading that passes the filter inside the window, the window markers and the notice line.
// The smoothing caption is printed when it is not empty.
void drawDadPlot(Surface &surface, const Project &project, const DepthAxis &axis,
                 const QString &smoothingCaption, const DadLayout &layout = {});

// The two red window markers between the tracks, drawn with the not-xor pen: drawing them a
// second time takes them off.
void drawWindowMarkers(Surface &surface, const DepthAxis &axis);

} // namespace strativa
