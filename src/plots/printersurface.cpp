#include "printersurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <algorithm>

namespace strativa {

namespace {

constexpr double kTwipsPerInch = 1440;
// A pen one pixel wide on screen is half a point wide on paper: a hairline at printer
// resolution would all but vanish.
constexpr double kPenTwipsPerPixel = 10;
// What hides what on a page is followed on a grid of the printer's dots or of this size
// (twips, 300 to the inch), whichever is coarser: a sliver of a symbol narrower than that
// peeping out from under the next is not seen on paper, and following a 1200-dot grid costs
// more than writing the slivers would save.
constexpr double kHiddenGridTwips = 4.8;

} // namespace

QTransform sheetToDevice(const QPageLayout &layout, int dotsPerInch)
{
    // The area the printer can print on, in device dots: the paper less the margins it cannot
    // reach (none on a PDF).
    const QPageLayout reach(layout.pageSize(), layout.orientation(), layout.minimumMargins(),
                            layout.units());
    const QRectF printable = reach.paintRectPixels(dotsPerInch);
    const double dotsPerTwip = dotsPerInch / kTwipsPerInch;
    // Never larger than life: Letter with nothing out of reach prints exactly as laid out.
    const double fit =
        std::min({1.0, printable.width() / (PrinterSurface::kSheetWidth * dotsPerTwip),
                  printable.height() / (PrinterSurface::kSheetHeight * dotsPerTwip)});
    QTransform transform;
    transform.translate(
        printable.left() +
            (printable.width() - PrinterSurface::kSheetWidth * dotsPerTwip * fit) / 2,
        printable.top() +
            (printable.height() - PrinterSurface::kSheetHeight * dotsPerTwip * fit) / 2);
    // Twips from here on: the fonts are sized in twips too (a point is 20 of them), so that
    // text keeps its size under the scaling.
    transform.scale(dotsPerTwip * fit, dotsPerTwip * fit);
    return transform;
}

PrinterSurface::PrinterSurface(QPagedPaintDevice &device) : device_(device)
{
    device_.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!painter_.begin(&device_))
        return;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);

    const QTransform toDevice = sheetToDevice(device_.pageLayout(), device_.logicalDpiX());
    painter_.setTransform(toDevice);
    twipsPerDot_ = 1 / toDevice.m11();
    strokes_ = StrokeBatch(std::max(twipsPerDot_, kHiddenGridTwips));
}

PrinterSurface::~PrinterSurface()
{
    if (painter_.isActive()) {
        flush();
        painter_.end();
    }
}

bool PrinterSurface::newPage()
{
    if (!painter_.isActive())
        return false;
    flush();
    if (!device_.newPage())
        return false;
    currentX = 0;
    currentY = 0;
    return true;
}

bool PrinterSurface::end()
{
    if (!painter_.isActive())
        return false;
    flush();
    return painter_.end();
}

void PrinterSurface::flush()
{
    if (strokes_.empty())
        return;
    strokes_.flush(painter_);
    pen_.reset();
    brushSet_ = false;
}

void PrinterSurface::cls()
{
    currentX = 0;
    currentY = 0;
}

void PrinterSurface::preparePen(Rgb colour)
{
    const std::pair<Rgb, int> wanted{colour, drawWidth};
    if (pen_ == wanted)
        return;
    pen_ = wanted;
    QPen pen(toQColor(colour));
    pen.setWidthF(drawWidth * kPenTwipsPerPixel);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
}

void PrinterSurface::prepareBrush()
{
    const std::optional<Rgb> wanted =
        fillStyle == FillStyle::Solid ? std::optional<Rgb>(fillColor) : std::nullopt;
    if (brushSet_ && brush_ == wanted)
        return;
    brushSet_ = true;
    brush_ = wanted;
    if (wanted)
        painter_.setBrush(toQColor(*wanted));
    else
        painter_.setBrush(Qt::NoBrush);
}

void PrinterSurface::line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    strokes_.add(x1, y1, x2, y2, drawWidth * kPenTwipsPerPixel, colour.value_or(foreColor));
    currentX = x2;
    currentY = y2;
}

void PrinterSurface::box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    flush();
    preparePen(colour.value_or(foreColor));
    prepareBrush();
    painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    currentX = x2;
    currentY = y2;
}

void PrinterSurface::circle(double x, double y, double radius, Rgb colour)
{
    currentX = x;
    currentY = y;
    const double pen = drawWidth * kPenTwipsPerPixel;
    if (fillStyle == FillStyle::Solid && radius * 2 > pen) {
        // A symbol: a dot of the outline's colour as wide as the outline's outer edge, and
        // one of the fill's colour inside the outline; one dot when the two are alike.
        strokes_.add(x, y, x, y, 2 * radius + pen, colour);
        if (fillColor != colour)
            strokes_.add(x, y, x, y, 2 * radius - pen, fillColor);
        return;
    }
    flush();
    preparePen(colour);
    prepareBrush();
    painter_.drawEllipse(QPointF(x, y), radius, radius);
}

const QFont &PrinterSurface::font()
{
    return font_.font(*this, [](QFont &f, double size) {
        f.setPixelSize(qMax(1, qRound(size * 20)));
        // Measured and drawn at the size asked, not fitted to a device pixel grid.
        f.setHintingPreference(QFont::PreferNoHinting);
    });
}

const QFontMetricsF &PrinterSurface::metrics()
{
    return font_.metrics(font(), &device_);
}

void PrinterSurface::print(const QString &text)
{
    flush();
    painter_.setFont(font());
    pen_.reset();
    painter_.setPen(toQColor(foreColor));
    painter_.drawText(QPointF(currentX, currentY + metrics().ascent()), text);
    currentX = 0;
    currentY += metrics().height();
}

double PrinterSurface::textWidth(const QString &text)
{
    return metrics().horizontalAdvance(text);
}

double PrinterSurface::textHeight(const QString &)
{
    return metrics().height();
}

double PrinterSurface::scaleWidth() const
{
    return kSheetWidth;
}

double PrinterSurface::scaleHeight() const
{
    return kSheetHeight;
}

} // namespace strativa
