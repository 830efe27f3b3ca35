#pragma once

#include <QPixmap>

namespace strativa {

enum class ToolIcon {
    New,
    Open,
    Save,
    Print,
    Well,
    Dva,
    Tangent,
    LongTrans,
    ZoomIn,
    ZoomOut,
    FullRange,
    Help,
    Stereonet
};
enum class ToolIconState { Normal, Pressed, Greyed };

// Size of every toolbar button image in pixels (a square).
inline constexpr int kToolIconSize = 22;

// Paints one toolbar button image: a raised button face (Normal), the same sunken with the
// glyph shifted one pixel down-right (Pressed), or the raised face with an etched grey glyph
// (Greyed).
QPixmap toolIcon(ToolIcon icon, ToolIconState state);

} // namespace strativa
