#include "dvaplot.h"

#include "depthaxis.h"

#include "model/numberformat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace strativa {

namespace {

const QString kDigits = QStringLiteral("00000");
constexpr Rgb kWhite = rgb(255, 255, 255);

// A white filled box over a band, to clear text drawn there before.
void clearBand(Surface &surface, double x1, double y1, double x2, double y2)
{
    const Rgb savedFill = surface.fillColor;
    const FillStyle savedStyle = surface.fillStyle;
    surface.fillColor = kWhite;
    surface.fillStyle = FillStyle::Solid;
    surface.box(x1, y1, x2, y2, kWhite);
    surface.fillColor = savedFill;
    surface.fillStyle = savedStyle;
}

// Right-aligned to end a little left of the plot's edge, centred on the line y.
void printLeftLabel(Surface &surface, double plotLeft, double y, const QString &text)
{
    surface.currentX =
        plotLeft - surface.textWidth(QStringLiteral("0")) / 1.5 - surface.textWidth(text);
    surface.currentY = y - surface.textHeight(text) / 2;
    surface.print(text);
}

// A fold value as the read-outs print it: a number in print style, a text as it stands.
QString printedValue(const Loose &value)
{
    return value.isNumber() ? formatPrinted(value.toDouble()) : value.text();
}

int binCountOf(const DisplaySettings &display)
{
    return std::max(1, int(display.binCount.leadingNumber()));
}

// The readings the plot shows: in the window, passing the filter, not above the dip limit.
template <typename F> void forEachPlotted(const Project &project, int limit, F f)
{
    const DipDataSet &data = project.data;
    const auto [begin, end] = readingRange(data, project.window);
    for (int i = begin; i < end; ++i)
        if (data.passesFilter[i] && data.dipShown[i] <= limit)
            f(i);
}

} // namespace

double DvaFrame::azimuthAt(double px) const
{
    const double azimuth = (px - azimuthZeroX) / twipsPerAzimuthDegree;
    return azimuth < 0 ? azimuth + 360 : azimuth;
}

DvaFrame dvaFrame(Surface &surface, int dvaLimit, const DvaLayout &layout)
{
    DvaFrame frame;
    frame.azimuthZeroX = layout.azimuthZeroX;
    frame.twipsPerAzimuthDegree = layout.twipsPerAzimuthDegree;
    frame.limit = dvaLimit;
    frame.twipsPerDipDegree = -layout.dipAxisHeight / dvaLimit;
    const double h = surface.textHeight(kDigits);
    frame.dipZeroY = layout.dipZeroY.value_or(h + 5320);
    frame.rowHeight = surface.textHeight(QStringLiteral("0"));
    frame.histogramTop = layout.histogramTop.value_or(h + 900);
    frame.histogramBoxTop = frame.histogramTop + layout.histogramBoxTop;
    frame.histogramBase = frame.histogramTop + layout.histogramBoxBase;
    return frame;
}

DrawnOverlay drawDvaPlot(Surface &surface, const Project &project, const QString &smoothingCaption,
                         const DvaLayout &layout)
{
    if (!layout.onPaper)
        surface.cls();
    resetPlotState(surface, layout.fontSize);
    const DvaFrame frame = dvaFrame(surface, project.display.dvaLimit, layout);
    surface.fillStyle = FillStyle::Solid;

    if (!layout.onPaper)
        drawWellHeader(surface, project, 795, QStringLiteral("   "));

    // Caption rows below the plot; the fold read-out takes rows 3 and 4 when curves are shown.
    int row = project.display.showCurves ? 4 : 2;
    ++row;
    printAt(surface, frame.left(), frame.rowY(row), filterCaption(project.filter));
    if (!smoothingCaption.isEmpty()) {
        ++row;
        clearBand(surface, frame.left(), frame.rowY(row), frame.right(), frame.rowY(row + 1));
        printAt(surface, frame.left(), frame.rowY(row), smoothingCaption);
    }

    // Azimuth grid and labels, 180 at both edges and north in the middle.
    for (int azimuth = -180; azimuth <= 180; azimuth += 45) {
        surface.line(frame.x(azimuth), frame.dipZeroY, frame.x(azimuth), frame.top());
        const QString label = formatPattern(azimuth < 0 ? azimuth + 360 : azimuth, u"####0");
        printCentredOn(surface, frame.x(azimuth), frame.dipZeroY + surface.textHeight(label) / 2,
                       label);
    }
    printCentredOn(surface, frame.azimuthZeroX,
                   frame.dipZeroY + 2 * surface.textHeight(QStringLiteral("Azimuth")),
                   QStringLiteral("Azimuth"));

    // Dip grid and labels.
    for (int dip = 0; dip <= frame.limit; dip += dipGridInterval(frame.limit)) {
        surface.line(frame.left(), frame.y(dip), frame.right(), frame.y(dip));
        printLeftLabel(surface, frame.left(), frame.y(dip), formatPattern(dip, u"####0"));
    }
    const QString dipTitle = QStringLiteral("Dip");
    printAt(surface, frame.left() - surface.textWidth(QStringLiteral("Dip0000")),
            (frame.dipZeroY + frame.top()) / 2 - surface.textHeight(dipTitle) / 2, dipTitle);

    // The readings, in depth order; an azimuth of 180 or more is drawn left of north.
    const DipDataSet &data = project.data;
    const DisplaySettings &display = project.display;
    forEachPlotted(project, frame.limit, [&](int i) {
        const double azimuth = data.azimuthShown[i];
        const double x = frame.x(azimuth >= 180 ? azimuth - 360 : azimuth);
        drawReadingSymbol(surface, project, i, x, frame.y(data.dipShown[i]));
    });

    DrawnOverlay overlay;
    if (display.showCurves) {
        const CurveTemplate curve = computeCurveTemplate(project.fold.plunge.leadingNumber(),
                                                         project.fold.vertex.leadingNumber());
        overlay = drawDvaCurves(surface, project, curve, layout);
    }
    drawAzimuthHistogram(surface, project, layout);
    surface.fillStyle = FillStyle::Transparent;
    return overlay;
}

