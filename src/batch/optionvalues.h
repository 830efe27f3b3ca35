#pragma once

#include "analysis/datafilter.h"
#include "model/project.h"
#include "plots/printing.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace strativa {

// The values of the batch modes' options as typed on the command line. Each gives nothing when
// the text is no value of its option. What they give is what a project file could hold: finite
// numbers, a depth window the displays can draw, a filter that lets something through, a
// smoothing the smoothing dialog takes.

// --quality: "All", or class letters separated by commas ("A,C").
std::optional<std::array<int, DataFilter::CheckCount>> parseQuality(const QString &text);

// --smooth: "median,depth,10", "mean,point,5".
std::optional<SmoothingParams> parseSmoothing(const QString &text);

// --fold: three numbers "L,P,V".
std::optional<FoldModel> parseFold(const QString &text);

// --window: two depths "TOP,BOTTOM", the top above the bottom, no further apart than the depth
// displays can tick (depthRangeDrawable), as a project file's windows must be.
std::optional<DepthWindow> parseWindow(const QString &text);

// --dip and --azimuth: two numbers "FROM,TO", FROM not above TO, as the filter dialog takes
// them; from is the filter bound FROM stands for.
std::optional<std::array<QString, 2>> parseFilterRange(const QString &text, DataFilter::Bound from);

// --pages: page names separated by commas, printed in the order given.
std::optional<std::vector<PrintPage>> parsePages(const QString &text);

// --columns and --types: names separated by commas, none empty, no two alike in any case (the
// same column read twice, or a type kept twice, is a slip).
std::optional<QStringList> parseNames(const QString &text);

} // namespace strativa
