#pragma once

#include "project.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace strativa {

class ListReader;
class PrintZoneWriter;

// Horizon depths are single-precision numbers, as they have always been kept: a depth typed or
// read is rounded to the nearest single and held as the double of that single. Nothing for a
// value beyond the single range, which no well reaches.
std::optional<double> horizonDepth(double value);
// The same for a typed text: nothing when it is no number (blanks around it are allowed).
std::optional<double> parseHorizonDepth(QStringView text);
// A horizon depth as the horizon editor shows it: the shortest text that gives the single back
// ("1234.1", ".5").
QString horizonDepthText(const Loose &depth);
// Whether a horizon depth lies within the depths of the readings. The comparison is in single
// precision, so that the first or the last reading's depth typed as the file gives it is
// inside. Without readings every depth is.
bool horizonWithinData(double depth, const DipDataSet &data);

// Reads a horizon file: one horizon a line, its depth, then the name to the end of the line.
// The blanks between the two are not part of the name. A depth alone on its line is dropped,
// as is a line holding nothing. Depths come as singles, in the order of the file.
// Throws FormatError (binary data, more than kMaxHorizons horizons, a depth beyond the single
// range) or ConversionError (a depth that is no number).
std::vector<Horizon> readHorizonFile(ListReader &reader);

// Writes a horizon file: each horizon's depth rounded to a whole number ("####0", no blank
// before it), blanks up to the second print zone (column 15), the name, CRLF. The horizons are
// written in the order given, which for the program is ascending depth: the editor sorts them
// as it commits them.
void writeHorizonFile(PrintZoneWriter &out, const std::vector<Horizon> &horizons);

} // namespace strativa
