/*
 * Draws a lower-hemisphere net of the shown readings' poles on a Surface in twips.
 * drawStereonetPlot builds the frame and, if asked, fills density bands from a grid. It then draws
 * the 10-degree grid, the primitive, the reading symbols, the contour lines, the statistics rows
 * and the caption rows, and ends with the fitted fold and the project's fold curve. The order
 * matters because later marks cover earlier ones: the bands go first, so that everything else lies
 * on top. The helpers that change foreColor, fillColor, fillStyle or drawWidth put them back
 * before returning. drawStereonetFold rebuilds the frame from its own arguments, so it depends on
 * nothing but what it is given.
 */
#include "stereonetplot.h"

#include "model/numberformat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace strativa {

using namespace stereonet;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
const QString kDigits = QStringLiteral("00000");
constexpr Rgb kGridColour = rgb(190, 190, 190);
constexpr Rgb kFittedColour = rgb(0, 0, 160);
constexpr Rgb kContourLineColour = rgb(110, 40, 0);
// Twips between the density grid's nodes: three pixels in the window, so that the contours'
// straight pieces are too short to see.
constexpr double kGridSpacing = 45;

// The band colours of the density, from the lowest level to the highest: pale yellow to a
// deep red, so that the densest part draws the eye.
Rgb bandColour(int band, int bands)
{
    // t runs from 0 at the lowest band to 1 at the highest, and a single band gets the top colour.
    // With 5 bands, band 2 gives t = 0.5 and rgb(213, 118, 100).
    const double t = bands <= 1 ? 1 : double(band) / (bands - 1);
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return rgb(mix(255, 170), mix(236, 0), mix(160, 40));
}

QString angle(double value)
{
    // One decimal and a degree sign: 12.34 shows as "12.3°".
    return QString::number(value, 'f', 1) + QChar(0x00B0);
}

QString methodName(DensityMethod method)
{
    return method == DensityMethod::Kamb ? QStringLiteral("Kamb")
                                         : QStringLiteral("exponential Kamb");
}

QString netTitle(Projection projection)
{
    return projection == Projection::EqualArea
               ? QStringLiteral("Equal-Area Net, Lower Hemisphere")
               : QStringLiteral("Equal-Angle Net, Lower Hemisphere");
}

double rowHeightOf(Surface &surface)
{
    // One text row, measured on digits; the stats rows and the rows below the net are spaced by
    // it.
    return surface.textHeight(kDigits);
}

// A polyline through directions, lifting the pen where one leaves the lower hemisphere.
void drawDirections(Surface &surface, const StereonetFrame &frame, const std::vector<Vec3> &line)
{
    // pen is true only when the previous point was drawn, so no segment starts at the first point
    // or at a point that was skipped.
    bool pen = false;
    for (const Vec3 &v : line) {
        // Directions pointing up are skipped. The small tolerance keeps points on the primitive
        // whose last component comes out a hair above zero.
        if (v[2] > 1e-9) {
            pen = false;
            continue;
        }
        const NetPoint p = project(v, frame.projection);
        if (pen)
            surface.lineTo(frame.x(p), frame.y(p));
        // The current point moves even when nothing is drawn, so the next segment starts from
        // here.
        surface.currentX = frame.x(p);
        surface.currentY = frame.y(p);
        pen = true;
    }
}

