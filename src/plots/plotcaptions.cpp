/*
 * Builds the text and small drawing steps that the plots share: well header lines, the filter
 * caption, label placement, reading symbols, plot state resets and overlay drawing. Every
 * placement helper ends in printAt, which moves the surface's current position and then prints,
 * and every measurement comes from the surface's own textWidth and textHeight, so positions follow
 * whatever font is set at the time. beginPlot clears before resetting, and drawOverlay leaves the
 * pen as the reset state sets it.
 */
#include "plotcaptions.h"

#include "depthaxis.h"

#include "model/numberformat.h"

namespace strativa {

// The general format hands back the County and State fields as they stand, with no labels.
std::array<QString, 2> wellLocationLines(const WellInfo &well)
{
    using F = WellInfo::Field;
    // The general format uses the first two text fields as free location lines.
    if (well.locationType == LocationType::General)
        return {well.text[F::County], well.text[F::State]};
    return {QStringLiteral("County: ") + well.text[F::County] + QStringLiteral("  State: ") +
                well.text[F::State],
            QStringLiteral("Section: ") + well.text[F::Section] + QStringLiteral("  Township: ") +
                well.text[F::Township] + QStringLiteral("  Range: ") + well.text[F::Range]};
}

QString wellElevationLine(const WellInfo &well, const QString &kbGlGap)
{
    // Any units setting other than Metric is shown in feet.
    const QString unit = well.units == Units::Metric ? QStringLiteral(" m") : QStringLiteral(" ft");
    return QStringLiteral("KB = ") + well.kb.toString() + unit + kbGlGap + QStringLiteral("GL = ") +
           well.gl.toString() + unit;
}

void drawWellHeader(Surface &surface, const Project &project, double x, const QString &kbGlGap)
{
    const WellInfo &well = project.well;
    // Rows step by 0.9 of the height of "00000", so the sixth row's top sits at 4.5 heights.
    const double h = surface.textHeight(QStringLiteral("00000"));
    const std::array<QString, 2> location = wellLocationLines(well);
    printAt(surface, x, 0, project.shownInterpretationName);
    printAt(surface, x, 0.9 * h, QStringLiteral("Well: ") + well.wellName);
    printAt(surface, x, 1.8 * h, location[0]);
    printAt(surface, x, 2.7 * h, location[1]);
    printAt(surface, x, 3.6 * h, well.text[WellInfo::Field::Comments]);
    printAt(surface, x, 4.5 * h, wellElevationLine(well, kbGlGap));
}

QString filterCaption(const DataFilter &filter)
{
    // Each name ends in a space so that the chosen checks run together, for example "Quality: A C
    // ".
    static const char *const kCheckNames[DataFilter::CheckCount] = {"All ", "A ", "B ", "C ", "D "};
    QString caption = QStringLiteral("Quality: ");
    for (int check = 0; check < DataFilter::CheckCount; ++check)
        if (filter.qualityChecks[check])
            caption += QLatin1String(kCheckNames[check]);
    const auto &b = filter.bounds;
    // The bounds are joined as stored text, without any number formatting.
    caption += QStringLiteral("  Dip Range: ") + b[DataFilter::MinDip] + QStringLiteral(" to ") +
               b[DataFilter::MaxDip] + QStringLiteral("  Azimuth Range: ") +
               b[DataFilter::MinAzimuth] + QStringLiteral(" to ") + b[DataFilter::MaxAzimuth];
    return caption;
}

int dipGridInterval(int dipLimit)
{
    switch (dipLimit) {
    case 60:
        return 10;
    case 30:
    case 20:
        return 5;
    case 10:
        return 2;
    // Any limit not listed above also gets 15.
    default: // 90 and 45
        return 15;
    }
}

void printAt(Surface &surface, double x, double y, const QString &text)
{
    surface.currentX = x;
    surface.currentY = y;
    surface.print(text);
}

void printCentredOn(Surface &surface, double x, double y, const QString &text)
{
    printAt(surface, x - surface.textWidth(text) / 2, y, text);
}

void printScaleLabel(Surface &surface, const QString &label, double x, double firstTickY)
{
    printCentredOn(surface, x, firstTickY - surface.textHeight(QStringLiteral("00000")), label);
}

void printDepthLabel(Surface &surface, double depth, double trackLeft, double y)
{
    const QString label = formatPattern(depth, u"#####");
    // For example, a label 300 twips wide with a 100-twip digit ends 50 twips left of trackLeft
    // and starts 350 twips left of it; its top is half a text height above y.
    printAt(surface,
            trackLeft - surface.textWidth(QStringLiteral("0")) / 2 - surface.textWidth(label),
            y - surface.textHeight(QStringLiteral("00000")) / 2, label);
}

QString fitText(Surface &surface, const QString &text, double width)
{
    if (surface.textWidth(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    // The longest beginning that fits with the ellipsis after it.
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    // Binary search on prefix length: a prefix of length fits always fits with the ellipsis (or
    // fits is 0), and one of length tooLong never does. For 10 characters it tries 5, then 2 or 7,
    // and so on, about log2 of the length in measurements.
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (surface.textWidth(text.left(middle) + ellipsis) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    // With no prefix fitting, the ellipsis alone is returned if it fits, else nothing.
    if (fits == 0 && surface.textWidth(ellipsis) > width)
        return QString();
    // trimmed drops a trailing space, so the cut never shows as "word …".
    return text.left(fits).trimmed() + ellipsis;
}

void drawReadingSymbol(Surface &surface, const Project &project, int i, double x, double y)
{
    // The fill colour is set before circle because circle fills with it, and only when the fill
    // style is solid.
    const Rgb zoneColour = project.zones.zoneColor[zoneOf(project.zones, project.data.depth[i])];
    surface.fillColor = zoneColour;
    // Without outlines the outline takes the zone colour, so the symbol shows as one solid disc.
    surface.circle(x, y, project.display.symbolRadius,
                   project.display.symbolOutline ? qbColor(0) : zoneColour);
}

void beginPlot(Surface &surface)
{
    surface.cls();
    resetPlotState(surface);
}

void resetPlotState(Surface &surface, double fontSize)
{
    surface.fontName = QStringLiteral("Arial");
    surface.fontSize = fontSize;
    surface.fontBold = false;
    surface.drawWidth = 1;
    surface.drawMode = DrawMode::CopyPen;
    surface.foreColor = qbColor(0);
    surface.fillStyle = FillStyle::Transparent;
}

void drawOverlay(Surface &surface, const DrawnOverlay &overlay)
{
    // An empty overlay returns before the pen state is touched.
    if (overlay.empty())
        return;
    surface.foreColor = kOverlayColour;
    surface.drawWidth = overlay.width;
    surface.drawMode = DrawMode::NotXorPen;
    for (const PathStep &step : overlay.path) {
        switch (step.kind) {
        case PathStep::Move:
            surface.currentX = step.x;
            surface.currentY = step.y;
            break;
        case PathStep::Line:
            surface.lineTo(step.x, step.y);
            break;
        case PathStep::Dot:
            // A zero-length line marks the single point.
            surface.line(step.x, step.y, step.x, step.y);
            break;
        }
    }
    // Back to the design pen, so the plot drawn after the overlay is not drawn with the not-xor
    // pen.
    surface.drawMode = DrawMode::CopyPen;
    surface.drawWidth = 1;
    surface.foreColor = qbColor(0); // the window text colour
}

} // namespace strativa
