#pragma once

#include "plots/imagesurface.h"
#include "plots/plotcaptions.h"

#include <cmath>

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

} // namespace strativa::test
