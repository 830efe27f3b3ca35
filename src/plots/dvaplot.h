#pragma once

#include "plotcaptions.h"

#include <optional>

namespace strativa {

// Where the plot lies: in its window by default, under the well header and sized for the
// surface's font; on paper where a page puts it. The histogram box runs from boxTop to
// boxBase below histogramTop.
struct DvaLayout
{
    std::optional<double> dipZeroY;     // in the window: a text height + 5320
    std::optional<double> histogramTop; // in the window: a text height + 900
    double azimuthZeroX = 3030;
    double twipsPerAzimuthDegree = 12;
    double dipAxisHeight = 2880;
    double histogramBoxTop = 300;
    double histogramBoxBase = 1185;
    double fontSize = 8.25;
    // On paper the page heads itself and the histogram carries a title of its own.
    bool onPaper = false;
};

// The frame of the dip-versus-azimuth plot in twips: azimuth -180..180 across with north in
// the middle (in the window 12 twips to the degree), dip 0 at the bottom up to the dip limit
// (in the window 2880 twips higher). Rows of text below the plot are one text height apart.
struct DvaFrame
{
    double azimuthZeroX = 3030;
    double twipsPerAzimuthDegree = 12;
    int limit = 90;
    double twipsPerDipDegree = -32;
    double dipZeroY = 0;
    double rowHeight = 0;
    // The histogram: its top, and its box from boxTop down to the bars' base.
    double histogramTop = 0;
    double histogramBoxTop = 0;
    double histogramBase = 0;

    double x(double azimuth) const { return azimuthZeroX + azimuth * twipsPerAzimuthDegree; }
    double y(double dip) const { return dipZeroY + dip * twipsPerDipDegree; }
    double left() const { return x(-180); }
    double right() const { return x(180); }
    double top() const { return y(limit); }
    double rowY(int row) const { return dipZeroY + row * rowHeight; }
    // The dip and the azimuth (0..360) under a point.
    double dipAt(double py) const { return (py - dipZeroY) / twipsPerDipDegree; }
    double azimuthAt(double px) const;
    bool contains(double px, double py) const
    {
        return px >= left() && px <= right() && py <= dipZeroY && py >= top();
    }
};

DvaFrame dvaFrame(Surface &surface, int dvaLimit, const DvaLayout &layout = {});

// The whole plot: header, filter and smoothing captions, grids and labels, the readings of
// the window that pass the filter, the fold curve with its read-out when curves are shown,
// and the azimuth histogram above. Returns the overlay now on the plot.
DrawnOverlay drawDvaPlot(Surface &surface, const Project &project, const QString &smoothingCaption,
                         const DvaLayout &layout = {});

// The fold curve of the project's fold model, from the template, with its read-out rows and
// the "L" and "T" letters above the plot; nothing while curves are switched off. Returns the
// overlay drawn, which drawOverlay takes off again.
DrawnOverlay drawDvaCurves(Surface &surface, const Project &project, const CurveTemplate &curve,
                           const DvaLayout &layout = {});

// The azimuth histogram between the header and the plot: the readings of the plot counted in
// bins that tile -180..180 with north in the middle.
void drawAzimuthHistogram(Surface &surface, const Project &project, const DvaLayout &layout = {});

// The histogram's scale: the smallest of 1, 2, 5, 10, 20, 50 ... that holds the count.
int histogramScale(int largestCount);
// The bin of an azimuth (0..360, 180 and above counted from -180) among count bins.
int histogramBin(double azimuth, int count);

} // namespace strativa
