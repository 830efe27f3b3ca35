#pragma once

#include "plotcaptions.h"

#include <optional>

namespace strativa {

// Where the plot lies: in its window by default, the centre under the well header as the
// surface's font puts it; on paper where a page puts it.
struct TangentLayout
{
    double centreX = 3500;
    std::optional<double> centreY; // in the window: three text heights + 3720
    double radius = 2880;          // of the limit circle
    double fontSize = 8.25;
    // On paper the page heads itself.
    bool onPaper = false;
};

// The frame of the tangent plot in twips: a direction of dip d and azimuth a lies
// radius * tan d / tan(limit) from the centre, north up and east to the right, so the limit
// circle has the layout's radius (two inches in the window).
struct TangentFrame
{
    double centreX = 3500;
    double centreY = 0;
    double radius = 2880;
    int limit = 45;
    double tanLimit = 1;

    double radiusOf(double dip) const;
    double x(double dip, double azimuth) const;
    double y(double dip, double azimuth) const;
    // The tangent of the dip under a point, in the plot's scale; above tanLimit outside.
    double tangentAt(double px, double py) const;
    // The dip (degrees) and the azimuth (0..360) under a point.
    double dipAt(double px, double py) const;
    static double azimuthAt(double dx, double dy);
};

TangentFrame tangentFrame(Surface &surface, int tangentLimit, const TangentLayout &layout = {});

// The whole plot: header, captions, rings, spokes, cross, compass letters, title, the
// readings of the window that pass the filter, and the fold curve with its read-out when
// curves are shown and the plunge is below the limit. Returns the overlay now on the plot.
DrawnOverlay drawTangentPlot(Surface &surface, const Project &project,
                             const QString &smoothingCaption, const TangentLayout &layout = {});

// The fold curve from the template for the direction L, with its read-out rows. The read-out
// is cleared first and written only while curves are shown. Returns the overlay drawn.
DrawnOverlay drawTangentCurves(Surface &surface, const Project &project, const CurveTemplate &curve,
                               double longitudinal, const TangentLayout &layout = {});

} // namespace strativa
