#include "export.h"

namespace strativa {

namespace {

// Room enough for a reading's line in print zones: three zones and a quality.
constexpr qsizetype kBytesPerReadingLine = 48;

} // namespace

void writeExport(PrintZoneWriter &out, const Project &project, ExportChoice choice)
{
    const DipDataSet &data = project.data;
    out.reserve(kBytesPerReadingLine * (data.count() + 2));
    out.text(project.well.wellName);
    out.endLine();
    if (choice.comma) {
        out.raw("depth,dip,azimuth,quality");
    } else {
        for (const char *word : {"depth", "dip", "azimuth"}) {
            out.raw(word);
            out.nextZone();
        }
        out.raw("quality");
    }
    out.endLine();

    const auto &dips = choice.filteredOnly ? data.dipShown : data.dipRaw;
    const auto &azimuths = choice.filteredOnly ? data.azimuthShown : data.azimuthRaw;
    for (int i = 0; i < data.count(); ++i) {
        if (choice.filteredOnly && !data.passesFilter[i])
            continue;
        for (double value : {data.depth[i], dips[i], azimuths[i]}) {
            out.number(value);
            if (choice.comma)
                out.raw(",");
            else
                out.nextZone();
        }
        out.value(data.quality[i]);
        out.endLine();
    }
}

} // namespace strativa
