#pragma once

#include "plotproject.h"

#include "plots/imagesurface.h"
#include "plots/plotcaptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace strativa::test {

// The share of a drawn overlay's inner points whose pixels the overlay leaves as they were.
// The not-xor pen takes a pixel off again when it draws it twice, so a curve drawn that way
// at every point is dotted rather than solid. The surface is left as it was.
inline double shareOfPointsLeftOut(ImageSurface &surface, const DrawnOverlay &overlay)
{
    const QImage with = surface.image().copy();
    drawOverlay(surface, overlay);
    const QImage without = surface.image().copy();
    drawOverlay(surface, overlay);
    int points = 0;
    int leftOut = 0;
    for (std::size_t k = 1; k + 1 < overlay.path.size(); ++k) {
        const PathStep &step = overlay.path[k];
        if (step.kind != PathStep::Line || overlay.path[k - 1].kind == PathStep::Move)
            continue;
        const int x = int(std::lround(step.x / 15));
        const int y = int(std::lround(step.y / 15));
        ++points;
        leftOut += with.pixel(x, y) == without.pixel(x, y);
    }
    return points == 0 ? 1.0 : double(leftOut) / points;
}

// The checks both fold plots must pass. A plot is given by its picture size, how it draws
// whole (returning the overlay it leaves), and how it draws the curves alone.
struct FoldPlot
{
    QSize pixels;
    std::function<DrawnOverlay(Surface &, const Project &, const QString &)> drawWhole;
    std::function<void(Surface &, const Project &, const CurveTemplate &)> drawCurves;
};

// The overlay is what a drag takes off and puts back many times a second: taking it off must
// restore the picture beneath exactly.
inline void expectOverlayDrawnAgainRestoresThePicture(const FoldPlot &plot)
{
    for (int width : {1, 2, 3}) {
        Project project = withFold(scatteredProject(), 300, 30, -15);
        project.display.curveWidth = width;
        ImageSurface surface(plot.pixels);
        const DrawnOverlay overlay = plot.drawWhole(surface, project, QStringLiteral("Smoothed"));
        const QImage drawn = surface.image().copy();
        drawOverlay(surface, overlay);
        EXPECT_NE(surface.image(), drawn) << width;
        drawOverlay(surface, overlay);
        EXPECT_EQ(surface.image(), drawn) << width;
    }
}

struct Fold
{
    double longitudinal, plunge, vertex;
};

// The picture after a drag from one fold to the next must be the one a full redraw gives.
inline void expectDragLeavesTheFullRedrawPicture(const FoldPlot &plot,
                                                 const std::vector<std::pair<Fold, Fold>> &drags,
                                                 const QString &smoothingCaption)
{
    for (const auto &[from, to] : drags) {
        Project project = withFold(scatteredProject(), from.longitudinal, from.plunge, from.vertex);
        ImageSurface dragged(plot.pixels);
        const DrawnOverlay old = plot.drawWhole(dragged, project, smoothingCaption);
        drawOverlay(dragged, old);
        project.fold = {to.longitudinal, to.plunge, to.vertex};
        plot.drawCurves(dragged, project, computeCurveTemplate(to.plunge, to.vertex));

        ImageSurface redrawn(plot.pixels);
        plot.drawWhole(redrawn, project, smoothingCaption);
        EXPECT_EQ(dragged.image(), redrawn.image()) << to.longitudinal;
    }
}

inline void expectCurveIsSolidAtEveryWidth(const FoldPlot &plot)
{
    // Two curve points may round to one pixel, and wide segments overlap where they meet, so
    // a few points are drawn twice and left out; a dotted curve leaves out nearly all of them.
    for (int width : {1, 2, 3}) {
        Project project = withFold(Project(), 300, 30, -15);
        project.display.curveWidth = width;
        ImageSurface surface(plot.pixels);
        const DrawnOverlay overlay = plot.drawWhole(surface, project, QString());
        EXPECT_LT(shareOfPointsLeftOut(surface, overlay), 0.2) << width;
    }
}

} // namespace strativa::test
