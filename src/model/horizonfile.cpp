#include "horizonfile.h"

#include "errors.h"
#include "listreader.h"
#include "numberformat.h"
#include "printzonewriter.h"

#include <cmath>
#include <limits>

namespace strativa {

std::optional<double> horizonDepth(double value)
{
    // Checked before the conversion: a double beyond the single range has no single to become.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return double(float(value));
}

std::optional<double> parseHorizonDepth(QStringView text)
{
    bool ok = false;
    const double value = parseNumber(text, &ok);
    if (!ok)
        return std::nullopt;
    return horizonDepth(value);
}

QString horizonDepthText(const Loose &depth)
{
    if (depth.isNumber())
        if (const std::optional<double> single = horizonDepth(depth.toDouble()))
            return formatShortestSingle(float(*single));
    return depth.toString();
}

bool horizonWithinData(double depth, const DipDataSet &data)
{
    if (data.empty())
        return true;
    // A reading's depth is a double; as a single it may lie a little above or below, as the
    // typed horizon depth does.
    const auto single = [](double value) { return horizonDepth(value).value_or(value); };
    return depth >= single(data.depth.front()) && depth <= single(data.depth.back());
}

std::vector<Horizon> readHorizonFile(ListReader &reader)
{
    if (reader.looksBinary())
        throw FormatError("binary data");
    std::vector<Horizon> horizons;
    // Line by line, so that a depth without a name cannot take the next line for its name.
    while (!reader.atEnd()) {
        ListReader line(reader.readLine().toUtf8());
        const std::optional<double> depth = horizonDepth(line.readNumber());
        if (!depth)
            throw FormatError("horizon depth beyond the single range");
        // The blanks of the print zone (and a comma, for a file typed by hand) went with the
        // depth field; what is left is the name.
        if (line.atEnd())
            continue;
        if (int(horizons.size()) == kMaxHorizons)
            throw FormatError("more than 20 horizons");
        horizons.push_back({line.readLine(), *depth});
    }
    return horizons;
}

void writeHorizonFile(PrintZoneWriter &out, const std::vector<Horizon> &horizons)
{
    for (const Horizon &horizon : horizons) {
        out.text(formatPattern(horizon.depth.toDouble(), u"####0"));
        out.nextZone();
        // The reader takes one comma after the depth as its separator: a name that begins with
        // a comma keeps it behind one more.
        const QString name = horizon.name.toString();
        if (name.startsWith(u','))
            out.raw(",");
        out.text(name);
        out.endLine();
    }
}

} // namespace strativa
