#pragma once

#include "surface.h"
#include "surfacefont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace strativa {

// A surface backed by an image of 15 twips to the pixel: what the windows show and what a
// bitmap file holds. The not-xor pen is a raster operation, so an overlay drawn twice
// restores the image bit for bit. Symbols are stamped from small pre-rendered images, one per
// radius, outline and fill, which draws tens of thousands of readings in a few milliseconds.
class ImageSurface : public Surface
{
public:
    explicit ImageSurface(QSize pixels = QSize(1, 1));
    ~ImageSurface() override;

    // A new blank image of this size; what was drawn is gone.
    void resize(QSize pixels);
    QSize pixelSize() const { return image_.size(); }
    // Image pixels to a pixel of the design, 1 by default: a window larger than the plot's
    // design, or a screen of more pixels to the inch, draws the same picture with more pixels,
    // text and symbols included, so that it stays sharp. Takes effect for what is drawn next.
    void setScale(double scale);
    double scale() const { return scale_; }
    Rgb backColor = rgb(255, 255, 255);

    // The image as drawn so far.
    const QImage &image();

    void cls() override;
    void line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) override;
    void box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) override;
    void circle(double x, double y, double radius, Rgb colour) override;
    void print(const QString &text) override;
    double textWidth(const QString &text) override;
    double textHeight(const QString &text) override;
    double scaleWidth() const override;
    double scaleHeight() const override;

private:
    // A symbol's opaque pixels, relative to its centre.
    struct StampPixel
    {
        int dx;
        int dy;
        QRgb colour;
    };
    struct Stamp
    {
        int radius;
        Rgb outline;
        Rgb fill;
        bool solid;
        std::vector<StampPixel> pixels;
    };
    // What the painter was last set up with, so that a run of lines in one colour sets it once.
    struct PenState
    {
        Rgb colour;
        int width;
        DrawMode mode;
        bool brush;
        Rgb fill;
        bool operator==(const PenState &) const = default;
    };

    QPainter &painter();
    void endPainting();
    void preparePen(Rgb colour, bool withBrush);
    void thinLine(int x1, int y1, int x2, int y2, Rgb colour);
    const QFont &font();
    const QFontMetricsF &metrics();
    const Stamp &stamp(int radius, Rgb outline);
    int toPixel(double twips) const;

    QImage image_;
    double scale_ = 1;
    std::unique_ptr<QPainter> painter_;
    std::optional<PenState> penState_;
    SurfaceFont font_;
    std::vector<Stamp> stamps_;
    std::size_t lastStamp_ = 0;
};

// A picture as the bytes of an image file in format, as Qt names it: "BMP" (a bitmap in the
// picture's own colour depth) or "PNG".
QByteArray imageFileBytes(const QImage &image, const char *format);

} // namespace strativa
