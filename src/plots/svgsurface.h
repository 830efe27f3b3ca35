#pragma once

#include "surface.h"
#include "surfacefont.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSize>

#include <functional>
#include <optional>

class QPaintDevice;

namespace strativa {

// A display drawn as a scalable drawing: a painter on an SVG generator whose picture is the
// size of the display's image, 15 twips to the unit as on screen. Text is measured as the
// screen measures it, so the display lays itself out exactly as in its window, and lines,
// boxes and symbols keep the screen's widths. There is no raster operation in a drawing: the
// not-xor pen of the overlays draws as a plain pen (a drawing is made whole, never an overlay
// taken off), and clearing paints the background.
class SvgSurface : public Surface
{
public:
    // Paints on the device, which is pixels units wide and high.
    SvgSurface(QPaintDevice &device, QSize pixels);
    ~SvgSurface() override;

    Rgb backColor = rgb(255, 255, 255);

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
    void preparePen(Rgb colour, bool withBrush);
    const QFont &font();
    const QFontMetricsF &metrics();

    QSize pixels_;
    QPainter painter_;
    SurfaceFont font_;
};

// The bytes of an SVG file holding what draw puts on a surface of the given size in pixels,
// titled with the display's name.
QByteArray svgBytes(QSize pixels, const QString &title, const std::function<void(Surface &)> &draw);

} // namespace strativa
