#include "imagesurface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace strativa {

namespace {

constexpr double kTwipsPerPixel = 15.0;
// 96 dots to the inch: 1440 / 96 = 15 twips to the pixel, so a point is 20 twips.
constexpr int kDotsPerMeter = 3780;

int toPixel(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

QColor toQColor(Rgb colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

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
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QImage &ImageSurface::image()
{
    endPainting();
    return image_;
}

bool ImageSurface::saveBmp(const QString &path)
{
    return image().save(path, "BMP");
}

double ImageSurface::scaleWidth() const
{
    return image_.width() * kTwipsPerPixel;
}
double ImageSurface::scaleHeight() const
{
    return image_.height() * kTwipsPerPixel;
}

void ImageSurface::preparePen(Rgb colour, bool withBrush)
{
    QPainter &p = painter();
    QPen pen(toQColor(colour));
    pen.setWidth(drawWidth <= 1 ? 0 : drawWidth);
    pen.setCapStyle(drawWidth <= 1 ? Qt::SquareCap : Qt::FlatCap);
    p.setPen(pen);
    if (withBrush && fillStyle == FillStyle::Solid)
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
    currentX = currentY = 0;
}

void ImageSurface::line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    preparePen(colour.value_or(foreColor), false);
    painter().drawLine(toPixel(x1), toPixel(y1), toPixel(x2), toPixel(y2));
    currentX = x2;
    currentY = y2;
}

void ImageSurface::box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    preparePen(colour.value_or(foreColor), true);
    const int left = std::min(toPixel(x1), toPixel(x2));
    const int top = std::min(toPixel(y1), toPixel(y2));
    const int right = std::max(toPixel(x1), toPixel(x2));
    const int bottom = std::max(toPixel(y1), toPixel(y2));
    painter().drawRect(left, top, right - left, bottom - top);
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
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(toQColor(outline), 0));
        p.setBrush(solid ? QBrush(toQColor(fillColor)) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPoint(radius + 1, radius + 1), radius, radius);
    }
    stamps_.push_back({radius, outline, fillColor, solid, std::move(image)});
    lastStamp_ = stamps_.size() - 1;
    return stamps_.back();
}

void ImageSurface::circle(double x, double y, double radius, Rgb colour)
{
    const int cx = toPixel(x);
    const int cy = toPixel(y);
    const int r = toPixel(radius);
    if (drawMode == DrawMode::CopyPen && drawWidth <= 1) {
        const Stamp &s = stamp(r, colour);
        QPainter &p = painter();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(cx - r - 1, cy - r - 1, s.image);
    } else {
        preparePen(colour, true);
        painter().drawEllipse(QPoint(cx, cy), r, r);
    }
    currentX = x;
    currentY = y;
}

const QFont &ImageSurface::font()
{
    if (fontName != fontKeyName_ || fontSize != fontKeySize_ || fontBold != fontKeyBold_) {
        font_ = QFont(fontName);
        font_.setPointSizeF(fontSize);
        font_.setBold(fontBold);
        font_.setStyleHint(QFont::SansSerif);
        fontKeyName_ = fontName;
        fontKeySize_ = fontSize;
        fontKeyBold_ = fontBold;
    }
    return font_;
}

void ImageSurface::print(const QString &text)
{
    QPainter &p = painter();
    p.setFont(font());
    p.setPen(toQColor(foreColor));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFontMetricsF metrics(font(), &image_);
    p.drawText(QPointF(currentX / kTwipsPerPixel, currentY / kTwipsPerPixel + metrics.ascent()),
               text);
    currentX = 0;
    currentY += metrics.height() * kTwipsPerPixel;
}

double ImageSurface::textWidth(const QString &text)
{
    return QFontMetricsF(font(), &image_).horizontalAdvance(text) * kTwipsPerPixel;
}

double ImageSurface::textHeight(const QString &)
{
    return QFontMetricsF(font(), &image_).height() * kTwipsPerPixel;
}

} // namespace strativa
