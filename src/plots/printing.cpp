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

// Where the well header starts on every page.
constexpr double kHeaderX = 795;
constexpr double kHeaderY = 900;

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

void printHeader(Surface &surface, const Project &project, const QString &datePlotted)
{
    resetPlotState(surface, 10);
    const WellInfo &well = project.well;
    const double h = surface.textHeight(QStringLiteral("00000"));
    const std::array<QString, 2> location = wellLocationLines(well);
    printAt(surface, kHeaderX, kHeaderY, QStringLiteral("Well: ") + well.wellName);
    printAt(surface, 6120, kHeaderY, project.shownInterpretationName);
    printAt(surface, kHeaderX, kHeaderY + 0.9 * h, location[0]);
    printAt(surface, kHeaderX, kHeaderY + 1.8 * h, location[1]);
    printAt(surface, kHeaderX, kHeaderY + 2.7 * h, well.text[WellInfo::Field::Comments]);
    printAt(surface, kHeaderX, kHeaderY + 3.6 * h, wellElevationLine(well, QStringLiteral("   ")));
    printAt(surface, kHeaderX, kHeaderY + 4.5 * h,
            QStringLiteral("Measurement Units: ") +
                (well.units == Units::Metric ? QStringLiteral("Metric")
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

// The depth display on paper, with its colour bar and the horizon marks, which paper always
// carries.
void printDad(Surface &surface, const Project &project, const DepthAxis &axis,
              const DadLayout &layout, const QString &smoothing)
{
    drawDadPlot(surface, project, axis, smoothing, layout);
    drawColorBar(surface, project.zones, project.window, axis, layout.azimuthTrackLeft);
    drawHorizonMarks(surface, project, axis, horizonPlacement(layout));
}

void printLt(Surface &surface, const Project &project, const DepthAxis &axis,
             const LtLayout &layout, const QString &smoothing)
{
    drawLtPlot(surface, project, axis, smoothing, layout);
    const LtFrame frame = ltFrame(axis, project.display, layout);
    drawHorizonMarks(surface, project, frame.axis, horizonPlacement(surface, frame));
}

// The depth plots of a page take the window's ticks over a fixed length of paper.
constexpr double kDepthPageTop = 3250;
constexpr double kDepthPageLength = 9600;

void printMontage(Surface &surface, const Project &project, const QString &smoothing)
{
    const DepthAxis dadAxis = pageDepthAxis(project.window, kDepthPageTop, 4800);
    DadLayout dad;
    dad.dipTrackLeft = 6015;
    dad.dipTrackWidth = 1440;
    dad.azimuthZeroX = 8430;
    dad.twipsPerAzimuthDegree = 4;
    dad.azimuthTrackLeft = 7710;
    dad.onPaper = true;
    printDad(surface, project, dadAxis, dad, smoothing);

    TangentLayout tangent;
    tangent.centreX = 2960;
    tangent.centreY = 5620;
    tangent.radius = 2160;
    tangent.fontSize = 7;
    tangent.onPaper = true;
    drawTangentPlot(surface, project, smoothing, tangent);

    DvaLayout dva;
    dva.dipZeroY = 13320;
    dva.histogramTop = 8900;
    dva.azimuthZeroX = 3200;
    dva.twipsPerAzimuthDegree = 12;
    dva.dipAxisHeight = 2880;
    dva.histogramBoxTop = 300;
    dva.histogramBoxBase = 1185;
    dva.fontSize = 7;
    dva.onPaper = true;
    drawDvaPlot(surface, project, smoothing, dva);
    printNotice(surface, 3200 - 180 * 12, 13320 + 7 * digitHeight(surface));

    LtLayout lt;
    lt.axisTop = 9505;
    lt.transverseX = 6735;
    lt.longitudinalX = 8700;
    lt.unit = 8;
    lt.fontSize = 7;
    lt.onPaper = true;
    printLt(surface, project, pageDepthAxis(project.window, lt.axisTop, 4800), lt, smoothing);
}

void printDadPage(Surface &surface, const Project &project, const QString &smoothing)
{
    const DepthAxis axis = pageDepthAxis(project.window, kDepthPageTop, kDepthPageLength);
    DadLayout dad;
    dad.dipTrackLeft = 1155;
    dad.dipTrackWidth = 2880;
    dad.azimuthZeroX = 6060;
    dad.twipsPerAzimuthDegree = 8;
    dad.azimuthTrackLeft = 6060;
    dad.onPaper = true;
    printDad(surface, project, axis, dad, smoothing);
    printNotice(surface, dad.dipTrackLeft,
                axis.y(axis.lastTick) + 1.5 * digitHeight(surface));
}

void printDvaPage(Surface &surface, const Project &project, const QString &smoothing)
{
    DvaLayout dva;
    dva.dipZeroY = 11620;
    dva.histogramTop = 2780;
    dva.azimuthZeroX = 5760;
    dva.twipsPerAzimuthDegree = 24;
    dva.dipAxisHeight = 5760;
    dva.histogramBoxTop = 600;
    dva.histogramBoxBase = 2370;
    dva.fontSize = 9;
    dva.onPaper = true;
    drawDvaPlot(surface, project, smoothing, dva);
    printNotice(surface, 1440, 11620 + 9 * digitHeight(surface));
}

void printTangentPage(Surface &surface, const Project &project, const QString &smoothing)
{
    TangentLayout tangent;
    tangent.centreX = 5760;
    tangent.centreY = 7920;
    tangent.radius = 4320;
    tangent.fontSize = 10;
    tangent.onPaper = true;
    drawTangentPlot(surface, project, smoothing, tangent);
    printNotice(surface, 1440, 12240 + 5 * digitHeight(surface));
}

void printLtPage(Surface &surface, const Project &project, const QString &smoothing)
{
    const DepthAxis axis = pageDepthAxis(project.window, kDepthPageTop, kDepthPageLength);
    LtLayout lt;
    lt.axisTop = kDepthPageTop;
    lt.transverseX = 2595;
    lt.longitudinalX = 6465;
    lt.unit = 16;
    lt.fontSize = 10;
    lt.onPaper = true;
    printLt(surface, project, axis, lt, smoothing);
    printNotice(surface, 2595 - 90 * 16, axis.y(axis.lastTick) + 1.5 * digitHeight(surface));
}

} // namespace

void drawPrintedPage(Surface &surface, const Project &project, PrintPage page,
                     const QString &datePlotted)
{
    const QString smoothing = project.smoothingOn
                                  ? smoothingCaption(project.smoothing, project.well.units)
                                  : QString();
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
        drawPrintedPage(surface, project, page, job.datePlotted);
    }
    return surface.end();
}

} // namespace strativa