// The 10-degree net: great circles through north and south, and small circles about that
// axis.
void drawGrid(Surface &surface, const StereonetFrame &frame)
{
    const Rgb saved = surface.foreColor;
    surface.foreColor = kGridColour;
    // Dips 10 to 170 cover both halves of the net. At 90 the great circle and the small circle are
    // the two diameters, which are drawn straight below.
    for (int dip = 10; dip <= 170; dip += 10) {
        if (dip == 90)
            continue;
        const double d = dip * kDegree;
        std::vector<Vec3> greatCircle;
        std::vector<Vec3> smallCircle;
        // 91 points, 2 degrees apart, from step 0 to step 180.
        for (int step = 0; step <= 180; step += 2) {
            const double r = step * kDegree;
            // (0, 1, 0) at step 0 and (0, -1, 0) at step 180 are the net's north and south, so
            // every great circle passes through both. The small circle keeps the second component
            // at cos d, which makes a cone of half-angle d about that axis. The third component is
            // never positive for either, so all points are drawn.
            greatCircle.push_back(
                {std::sin(r) * std::cos(d), std::cos(r), -std::sin(r) * std::sin(d)});
            smallCircle.push_back(
                {std::sin(d) * std::cos(r), std::cos(d), -std::sin(d) * std::sin(r)});
        }
        drawDirections(surface, frame, greatCircle);
        drawDirections(surface, frame, smallCircle);
    }
    // The dip-90 great circle and small circle, as straight lines across the primitive.
    surface.line(frame.centreX - frame.radius, frame.centreY, frame.centreX + frame.radius,
                 frame.centreY);
    surface.line(frame.centreX, frame.centreY - frame.radius, frame.centreX,
                 frame.centreY + frame.radius);
    // Restores the pen colour for the primitive and the symbols drawn after the grid.
    surface.foreColor = saved;
}

// The primitive, its ticks every 10 degrees (longer at the quarters), the centre cross and the
// letters of the quarters.
void drawPrimitive(Surface &surface, const StereonetFrame &frame)
{
    const double cx = frame.centreX;
    const double cy = frame.centreY;
    const double r = frame.radius;
    // The primitive takes the current pen colour, not the grey of the grid.
    surface.circle(cx, cy, r, surface.foreColor);
    for (int azimuth = 0; azimuth < 360; azimuth += 10) {
        const double a = azimuth * kDegree;
        // Quarter ticks are 160 twips long, the others 80.
        const double length = azimuth % 90 == 0 ? 160 : 80;
        // Azimuth runs clockwise from the top, and y grows downward, hence the minus on cos.
        // Azimuth 90 gives (cx + r, cy), the right end.
        surface.line(cx + r * std::sin(a), cy - r * std::cos(a), cx + (r + length) * std::sin(a),
                     cy - (r + length) * std::cos(a));
    }
    surface.line(cx - 80, cy, cx + 80, cy);
    surface.line(cx, cy - 80, cx, cy + 80);
    const double w = surface.textWidth(QStringLiteral("W"));
    const double h = surface.textHeight(QStringLiteral("N"));
    // The letters sit beyond the 160-twip quarter ticks: W ends 0.2 of its width short of them,
    // and E starts 0.3 of a width past them.
    printAt(surface, cx - r - 160 - 1.2 * w, cy - h / 2, QStringLiteral("W"));
    printAt(surface, cx + r + 160 + 0.3 * w, cy - h / 2, QStringLiteral("E"));
    printAt(surface, cx - surface.textWidth(QStringLiteral("N")) / 2, cy - r - 160 - 1.05 * h,
            QStringLiteral("N"));
    // Text is placed by its top, so S sits just below its tick, and N is raised by 1.05 of a row
    // to clear its own.
    printAt(surface, cx - surface.textWidth(QStringLiteral("S")) / 2, cy + r + 160,
            QStringLiteral("S"));
}

