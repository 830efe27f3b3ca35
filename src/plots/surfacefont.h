#pragma once

#include "surface.h"

#include <QFont>
#include <QFontMetricsF>

#include <optional>

namespace strativa {

// The font a surface writes in, and its measures on the surface's device: made anew only when
// the surface's font name, size or boldness change, as texts are measured and drawn one after
// another in the same font.
class SurfaceFont
{
public:
    // Each surface gives a new font its size its own way (points on the screen, pixels on
    // paper): sizeFont(font, fontSize).
    template <class SizeFont>
    const QFont &font(const Surface &surface, SizeFont sizeFont)
    {
        if (surface.fontName != name_ || surface.fontSize != size_ || surface.fontBold != bold_) {
            font_ = QFont(surface.fontName);
            sizeFont(font_, surface.fontSize);
            font_.setBold(surface.fontBold);
            font_.setStyleHint(QFont::SansSerif);
            name_ = surface.fontName;
            size_ = surface.fontSize;
            bold_ = surface.fontBold;
            metrics_.reset();
        }
        return font_;
    }

    // The measures of current, the font font() gave last, on the device.
    const QFontMetricsF &metrics(const QFont &current, const QPaintDevice *device)
    {
        if (!metrics_)
            metrics_.emplace(current, device);
        return *metrics_;
    }

    // The next font() makes the font anew: the way of sizing it has changed (a new scale).
    void reset() { size_ = -1; }

private:
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    QString name_;
    double size_ = -1;
    bool bold_ = false;
};

} // namespace strativa
