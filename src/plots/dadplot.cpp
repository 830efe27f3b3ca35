#include "dadplot.h"

#include "plotcaptions.h"
#include "surface.h"

#include "model/appinfo.h"
#include "model/numberformat.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace strativa {

namespace {

constexpr double kPi = 3.14159265358979;
const QString kDigits = QStringLiteral("00000");

struct Segment
{
    double x0, y0, x1, y1;
};

// The part of a segment inside the rectangle from (left, top) to (right, bottom), or nothing
// when none of it lies inside: the segment is cut where it leaves the rectangle.
std::optional<Segment> clipped(Segment s, double left, double top, double right, double bottom)
{
    const double dx = s.x1 - s.x0;
    const double dy = s.y1 - s.y0;
    double from = 0;
    double to = 1;
    // Each edge as the distance p moves the point towards the outside per unit of t, and the
    // room q the start point has before it crosses that edge.
    const double edges[4][2] = {
        {-dx, s.x0 - left}, {dx, right - s.x0}, {-dy, s.y0 - top}, {dy, bottom - s.y0}};
    // A tail along a grid line (azimuth 0, 90, 180 or 270) runs parallel to an edge, give or
    // take the rounding of sine and cosine: it is taken as parallel, and on the edge it is in.
    constexpr double kParallel = 1e-9;
    for (const auto &[p, q] : edges) {
        if (std::abs(p) < kParallel) {
            if (q < -kParallel)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return std::nullopt;
    }
    // A segment that only touches the rectangle leaves nothing to draw.
    if (from == to && (dx != 0 || dy != 0))
        return std::nullopt;
    return Segment{s.x0 + from * dx, s.y0 + from * dy, s.x0 + to * dx, s.y0 + to * dy};
}

bool shownOnDad(const DipDataSet &data, int i, int dadLimit)
{
    return data.passesFilter[i] && data.dipShown[i] <= dadLimit;
}

} // namespace

int dadReadingCount(const Project &project)
{
    const auto [begin, end] = readingRange(project.data, project.window);
    int count = 0;
    for (int i = begin; i < end; ++i)
        count += shownOnDad(project.data, i, project.display.dadLimit);
    return count;
}

void drawDadPlot(Surface &surface, const Project &project, const DepthAxis &axis,
                 const QString &smoothingCaption, const DadLayout &layout)
{
    const DisplaySettings &display = project.display;
    const DipDataSet &data = project.data;
    const int dadLimit = display.dadLimit;
    const double firstY = axis.y(axis.firstTick);
    const double lastY = axis.y(axis.lastTick);

    if (!layout.onPaper)
        surface.cls();
    surface.drawWidth = 1;
    surface.fillStyle = FillStyle::Solid; // symbols and colour-bar boxes are filled
    surface.fontName = QStringLiteral("Arial");
    const double h = surface.textHeight(kDigits);

    if (!smoothingCaption.isEmpty()) {
        // On the window the caption and the notice line share the strip between the last tick
        // and the information panel, room for two lines of the notice's small print: the
        // caption takes the first, the notice the second, and neither runs into the other.
        // A page leaves the caption room in its own font.
        withFontSize(surface, layout.onPaper ? surface.fontSize : 7,
                     [&] { printAt(surface, layout.dipTrackLeft, lastY, smoothingCaption); });
    }

    if (!layout.onPaper) {
        printAt(surface, layout.dipTrackLeft, firstY - 3.8 * h, project.shownInterpretationName);
        printAt(surface, layout.dipTrackLeft, firstY - 2.9 * h, project.well.wellName);
    }

    // Dip track: depth grid and labels, dip grid and labels, title.
    for (int k = 0, ticks = axis.tickCount(); k < ticks; ++k) {
        const double tick = axis.tick(k);
        const double y = axis.y(tick);
        surface.line(layout.dipTrackLeft, y, layout.dipTrackLeft + layout.dipTrackWidth, y);
        printDepthLabel(surface, tick, layout.dipTrackLeft, y);
    }
    const int interval = dipGridInterval(dadLimit);
    for (int dip = 0; dip <= dadLimit; dip += interval)
        surface.line(layout.dipX(dip, dadLimit), firstY, layout.dipX(dip, dadLimit), lastY);
    withFontSize(surface, 7, [&] {
        for (int dip = 0; dip <= dadLimit; dip += interval)
            printScaleLabel(surface, formatPattern(dip, u"####0"), layout.dipX(dip, dadLimit), firstY);
    });
    printCentredOn(surface, layout.dipTrackLeft + layout.dipTrackWidth / 2, firstY - 1.8 * h,
                   QStringLiteral("Dip (degrees)"));

    // Readings of the dip track, with their tadpole tails pointing in the dip direction.
    const auto [begin, end] = readingRange(data, project.window);
    const double r = display.symbolRadius;
    auto shown = [&](int i) { return shownOnDad(data, i, dadLimit); };
    for (int i = begin; i < end; ++i) {
        if (!shown(i))
            continue;
        const double x = layout.dipX(data.dipShown[i], dadLimit);
        const double y = axis.y(data.depth[i]);
        if (display.showTadpoles) {
            // A tail stays on its track: past the dip limit, above the dip scale or left of
            // dip 0 it would cross the labels and the other track.
            const double a = data.azimuthShown[i] * kPi / 180;
            if (const std::optional<Segment> tail = clipped(
                    {x, y, x + 5 * r * std::sin(a), y - 5 * r * std::cos(a)}, layout.dipTrackLeft,
                    firstY, layout.dipTrackLeft + layout.dipTrackWidth, lastY))
                surface.line(tail->x0, tail->y0, tail->x1, tail->y1);
        }
        drawReadingSymbol(surface, project, i, x, y);
    }

    // Azimuth track: depth grid, azimuth grid every 45 degrees, labels every 90, title.
    for (int k = 0, ticks = axis.tickCount(); k < ticks; ++k)
        surface.line(layout.azimuthX(-180), axis.y(axis.tick(k)), layout.azimuthTrackRight(),
                     axis.y(axis.tick(k)));
    for (int azimuth = -180; azimuth <= 180; azimuth += 45)
        surface.line(layout.azimuthX(azimuth), firstY, layout.azimuthX(azimuth), lastY);
    withFontSize(surface, 7, [&] {
        for (int azimuth = -180; azimuth <= 180; azimuth += 90)
            printScaleLabel(surface, formatPattern(azimuth < 0 ? azimuth + 360 : azimuth, u"####0"),
                            layout.azimuthX(azimuth), firstY);
    });
    printCentredOn(surface, layout.azimuthZeroX, firstY - 1.8 * h,
                   QStringLiteral("Azimuth (degrees)"));

    for (int i = begin; i < end; ++i)
        if (shown(i))
            drawReadingSymbol(surface, project, i, layout.azimuthX(data.azimuthShown[i]),
                              axis.y(data.depth[i]));

    if (layout.onPaper)
        return;
    drawWindowMarkers(surface, axis);
    withFontSize(surface, 7, [&] {
        printAt(surface, layout.dipTrackLeft, lastY + surface.textHeight(kDigits),
                QString::fromUtf8(kNoticeLine));
    });
}

void drawWindowMarkers(Surface &surface, const DepthAxis &axis)
{
    const Rgb savedColour = surface.foreColor;
    surface.drawWidth = 2;
    surface.foreColor = rgb(255, 0, 0);
    surface.drawMode = DrawMode::NotXorPen;
    surface.line(kMarkerLeft, axis.topY, kMarkerRight, axis.topY);
    surface.line(kMarkerLeft, axis.bottomY, kMarkerRight, axis.bottomY);
    surface.foreColor = savedColour;
    surface.drawMode = DrawMode::CopyPen;
    surface.drawWidth = 1;
}

} // namespace strativa
