#include "ltplot.h"

#include "surface.h"

#include "analysis/foldgeometry.h"
#include "model/numberformat.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace strativa {

namespace {

const QString kDigits = QStringLiteral("00000");
constexpr Rgb kZeroLineColour = rgb(255, 0, 0);
constexpr Rgb kHorizonColour = rgb(0, 0, 255);

using Track = LtFrame::Track;

struct TrackTitles
{
    QString direction;
    QString dip;
};

// The readings of the window, begin to end, and their apparent dips, computed once for the
// two tracks.
struct WindowReadings
{
    int begin;
    int end;
    std::vector<ApparentDips> apparent; // from the reading at begin on
};

// One track with its grids, labels, titles, readings and sticks.
void drawTrack(Surface &surface, const Project &project, const LtFrame &frame, Track track,
               const TrackTitles &titles, const WindowReadings &readings)
{
    const DipDataSet &data = project.data;
    const DepthAxis &axis = frame.axis;
    const double centre = LtFrame::centre(track);
    const int limit = frame.limit(track);
    const double top = frame.top();
    const double bottom = frame.bottom();
    const double h = surface.textHeight(kDigits);

    for (double tick = axis.firstTick; tick <= axis.lastTick; tick += axis.tickStep)
        surface.line(centre - LtFrame::kHalfTrack, frame.y(tick), centre + LtFrame::kHalfTrack,
                     frame.y(tick));
    // One column of depth labels serves both tracks: it stands left of the transverse one.
    if (track == Track::Transverse)
        for (double tick = axis.firstTick; tick <= axis.lastTick; tick += axis.tickStep)
            printDepthLabel(surface, tick, LtFrame::kMarginX, frame.y(tick));

    const int interval = ltDipInterval(limit);
    for (int dip = -limit; dip <= limit; dip += interval) {
        const double x = frame.x(track, dip);
        surface.line(x, top, x, bottom,
                     dip == 0 ? std::optional<Rgb>(kZeroLineColour) : std::nullopt);
    }
    withFontSize(surface, 7, [&] {
        for (int dip = -limit; dip <= limit; dip += interval)
            printScaleLabel(surface, formatPattern(dip, u"####0"), frame.x(track, dip), top);
    });
    // The longitudinal titles sit a little right of their track, clear of the transverse ones.
    const double titleX = track == Track::Transverse ? centre : centre + 100;
    printCentredOn(surface, titleX, top - 2.6 * h, titles.direction);
    printCentredOn(surface, titleX, top - 1.8 * h, titles.dip);

    const int begin = readings.begin;
    const int end = readings.end;
    const auto apparentDip = [&](int i) {
        const ApparentDips &both = readings.apparent[i - begin];
        return track == Track::Transverse ? both.transverse : both.longitudinal;
    };
    // A reading beyond the limit is left out rather than pinned to the track's edge, which
    // would show a dip it does not have.
    auto onTrack = [&](int i) { return std::abs(apparentDip(i)) <= limit; };

    for (int i = begin; i < end; ++i)
        if (data.passesFilter[i] && onTrack(i))
            drawReadingSymbol(surface, project, i, frame.x(track, apparentDip(i)),
                              frame.y(data.depth[i]));

    // The spine runs down the stick column from the first tick to the deepest reading shown,
    // one line for what would otherwise be a segment from each reading to the next; every
    // reading on the track hangs a stick from it, leaning at its apparent dip, down to the right
    // for a positive dip and down to the left for a negative one.
    const double xs = LtFrame::stickX(track);
    for (int i = end - 1; i >= begin; --i) {
        if (data.passesFilter[i]) {
            surface.line(xs, top, xs, frame.y(data.depth[i]));
            break;
        }
    }
    for (int i = begin; i < end; ++i) {
        if (!data.passesFilter[i] || !onTrack(i))
            continue;
        // The stick's run and fall, 180 twips along the apparent dip: the cosine and sine of
        // the dip from its slope, which saves two trigonometric calls a reading.
        const ApparentDips &both = readings.apparent[i - begin];
        const double slope =
            track == Track::Transverse ? both.transverseSlope : both.longitudinalSlope;
        const double c = LtFrame::kStickLength / std::sqrt(1 + slope * slope);
        const double fall = std::abs(c * slope);
        const double ys = frame.y(data.depth[i]);
        surface.line(xs, ys, slope >= 0 ? xs + c : xs - c, ys + fall);
    }
}

// Where the marks of one surface go: the y of the first tick, the end of the line across the
// tracks, the end of the connector and the start of the name.
struct HorizonLayout
{
    double axisTop;
    double lineEnd;
    double connectorEnd;
    double nameX;
};

HorizonLayout horizonLayout(Surface &surface, HorizonSurface target)
{
    if (target == HorizonSurface::DepthDisplay)
        return {kAxisTopY, 4250, 4350, 4370};
    const double gap = surface.textWidth(QStringLiteral("000"));
    const double lineEnd = LtFrame::kLongitudinalX + 1140;
    return {LtFrame::kAxisTopY, lineEnd, lineEnd + gap, LtFrame::kLongitudinalX + 1160 + gap};
}

} // namespace

