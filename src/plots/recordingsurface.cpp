/*
 * Logs each drawing call as an Op stamped with the surface's drawing state at that moment, and
 * moves the current point as a real surface would, so tests can read positions back through ops,
 * opsOf and the find functions. Text is measured by arithmetic, not by a font: at fontSize 10,
 * "00000" is 5 × 0.556 × 10 × 20 = 556 twips wide, and each line is 1.15 × 10 × 20 = 230 twips
 * high.
 */
#include "recordingsurface.h"

namespace strativa {

// Copies every piece of state into the Op; callers then overwrite the geometry and, when one is
// given, the colour.
RecordingSurface::Op RecordingSurface::make(Kind kind) const
{
    Op op;
    op.kind = kind;
    op.colour = foreColor;
    op.fill = fillColor;
    op.fillStyle = fillStyle;
    op.mode = drawMode;
    op.width = drawWidth;
    op.fontSize = fontSize;
    return op;
}

void RecordingSurface::cls()
{
    ops_.push_back(make(Kind::Cls));
    currentX = currentY = 0;
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    Op op = make(Kind::Line);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    // An explicit colour replaces foreColor, so op.colour is the colour actually drawn, not the
    // surface's pen colour.
    op.colour = colour.value_or(foreColor);
    ops_.push_back(op);
    currentX = x2, currentY = y2;
}

void RecordingSurface::box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour)
{
    Op op = make(Kind::Box);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.colour = colour.value_or(foreColor);
    ops_.push_back(op);
    currentX = x2, currentY = y2;
}

void RecordingSurface::circle(double x, double y, double radius, Rgb colour)
{
    Op op = make(Kind::Circle);
    op.x1 = x, op.y1 = y, op.radius = radius, op.colour = colour;
    ops_.push_back(op);
    currentX = x, currentY = y;
}

void RecordingSurface::print(const QString &text)
{
    Op op = make(Kind::Text);
    // Logged at the current point before it moves; the next print starts at x = 0, one line lower.
    op.x1 = currentX, op.y1 = currentY, op.text = text;
    ops_.push_back(op);
    currentX = 0;
    currentY += textHeight(text);
}

double RecordingSurface::textWidth(const QString &text)
{
    // Counts characters, so letters and spaces are measured as wide as digits.
    return text.size() * 0.556 * fontSize * 20;
}

double RecordingSurface::textHeight(const QString &)
{
    return 1.15 * fontSize * 20;
}

// Returns copies, so they stay valid after more drawing. The pointers from findText and
// findTextStarting point into ops_ and are invalidated when it grows or when clearLog runs.
std::vector<RecordingSurface::Op> RecordingSurface::opsOf(Kind kind) const
{
    std::vector<Op> result;
    for (const Op &op : ops_)
        if (op.kind == kind)
            result.push_back(op);
    return result;
}

const RecordingSurface::Op *RecordingSurface::findText(const QString &text) const
{
    for (const Op &op : ops_)
        if (op.kind == Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

const RecordingSurface::Op *RecordingSurface::findTextStarting(const QString &start) const
{
    for (const Op &op : ops_)
        if (op.kind == Kind::Text && op.text.startsWith(start))
            return &op;
    return nullptr;
}

} // namespace strativa