// The density bands, filled cell by cell in the colour of the highest level each cell's mean
// reaches.
void drawDensityBands(Surface &surface, const StereonetFrame &frame, const DensityGrid &grid,
                      const std::vector<double> &levels)
{
    const int count = int(levels.size());
    const Rgb savedFill = surface.fillColor;
    const FillStyle savedStyle = surface.fillStyle;
    surface.fillStyle = FillStyle::Solid;
    // Cell side in twips: the grid's size nodes span the net's diameter in size − 1 cells. A
    // radius of 4320 with 193 nodes gives 8640 / 192 = 45.
    const double cell = 2 * frame.radius / (grid.size - 1);
    for (int row = 0; row + 1 < grid.size; ++row) {
        for (int col = 0; col + 1 < grid.size; ++col) {
            const NetPoint centre{(grid.x(col) + grid.x(col + 1)) / 2,
                                  (grid.y(row) + grid.y(row + 1)) / 2};
            // Grid coordinates are those of the unit net, so cells whose centre lies outside the
            // unit circle are skipped.
            if (centre.x * centre.x + centre.y * centre.y > 1)
                continue;
            // The mean of the cell's four corner values.
            const double value = (grid.at(col, row) + grid.at(col + 1, row) +
                                  grid.at(col, row + 1) + grid.at(col + 1, row + 1)) /
                                 4;
            // upper_bound counts the levels at or below the mean, which needs levels in ascending
            // order. With levels {2, 4, 6}, a mean of 4.5 gives band 2, drawn in colour 1 of 3. A
            // mean below 2 gives 0, and the cell is left unfilled.
            const int band =
                int(std::upper_bound(levels.begin(), levels.end(), value) - levels.begin());
            if (band == 0)
                continue;
            const Rgb colour = bandColour(band - 1, count);
            surface.fillColor = colour;
            const double x = frame.x({grid.x(col), 0});
            const double y = frame.y({0, grid.y(row)});
            // The fill colour is also passed as the outline, so neighbouring cells meet without a
            // visible border.
            surface.box(x, y, x + cell, y + cell, colour);
        }
    }
    surface.fillColor = savedFill;
    surface.fillStyle = savedStyle;
}

void drawContourLines(Surface &surface, const StereonetFrame &frame, bool filled,
                      const DensityGrid &grid, const std::vector<double> &levels)
{
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // Over filled bands, every level's line is in one dark brown. Without bands, each line
        // takes its band's colour, matching the legend boxes.
        const Rgb colour = filled ? kContourLineColour : bandColour(int(k), int(levels.size()));
        for (const Segment &s : contourSegments(grid, levels[k]))
            surface.line(frame.x(s.a), frame.y(s.a), frame.x(s.b), frame.y(s.b), colour);
    }
}

// The legend of the contours on one row: the method and its sigma, then a small box of each
// level's colour with the level.
void drawLegend(Surface &surface, const StereonetOptions &options,
                const std::vector<double> &levels, double x, double y)
{
    // %2 appears twice and is filled by the same sigma character both times.
    QString text =
        QStringLiteral("Density (%1, %2 = %3), %2 above uniform: ")
            .arg(methodName(options.method), QChar(0x03C3), QString::number(options.sigma));
    // With no levels there are no boxes, so the text itself says no level was reached.
    if (levels.empty())
        text += QStringLiteral("nowhere 2") + QChar(0x03C3);
    printAt(surface, x, y, text);
    double at = x + surface.textWidth(text);
    // The boxes are 0.7 of a text row on a side.
    const double size = surface.textHeight(QStringLiteral("0")) * 0.7;
    const Rgb savedFill = surface.fillColor;
    const FillStyle savedStyle = surface.fillStyle;
    surface.fillStyle = FillStyle::Solid;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const QString label = QString::number(levels[k]);
        // The levels that would run off the surface are left to the colours above them.
        if (at + size + 30 + surface.textWidth(label) > surface.scaleWidth())
            break;
        const Rgb colour = bandColour(int(k), int(levels.size()));
        surface.fillColor = colour;
        // Centres the box vertically on the label's row.
        const double top = y + (surface.textHeight(QStringLiteral("0")) - size) / 2;
        // The fill is always the level's colour. Only the outline differs: it matches the fill
        // when the net is filled, and is qbColor(0) otherwise.
        surface.box(at, top, at + size, top + size, options.filled ? colour : qbColor(0));
        printAt(surface, at + size + 30, y, label);
        // Advances past the box, a 30-twip gap, the label and a 90-twip gap before the next level.
        at += size + 30 + surface.textWidth(label) + 90;
    }
    surface.fillColor = savedFill;
    surface.fillStyle = savedStyle;
}

