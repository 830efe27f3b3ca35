#pragma once

#include "surface.h"

#include "analysis/foldgeometry.h"
#include "model/project.h"

#include <array>

namespace strativa {

// The well header that heads the plot windows and the printed pages: the interpretation's
// name, "Well: " and the well name, the two location lines in the well's location format, the
// comment line and the elevations, left-aligned at x, rows 0.9 header heights apart from the
// top. kbGlGap separates the KB and GL items.
void drawWellHeader(Surface &surface, const Project &project, double x, const QString &kbGlGap);

// The two location lines of the well in its location format: two free lines, or the county
// and state, and the section, township and range.
std::array<QString, 2> wellLocationLines(const WellInfo &well);
// "KB = 1234 ft" + gap + "GL = 1200 ft".
QString wellElevationLine(const WellInfo &well, const QString &kbGlGap);

// "Quality: All   Dip Range: 0 to 90  Azimuth Range: -180 to 180": the filter as the user set
// it, the bounds as typed.
QString filterCaption(const DataFilter &filter);

// The dip grid and label interval of a dip axis for its limit (10, 20, 30, 45, 60 or 90).
int dipGridInterval(int dipLimit);

// Runs f with the font size changed, putting the size back afterwards.
template <typename F> void withFontSize(Surface &surface, double size, F f)
{
    const double saved = surface.fontSize;
    surface.fontSize = size;
    f();
    surface.fontSize = saved;
}

// Text with its top left at (x, y).
void printAt(Surface &surface, double x, double y, const QString &text);
// The text as it fits in width twips in the surface's font: whole, or cut short with an
// ellipsis (nothing but the ellipsis, or nothing, when even that is too wide).
QString fitText(Surface &surface, const QString &text, double width);
// Text centred on x with its top at y: the track and plot titles.
void printCentredOn(Surface &surface, double x, double y, const QString &text);
// A dip or azimuth label above a depth track: centred on x, one text height above the first
// tick, in the current (small) font.
void printScaleLabel(Surface &surface, const QString &label, double x, double firstTickY);
// A depth label left of a depth track: the depth as "#####", ending half a digit left of
// trackLeft and centred on the tick's line y.
void printDepthLabel(Surface &surface, double depth, double trackLeft, double y);

// Reading i's symbol at (x, y), alike on every plot: a circle of the symbol radius filled with
// the colour of the reading's zone, outlined in black when outlines are on. Needs a solid fill
// style to be filled.
void drawReadingSymbol(Surface &surface, const Project &project, int i, double x, double y);

// Puts a plot's pen, fill and font back to the design settings: one-pixel black copy pen, no
// fill, Arial at the size given (8.25 in the windows).
void resetPlotState(Surface &surface, double fontSize = 8.25);
// Clears a plot window's surface and puts the design settings back.
void beginPlot(Surface &surface);

// The overlays are drawn in red with the not-xor pen, so that drawing the same path a second
// time takes them off and restores what lies beneath. A path's coordinates are twips; Move
// sets the pen, Line draws from the pen to the point, Dot draws the point alone.
inline constexpr Rgb kOverlayColour = rgb(255, 0, 0);
struct DrawnOverlay
{
    CurvePath path;
    int width = 1;
    bool empty() const { return path.empty(); }
};
void drawOverlay(Surface &surface, const DrawnOverlay &overlay);

} // namespace strativa
