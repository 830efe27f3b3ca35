#pragma once

#include "model/rgb.h"

#include <QColor>
#include <QString>

#include <optional>

namespace strativa {

// A colour as the painters on the screen, on paper and in drawings take it.
inline QColor toQColor(Rgb colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

enum class DrawMode {
    CopyPen,  // normal drawing
    NotXorPen // rubber bands and overlays: drawing the same thing twice restores the pixels
};

enum class FillStyle { Solid, Transparent };

// A retained drawing surface in twips (1440 to the inch), origin at the top left, y down.
// The displays draw on it with immediate calls; what they draw stays until cls(). The state
// members below hold until changed, and a display that changes one for a single element reads
// it first and writes it back afterwards.
class Surface
{
public:
    virtual ~Surface() = default;

    double currentX = 0; // where the next text, or a line from the current position, begins
    double currentY = 0;
    Rgb foreColor = 0;
    Rgb fillColor = 0;
    FillStyle fillStyle = FillStyle::Transparent;
    int drawWidth = 1; // pen width in pixels
    DrawMode drawMode = DrawMode::CopyPen;
    QString fontName = QStringLiteral("Arial");
    double fontSize = 8.25;
    bool fontBold = false;

    // Clears the whole surface and puts the current position at the origin.
    virtual void cls() = 0;
    // A line in the given colour, or the fore colour; ends with the current position at its end.
    virtual void line(double x1, double y1, double x2, double y2,
                      std::optional<Rgb> colour = std::nullopt) = 0;
    void lineTo(double x, double y, std::optional<Rgb> colour = std::nullopt)
    {
        line(currentX, currentY, x, y, colour);
    }
    // A rectangle outlined in the colour (or the fore colour), filled with the fill colour when
    // the fill style is solid.
    virtual void box(double x1, double y1, double x2, double y2,
                     std::optional<Rgb> colour = std::nullopt) = 0;
    // A circle outlined in the colour, filled with the fill colour when the fill style is solid.
    virtual void circle(double x, double y, double radius, Rgb colour) = 0;
    // Text with its top left at the current position; the position then moves to the start of
    // the next line.
    virtual void print(const QString &text) = 0;
    virtual double textWidth(const QString &text) = 0;
    virtual double textHeight(const QString &text) = 0;

    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;

    // Prints text centred on x, on the line y: the way every axis label is placed.
    void printCentred(const QString &text, double x, double y);
};

} // namespace strativa
