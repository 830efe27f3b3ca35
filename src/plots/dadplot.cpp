#include "dadplot.h"

#include "plotcaptions.h"
#include "surface.h"

#include "model/appinfo.h"
#include "model/numberformat.h"

#include <algorithm>
#include <cmath>

namespace strativa {

namespace {

constexpr double kPi = 3.14159265358979;
const QString kDigits = QStringLiteral("00000");

} // namespace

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
        printAt(surface, layout.dipTrackLeft, lastY, smoothingCaption);
    }

    if (!layout.onPaper) {
        printAt(surface, layout.dipTrackLeft, firstY - 3.8 * h, project.shownInterpretationName);
        printAt(surface, layout.dipTrackLeft, firstY - 2.9 * h, project.well.wellName);
    }

    // Dip track: depth grid and labels, dip grid and labels, title.
    for (double tick = axis.firstTick; tick <= axis.lastTick; tick += axis.tickStep) {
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
    auto shown = [&](int i) { return data.passesFilter[i] && data.dipShown[i] <= dadLimit; };
    for (int i = begin; i < end; ++i) {
        if (!shown(i))
            continue;
        const double x = layout.dipX(data.dipShown[i], dadLimit);
        const double y = axis.y(data.depth[i]);
        if (display.showTadpoles) {
            const double a = data.azimuthShown[i] * kPi / 180;
            surface.line(x, y, x + 5 * r * std::sin(a), y - 5 * r * std::cos(a));
        }
        drawReadingSymbol(surface, project, i, x, y);
    }

    // Azimuth track: depth grid, azimuth grid every 45 degrees, labels every 90, title.
    for (double tick = axis.firstTick; tick <= axis.lastTick; tick += axis.tickStep)
        surface.line(layout.azimuthX(-180), axis.y(tick), layout.azimuthTrackRight(), axis.y(tick));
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
