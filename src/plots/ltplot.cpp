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
    const double centre = frame.centre(track);
    const int limit = frame.limit(track);
    const double top = frame.top();
    const double bottom = frame.bottom();
    const double h = surface.textHeight(kDigits);

    const int ticks = axis.tickCount();
    for (int k = 0; k < ticks; ++k)
        surface.line(centre - frame.halfTrack, frame.y(axis.tick(k)), centre + frame.halfTrack,
                     frame.y(axis.tick(k)));
    // One column of depth labels serves both tracks: it stands left of the transverse one,
    // and left of the dip-scale label over the track's left edge, which reaches down to the
    // first tick beside the first depth label: the minus of "-90" would be lost under it.
    if (track == Track::Transverse) {
        double labelsEnd = frame.margin();
        withFontSize(surface, 7,
                     [&] { labelsEnd -= surface.textWidth(formatPattern(-limit, u"####0")) / 2; });
        for (int k = 0; k < ticks; ++k)
            printDepthLabel(surface, axis.tick(k), labelsEnd, frame.y(axis.tick(k)));
    }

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
    const double xs = frame.stickX(track);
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

} // namespace

LtFrame::Area LtFrame::areaAt(double px, double py) const
{
    if (py >= top() && py <= bottom()) {
        if (std::abs(px - transverseX) <= halfTrack)
            return Area::Transverse;
        if (std::abs(px - longitudinalX) <= halfTrack)
            return Area::Longitudinal;
        const bool betweenTracks = px > transverseX + halfTrack && px < longitudinalX - halfTrack;
        if (betweenTracks || (px > right() && px <= stickColumnRight()))
            return Area::Sticks;
    }
    if (py >= top() - kLimitStripHeight && py < top() && px >= left() && px <= right())
        return Area::LimitStrip;
    return Area::None;
}

LtFrame ltFrame(const DepthAxis &axis, const DisplaySettings &display, const LtLayout &layout)
{
    LtFrame frame;
    frame.axis = axis;
    frame.axis.axisTop = layout.axisTop;
    frame.axis.topY = axis.topY - axis.axisTop + layout.axisTop;
    frame.axis.bottomY = axis.bottomY - axis.axisTop + layout.axisTop;
    frame.transverseX = layout.transverseX;
    frame.longitudinalX = layout.longitudinalX;
    frame.halfTrack = 90 * layout.unit;
    frame.stickOffset = 120 * layout.unit;
    frame.transverseLimit = display.tdipLimit;
    frame.longitudinalLimit = display.ldipLimit;
    return frame;
}

int ltDipInterval(int dipLimit)
{
    return std::max(1, dipLimit >= 30 ? dipLimit / 3 : dipLimit / 2);
}

void drawLtPlot(Surface &surface, const Project &project, const DepthAxis &axis,
                const QString &smoothingCaption, const LtLayout &layout)
{
    if (!layout.onPaper)
        surface.cls();
    resetPlotState(surface, layout.fontSize);
    surface.fillStyle = FillStyle::Solid; // the readings are filled
    const LtFrame frame = ltFrame(axis, project.display, layout);

    if (!layout.onPaper)
        withFontSize(surface, 7, [&] {
            drawWellHeader(surface, project, frame.margin(), QStringLiteral("   "));
        });
    if (!smoothingCaption.isEmpty())
        printAt(surface, frame.margin(), frame.bottom() + surface.textHeight(kDigits) / 2,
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

HorizonPlacement horizonPlacement(const DadLayout &layout)
{
    // Right of the colour bar, which ends 1740 twips right of the azimuth track's left edge.
    const double lineEnd = layout.azimuthTrackLeft + 1760;
    return {layout.dipTrackLeft, lineEnd, lineEnd + 100, lineEnd + 120};
}

HorizonPlacement horizonPlacement(Surface &surface, const LtFrame &frame)
{
    // Past the longitudinal sticks, whose column ends a stick's length right of its spine.
    const double gap = surface.textWidth(QStringLiteral("000"));
    const double lineEnd = frame.stickX(Track::Longitudinal) + LtFrame::kStickLength;
    return {frame.margin(), lineEnd, lineEnd + gap, lineEnd + 20 + gap};
}

void drawHorizonMarks(Surface &surface, const Project &project, const DepthAxis &axis,
                      HorizonSurface target)
{
    if (target == HorizonSurface::DepthDisplay) {
        drawHorizonMarks(surface, project, axis, horizonPlacement(DadLayout{}));
    } else {
        const LtFrame frame = ltFrame(axis, project.display);
        drawHorizonMarks(surface, project, frame.axis, horizonPlacement(surface, frame));
    }
}

void drawHorizonMarks(Surface &surface, const Project &project, const DepthAxis &axis,
                      const HorizonPlacement &placement)
{
    const double textHeight = surface.textHeight(QStringLiteral("00"));
    const double nameHalfHeight = surface.textHeight(QStringLiteral("0.2")) / 2;
    double offset = 0;    // how far the last name was pushed down below its line
    double previousY = 0; // 0 after a horizon outside the ticks
    for (const Horizon &horizon : project.horizons) {
        const double depth = horizon.depth.leadingNumber();
        double y = 0;
        if (depth >= axis.firstTick && depth <= axis.lastTick) {
            y = axis.y(depth);
            if (y - previousY - offset < textHeight)
                offset = previousY + offset - y + 0.8 * textHeight;
            else
                offset = 0;
            surface.line(placement.lineStart, y, placement.lineEnd, y, kHorizonColour);
            surface.lineTo(placement.connectorEnd, y + offset, kHorizonColour);
            const QString name = horizon.name.toString();
            printAt(surface, placement.nameX, y + offset - nameHalfHeight,
                    placement.nameRight > 0
                        ? fitText(surface, name, placement.nameRight - placement.nameX)
                        : name);
        }
        previousY = y;
    }
}

double ltWindowWidth(Surface &surface, const Project &project)
{
    double widest = 0;
    for (const Horizon &horizon : project.horizons)
        widest = std::max(widest, surface.textWidth(horizon.name.toString()));
    return LtLayout{}.longitudinalX + 1400 + surface.textWidth(QStringLiteral("000")) + widest;
}

} // namespace strativa
