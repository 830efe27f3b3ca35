#include "export.h"

#include <charconv>
#include <iterator>

namespace strativa {

namespace {

// Room enough for a reading's line in print zones: three zones and a quality.
constexpr qsizetype kBytesPerReadingLine = 48;

bool exported(const Project &project, ExportChoice choice, int i)
{
    const DipDataSet &data = project.data;
    if (choice.filteredOnly && !data.passesFilter[i])
        return false;
    return !choice.windowOnly ||
           (data.depth[i] >= project.window.top && data.depth[i] <= project.window.bottom);
}

void spreadsheetNumber(PrintZoneWriter &out, double value)
{
    // The shortest text that reads back as the same double, with its leading zero: what a
    // spreadsheet or a data-frame reader takes without a second look.
    char digits[32];
    const char *end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.raw(QByteArrayView(digits, end - digits));
}

// A quality as a spreadsheet cell: a number in its shortest form, a text quoted when it holds
// a comma, a quote or a line break.
void spreadsheetCell(PrintZoneWriter &out, const Loose &value)
{
    if (value.isNumber()) {
        spreadsheetNumber(out, value.toDouble());
        return;
    }
    const QString &text = value.text();
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        out.text(text);
        return;
    }
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    out.text(u'"' + quoted + u'"');
}

} // namespace

void writeExport(PrintZoneWriter &out, const Project &project, ExportChoice choice)
{
    const DipDataSet &data = project.data;
    out.reserve(kBytesPerReadingLine * (data.count() + 2));
    // A spreadsheet takes its first row as the column names: no title line there.
    if (!choice.spreadsheet) {
        out.text(project.well.wellName);
        out.endLine();
    }
    if (choice.comma || choice.spreadsheet) {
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
        if (!exported(project, choice, i))
            continue;
        for (double value : {data.depth[i], dips[i], azimuths[i]}) {
            if (choice.spreadsheet) {
                spreadsheetNumber(out, value);
                out.raw(",");
                continue;
            }
            out.number(value);
            if (choice.comma)
                out.raw(",");
            else
                out.nextZone();
        }
        if (choice.spreadsheet)
            spreadsheetCell(out, data.quality[i]);
        else
            out.value(data.quality[i]);
        out.endLine();
    }
}

} // namespace strativa
