#pragma once

#include <QtGlobal>

namespace strativa {

// A 24-bit colour held as a long integer with red in the low byte, the form in which project
// files and the settings store keep colours.
using Rgb = quint32;

constexpr Rgb rgb(int red, int green, int blue)
{
    return Rgb(red & 0xff) | Rgb(green & 0xff) << 8 | Rgb(blue & 0xff) << 16;
}
constexpr int redOf(Rgb colour)
{
    return int(colour & 0xff);
}
constexpr int greenOf(Rgb colour)
{
    return int(colour >> 8 & 0xff);
}
constexpr int blueOf(Rgb colour)
{
    return int(colour >> 16 & 0xff);
}

// The 16-colour palette: black, the dark and light primaries, greys and white.
constexpr Rgb qbColor(int index)
{
    constexpr Rgb palette[16] = {
        rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
    return palette[index & 15];
}

} // namespace strativa
