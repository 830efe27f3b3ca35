#include "projectfile.h"

#include "dipfile.h"
#include "errors.h"
#include "horizonfile.h"
#include "interpretations.h"
#include "listreader.h"
#include "numberformat.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <span>

namespace strativa {

namespace {

// --- writing ---------------------------------------------------------------------------------

void writeFlag(PrintZoneWriter &out, bool value)
{
    out.number(value ? -1 : 0); // the files keep True as -1
}

// A setting in a line of print zones. Text that holds a number is written as that number; other
// text is quoted, as it would otherwise run on over the rest of the line when read back.
void writeSetting(PrintZoneWriter &out, const Loose &value)
{
    if (value.isNumber() || value.isNumeric())
        out.number(value.toDouble());
    else if (!value.text().contains(u'"'))
        out.text(u'"' + value.text() + u'"');
    else
        out.text(value.text());
}

// Whether a name read back as one field would come back otherwise: a comma would end it, a
// number at its start would end it at the next blank, outer blanks would be dropped.
bool needsQuotes(const QString &name)
{
    if (name.isEmpty())
        return true;
    const QChar first = name.front();
    const QChar last = name.back();
    return name.contains(u',') || first.isDigit() || first == u'+' || first == u'-' ||
           first == u'.' || first == u'"' || first.isSpace() || last.isSpace();
}

void writeName(PrintZoneWriter &out, const QString &name)
{
    if (needsQuotes(name) && !name.contains(u'"'))
        out.text(u'"' + name + u'"');
    else
        out.text(name);
}

// A value on a line of its own, read back as the whole line: the number it holds, or its text.
void writeLineValue(PrintZoneWriter &out, const Loose &value)
{
    if (value.isNumber())
        out.number(value.toDouble());
    else
        out.text(value.text());
    out.endLine();
}

// Horizon depths are single-precision numbers: each is written from the single's own shortest
// form, so that a depth typed as 1234.1 is saved as 1234.1, not as the digits of the double it
// widens to (1234.09997558594).
void writeHorizonDepth(PrintZoneWriter &out, const Loose &depth)
{
    const std::optional<double> single =
        depth.isNumber() ? horizonDepth(depth.toDouble()) : std::nullopt;
    if (!single) {
        writeLineValue(out, depth);
        return;
    }
    char buffer[kPrintedMaxChars];
    const char *const end = writePrintedSingle(buffer, float(*single));
    out.raw(QByteArrayView(buffer, end - buffer));
    out.endLine();
}

// Values separated by print zones; with trailing, the line ends with a zone separator too.
template <typename Range, typename Write>
void writeZoned(PrintZoneWriter &out, const Range &values, Write write, bool trailing)
{
    bool first = true;
    for (const auto &value : values) {
        if (!first)
            out.nextZone();
        write(out, value);
        first = false;
    }
    if (trailing)
        out.nextZone();
    out.endLine();
}

// Lines 12 to 17 of the file, or lines 2 to 7 of an interpretation block (with the window).
void writeState(PrintZoneWriter &out, const Interpretation &state, bool withWindow)
{
    std::vector<Loose> first;
    if (withWindow)
        first = {state.top, state.bottom};
    first.insert(first.end(), {state.fold.longitudinal, state.fold.plunge, state.fold.vertex,
                               state.showHorizons ? -1 : 0, state.showTadpoles ? -1 : 0});
    writeZoned(out, first, writeSetting, false);
    writeZoned(
        out, state.qualityChecks, [](PrintZoneWriter &w, int check) { w.number(check); }, true);
    writeZoned(out, state.filterTexts, writeSetting, true);
    const Loose settings[] = {state.showCurves ? -1 : 0,
                              state.curveWidth,
                              state.symbolType,
                              state.tangentLimit,
                              state.dvaLimit,
                              state.dadLimit,
                              state.ldipLimit,
                              state.tdipLimit,
                              state.binCount,
                              state.zoneCount};
    writeZoned(out, settings, writeSetting, false);
    writeZoned(out, state.zoneColor, writeSetting, true);
    const int zoneCount = toInt16(state.zoneCount);
    writeZoned(out, std::span(state.boundary).subspan(1, zoneCount), writeSetting, true);
}

// --- reading ---------------------------------------------------------------------------------

// The typed reads of the project file over the list input.
class FieldReader
{
public:
    explicit FieldReader(ListReader &in) : in_(in) {}

    Loose field() { return in_.readField(); }
    double number() { return in_.readNumber(); }
    QString line() { return in_.readLine(); }
    // A value on a line of its own: the number when the line holds one, else its text.
    Loose lineValue() { return looseFromText(in_.readLine().trimmed()); }
    bool flag() { return number() != 0; }
    int int16() { return toInt16(field()); }