DrawnOverlay drawDvaCurves(Surface &surface, const Project &project, const CurveTemplate &curve,
                           const DvaLayout &layout)
{
    if (!project.display.showCurves)
        return {};
    const DvaFrame frame = dvaFrame(surface, project.display.dvaLimit, layout);
    const FoldModel &fold = project.fold;
    const double longitudinal = fold.longitudinal.leadingNumber();
    const double plunge = fold.plunge.leadingNumber();
    const double vertex = fold.vertex.leadingNumber();

    // Read-out rows 3 and 4.
    clearBand(surface, frame.left(), frame.rowY(3), frame.right(), frame.rowY(5));
    // Each item follows the one before by the width of its value as plain text: the blanks
    // that a number is printed with are not counted, so the gaps stay those of the layout.
    const double transverse = transverseDirection(longitudinal);
    double x = frame.left();
    printAt(surface, x, frame.rowY(3),
            QStringLiteral("Long Dir = ") + printedValue(fold.longitudinal));
    x += surface.textWidth(QStringLiteral("Long Dir = ")) +
         surface.textWidth(fold.longitudinal.toString()) + 200;
    printAt(surface, x, frame.rowY(3), QStringLiteral("Trans Dir = ") + formatPrinted(transverse));
    x += surface.textWidth(QStringLiteral("Trans Dir = ")) +
         surface.textWidth(formatShortest(transverse)) + 300;
    printAt(surface, x, frame.rowY(3), QStringLiteral("Plunge = ") + printedValue(fold.plunge));
    const QString foldType = foldTypeLabel(vertex);
    printAt(surface, frame.left(), frame.rowY(4), foldType);
    if (vertex != 0)
        printAt(surface, frame.left() + surface.textWidth(foldType) + 200, frame.rowY(4),
                QStringLiteral("Vertex Angle = ") + formatPattern(vertex, u"##0"));

    // "L" over the longitudinal direction and "T" over the transverse one, above the plot.
    // On screen the letters of the last drawing are wiped first; the strip wiped reaches no
    // further than a letter centred on the plot's edges, and stops above the symbols of
    // readings at the top dip, so it never cuts into the dip labels ("90" would read "9C") or
    // the frame's readings. Paper starts blank.
    const double y0 = frame.top();
    const double letterHeight = surface.textHeight(QStringLiteral("L"));
    if (!layout.onPaper) {
        const double halfLetter = std::max(surface.textWidth(QStringLiteral("L")),
                                           surface.textWidth(QStringLiteral("T"))) /
                                  2;
        const double symbolTop = project.display.symbolRadius + kTwipsPerPixel;
        clearBand(surface, frame.left() - halfLetter, y0 - 1.1 * letterHeight,
                  frame.x(200) + halfLetter, y0 - std::max(0.1 * letterHeight, symbolTop));
    }
    const double ls = signedDirection(longitudinal);
    printCentredOn(surface, frame.x(ls), y0 - 1.1 * letterHeight, QStringLiteral("L"));
    const double t = ls + 90 + vertex / 2;
    printCentredOn(surface, frame.x(t <= 180 ? t : t - 360),
                   y0 - 1.1 * surface.textHeight(QStringLiteral("T")), QStringLiteral("T"));

    DrawnOverlay overlay;
    overlay.width = project.display.curveWidth;
    const bool flat = plunge == 0 && vertex == 0;
    for (PathStep step :
         dvaCurvePoints(curve, longitudinal, frame.limit, flat, project.display.curveWidth)) {
        step.x = frame.x(step.x);
        step.y = frame.y(step.y);
        overlay.path.push_back(step);
    }
    drawOverlay(surface, overlay);
    return overlay;
}

