#include "imagesurface.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define STRATIVA_X86_VECTOR_STATE 1
#endif

namespace strativa {

namespace {

#ifdef STRATIVA_X86_VECTOR_STATE
__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}
#endif

// Qt's raster engine fills, blends and paints with AVX2 code that can return with the upper
// halves of the vector registers still in use. Until they are cleared, every SSE instruction
// pays for a state transition: the trigonometry that places the readings between two drawing
// calls ran ten times slower. Each call into the painter is therefore followed by this.
void clearVectorState()
{
#ifdef STRATIVA_X86_VECTOR_STATE
    static const bool hasAvx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (hasAvx)
        zeroUpperHalves();
#endif
}

constexpr double kTwipsPerPixel = 15.0;
// 96 dots to the inch: 1440 / 96 = 15 twips to the pixel, so a point is 20 twips.
constexpr int kDotsPerMeter = 3780;

QImage blankImage(QSize pixels)
{
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

} // namespace

ImageSurface::ImageSurface(QSize pixels) : image_(blankImage(pixels))
{
    image_.fill(toQColor(backColor));
    clearVectorState();
}

ImageSurface::~ImageSurface()
{
    endPainting();
}

void ImageSurface::resize(QSize pixels)
{
    endPainting();
    image_ = blankImage(pixels);
    image_.fill(toQColor(backColor));
    clearVectorState();
}

int ImageSurface::toPixel(double twips) const
{
    return int(std::lround(twips / kTwipsPerPixel * scale_));
}

void ImageSurface::setScale(double scale)
{
    if (scale == scale_)
        return;
    endPainting();
    scale_ = scale;
    font_.reset(); // the font is made again at the new size
}

QPainter &ImageSurface::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

void ImageSurface::endPainting()
{
    penState_.reset();
    if (painter_) {
        painter_->end();
        painter_.reset();
        clearVectorState();
    }
}

const QImage &ImageSurface::image()
{
    endPainting();
    return image_;
}

QByteArray imageFileBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

double ImageSurface::scaleWidth() const
{
    return image_.width() * kTwipsPerPixel / scale_;
}
double ImageSurface::scaleHeight() const
{
    return image_.height() * kTwipsPerPixel / scale_;
}

void ImageSurface::preparePen(Rgb colour, bool withBrush)
{
    QPainter &p = painter();
    const bool brush = withBrush && fillStyle == FillStyle::Solid;
    const PenState wanted{colour, drawWidth, drawMode, brush, brush ? fillColor : 0};
    if (penState_ == wanted)
        return;
    penState_ = wanted;
    QPen pen(toQColor(colour));
    pen.setWidth(drawWidth <= 1 ? 0 : int(std::lround(drawWidth * scale_)));
    pen.setCapStyle(drawWidth <= 1 ? Qt::SquareCap : Qt::FlatCap);
    p.setPen(pen);
    if (brush)
        p.setBrush(toQColor(fillColor));
    else
        p.setBrush(Qt::NoBrush);
    p.setCompositionMode(drawMode == DrawMode::NotXorPen
                             ? QPainter::RasterOp_NotSourceXorDestination
                             : QPainter::CompositionMode_SourceOver);
}

void ImageSurface::cls()
{
    endPainting();
    image_.fill(toQColor(backColor));
    clearVectorState();
    currentX = currentY = 0;
}

void ImageSurface::line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    if (drawWidth <= 1) {
        thinLine(toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2), colour.value_or(foreColor));
    } else {
        preparePen(colour.value_or(foreColor), false);
        painter().drawLine(toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2));
        clearVectorState();
    }
    currentX = x2;
    currentY = y2;
}

