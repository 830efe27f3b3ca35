#pragma once

#include "strokebatch.h"
#include "surface.h"
#include "surfacefont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <optional>
#include <utility>

class QPageLayout;
class QPagedPaintDevice;

namespace strativa {

// From twips on the Letter sheet the pages are laid out on to the dots of a device with the
// given paper at the given resolution: the sheet scaled down, keeping its proportions, to fit
// the area the printer can reach (all of the paper on a PDF), and centred in it.
QTransform sheetToDevice(const QPageLayout &layout, int dotsPerInch);

// The surface of a printed page: a painter on a printer or a PDF writer, in twips from the
// top left corner of a Letter sheet whatever the device's resolution. The pages are laid out
// for Letter; on other paper the sheet is scaled, keeping its proportions, to fit the area the
// printer can print on, and centred in it. The page keeps what is drawn, so clearing does
// nothing; the not-xor pen of the screen's overlays draws as a plain pen, and a pen a pixel
// wide on screen is half a point wide on paper. Lines and reading symbols are written as
// round-capped strokes through a StrokeBatch, which keeps a full well's pages small.
class PrinterSurface : public Surface
{
public:
    // Begins painting on the device, with its margins set to none.
    explicit PrinterSurface(QPagedPaintDevice &device);

    // The sheet the pages are laid out on, in twips.
    static constexpr double kSheetWidth = 8.5 * 1440;
    static constexpr double kSheetHeight = 11 * 1440;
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
    void flush();
    void preparePen(Rgb colour);
    void prepareBrush();
    const QFont &font();
    const QFontMetricsF &metrics();

    QPagedPaintDevice &device_;
    QPainter painter_;
    double twipsPerDot_ = 1; // the size of a device dot on the sheet
    StrokeBatch strokes_{1};
    // What the painter was last given, so that a run of symbols in one colour sets it once:
    // each change is a change of graphics state in the page's description.
    std::optional<std::pair<Rgb, int>> pen_;
    std::optional<Rgb> brush_; // nullopt: no brush
    bool brushSet_ = false;
    SurfaceFont font_;
};

} // namespace strativa
