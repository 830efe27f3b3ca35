#include "printing.h"

#include "dadplot.h"
#include "depthaxis.h"
#include "dvaplot.h"
#include "ltplot.h"
#include "plotcaptions.h"
#include "printersurface.h"
#include "tangentplot.h"

#include "analysis/smoothing.h"
#include "model/appinfo.h"

#include <QDate>
#include <QLocale>

namespace strativa {

namespace {

// Where the well header starts on every page, and where text must end: as far from the right
// edge of the Letter sheet as the header is from the left.
constexpr double kHeaderX = 795;
constexpr double kHeaderY = 900;
constexpr double kPageRight = 8.5 * 1440 - kHeaderX;

} // namespace

QString printPageName(PrintPage page)
{
    switch (page) {
    case PrintPage::Montage:
        return QStringLiteral("montage");
    case PrintPage::Dad:
        return QStringLiteral("dad");
    case PrintPage::Dva:
        return QStringLiteral("dva");
    case PrintPage::Tangent:
        return QStringLiteral("tangent");
    case PrintPage::Lt:
        return QStringLiteral("lt");
    case PrintPage::Stereonet:
        return QStringLiteral("stereonet");
    }
    return {};
}

std::optional<PrintPage> printPageNamed(QStringView name)
{
    for (PrintPage page : kAllPrintPages)
        if (name == printPageName(page))
            return page;
    return std::nullopt;
}

QString todayAsPlotted()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

namespace {

// The first line of the header: the well at the left, the interpretation at x = 6120. When a
// long name would run into the other or off the sheet, the interpretation moves right (to end
// at the right margin at most), and when the two still do not fit side by side the longer
// takes the room it needs and the shorter, cut short with an ellipsis, what is left (half the
// line at least).
void printHeaderNames(Surface &surface, const QString &well, const QString &interpretation)
{
    constexpr double kInterpretationX = 6120;
    const double gap = surface.textWidth(QStringLiteral("000"));
    const double room = kPageRight - kHeaderX - gap;
    double wellWidth = surface.textWidth(well);
    double interpretationWidth = surface.textWidth(interpretation);
    if (wellWidth + interpretationWidth > room) {
        const double shorter = std::min(std::min(wellWidth, interpretationWidth), room / 2);
        if (wellWidth >= interpretationWidth) {
            interpretationWidth = shorter;
            wellWidth = room - shorter;
        } else {
            wellWidth = shorter;
            interpretationWidth = room - shorter;
        }
    }
    const QString wellShown = fitText(surface, well, wellWidth);
    const QString interpretationShown = fitText(surface, interpretation, interpretationWidth);
    const double x =
        std::min(std::max(kInterpretationX, kHeaderX + surface.textWidth(wellShown) + gap),
                 kPageRight - surface.textWidth(interpretationShown));
    printAt(surface, kHeaderX, kHeaderY, wellShown);
    printAt(surface, x, kHeaderY, interpretationShown);
}

} // namespace

void printHeader(Surface &surface, const Project &project, const QString &datePlotted)
{
    resetPlotState(surface, 10);
    const WellInfo &well = project.well;
    const double h = surface.textHeight(QStringLiteral("00000"));
    const std::array<QString, 2> location = wellLocationLines(well);
    printHeaderNames(surface, QStringLiteral("Well: ") + well.wellName,
                     project.shownInterpretationName);
    printAt(surface, kHeaderX, kHeaderY + 0.9 * h, location[0]);
    printAt(surface, kHeaderX, kHeaderY + 1.8 * h, location[1]);
    printAt(surface, kHeaderX, kHeaderY + 2.7 * h, well.text[WellInfo::Field::Comments]);
    printAt(surface, kHeaderX, kHeaderY + 3.6 * h, wellElevationLine(well, QStringLiteral("   ")));
    printAt(surface, kHeaderX, kHeaderY + 4.5 * h,
            QStringLiteral("Measurement Units: ") + (well.units == Units::Metric
                                                         ? QStringLiteral("Metric")
                                                         : QStringLiteral("English")));
    printAt(surface, kHeaderX, kHeaderY + 5.4 * h, QStringLiteral("Date plotted: ") + datePlotted);
}

void printNotice(Surface &surface, double x, double y)
{
    withFontSize(surface, 7, [&] { printAt(surface, x, y, QString::fromUtf8(kNoticeLine)); });
}

namespace {

// A line of text in the surface's current font: the unit of the notice's distance below a plot.
double digitHeight(Surface &surface)
{
    return surface.textHeight(QStringLiteral("00000"));
}

// Horizon names are set in the plot's own font and end before the right margin of the paper,
// cut short with an ellipsis where they would run off it.
// The montage sets them in its small font; the pages of one plot in the font the plot ends in.
void printHorizonMarks(Surface &surface, const Project &project, const DepthAxis &axis,
                       HorizonPlacement placement, std::optional<double> fontSize)
{
    placement.nameRight = kPageRight;
    withFontSize(surface, fontSize.value_or(surface.fontSize),
                 [&] { drawHorizonMarks(surface, project, axis, placement); });
}

// The depth display on paper, with its colour bar and the horizon marks, which paper always
// carries.
void printDad(Surface &surface, const Project &project, const DepthAxis &axis,
              const DadLayout &layout, const QString &smoothing,
              std::optional<double> namesFontSize = std::nullopt)
{
    drawDadPlot(surface, project, axis, smoothing, layout);
    drawColorBar(surface, project.zones, project.window, axis, layout.azimuthTrackLeft);
    printHorizonMarks(surface, project, axis, horizonPlacement(layout), namesFontSize);
}

void printLt(Surface &surface, const Project &project, const DepthAxis &axis,
             const LtLayout &layout, const QString &smoothing,
             std::optional<double> namesFontSize = std::nullopt)
{
    drawLtPlot(surface, project, axis, smoothing, layout);
    const LtFrame frame = ltFrame(axis, project.display, layout);
    withFontSize(surface, namesFontSize.value_or(surface.fontSize), [&] {
        printHorizonMarks(surface, project, frame.axis, horizonPlacement(surface, frame),
                          std::nullopt);
    });
}

// Where the plots lie on paper, in twips from the sheet's corner: the montage of all four
// below the header, and the pages of one plot each. A depth plot takes the window's ticks
// over a fixed length of paper, from the axis top down.
constexpr double kMontageDepthLength = 4800;
constexpr double kPageDepthTop = 3250;
constexpr double kPageDepthLength = 9600;

constexpr DadLayout kMontageDad{.dipTrackLeft = 6015,
                                .dipTrackWidth = 1440,
                                .azimuthZeroX = 8430,
                                .twipsPerAzimuthDegree = 4,
                                .azimuthTrackLeft = 7710,
                                .onPaper = true};
constexpr TangentLayout kMontageTangent{
    .centreX = 2960, .centreY = 5620, .radius = 2160, .fontSize = 7, .onPaper = true};
constexpr DvaLayout kMontageDva{.dipZeroY = 13320,
                                .histogramTop = 8900,
                                .azimuthZeroX = 3200,
                                .twipsPerAzimuthDegree = 12,
                                .dipAxisHeight = 2880,
                                .histogramBoxTop = 300,
                                .histogramBoxBase = 1185,
                                .fontSize = 7,
                                .onPaper = true};
constexpr LtLayout kMontageLt{.axisTop = 9505,
                              .transverseX = 6735,
                              .longitudinalX = 8700,
                              .unit = 8,
                              .fontSize = 7,
                              .onPaper = true};

// A depth display twice the montage's width: 8 twips to the azimuth degree. Its colour bar and
// horizon names are placed from the azimuth centre, so that they clear the wider track.
constexpr DadLayout kPageDad{.dipTrackLeft = 1155,
                             .dipTrackWidth = 2880,
                             .azimuthZeroX = 6060,
                             .twipsPerAzimuthDegree = 8,
                             .azimuthTrackLeft = 6060,
                             .onPaper = true};
constexpr DvaLayout kPageDva{.dipZeroY = 11620,
                             .histogramTop = 2780,
                             .azimuthZeroX = 5760,
                             .twipsPerAzimuthDegree = 24,
                             .dipAxisHeight = 5760,
                             .histogramBoxTop = 600,
                             .histogramBoxBase = 2370,
                             .fontSize = 9,
                             .onPaper = true};
constexpr TangentLayout kPageTangent{
    .centreX = 5760, .centreY = 7920, .radius = 4320, .fontSize = 10, .onPaper = true};
// The fixed offsets at 16 twips a unit, twice the window's; the sticks keep their 180 twips.
constexpr LtLayout kPageLt{.axisTop = kPageDepthTop,
                           .transverseX = 2595,
                           .longitudinalX = 6465,
                           .unit = 16,
                           .fontSize = 10,
                           .onPaper = true};

void printMontage(Surface &surface, const Project &project, const QString &smoothing)
{
    printDad(surface, project, pageDepthAxis(project.window, kPageDepthTop, kMontageDepthLength),
             kMontageDad, smoothing, kMontageLt.fontSize);
    drawTangentPlot(surface, project, smoothing, kMontageTangent);
    drawDvaPlot(surface, project, smoothing, kMontageDva);
    printNotice(surface, kMontageDva.azimuthZeroX - 180 * kMontageDva.twipsPerAzimuthDegree,
                *kMontageDva.dipZeroY + 7 * digitHeight(surface));
    printLt(surface, project,
            pageDepthAxis(project.window, kMontageLt.axisTop, kMontageDepthLength), kMontageLt,
            smoothing, kMontageLt.fontSize);
}

void printDadPage(Surface &surface, const Project &project, const QString &smoothing)
{
    const DepthAxis axis = pageDepthAxis(project.window, kPageDepthTop, kPageDepthLength);
    printDad(surface, project, axis, kPageDad, smoothing);
    printNotice(surface, kPageDad.dipTrackLeft, axis.y(axis.lastTick) + 1.5 * digitHeight(surface));
}

void printDvaPage(Surface &surface, const Project &project, const QString &smoothing)
{
    drawDvaPlot(surface, project, smoothing, kPageDva);
    printNotice(surface, 1440, *kPageDva.dipZeroY + 9 * digitHeight(surface));
}

void printTangentPage(Surface &surface, const Project &project, const QString &smoothing)
{
    drawTangentPlot(surface, project, smoothing, kPageTangent);
    printNotice(surface, 1440,
                *kPageTangent.centreY + kPageTangent.radius + 5 * digitHeight(surface));
}

void printLtPage(Surface &surface, const Project &project, const QString &smoothing)
{
    const DepthAxis axis = pageDepthAxis(project.window, kPageDepthTop, kPageDepthLength);
    printLt(surface, project, axis, kPageLt, smoothing);
    printNotice(surface, kPageLt.transverseX - 90 * kPageLt.unit,
                axis.y(axis.lastTick) + 1.5 * digitHeight(surface));
}

// The net under the header, as large as the tangent page's circle, with its statistics right
// of the header.
constexpr StereonetLayout kPageStereonet{.centreX = 5760,
                                         .centreY = 7920,
                                         .radius = 4320,
                                         .fontSize = 10,
                                         .statsX = 7000,
                                         .statsTop = kHeaderY + 1200,
                                         .onPaper = true};

void printStereonetPage(Surface &surface, const Project &project, const QString &smoothing,
                        const StereonetOptions &options)
{
    drawStereonetPlot(surface, project, options, smoothing, std::nullopt, kPageStereonet);
    printNotice(surface, 1440,
                *kPageStereonet.centreY + kPageStereonet.radius + 7 * digitHeight(surface));
}

} // namespace

void drawPrintedPage(Surface &surface, const Project &project, PrintPage page,
                     const QString &datePlotted, const StereonetOptions &stereonet)
{
    const QString smoothing =
        project.smoothingOn ? smoothingCaption(project.smoothing, project.well.units) : QString();
    printHeader(surface, project, datePlotted);
    switch (page) {
    case PrintPage::Montage:
        printMontage(surface, project, smoothing);
        break;
    case PrintPage::Dad:
        printDadPage(surface, project, smoothing);
        break;
    case PrintPage::Dva:
        printDvaPage(surface, project, smoothing);
        break;
    case PrintPage::Tangent:
        printTangentPage(surface, project, smoothing);
        break;
    case PrintPage::Lt:
        printLtPage(surface, project, smoothing);
        break;
    case PrintPage::Stereonet:
        printStereonetPage(surface, project, smoothing, stereonet);
        break;
    }
}

bool printPages(QPagedPaintDevice &device, const Project &project, const PrintJob &job)
{
    PrinterSurface surface(device);
    if (!surface.isActive())
        return false;
    bool first = true;
    for (PrintPage page : job.pages) {
        if (!first && !surface.newPage())
            return false;
        first = false;
        drawPrintedPage(surface, project, page, job.datePlotted, job.stereonet);
    }
    return surface.end();
}

} // namespace strativa