// The fitted fold, dashed: every other piece of its circle.
void drawFittedFold(Surface &surface, const StereonetFrame &frame, const FoldModel &fitted)
{
    // The circle is built from the fitted model's leading numbers in the frame's projection.
    const FoldCircle circle =
        foldCircle(fitted.longitudinal.leadingNumber(), fitted.plunge.leadingNumber(),
                   fitted.vertex.leadingNumber(), frame.projection, 180);
    const Rgb saved = surface.foreColor;
    const int savedWidth = surface.drawWidth;
    // Drawn twice as wide as a plain line.
    surface.drawWidth = 2;
    // k steps by 2, so each run draws segments 0–1, 2–3 and so on, and skips the pieces between
    // them. That leaves the dashes, and a run's odd last point starts no segment.
    for (const auto &run : circle.runs)
        for (std::size_t k = 0; k + 1 < run.size(); k += 2)
            surface.line(frame.x(run[k]), frame.y(run[k]), frame.x(run[k + 1]), frame.y(run[k + 1]),
                         kFittedColour);
    surface.drawWidth = savedWidth;
    surface.foreColor = saved;
}

} // namespace

bool StereonetFrame::contains(double px, double py) const
{
    // A point on the primitive itself counts as inside.
    return std::hypot(px - centreX, py - centreY) <= radius;
}

StereonetFrame stereonetFrame(Surface &surface, const StereonetOptions &options,
                              const StereonetLayout &layout)
{
    StereonetFrame frame;
    frame.centreX = layout.centreX;
    // Without a fixed centre, the net is placed below three text rows plus 3720 twips. Rows 230
    // high give a centreY of 690 + 3720 = 4410.
    frame.centreY = layout.centreY.value_or(3 * surface.textHeight(kDigits) + 3720);
    frame.radius = layout.radius;
    frame.projection = options.projection;
    return frame;
}

DensityGrid stereonetDensity(const StereonetFrame &frame, const StereonetOptions &options,
                             std::span<const Vec3> poles)
{
    // Nodes are about 45 twips apart, held between 41 and 201. A radius of 4320 gives int(8640 /
    // 45) + 1 = 193, while a radius of 300 gives 14 and is raised to 41.
    const int size = std::clamp(int(2 * frame.radius / kGridSpacing) + 1, 41, 201);
    return densityGrid(poles, options.method, options.sigma, size, frame.projection);
}

QStringList stereonetStatsRows(const OrientationStats &stats)
{
    // A statistic that is absent shows as "-".
    const auto value = [](const std::optional<double> &v, int decimals) {
        return v ? QString::number(*v, 'f', decimals) : QStringLiteral("-");
    };
    QString mean = QStringLiteral("n = %1").arg(stats.count);
    // The mean bed is added only when both its dip and its azimuth exist.
    if (stats.dip && stats.azimuth)
        mean +=
            QStringLiteral("   Mean bed %1 to %2").arg(angle(*stats.dip), angle(*stats.azimuth));
    // Kappa is shown to one decimal and alpha95 as an angle, each with "-" when absent.
    const QString fisher =
        QStringLiteral("Fisher %1 = %2   %3 = %4")
            .arg(QChar(0x03BA), value(stats.kappa, 1), QStringLiteral("\u03B195"),
                 stats.alpha95 ? angle(*stats.alpha95) : QStringLiteral("-"));
    const QString eigen = QStringLiteral("S1, S2, S3 = %1, %2, %3")
                              .arg(value(stats.s1, 3), value(stats.s2, 3), value(stats.s3, 3));
    const QString woodcock =
        QStringLiteral("K = %1   C = %2").arg(value(stats.shapeK, 2), value(stats.strengthC, 2));
    const QString beta = stats.beta ? QStringLiteral("S3 axis %1 to %2")
                                          .arg(angle(stats.beta->plunge), angle(stats.beta->trend))
                                    : QStringLiteral("S3 axis -");
    // Five rows in a fixed order, which drawStereonetPlot prints 0.9 of a row apart.
    return {mean, fisher, eigen, woodcock, beta};
}

