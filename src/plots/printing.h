#pragma once

#include "stereonetplot.h"

#include "model/project.h"

#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace strativa {

class Surface;

// The pages of a print: the montage of the four plots, then one page for each plot.
enum class PrintPage { Montage, Dad, Dva, Tangent, Lt, Stereonet };

inline constexpr PrintPage kAllPrintPages[] = {PrintPage::Montage, PrintPage::Dad,
                                               PrintPage::Dva,     PrintPage::Tangent,
                                               PrintPage::Lt,      PrintPage::Stereonet};
// The pages a print has unless others are chosen: the montage and the four depth and fold
// plots. The stereonet is printed when asked for, so a print of a well is the five pages it
// has always been.
inline constexpr PrintPage kStandardPrintPages[] = {PrintPage::Montage, PrintPage::Dad,
                                                    PrintPage::Dva, PrintPage::Tangent,
                                                    PrintPage::Lt};

// The name a page goes by on the command line: "montage", "dad", "dva", "tangent", "lt",
// "stereonet".
QString printPageName(PrintPage page);
std::optional<PrintPage> printPageNamed(QStringView name);

// What one print puts on paper: the pages in order, and the date the header gives as the day
// of plotting, as the platform formats it.
struct PrintJob
{
    std::vector<PrintPage> pages{std::begin(kStandardPrintPages),
                                std::end(kStandardPrintPages)};
    QString datePlotted;
    // The stereonet page is drawn as its window is set.
    StereonetOptions stereonet;
};

// Today as the platform formats a short date.
QString todayAsPlotted();

// The well header at the top of every page: Arial 10, rows 0.9 text heights apart from
// y = 900, at x = 795.
void printHeader(Surface &surface, const Project &project, const QString &datePlotted);

// The program's notice line in 7 point at (x, y); the font size is put back afterwards.
void printNotice(Surface &surface, double x, double y);

// One page on a surface in twips from the paper's top left corner: the header, the page's
// plots with their paper layouts, and the notice line. The surface is not cleared first.
void drawPrintedPage(Surface &surface, const Project &project, PrintPage page,
                     const QString &datePlotted, const StereonetOptions &stereonet = {});

// The job's pages on a printer or a PDF writer, each on a new sheet, in twips from the
// paper's corner (the device's margins are set to none). False when the device could not be
// painted on or a page could not be started; the pages ended before stay printed.
bool printPages(QPagedPaintDevice &device, const Project &project, const PrintJob &job);

} // namespace strativa
