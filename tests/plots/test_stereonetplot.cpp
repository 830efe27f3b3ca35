/*
 * Draws stereonet plots onto a RecordingSurface and checks the recorded operations: pole positions
 * and colours for both projections, whether contour lines and the density legend appear, and the
 * statistics and title texts. Expected positions come from stereonetFrame and
 * stereonet::projectedRadius for the same surface and options, so they follow the plot's layout
 * rather than fixed numbers. The last two tests hand a full draw and an overlay-only redraw to
 * shared image helpers that compare pixels.
 */
#include "overlaypixels.h"
#include "plotproject.h"

#include "plots/recordingsurface.h"
#include "plots/stereonetplot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace strativa {
namespace {

using Kind = RecordingSurface::Kind;

TEST(StereonetPlot, PolesLieOppositeTheirDipInTheirZoneColour)
{
    // dip, azimuth -> the pole's offset from the centre in radii of the primitive.
    const Project project = test::projectOf({{1000, 30, 90}, {1100, 60, 180}, {1200, 0, 0}});
    // Both projections run the same checks; only the radial scale from projectedRadius differs
    // between them.
    for (auto projection : {stereonet::Projection::EqualArea, stereonet::Projection::EqualAngle}) {
        StereonetOptions options;
        options.projection = projection;
        RecordingSurface surface(7020, 9050);
        drawStereonetPlot(surface, project, options, QString(), std::nullopt);
        // Computed from the same surface and options as the drawing, so centre and radius match
        // the layout the plot used.
        const StereonetFrame frame = stereonetFrame(surface, options);
        std::vector<RecordingSurface::Op> poles;
        // Only solid-filled circles are taken as poles, so unfilled circles are skipped; the poles
        // are expected in reading order.
        for (const auto &op : surface.opsOf(Kind::Circle))
            if (op.fillStyle == FillStyle::Solid)
                poles.push_back(op);
        ASSERT_EQ(poles.size(), 3u);
        // The argument is 90 minus the dip: the 30-degree bed's pole plunges 60, so r30 is its
        // distance from the centre, and r60 likewise for the 60-degree bed.
        const double r30 = stereonet::projectedRadius(60, projection) * frame.radius;
        const double r60 = stereonet::projectedRadius(30, projection) * frame.radius;
        // East-dipping bed: west of the centre; south-dipping bed: north of it; flat: centre.
        EXPECT_NEAR(poles[0].x1, frame.centreX - r30, 1e-6);
        EXPECT_NEAR(poles[0].y1, frame.centreY, 1e-6);
        EXPECT_NEAR(poles[1].x1, frame.centreX, 1e-6);
        EXPECT_NEAR(poles[1].y1, frame.centreY - r60, 1e-6);
        EXPECT_NEAR(poles[2].x1, frame.centreX, 1e-6);
        EXPECT_NEAR(poles[2].y1, frame.centreY, 1e-6);
        // Only the first and third poles are checked for colour, against the first and second zone
        // colours.
        EXPECT_EQ(poles[0].fill, project.zones.zoneColor[0]);
        EXPECT_EQ(poles[2].fill, project.zones.zoneColor[1]);
    }
}

TEST(StereonetPlot, ContoursAndLegendOnlyWhenAsked)
{
    // A tight cluster stands far above uniform: contour lines and a legend naming the method.
    std::vector<test::Reading> rows;
    // Sixty readings with dips 20 to 24 and azimuths 90 to 96 make the tight cluster.
    for (int k = 0; k < 60; ++k)
        rows.emplace_back(1000 + k, 20 + (k % 5), 90 + (k % 7));
    const Project project = test::projectOf(rows);
    for (bool contours : {false, true}) {
        StereonetOptions options;
        options.contours = contours;
        RecordingSurface surface(7020, 9050);
        drawStereonetPlot(surface, project, options, QString(), std::nullopt);
        bool legend = false;
        for (const auto &op : surface.opsOf(Kind::Text))
            legend |= op.text.startsWith(QStringLiteral("Density (exponential Kamb"));
        EXPECT_EQ(legend, contours);
        const StereonetFrame frame = stereonetFrame(surface, options);
        // Contour pieces: coloured lines inside the net, away from its grid and ticks.
        int inside = 0;
        // A line counts when drawn in copy mode with a non-zero colour and its start point
        // strictly inside the net radius; with contours off none may qualify.
        for (const auto &op : surface.opsOf(Kind::Line))
            inside += op.mode == DrawMode::CopyPen && op.colour != 0 &&
                      std::hypot(op.x1 - frame.centreX, op.y1 - frame.centreY) < frame.radius;
        EXPECT_EQ(inside > 0, contours);
    }
}

TEST(StereonetPlot, CornerTextNamesTheStatistics)
{
    const Project project = test::projectOf({{1000, 10, 90}, {1001, 20, 100}, {1002, 15, 80}});
    RecordingSurface surface(7020, 9050);
    drawStereonetPlot(surface, project, {}, QString(), std::nullopt);
    QStringList texts;
    for (const auto &op : surface.opsOf(Kind::Text))
        texts << op.text;
    // The expected rows come from the same statistics functions the plot uses, so only the prefix
    // check below pins down actual values.
    const QStringList rows =
        stereonetStatsRows(stereonet::orientationStats(stereonet::shownPoles(project)));
    for (const QString &row : rows)
        EXPECT_TRUE(texts.contains(row)) << row.toStdString();
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("n = 3   Mean bed ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Equal-Area Net, Lower Hemisphere")));
}

// Pairs a full draw with a fold model and an overlay-only redraw for the image helpers; both turn
// contours on so the overlay lands on the same picture, and the overlay lambda ignores its curve
// template.
const test::FoldPlot kStereonet{
    QSize(468, 604),
    [](Surface &surface, const Project &project, const QString &smoothing) {
        StereonetOptions options;
        options.contours = true;
        return drawStereonetPlot(surface, project, options, smoothing, FoldModel{45.0, 20.0, 0.0});
    },
    [](Surface &surface, const Project &project, const CurveTemplate &) {
        StereonetOptions options;
        options.contours = true;
        drawStereonetFold(surface, project, options);
    }};

TEST(StereonetPlotImage, OverlayDrawnAgainRestoresThePicture)
{
    test::expectOverlayDrawnAgainRestoresThePicture(kStereonet);
}

TEST(StereonetPlotImage, DragUpdateLeavesTheFullRedrawPicture)
{
    test::expectDragLeavesTheFullRedrawPicture(kStereonet,
                                               {
                                                   {{300, 30, -15}, {310, 35, -15}},
                                                   {{10, 5, 20}, {170, 70, 0}},
                                                   {{0, 0, 0}, {90, 10, -30}},
                                               },
                                               QStringLiteral("Smoothed"));
}

} // namespace
} // namespace strativa
