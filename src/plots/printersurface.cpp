#include "printersurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

namespace strativa {

namespace {

constexpr double kTwipsPerInch = 1440;
// A pen one pixel wide on screen is half a point wide on paper: a hairline at printer
// resolution would all but vanish.
constexpr double kPenTwipsPerPixel = 10;

QColor toQColor(Rgb colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

} // namespace

PrinterSurface::PrinterSurface(QPagedPaintDevice &device) : device_(device)
{
    device_.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!painter_.begin(&device_))
        return;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // Twips from here on: the fonts are sized in twips too (a point is 20 of them), so that
    // text keeps its size under the scaling.
    painter_.scale(device_.logicalDpiX() / kTwipsPerInch, device_.logicalDpiY() / kTwipsPerInch);
}

PrinterSurface::~PrinterSurface()
{
    if (painter_.isActive())
        painter_.end();
}

bool PrinterSurface::newPage()
{
    if (!painter_.isActive() || !device_.newPage())
        return false;
    currentX = 0;
    currentY = 0;
    return true;
}

bool PrinterSurface::end()
{
    return painter_.isActive() && painter_.end();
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
    preparePen(colour.value_or(foreColor));
    if (x1 == x2 && y1 == y2)
        painter_.drawPoint(QPointF(x1, y1));
    else
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    currentX = x2;
    currentY = y2;
}

void PrinterSurface::box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    preparePen(colour.value_or(foreColor));
    prepareBrush();
    painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    currentX = x2;
    currentY = y2;
}

void PrinterSurface::circle(double x, double y, double radius, Rgb colour)
{
    preparePen(colour);
    prepareBrush();
    painter_.drawEllipse(QPointF(x, y), radius, radius);
    currentX = x;
    currentY = y;
}

const QFont &PrinterSurface::font()
{
    if (fontName != fontKeyName_ || fontSize != fontKeySize_ || fontBold != fontKeyBold_) {
        font_ = QFont(fontName);
        font_.setPixelSize(qMax(1, qRound(fontSize * 20)));
        font_.setBold(fontBold);
        font_.setStyleHint(QFont::SansSerif);
        // Measured and drawn at the size asked, not fitted to a device pixel grid.
        font_.setHintingPreference(QFont::PreferNoHinting);
        fontKeyName_ = fontName;
        fontKeySize_ = fontSize;
        fontKeyBold_ = fontBold;
        metrics_.reset();
    }
    return font_;
}

const QFontMetricsF &PrinterSurface::metrics()
{
    const QFont &current = font();
    if (!metrics_)
        metrics_.emplace(current, &device_);
    return *metrics_;
}

void PrinterSurface::print(const QString &text)
{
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
    return device_.width() * kTwipsPerInch / device_.logicalDpiX();
}

double PrinterSurface::scaleHeight() const
{
    return device_.height() * kTwipsPerInch / device_.logicalDpiY();
}

} // namespace strativa
