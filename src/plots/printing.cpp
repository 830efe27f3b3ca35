#include "printing.h"

#include "printersurface.h"

#include <QDate>
#include <QLocale>

namespace strativa {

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

void printHeader(Surface &, const Project &, const QString &) {}

void printNotice(Surface &, double, double) {}

void drawPrintedPage(Surface &surface, const Project &project, PrintPage,
                     const QString &datePlotted)
{
    printHeader(surface, project, datePlotted);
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