CurvePath stereonetFoldPath(const StereonetFrame &frame, double longitudinal, double plunge,
                            double vertex)
{
    // Each run begins with a Move, so separate runs of the circle are not joined.
    CurvePath path;
    const FoldCircle circle = foldCircle(longitudinal, plunge, vertex, frame.projection);
    for (const auto &run : circle.runs)
        for (std::size_t k = 0; k < run.size(); ++k)
            path.push_back(
                {k == 0 ? PathStep::Move : PathStep::Line, frame.x(run[k]), frame.y(run[k])});
    // The axis: a small triangle about it, and a beta drawn in strokes beside it, so that the
    // mark comes off with the circle.
    const double ax = frame.x(circle.axis);
    const double ay = frame.y(circle.axis);
    // Three points on a circle of radius s about the axis (0.87 is about sin 60°), closed back to
    // the first, give an equilateral triangle.
    const double s = 70;
    path.push_back({PathStep::Move, ax, ay - s});
    path.push_back({PathStep::Line, ax + 0.87 * s, ay + 0.5 * s});
    path.push_back({PathStep::Line, ax - 0.87 * s, ay + 0.5 * s});
    path.push_back({PathStep::Line, ax, ay - s});
    const double g = 150; // the glyph's height
    const double bx = ax + 1.2 * s;
    const double by = ay - 0.9 * s;
    // Stroke points in units of the glyph height g, measured from (bx, by), which lies to the
    // upper right of the triangle.
    const std::pair<double, double> beta[] = {
        {0, 0.9},     {0, -0.45},    {0.1, -0.62}, {0.3, -0.66}, {0.42, -0.55}, {0.4, -0.35},
        {0.15, -0.2}, {0.45, -0.05}, {0.5, 0.18},  {0.35, 0.38}, {0.12, 0.38},  {0, 0.25}};
    for (std::size_t k = 0; k < std::size(beta); ++k)
        path.push_back({k == 0 ? PathStep::Move : PathStep::Line, bx + beta[k].first * g,
                        by + beta[k].second * g});
    return path;
}

DrawnOverlay drawStereonetFold(Surface &surface, const Project &project,
                               const StereonetOptions &options, const StereonetLayout &layout)
{
    const StereonetFrame frame = stereonetFrame(surface, options, layout);
    const double left = frame.centreX - frame.radius;
    // Row 1 below the net: the rows in drawStereonetPlot start at below = centreY + radius + 160 +
    // 0.2h, so row 1 is at +1.2h.
    const double rowY = frame.centreY + frame.radius + 160 + rowHeightOf(surface) * 1.2;

    const Rgb savedFill = surface.fillColor;
    const FillStyle savedStyle = surface.fillStyle;
    // The row is painted white before anything is written, and even when curves are hidden, so a
    // read-out left from earlier is covered.
    surface.fillColor = rgb(255, 255, 255);
    surface.fillStyle = FillStyle::Solid;
    // Across the whole surface: a long read-out may run past the net.
    surface.box(left, rowY, std::max(surface.scaleWidth(), frame.centreX + frame.radius),
                rowY + rowHeightOf(surface), rgb(255, 255, 255));
    surface.fillColor = savedFill;
    surface.fillStyle = savedStyle;
    // With curves hidden, only the blank row is left and an empty overlay is returned.
    if (!project.display.showCurves)
        return {};

    const FoldModel &fold = project.fold;
    const double l = fold.longitudinal.leadingNumber();
    const double p = fold.plunge.leadingNumber();
    const double v = fold.vertex.leadingNumber();
    // The vertex term is added only when V is not zero.
    QString text = foldTypeLabel(v);
    if (v != 0)
        text += QStringLiteral(", V = ") + formatPattern(v, u"##0");
    // Beta plunges at p + v/2: a plunge of 10 with V = 20 gives a beta of 20.0°. Its trend comes
    // from the line vector of l at that plunge.
    text += QStringLiteral("   L = ") + fold.longitudinal.toString() +
            QStringLiteral("   Plunge = ") + fold.plunge.toString() + QStringLiteral("   ") +
            QChar(0x03B2) + QStringLiteral(" = ") + angle(p + v / 2) + QStringLiteral(" to ") +
            angle(lineOf(lineVector(l, p + v / 2)).trend);
    printAt(surface, left, rowY, text);

    // The drawn overlay is returned with its width and path.
    DrawnOverlay overlay;
    overlay.width = project.display.curveWidth;
    overlay.path = stereonetFoldPath(frame, l, p, v);
    drawOverlay(surface, overlay);
    return overlay;
}

