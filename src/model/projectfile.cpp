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

// A number of the file. Fifteen digits of the very largest doubles round up past the largest
// double, a number no reader takes back: those few are written as the largest that fifteen
// digits can say.
void writeNumber(PrintZoneWriter &out, double value)
{
    constexpr double kLargestWritten = 1.79769313486231e308;
    if (std::isfinite(value) && std::fabs(value) > kLargestWritten)
        value = std::copysign(kLargestWritten, value);
    out.number(value);
}

void writeFlag(PrintZoneWriter &out, bool value)
{
    out.number(value ? -1 : 0); // the files keep True as -1
}

// What a line of the file cannot carry: a line end would split the line, a NUL byte would make
// the whole file look like binary data. Each becomes a blank.
QString carriable(const QString &text)
{
    const auto uncarried = [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\0'; };
    if (std::none_of(text.cbegin(), text.cend(), uncarried))
        return text;
    QString carried = text;
    std::replace_if(carried.begin(), carried.end(), uncarried, QChar(u' '));
    return carried;
}

bool isBlankOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Whether a text written as it stands is read back as one field with the same value: a field
// that starts like a number runs to the next blank or comma, and is read as the number when it
// is one (a text "-1300" would come back as a number, classed and saved as one), any other runs
// to the next comma without its outer blanks.
bool readsBackPlain(const QString &text)
{
    if (text.isEmpty() || text.contains(u','))
        return false;
    const QChar first = text.front();
    if (first.isDigit() || first == u'+' || first == u'-' || first == u'.')
        return !text.contains(u' ') && !text.contains(u'\t') && !Loose(text).isNumeric();
    return first != u'"' && !isBlankOrTab(first) && !isBlankOrTab(text.back());
}

// A text written as one field of the list input: in quotes where preferQuotes asks for them or
// where it would not read back as it stands. A quoted field cannot hold a quote, so a text that
// needs quotes and has one gets an apostrophe in its place. With moreOnLine, a comma ends the
// field, as the list input drops whatever follows a closing quote up to the next comma.
void writeTextField(PrintZoneWriter &out, const QString &value, bool preferQuotes, bool moreOnLine)
{
    QString text = carriable(value);
    bool quoted = !text.contains(u'"') && (preferQuotes || !readsBackPlain(text));
    if (!quoted && !readsBackPlain(text)) {
        text.replace(u'"', u'\'');
        quoted = true;
    }
    out.text(quoted ? u'"' + text + u'"' : text);
    if (moreOnLine)
        out.raw(",");
}

// A setting that may hold any text (a fold-model value restored from the settings store): the
// number when it holds one, else its text in quotes.
void writeLooseSetting(PrintZoneWriter &out, const Loose &value, bool moreOnLine)
{
    if (value.isNumeric() && std::isfinite(value.toDouble()))
        writeNumber(out, value.toDouble());
    else
        writeTextField(out, value.toString(), true, moreOnLine);
}

// A setting that the file keeps as a number: the number the value holds, or the number its text
// begins with (0 for none), as a text that is no number would refuse the whole file.
void writeNumberSetting(PrintZoneWriter &out, const Loose &value)
{
    writeNumber(out, value.isNumeric() ? value.toDouble() : value.leadingNumber());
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

// A value on a line of its own, read back as the whole line: the number it holds, or its text.
void writeLineValue(PrintZoneWriter &out, const Loose &value)
{
    if (value.isNumber())
        writeNumber(out, value.toDouble());
    else
        out.text(carriable(value.text()));
    out.endLine();
}

// A text on a line of its own, read back as the whole line.
void writeLine(PrintZoneWriter &out, const QString &text)
{
    out.text(carriable(text));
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
// write(out, value, moreOnLine) writes one value.
template <typename Range, typename Write>
void writeZoned(PrintZoneWriter &out, const Range &values, Write write, bool trailing)
{
    const auto count = std::size(values);
    std::size_t written = 0;
    for (const auto &value : values) {
        if (written > 0)
            out.nextZone();
        write(out, value, ++written < count);
    }
    if (trailing)
        out.nextZone();
    out.endLine();
}

void writeNumberField(PrintZoneWriter &out, const Loose &value, bool)
{
    writeNumberSetting(out, value);
}

// Lines 12 to 17 of the file, or lines 2 to 7 of an interpretation block (with the window).
void writeState(PrintZoneWriter &out, const Interpretation &state, bool withWindow)
{
    if (withWindow) {
        writeNumberSetting(out, state.top);
        out.nextZone();
        writeNumberSetting(out, state.bottom);
        out.nextZone();
    }
    const Loose fold[] = {state.fold.longitudinal, state.fold.plunge, state.fold.vertex};
    for (const Loose &value : fold) {
        writeLooseSetting(out, value, true);
        out.nextZone();
    }
    writeFlag(out, state.showHorizons);
    out.nextZone();
    writeFlag(out, state.showTadpoles);
    out.endLine();
    writeZoned(
        out, state.qualityChecks,
        [](PrintZoneWriter &w, int check, bool) { w.number(std::clamp(check, -32768, 32767)); },
        true);
    writeZoned(out, state.filterTexts, writeNumberField, true);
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
    writeZoned(out, settings, writeNumberField, false);
    writeZoned(out, state.zoneColor, writeNumberField, true);
    const int zoneCount = std::clamp(toInt16(state.zoneCount), 0, kMaxZones);
    writeZoned(out, std::span(state.boundary).subspan(1, zoneCount), writeNumberField, true);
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
    // Older files kept the symbol's size in twips rather than its type. A size beyond the
    // largest symbol takes the largest, so that the type read is one a save keeps as it is.
    constexpr double kLargestSymbol = 6;
    if (const double symbol = state.symbolType.toDouble(); symbol > kLargestSymbol)
        state.symbolType = std::min(symbol / kTwipsPerPixel, kLargestSymbol);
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

// The readings, in depth order, classed, with their pole vectors.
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
    // The program writes the readings in depth order, but a file edited by hand may have some
    // out of it: they are put in order as a dip file's are. A file in order keeps its order, so
    // that readings of equal depth stay where the program put them.
    if (count >= 2 && !std::is_sorted(data.depth.begin(), data.depth.end())) {
        data = orderReadings(std::move(data));
        return;
    }
    data.dipShown = data.dipRaw;
    data.azimuthShown = data.azimuthRaw;
    setQualityClasses(data);
    computePoleVectors(data);
    checkReadingsDrawable(data);
}

} // namespace

void writeProject(PrintZoneWriter &out, const Project &project)
{
    // Room for the readings' lines (three zones and a quality) and the rest of the file.
    out.reserve(48 * qsizetype(project.data.count()) + 1024 * (project.interpretationCount() + 4));
    out.text(QString::fromLatin1(kProjectTag));
    out.endLine();
    const WellInfo &well = project.well;
    writeLine(out, well.wellName);
    for (const QString &text : well.text)
        writeLine(out, text);
    writeLineValue(out, well.kb);
    writeLineValue(out, well.gl);
    const bool choices[] = {well.units == Units::Metric, well.units == Units::English,
                            well.locationType == LocationType::General,
                            well.locationType == LocationType::Township};
    writeZoned(
        out, choices, [](PrintZoneWriter &w, bool choice, bool) { writeFlag(w, choice); }, false);

    writeState(out, captureInterpretation(project), false);

    out.number(project.interpretationCount());
    out.endLine();
    for (const Interpretation &interpretation : project.interpretations) {
        writeTextField(out, interpretation.name, needsQuotes(interpretation.name), false);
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
        const Loose &quality = data.quality[i];
        if (quality.isNumber())
            out.number(quality.toDouble());
        else
            writeTextField(out, quality.text(), false, false);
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
    return file;
}

void installProject(Project &project, ProjectFile file)
{
    project.resetForNewLoad();
    project.well = std::move(file.well);
    applyInterpretationSettings(project, file.currentState);
    project.interpretations = std::move(file.interpretations);
    project.horizons = std::move(file.horizons);
    // Horizons already in order keep it: the sort need not keep equal depths in their order,
    // and a project saved and opened again should show them as before.
    const auto deeper = [](const Horizon &a, const Horizon &b) {
        return a.depth.leadingNumber() < b.depth.leadingNumber();
    };
    if (!std::is_sorted(project.horizons.begin(), project.horizons.end(), deeper))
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