LtFrame::Area LtFrame::areaAt(double px, double py) const
{
    if (py >= top() && py <= bottom()) {
        if (std::abs(px - kTransverseX) <= kHalfTrack)
            return Area::Transverse;
        if (std::abs(px - kLongitudinalX) <= kHalfTrack)
            return Area::Longitudinal;
        const bool betweenTracks =
            px > kTransverseX + kHalfTrack && px < kLongitudinalX - kHalfTrack;
        if (betweenTracks || (px > right() && px <= kStickColumnRight))
            return Area::Sticks;
    }
    if (py >= top() - kLimitStripHeight && py < top() && px >= left() && px <= right())
        return Area::LimitStrip;
    return Area::None;
}

LtFrame ltFrame(const DepthAxis &axis, const DisplaySettings &display)
{
    LtFrame frame;
    frame.axis = axis;
    frame.transverseLimit = display.tdipLimit;
    frame.longitudinalLimit = display.ldipLimit;
    return frame;
}

int ltDipInterval(int dipLimit)
{
    return std::max(1, dipLimit >= 30 ? dipLimit / 3 : dipLimit / 2);
}

void drawLtPlot(Surface &surface, const Project &project, const DepthAxis &axis,
                const QString &smoothingCaption)
{
    beginPlot(surface);
    surface.fillStyle = FillStyle::Solid; // the readings are filled
    const LtFrame frame = ltFrame(axis, project.display);

    withFontSize(surface, 7, [&] {
        drawWellHeader(surface, project, LtFrame::kMarginX, QStringLiteral("   "));
    });
    if (!smoothingCaption.isEmpty())
        printAt(surface, LtFrame::kMarginX, frame.bottom() + surface.textHeight(kDigits) / 2,
                smoothingCaption);

    const DipDataSet &data = project.data;
    const Loose &longitudinal = project.fold.longitudinal;
    const double direction = longitudinal.leadingNumber();
    WindowReadings readings;
    std::tie(readings.begin, readings.end) = readingRange(data, project.window);
    readings.apparent.resize(std::max(0, readings.end - readings.begin));
    for (int i = readings.begin; i < readings.end; ++i)
        if (data.passesFilter[i])
            readings.apparent[i - readings.begin] =
                apparentDips(data.dipShown[i], data.azimuthShown[i], direction);

    drawTrack(
        surface, project, frame, Track::Transverse,
        {QStringLiteral("Transverse Direction = ") + formatShortest(transverseDirection(direction)),
         QStringLiteral("Transverse Dip (degrees)")},
        readings);
    drawTrack(surface, project, frame, Track::Longitudinal,
              {QStringLiteral("Longitudinal Direction = ") + longitudinal.toString(),
               QStringLiteral("Longitudinal Dip (degrees)")},
              readings);
}

void drawHorizonMarks(Surface &surface, const Project &project, const DepthAxis &axis,
                      HorizonSurface target)
{
    const HorizonLayout layout = horizonLayout(surface, target);
    const double textHeight = surface.textHeight(QStringLiteral("00"));
    const double nameHalfHeight = surface.textHeight(QStringLiteral("0.2")) / 2;
    double offset = 0;    // how far the last name was pushed down below its line
    double previousY = 0; // 0 after a horizon outside the ticks
    for (const Horizon &horizon : project.horizons) {
        const double depth = horizon.depth.leadingNumber();
        double y = 0;
        if (depth >= axis.firstTick && depth <= axis.lastTick) {
            y = layout.axisTop + (depth - axis.firstTick) * axis.depthScale;
            if (y - previousY - offset < textHeight)
                offset = previousY + offset - y + 0.8 * textHeight;
            else
                offset = 0;
            surface.line(LtFrame::kMarginX, y, layout.lineEnd, y, kHorizonColour);
            surface.lineTo(layout.connectorEnd, y + offset, kHorizonColour);
            printAt(surface, layout.nameX, y + offset - nameHalfHeight, horizon.name.toString());
        }
        previousY = y;
    }
}

double ltWindowWidth(Surface &surface, const Project &project)
{
    double widest = 0;
    for (const Horizon &horizon : project.horizons)
        widest = std::max(widest, surface.textWidth(horizon.name.toString()));
    return LtFrame::kLongitudinalX + 1400 + surface.textWidth(QStringLiteral("000")) + widest;
}

} // namespace strativa