// One-pixel lines are most of what the displays draw (tadpole tails, grids, fold curves,
// rubber bands), so they are set pixel by pixel rather than through the painter. A copy-pen
// line takes both its end points. A not-xor line leaves out its last point unless it is a
// single point, so that the segments of a polyline meet without inverting their shared
// points twice; drawing the same lines again restores every pixel either way.
void ImageSurface::thinLine(int x1, int y1, int x2, int y2, Rgb colour)
{
    const bool notXor = drawMode == DrawMode::NotXorPen;
    const QRgb pen = toQColor(colour).rgb();
    uchar *const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int width = image_.width();
    const int height = image_.height();
    const auto plot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        QRgb &pixel = reinterpret_cast<QRgb *>(bits + y * stride)[x];
        pixel = notXor ? (~pen ^ pixel) | 0xff000000u : pen;
    };

    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    const bool withLast = !notXor || (dx == 0 && dy == 0);
    int error = dx + dy;
    for (int x = x1, y = y1;;) {
        const bool last = x == x2 && y == y2;
        if (!last || withLast)
            plot(x, y);
        if (last)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void ImageSurface::box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    preparePen(colour.value_or(foreColor), true);
    const int left = std::min(toPixel(x1), toPixel(x2));
    const int top = std::min(toPixel(y1), toPixel(y2));
    const int right = std::max(toPixel(x1), toPixel(x2));
    const int bottom = std::max(toPixel(y1), toPixel(y2));
    painter().drawRect(left, top, right - left, bottom - top);
    clearVectorState();
    currentX = x2;
    currentY = y2;
}

const ImageSurface::Stamp &ImageSurface::stamp(int radius, Rgb outline)
{
    const bool solid = fillStyle == FillStyle::Solid;
    auto matches = [&](const Stamp &s) {
        return s.radius == radius && s.outline == outline && s.solid == solid &&
               (!solid || s.fill == fillColor);
    };
    if (lastStamp_ < stamps_.size() && matches(stamps_[lastStamp_]))
        return stamps_[lastStamp_];
    for (std::size_t i = 0; i < stamps_.size(); ++i) {
        if (matches(stamps_[i])) {
            lastStamp_ = i;
            return stamps_[i];
        }
    }
    // Rendered by the same call that would draw the circle in place, so a stamped symbol is
    // the same picture as a drawn one at a whole-pixel centre.
    const int side = 2 * radius + 3;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(toQColor(outline), 0));
        p.setBrush(solid ? QBrush(toQColor(fillColor)) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPoint(radius + 1, radius + 1), radius, radius);
    }
    clearVectorState();
    Stamp made{radius, outline, fillColor, solid, {}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) == 255)
                made.pixels.push_back({x - radius - 1, y - radius - 1, pixel});
    stamps_.push_back(std::move(made));
    lastStamp_ = stamps_.size() - 1;
    return stamps_.back();
}

void ImageSurface::circle(double x, double y, double radius, Rgb colour)
{
    const int cx = toPixel(x);
    const int cy = toPixel(y);
    const int r = toPixel(radius);
    if (drawMode == DrawMode::CopyPen && drawWidth <= 1) {
        uchar *const bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        const int width = image_.width();
        const int height = image_.height();
        for (const StampPixel &pixel : stamp(r, colour).pixels) {
            const int px = cx + pixel.dx;
            const int py = cy + pixel.dy;
            if (px >= 0 && py >= 0 && px < width && py < height)
                reinterpret_cast<QRgb *>(bits + py * stride)[px] = pixel.colour;
        }
    } else {
        preparePen(colour, true);
        painter().drawEllipse(QPoint(cx, cy), r, r);
        clearVectorState();
    }
    currentX = x;
    currentY = y;
}

const QFont &ImageSurface::font()
{
    return font_.font(*this, [this](QFont &f, double size) { f.setPointSizeF(size * scale_); });
}

const QFontMetricsF &ImageSurface::metrics()
{
    return font_.metrics(font(), &image_);
}

void ImageSurface::print(const QString &text)
{
    QPainter &p = painter();
    p.setFont(font());
    penState_.reset();
    p.setPen(toQColor(foreColor));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawText(QPointF(currentX / kTwipsPerPixel * scale_,
                       currentY / kTwipsPerPixel * scale_ + metrics().ascent()),
               text);
    clearVectorState();
    currentX = 0;
    currentY += metrics().height() * kTwipsPerPixel / scale_;
}

double ImageSurface::textWidth(const QString &text)
{
    return metrics().horizontalAdvance(text) * kTwipsPerPixel / scale_;
}

double ImageSurface::textHeight(const QString &)
{
    return metrics().height() * kTwipsPerPixel / scale_;
}

} // namespace strativa
