#pragma once

#include "surface.h"

#include <vector>

namespace strativa {

// A surface that draws nothing and logs every operation with its twips coordinates and
// colours, so that tests can check a display's geometry. Text is measured with a fixed model
// of the design font (digits 0.556 em wide, lines 1.15 em high).
class RecordingSurface : public Surface
{
public:
    enum class Kind { Cls, Line, Box, Circle, Text };
    struct Op
    {
        Kind kind = Kind::Cls;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a circle's centre is (x1, y1)
        double radius = 0;
        Rgb colour = 0;
        Rgb fill = 0;
        FillStyle fillStyle = FillStyle::Transparent;
        DrawMode mode = DrawMode::CopyPen;
        int width = 1;
        QString text;
        double fontSize = 0;
    };

    RecordingSurface(double widthTwips, double heightTwips)
        : width_(widthTwips), height_(heightTwips)
    {}

    void cls() override;
    void line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) override;
    void box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) override;
    void circle(double x, double y, double radius, Rgb colour) override;
    void print(const QString &text) override;
    double textWidth(const QString &text) override;
    double textHeight(const QString &text) override;
    double scaleWidth() const override { return width_; }
    double scaleHeight() const override { return height_; }

    const std::vector<Op> &ops() const { return ops_; }
    std::vector<Op> opsOf(Kind kind) const;
    // The first text operation with exactly this text, or null.
    const Op *findText(const QString &text) const;
    // The first text operation whose text begins with start, or null.
    const Op *findTextStarting(const QString &start) const;
    void clearLog() { ops_.clear(); }

private:
    Op make(Kind kind) const;

    double width_;
    double height_;
    std::vector<Op> ops_;
};

} // namespace strativa