int histogramScale(int largestCount)
{
    for (int decade = 1;; decade *= 10)
        for (int step : {1, 2, 5})
            if (step * decade >= largestCount)
                return step * decade;
}

int histogramBin(double azimuth, int count)
{
    const double a = azimuth >= 180 ? azimuth - 360 : azimuth;
    const int bin = int(std::floor((a + 180) * count / 360));
    return std::clamp(bin, 0, count - 1);
}

void drawAzimuthHistogram(Surface &surface, const Project &project, const DvaLayout &layout)
{
    const DvaFrame frame = dvaFrame(surface, project.display.dvaLimit, layout);
    const double top = frame.histogramBoxTop;
    const double base = frame.histogramBase;
    const int bins = binCountOf(project.display);
    const Rgb savedFill = surface.fillColor;
    const FillStyle savedStyle = surface.fillStyle;
    surface.fillStyle = FillStyle::Solid;
    surface.fillColor = kWhite;

    std::vector<int> counts(bins, 0);
    int pointCount = 0;
    forEachPlotted(project, frame.limit, [&](int i) {
        ++pointCount;
        ++counts[histogramBin(project.data.azimuthShown[i], bins)];
    });
    const int scaleTop = histogramScale(*std::max_element(counts.begin(), counts.end()));

    surface.box(frame.left(), base, frame.right(), top);
    const QString titleStart = QStringLiteral("Azimuth Histogram - Point Count = ");
    const QString title = layout.onPaper ? QStringLiteral("Azimuth Histogram")
                                         : titleStart + QString::number(pointCount);
    const double titleY = top - 1.2 * surface.textHeight(QStringLiteral("Azimuth Histogram"));
    const QString middleLabel = QStringLiteral("# Points");
    // A change of the number of bins draws the histogram again over the last one on the
    // screen (a page is drawn once, on blank paper). The title and the labels are cleared
    // first, as wide as they can ever be: text printed over itself grows bolder, and the digits
    // of a wider scale would stand beside a narrower one ("2000" then "200" would read "2200").
    if (!layout.onPaper) {
        const double titleWidth =
            std::max(surface.textWidth(title),
                     surface.textWidth(titleStart + QString::number(kMaxReadings)));
        clearBand(surface, frame.azimuthZeroX - titleWidth / 2, titleY,
                  frame.azimuthZeroX + titleWidth / 2, titleY + surface.textHeight(title));
        double labelWidth = surface.textWidth(middleLabel);
        for (int scale = 1; scale <= histogramScale(kMaxReadings);
             scale = histogramScale(scale + 1))
            labelWidth = std::max(labelWidth, surface.textWidth(formatPattern(scale, u"####0")));
        const double labelRight = frame.left() - surface.textWidth(QStringLiteral("0")) / 1.5;
        const double labelHeight = surface.textHeight(QStringLiteral("0"));
        clearBand(surface, labelRight - labelWidth, top - labelHeight / 2, labelRight,
                  base + labelHeight / 2);
    }
    printCentredOn(surface, frame.azimuthZeroX, titleY, title);
    printLeftLabel(surface, frame.left(), base, QStringLiteral("0"));
    printLeftLabel(surface, frame.left(), top, formatPattern(scaleTop, u"####0"));
    printLeftLabel(surface, frame.left(), (top + base) / 2, middleLabel);

    surface.fillColor = rgb(255, 0, 0);
    const double binWidth = frame.twipsPerAzimuthDegree * 360 / bins;
    for (int k = 0; k < bins; ++k) {
        const double height = (base - top) * counts[k] / scaleTop;
        surface.box(frame.left() + k * binWidth, base - height, frame.left() + (k + 1) * binWidth,
                    base);
    }
    surface.line(frame.left(), (top + base) / 2, frame.right(), (top + base) / 2);
    surface.fillColor = savedFill;
    surface.fillStyle = savedStyle;
}

} // namespace strativa
