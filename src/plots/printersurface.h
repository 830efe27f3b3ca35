#pragma once

#include "surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <optional>
#include <utility>

class QPagedPaintDevice;

namespace strativa {

// The surface of a printed page: a painter on a printer or a PDF writer, in twips from the
// paper's top left corner whatever the device's resolution. The page keeps what is drawn, so
// clearing does nothing; the not-xor pen of the screen's overlays draws as a plain pen, and a
// pen a pixel wide on screen is half a point wide on paper.
class PrinterSurface : public Surface
{
public:
    // Begins painting on the device, with its margins set to none.
    explicit PrinterSurface(QPagedPaintDevice &device);
    ~PrinterSurface() override;

    // False when the device could not be painted on (a file that cannot be written, a printer
    // that refused the job).
    bool isActive() const { return painter_.isActive(); }
    // Ends the page and starts the next one; false when the device failed.
    bool newPage();
    // Ends the last page and the job; false when the device failed.
    bool end();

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
    void preparePen(Rgb colour);
    void prepareBrush();
    const QFont &font();
    const QFontMetricsF &metrics();

    QPagedPaintDevice &device_;
    QPainter painter_;
    // What the painter was last given, so that a run of symbols in one colour sets it once:
    // each change is a change of graphics state in the page's description.
    std::optional<std::pair<Rgb, int>> pen_;
    std::optional<Rgb> brush_; // nullopt: no brush
    bool brushSet_ = false;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    QString fontKeyName_;
    double fontKeySize_ = -1;
    bool fontKeyBold_ = false;
};

} // namespace strativa
