#include "svgsurface.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include <algorithm>

namespace strativa {

namespace {

constexpr double kTwipsPerPixel = 15.0;
// 96 dots to the inch, as the screen's images: text measures as it does in the windows.
constexpr int kDotsPerInch = 96;
constexpr int kDotsPerMeter = 3780;

// A point of the display in the drawing's units. The screen sets the pixel whose top left
// corner a position falls on, so a line one unit wide is drawn through the middle of that
// pixel.
QPointF toUnits(double x, double y)
{
    return {x / kTwipsPerPixel + 0.5, y / kTwipsPerPixel + 0.5};
}

// What the screen measures its text on.
const QImage &screenImage()
{
    static const QImage image = [] {
        QImage made(1, 1, QImage::Format_RGB32);
        made.setDotsPerMeterX(kDotsPerMeter);
        made.setDotsPerMeterY(kDotsPerMeter);
        return made;
    }();
    return image;
}

} // namespace

SvgSurface::SvgSurface(QPaintDevice &device, QSize pixels) : pixels_(pixels)
{
    painter_.begin(&device);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

SvgSurface::~SvgSurface()
{
    if (painter_.isActive())
        painter_.end();
}

void SvgSurface::preparePen(Rgb colour, bool withBrush)
{
    QPen pen(toQColor(colour));
    // A pixel wide on screen is a unit wide here: the drawing scales as a whole.
    pen.setWidthF(std::max(1, drawWidth));
    pen.setCapStyle(drawWidth <= 1 ? Qt::SquareCap : Qt::FlatCap);
    painter_.setPen(pen);
    // A line leaves the brush as it is: every change of state starts a new group in the file,
    // and a track of tadpoles would otherwise change it twice a reading.
    if (!withBrush)
        return;
    if (fillStyle == FillStyle::Solid)
        painter_.setBrush(toQColor(fillColor));
    else
        painter_.setBrush(Qt::NoBrush);
}

void SvgSurface::cls()
{
    painter_.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels_)), toQColor(backColor));
    currentX = currentY = 0;
}

void SvgSurface::line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    preparePen(colour.value_or(foreColor), false);
    painter_.drawLine(toUnits(x1, y1), toUnits(x2, y2));
    currentX = x2;
    currentY = y2;
}

void SvgSurface::box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    preparePen(colour.value_or(foreColor), true);
    painter_.drawRect(QRectF(toUnits(x1, y1), toUnits(x2, y2)).normalized());
    currentX = x2;
    currentY = y2;
}

void SvgSurface::circle(double x, double y, double radius, Rgb colour)
{
    preparePen(colour, true);
    const double r = radius / kTwipsPerPixel;
    painter_.drawEllipse(toUnits(x, y), r, r);
    currentX = x;
    currentY = y;
}

const QFont &SvgSurface::font()
{
    return font_.font(*this, [](QFont &f, double size) { f.setPointSizeF(size); });
}

const QFontMetricsF &SvgSurface::metrics()
{
    return font_.metrics(font(), &screenImage());
}

void SvgSurface::print(const QString &text)
{
    painter_.setFont(font());
    painter_.setPen(toQColor(foreColor));
    painter_.drawText(
        QPointF(currentX / kTwipsPerPixel, currentY / kTwipsPerPixel + metrics().ascent()), text);
    currentX = 0;
    currentY += metrics().height() * kTwipsPerPixel;
}

double SvgSurface::textWidth(const QString &text)
{
    return metrics().horizontalAdvance(text) * kTwipsPerPixel;
}

double SvgSurface::textHeight(const QString &)
{
    return metrics().height() * kTwipsPerPixel;
}

double SvgSurface::scaleWidth() const
{
    return pixels_.width() * kTwipsPerPixel;
}

double SvgSurface::scaleHeight() const
{
    return pixels_.height() * kTwipsPerPixel;
}

QByteArray svgBytes(QSize pixels, const QString &title, const std::function<void(Surface &)> &draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(pixels);
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    generator.setResolution(kDotsPerInch);
    generator.setTitle(title);
    {
        SvgSurface surface(generator, pixels);
        draw(surface);
    }
    return bytes;
}

} // namespace strativa
