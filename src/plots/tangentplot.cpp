/*
 * Draws the tangent plot and maps its points back to directions: a reading of dip d and azimuth a
 * lies at a distance proportional to tan d from the centre, on the compass bearing a. tangentFrame
 * fixes the centre, radius and limit from the layout and the surface's text height.
 * drawTangentPlot draws the grid, labels and each filtered reading through that frame, then hands
 * the fold curve to drawTangentCurves. drawTangentCurves builds its frame the same way, so its
 * curve and read-out land on the same plot as the readings.
 */
#include "tangentplot.h"

#include "depthaxis.h"

#include "model/numberformat.h"

#include <cmath>

namespace strativa {

namespace {

constexpr double kPi = 3.14159265358979;
// Measured for the height of one caption row.
const QString kDigits = QStringLiteral("00000");

double radians(double degrees)
{
    return degrees * kPi / 180;
}
double degrees(double radians)
{
    return radians * 180 / kPi;
}

struct PlotPoint
{
    double x;
    double y;
};

// Where frame.x() and frame.y() put a direction, the same sums with one tangent and one sine
// and cosine of the azimuth: the readings of a full well are 25000 of these, and the
// trigonometry is most of the plot's drawing time.
PlotPoint plotPoint(const TangentFrame &frame, double dip, double azimuth)
{
    const double radius = frame.radiusOf(dip);
    const double direction = radians(azimuth);
    return {frame.centreX + radius * std::sin(direction),
            frame.centreY - radius * std::cos(direction)};
}

} // namespace

// Scales the tangent so the limit dip falls on the limit circle: with limit 45 (tanLimit 1) and
// radius 2880, dip 45 gives 2880 and dip 30 gives 2880 * 0.577, about 1663.
double TangentFrame::radiusOf(double dip) const
{
    return radius * std::tan(radians(dip)) / tanLimit;
}
// North is up and y grows downward, so y subtracts the cosine: azimuth 90 gives the rim point
// level with the centre, to the right.
double TangentFrame::x(double dip, double azimuth) const
{
    return centreX + radiusOf(dip) * std::sin(radians(azimuth));
}
double TangentFrame::y(double dip, double azimuth) const
{
    return centreY - radiusOf(dip) * std::cos(radians(azimuth));
}

// Undoes radiusOf. A point on the limit circle gives tanLimit, and the centre gives 0.
double TangentFrame::tangentAt(double px, double py) const
{
    return tanLimit * std::hypot(px - centreX, py - centreY) / radius;
}

double TangentFrame::dipAt(double px, double py) const
{
    return degrees(std::atan(tangentAt(px, py)));
}

// Bearing clockwise from north of an offset with y downward. For example, dx 1, dy -1 gives 45; dx
// 1, dy 1 gives 180 - 45 = 135; dx -1, dy 1 gives -180 + 45 = -135, then 225; dx -1, dy -1 gives
// -45, then 315. A zero offset takes the dy == 0 branch and gives 90.
double TangentFrame::azimuthAt(double dx, double dy)
{
    double azimuth;
    if (dy == 0)
        azimuth = dx >= 0 ? 90 : -90;
    else if (dy < 0)
        azimuth = degrees(std::atan(dx / -dy));
    else if (dx >= 0)
        azimuth = 180 - degrees(std::atan(dx / dy));
    else
        azimuth = -180 - degrees(std::atan(dx / dy));
    // Every branch lands in -180..180, so adding 360 to negatives keeps the result from 0 up to
    // but not including 360.
    return azimuth < 0 ? azimuth + 360 : azimuth;
}

TangentFrame tangentFrame(Surface &surface, int tangentLimit, const TangentLayout &layout)
{
    TangentFrame frame;
    frame.centreX = layout.centreX;
    // On paper the layout sets the centre; in the window it sits below three text heights, so it
    // follows the font.
    frame.centreY = layout.centreY.value_or(3 * surface.textHeight(kDigits) + 3720);
    frame.radius = layout.radius;
    frame.limit = tangentLimit;
    // Taken once, so each radiusOf divides by it instead of computing a second tangent.
    frame.tanLimit = std::tan(radians(tangentLimit));
    return frame;
}

DrawnOverlay drawTangentPlot(Surface &surface, const Project &project,
                             const QString &smoothingCaption, const TangentLayout &layout)
{
    // On paper the surface is neither cleared nor given the well header.
    if (!layout.onPaper)
        surface.cls();
    resetPlotState(surface, layout.fontSize);
    const DisplaySettings &display = project.display;
    const TangentFrame frame = tangentFrame(surface, display.tangentLimit, layout);
    const double cx = frame.centreX;
    const double cy = frame.centreY;
    const double r = frame.radius;
    const double left = cx - r;

    if (!layout.onPaper)
        drawWellHeader(surface, project, left, QStringLiteral("  "));

    // Caption rows below the circle; the fold read-out takes rows 1 and 2 when curves are shown.
    const double rowHeight = surface.textHeight(kDigits);
    // With curves shown, row becomes 3: the filter caption sits three rows below the rim and any
    // smoothing caption sits in row 4. Without curves, they use rows 1 and 2.
    int row = display.showCurves ? 2 : 0;
    ++row;
    printAt(surface, left, cy + r + row * rowHeight, filterCaption(project.filter));
    if (!smoothingCaption.isEmpty()) {
        ++row;
        printAt(surface, left, cy + r + row * rowHeight, smoothingCaption);
    }

    // Rings every 5 degrees out to the limit circle, spokes every 10 degrees, the centre cross.
    for (int dip = 5; dip <= frame.limit; dip += 5)
        surface.circle(cx, cy, frame.radiusOf(dip), surface.foreColor);
    // The spokes run from the rim in to the 5-degree ring and stop short of the centre. With limit
    // 45 the ring lies at tan 5 ≈ 0.087 of the radius, about 252 twips at radius 2880.
    const double inner = std::tan(radians(5)) / frame.tanLimit;
    for (int azimuth = 0; azimuth <= 350; azimuth += 10) {
        const double sx = r * std::sin(radians(azimuth));
        const double sy = -r * std::cos(radians(azimuth));
        surface.line(cx + sx, cy + sy, cx + sx * inner, cy + sy * inner);
    }
    surface.line(cx - r / 2, cy, cx + r / 2, cy);
    surface.line(cx, cy - r / 2, cx, cy + r / 2);

    const double letterWidth = surface.textWidth(QStringLiteral("W"));
    // W starts 1.4 letter widths left of the rim, so it ends 0.4 widths outside; E starts 0.4
    // widths outside. N's top is 1.2 heights above the rim, leaving 0.2 clear; S starts 0.2 below.
    printAt(surface, cx - r - 1.4 * letterWidth, cy - surface.textHeight(QStringLiteral("W")) / 2,
            QStringLiteral("W"));
    printAt(surface, cx + r + 0.4 * letterWidth, cy - surface.textHeight(QStringLiteral("E")) / 2,
            QStringLiteral("E"));
    printAt(surface, cx - surface.textWidth(QStringLiteral("N")) / 2,
            cy - r - 1.2 * surface.textHeight(QStringLiteral("N")), QStringLiteral("N"));
    printAt(surface, cx - surface.textWidth(QStringLiteral("S")) / 2,
            cy + r + 0.2 * surface.textHeight(QStringLiteral("S")), QStringLiteral("S"));

    // The title stands as far above the circle as it does in the window, where it heads the
    // plot beside the well header.
    surface.fontBold = true;
    printAt(surface, cx + 1000, cy - r - 2.1 * rowHeight - 840,
            QString::number(frame.limit) + QStringLiteral(" degree Tangent Plot"));
    surface.fontBold = false;

    // The readings, in depth order.
    surface.fillStyle = FillStyle::Solid;
    const DipDataSet &data = project.data;
    const auto [begin, end] = readingRange(data, project.window);
    for (int i = begin; i < end; ++i) {
        // A reading exactly at the limit is drawn on the rim. A steeper one would fall outside the
        // circle and is skipped.
        if (!data.passesFilter[i] || data.dipShown[i] > frame.limit)
            continue;
        const PlotPoint at = plotPoint(frame, data.dipShown[i], data.azimuthShown[i]);
        drawReadingSymbol(surface, project, i, at.x, at.y);
    }
    surface.fillStyle = FillStyle::Transparent;

    // The returned overlay is the curve now drawn, or empty when none is.
    if (display.showCurves && project.fold.plunge.leadingNumber() < frame.limit) {
        const CurveTemplate curve = computeCurveTemplate(project.fold.plunge.leadingNumber(),
                                                         project.fold.vertex.leadingNumber());
        return drawTangentCurves(surface, project, curve,
                                 project.fold.longitudinal.leadingNumber(), layout);
    }
    return {};
}

DrawnOverlay drawTangentCurves(Surface &surface, const Project &project, const CurveTemplate &curve,
                               double longitudinal, const TangentLayout &layout)
{
    const TangentFrame frame = tangentFrame(surface, project.display.tangentLimit, layout);
    const double left = frame.centreX - frame.radius;
    const double below = frame.centreY + frame.radius;
    const double rowHeight = surface.textHeight(QStringLiteral("A"));

    // The box fills with the fill colour only when the style is solid, so both are set for the
    // blank-out and restored before either return.
    const Rgb savedFill = surface.fillColor;
    const FillStyle savedStyle = surface.fillStyle;
    surface.fillColor = rgb(255, 255, 255);
    surface.fillStyle = FillStyle::Solid;
    surface.box(left, below + rowHeight,
                left + 2.5 * surface.textWidth(QStringLiteral("Longitudinal Direction = -000")),
                below + 3 * rowHeight, rgb(255, 255, 255));
    surface.fillColor = savedFill;
    surface.fillStyle = savedStyle;
    // The read-out rows are blanked even when curves are hidden; only the text and curve are
    // skipped.
    if (!project.display.showCurves)
        return {};

    const FoldModel &fold = project.fold;
    const double vertex = fold.vertex.leadingNumber();
    printAt(surface, left, below + rowHeight,
            QStringLiteral("Longitudinal Direction = ") + fold.longitudinal.toString() +
                QStringLiteral("  Transverse Direction = ") +
                formatShortest(transverseDirection(fold.longitudinal.leadingNumber())) +
                QStringLiteral("   Plunge = ") + fold.plunge.toString());
    QString foldType = foldTypeLabel(vertex);
    // A vertex of 0 gets no angle in its label.
    if (vertex != 0)
        foldType += QStringLiteral("   Vertex Angle = ") + formatPattern(vertex, u"##0");
    printAt(surface, left, below + 2 * rowHeight, foldType);

    DrawnOverlay overlay;
    overlay.width = project.display.curveWidth;
    // A template point kTangentRadius from its origin lands on the limit circle.
    const double scale = frame.radius / kTangentRadius;
    for (PathStep step :
         tangentCurvePoints(curve, longitudinal, frame.limit, project.display.curveWidth)) {
        step.x = frame.centreX + step.x * scale;
        step.y = frame.centreY + step.y * scale;
        overlay.path.push_back(step);
    }
    drawOverlay(surface, overlay);
    return overlay;
}

} // namespace strativa