DrawnOverlay drawStereonetPlot(Surface &surface, const Project &project,
                               const StereonetOptions &options, const QString &smoothingCaption,
                               const std::optional<FoldModel> &fitted,
                               const StereonetLayout &layout)
{
    // On paper the page is not cleared and no well header is drawn here; the screen gets both.
    if (!layout.onPaper)
        surface.cls();
    resetPlotState(surface, layout.fontSize);
    const StereonetFrame frame = stereonetFrame(surface, options, layout);
    const double h = rowHeightOf(surface);
    const double left = frame.centreX - frame.radius;

    if (!layout.onPaper)
        drawWellHeader(surface, project, left, QStringLiteral("  "));

    surface.fontBold = true;
    // The bold title sits one row above the stats on paper, and in the first row on screen.
    printAt(surface, layout.statsX, layout.onPaper ? *layout.statsTop - 0.9 * h : 0.9 * h,
            netTitle(options.projection));
    surface.fontBold = false;

    const std::vector<int> shown = shownReadings(project);
    std::vector<Vec3> poles;
    poles.reserve(shown.size());
    // One upward pole per shown reading, kept in the order of shown so that poles[k] belongs to
    // shown[k].
    for (int i : shown)
        poles.push_back(upwardPole(project.data.dipShown[i], project.data.azimuthShown[i]));

    DensityGrid grid;
    std::vector<double> levels;
    // The grid and levels are computed only when contours are on. The bands are drawn before the
    // grid and the primitive so that both stay visible on top.
    if (options.contours) {
        grid = stereonetDensity(frame, options, poles);
        levels = contourLevels(grid.maximum);
        if (options.filled)
            drawDensityBands(surface, frame, grid, levels);
    }
    if (options.grid)
        drawGrid(surface, frame);
    drawPrimitive(surface, frame);

    // The poles, in depth order, each at the lower end of its reading's upward pole.
    surface.fillStyle = FillStyle::Solid;
    // The symbols are filled, and drawn after the bands and the grid so that they cover them.
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const NetPoint at = stereonet::project(poles[k], options.projection);
        drawReadingSymbol(surface, project, shown[k], frame.x(at), frame.y(at));
    }
    // Fill is off again before the contour lines and the captions.
    surface.fillStyle = FillStyle::Transparent;
    if (options.contours)
        drawContourLines(surface, frame, options.filled, grid, levels);

    // The statistics use every shown pole, whatever the contour options.
    const QStringList rows = stereonetStatsRows(orientationStats(poles));
    // Without a fixed top, the stats start at 1.8 rows, just under the title at 0.9.
    const double statsTop = layout.statsTop.value_or(1.8 * h);
    for (int k = 0; k < rows.size(); ++k)
        printAt(surface, layout.statsX, statsTop + 0.9 * h * k, rows[k]);

    // Rows below the net: the fold (row 1), the legend, the filter, the smoothing.
    const double below = frame.centreY + frame.radius + 160 + 0.2 * h;
    // Row 1 is left to the fold read-out from drawStereonetFold. The legend, when shown, takes row
    // 2 and pushes the filter down a row, and smoothing comes last, only when it has a caption.
    int row = 2;
    if (options.contours)
        drawLegend(surface, options, levels, left, below + row++ * h);
    printAt(surface, left, below + row++ * h, filterCaption(project.filter));
    if (!smoothingCaption.isEmpty())
        printAt(surface, left, below + row * h, smoothingCaption);

    // The fitted fold goes down before the project's fold, so the project's curve lies on top of
    // it.
    if (fitted)
        drawFittedFold(surface, frame, *fitted);
    return drawStereonetFold(surface, project, options, layout);
}

} // namespace strativa