    // A count or a setting that must be a whole number from min to max.
    int whole(int min, int max, const char *what) { return checkedWhole(field(), min, max, what); }
    static int checkedWhole(const Loose &value, int min, int max, const char *what)
    {
        const double number = value.toDouble();
        if (!(number >= min && number <= max) || number != std::floor(number))
            throw FormatError(std::string(what) +
                              " out of range: " + value.toString().toStdString());
        return int(number);
    }
    // A setting kept as read, that must convert to a 16-bit integer from min to max.
    Loose int16Setting(int min, int max, const char *what)
    {
        const Loose value = field();
        const int converted = toInt16(value);
        if (converted < min || converted > max)
            throw FormatError(std::string(what) +
                              " out of range: " + value.toString().toStdString());
        return value;
    }

private:
    ListReader &in_;
};

constexpr int kMaxDipLimit = 90;
constexpr int kMaxTangentLimit = 89; // the tangent of 90 degrees has no place on the plot
constexpr int kMaxBins = 360;

// Lines 12 to 17 of the file, or lines 2 to 7 of an interpretation block (with the window).
void readState(FieldReader &in, Interpretation &state, bool withWindow, bool currentLayout,
               const Project &live)
{
    if (withWindow) {
        const double top = in.number();
        const double bottom = in.number();
        // Retrieving the interpretation puts its window on the depth displays.
        if (!depthRangeDrawable(top, bottom))
            throw FormatError("interpretation window too wide to draw");
        state.top = top;
        state.bottom = bottom;
    }
    state.fold.longitudinal = in.field();
    state.fold.plunge = in.field();
    state.fold.vertex = currentLayout ? in.field() : live.fold.vertex;
    state.showHorizons = in.flag();
    state.showTadpoles = in.flag();
    for (int &check : state.qualityChecks)
        check = in.int16();
    // The bounds are kept as read, but a filter that is no number could not be applied.
    for (Loose &text : state.filterTexts) {
        text = in.field();
        (void)text.toDouble();
    }
    state.showCurves = in.flag();
    state.curveWidth = in.int16Setting(-32768, 32767, "curve width");
    state.symbolType = in.field();
    // Older files kept the symbol's size in twips rather than its type.
    if (const double symbol = state.symbolType.toDouble(); symbol > 6)
        state.symbolType = symbol / kTwipsPerPixel;
    state.tangentLimit = in.int16Setting(1, kMaxTangentLimit, "tangent limit");
    if (currentLayout) {
        for (Loose *limit : {&state.dvaLimit, &state.dadLimit, &state.ldipLimit, &state.tdipLimit})
            *limit = in.int16Setting(1, kMaxDipLimit, "dip limit");
    } else {
        const DisplaySettings &display = live.display;
        state.dvaLimit = display.dvaLimit;
        state.dadLimit = display.dadLimit;
        state.ldipLimit = display.ldipLimit;
        state.tdipLimit = display.tdipLimit;
    }
    state.binCount = in.field();
    if (const double bins = state.binCount.toDouble(); !(bins >= 1 && bins <= kMaxBins))
        throw FormatError("bin count out of range");
    const int zoneCount = in.whole(1, kMaxZones, "zone count");
    state.zoneCount = zoneCount;
    for (Loose &colour : state.zoneColor) {
        colour = in.field();
        FieldReader::checkedWhole(colour, 0, 0xFFFFFF, "zone colour");
    }
    for (int k = 1; k <= zoneCount; ++k)
        state.boundary[k] = in.number();
}

void readReadings(FieldReader &in, ListReader &list, DipDataSet &data)
{
    const int count = in.whole(0, kMaxReadings - 1, "last index") + 1;
    data.resize(count);
    for (int i = 0; i < count; ++i) {
        double numbers[3];
        for (int read = list.readPlainNumbers(numbers, 3); read < 3; ++read)
            numbers[read] = in.number();
        data.depth[i] = numbers[0];
        data.dipRaw[i] = numbers[1];
        data.azimuthRaw[i] = numbers[2];
        data.quality[i] = in.field();
    }
    data.dipShown = data.dipRaw;
    data.azimuthShown = data.azimuthRaw;
    // The program writes the readings in depth order, and every display counts on it.
    if (!std::is_sorted(data.depth.begin(), data.depth.end()))
        throw FormatError("readings out of depth order");
}

} // namespace

void writeProject(PrintZoneWriter &out, const Project &project)
{
    // Room for the readings' lines (three zones and a quality) and the rest of the file.
    out.reserve(48 * qsizetype(project.data.count()) + 1024 * (project.interpretationCount() + 4));
    out.text(QString::fromLatin1(kProjectTag));
    out.endLine();
    const WellInfo &well = project.well;
    out.text(well.wellName);
    out.endLine();
    for (const QString &text : well.text) {
        out.text(text);
        out.endLine();
    }
    writeLineValue(out, well.kb);
    writeLineValue(out, well.gl);
    const bool choices[] = {well.units == Units::Metric, well.units == Units::English,
                            well.locationType == LocationType::General,
                            well.locationType == LocationType::Township};
    writeZoned(out, choices, writeFlag, false);

    writeState(out, captureInterpretation(project), false);

    out.number(project.interpretationCount());
    out.endLine();
    for (const Interpretation &interpretation : project.interpretations) {
        writeName(out, interpretation.name);
        out.endLine();
        writeState(out, interpretation, true);
    }

    out.number(project.horizonCount());
    out.endLine();
    for (const Horizon &horizon : project.horizons) {
        writeLineValue(out, horizon.name);
        writeHorizonDepth(out, horizon.depth);
    }

    const DipDataSet &data = project.data;
    out.number(data.lastIndex());
    out.endLine();
    for (int i = 0; i < data.count(); ++i) {
        for (double value : {data.depth[i], data.dipRaw[i], data.azimuthRaw[i]}) {
            out.number(value);
            out.nextZone();
        }
        out.value(data.quality[i]);
        out.endLine();
    }
}

ProjectFile readProject(ListReader &reader, const Project &live)
{
    if (reader.looksBinary())
        throw FormatError("binary data");
    FieldReader in(reader);
    ProjectFile file;
    const Loose tag = in.field();
    file.currentLayout = tag.isText() && tag.text() == QLatin1String(kProjectTag);

    WellInfo &well = file.well;
    well.units = live.well.units;
    well.locationType = live.well.locationType;
    well.wellName = in.line();
    for (QString &text : well.text)
        text = in.line();
    well.kb = in.lineValue();
    well.gl = in.lineValue();
    // Within each pair the later option set wins; with neither set the choice stays.
    if (in.flag())
        well.units = Units::Metric;
    if (in.flag())
        well.units = Units::English;
    if (in.flag())
        well.locationType = LocationType::General;
    if (in.flag())
        well.locationType = LocationType::Township;

    readState(in, file.currentState, false, file.currentLayout, live);

    const int interpretations = in.whole(0, kMaxInterpretations, "interpretation count");
    file.interpretations.resize(interpretations);
    for (Interpretation &interpretation : file.interpretations) {
        // One field: a name with a comma in it comes in quotes. An empty name would mark an
        // empty slot, and the table has none between the interpretations.
        interpretation.name = in.field().toString();
        if (interpretation.name.isEmpty())
            throw FormatError("interpretation without a name");
        readState(in, interpretation, true, file.currentLayout, live);
    }

    const int horizons = in.whole(0, kMaxHorizons, "horizon count");
    file.horizons.resize(horizons);
    for (Horizon &horizon : file.horizons) {
        horizon.name = in.line();
        horizon.depth = in.number();
    }

    readReadings(in, reader, file.data);
    setQualityClasses(file.data);
    computePoleVectors(file.data);
    checkReadingsDrawable(file.data);
    return file;
}

void installProject(Project &project, ProjectFile file)
{
    project.resetForNewLoad();
    project.well = std::move(file.well);
    applyInterpretationSettings(project, file.currentState);
    project.interpretations = std::move(file.interpretations);
    project.horizons = std::move(file.horizons);
    sortHorizonsByDepth(project.horizons);
    project.data = std::move(file.data);
    project.window = {project.data.depth.front(), project.data.depth.back()};
    // The colour bar and the boundary drag take the first zone to start at the data's top.
    project.zones.boundary[0] = project.data.depth.front();
}

void sortHorizonsByDepth(std::vector<Horizon> &horizons)
{
    const int n = int(horizons.size());
    if (n < 2)
        return;
    std::vector<DepthKey> keys(n + 1);
    for (int i = 0; i < n; ++i)
        keys[i + 1] = {horizons[i].depth.leadingNumber(), i};
    sortReadingsByDepth(n, keys);
    std::vector<Horizon> sorted;
    sorted.reserve(n);
    for (int i = 1; i <= n; ++i)
        sorted.push_back(std::move(horizons[keys[i].row]));
    horizons = std::move(sorted);
}

QString pathWithExtension(const QString &path, const QString &extension)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(extension, Qt::CaseInsensitive) == 0)
        return path;
    if (suffix.isEmpty())
        return path + u'.' + extension;
    return path.left(path.size() - suffix.size()) + extension;
}

} // namespace strativa
