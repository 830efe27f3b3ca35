#pragma once

#include "plotcaptions.h"

#include "analysis/stereonet.h"

#include <optional>

namespace strativa {

// How the net is drawn, chosen in the window's options and kept in the settings store.
struct StereonetOptions
{
    stereonet::Projection projection = stereonet::Projection::EqualArea;
    bool grid = false;
    bool contours = false;
    stereonet::DensityMethod method = stereonet::DensityMethod::ExponentialKamb;
    double sigma = 3;
    bool filled = false;
};

// Where the net lies: in its window by default, under the well header; on paper where the
// page puts it. The statistics stand in the top right corner, from statsX.
struct StereonetLayout
{
    double centreX = 3500;
    std::optional<double> centreY; // in the window: three text heights + 3720
    double radius = 2880;          // of the primitive circle
    double fontSize = 8.25;
    double statsX = 4000;
    std::optional<double> statsTop; // in the window: 1.8 text heights
    // On paper the page heads itself.
    bool onPaper = false;
};

// The net's frame in twips: north up, east to the right, the primitive of the layout's radius.
struct StereonetFrame
{
    double centreX = 3500;
    double centreY = 0;
    double radius = 2880;
    stereonet::Projection projection = stereonet::Projection::EqualArea;

    double x(stereonet::NetPoint p) const { return centreX + p.x * radius; }
    double y(stereonet::NetPoint p) const { return centreY - p.y * radius; }
    stereonet::NetPoint netPointAt(double px, double py) const
    {
        return {(px - centreX) / radius, (centreY - py) / radius};
    }
    bool contains(double px, double py) const;
};

StereonetFrame stereonetFrame(Surface &surface, const StereonetOptions &options,
                              const StereonetLayout &layout = {});

// The whole plot: header, title, primitive with its ticks and letters, the optional grid and
// density contours with their legend, the poles of the readings in their zone colours, the
// statistics in the corner, the fitted fold dashed when one is given, and the fold of the
// model in force (when curves are shown) as an overlay. Returns the overlay now on the plot.
DrawnOverlay drawStereonetPlot(Surface &surface, const Project &project,
                               const StereonetOptions &options, const QString &smoothingCaption,
                               const std::optional<FoldModel> &fitted,
                               const StereonetLayout &layout = {});

// The fold of the model in force: its girdle or small circle and its axis marked as beta, as
// an overlay, with the read-out row below the net (cleared first; written while curves are
// shown).
DrawnOverlay drawStereonetFold(Surface &surface, const Project &project,
                               const StereonetOptions &options, const StereonetLayout &layout = {});

// The overlay path of a fold on the net: the circle's runs and the beta mark at the axis.
CurvePath stereonetFoldPath(const StereonetFrame &frame, double longitudinal, double plunge,
                            double vertex);

// The density grid the plot contours: fine enough for smooth contours at the net's size.
stereonet::DensityGrid stereonetDensity(const StereonetFrame &frame,
                                        const StereonetOptions &options,
                                        std::span<const stereonet::Vec3> poles);

// The statistics' rows in the corner.
QStringList stereonetStatsRows(const stereonet::OrientationStats &stats);

} // namespace strativa
