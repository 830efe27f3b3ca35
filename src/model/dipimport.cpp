#include "dipimport.h"

#include "dipfile.h"
#include "errors.h"
#include "listreader.h"
#include "loose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace strativa {

namespace {

struct RoleName
{
    ImportRole role;
    QLatin1StringView name;
};

// The names that say what a column holds, in lower case.
constexpr RoleName kRoleNames[] = {
    {ImportRole::Depth, QLatin1StringView("dept")},
    {ImportRole::Depth, QLatin1StringView("depth")},
    {ImportRole::Depth, QLatin1StringView("tdep")},
    {ImportRole::Depth, QLatin1StringView("md")},
    {ImportRole::Dip, QLatin1StringView("dip")},
    {ImportRole::Dip, QLatin1StringView("dptr")},
    {ImportRole::Dip, QLatin1StringView("dip_tru")},
    {ImportRole::Dip, QLatin1StringView("dipm")},
    {ImportRole::Dip, QLatin1StringView("dip_deg")},
    {ImportRole::Azimuth, QLatin1StringView("azi")},
    {ImportRole::Azimuth, QLatin1StringView("azim")},
    {ImportRole::Azimuth, QLatin1StringView("azimuth")},
    {ImportRole::Azimuth, QLatin1StringView("dpaz")},
    {ImportRole::Azimuth, QLatin1StringView("dipaz")},
    {ImportRole::Azimuth, QLatin1StringView("dipazimuth")},
    {ImportRole::Azimuth, QLatin1StringView("dip_azimuth")},
    {ImportRole::Azimuth, QLatin1StringView("dip_azi")},
    {ImportRole::Azimuth, QLatin1StringView("dip_azim")},
    {ImportRole::Azimuth, QLatin1StringView("dipdir")},
    {ImportRole::Azimuth, QLatin1StringView("dip_dir")},
    {ImportRole::Azimuth, QLatin1StringView("dipdirection")},
    {ImportRole::Azimuth, QLatin1StringView("dip_direction")},
    {ImportRole::Quality, QLatin1StringView("qual")},
    {ImportRole::Quality, QLatin1StringView("quality")},
    {ImportRole::Quality, QLatin1StringView("icco")},
    {ImportRole::Quality, QLatin1StringView("q")},
    {ImportRole::Type, QLatin1StringView("type")},
    {ImportRole::Type, QLatin1StringView("diptype")},
    {ImportRole::Type, QLatin1StringView("dip_type")},
    {ImportRole::Type, QLatin1StringView("picktype")},
    {ImportRole::Type, QLatin1StringView("pick_type")},
};

// Whether name is candidate alone or followed by a unit; a "_" of the candidate stands for any
// of the characters that join words.
bool namedBy(QStringView name, QLatin1StringView candidate)
{
    if (name.size() < candidate.size())
        return false;
    for (qsizetype i = 0; i < candidate.size(); ++i) {
        const char16_t c = name[i].toLower().unicode();
        if (candidate[i] == '_' ? c != u'_' && c != u'-' && c != u' '
                                : c != char16_t(candidate[i].unicode()))
            return false;
    }
    if (name.size() == candidate.size())
        return true;
    const QChar next = name[candidate.size()];
    return next == u'_' || next == u'.' || next == u' ' || next == u'(' || next == u'[';
}

struct RowValues
{
    double depth = 0;
    double dip = 0;
    double azimuth = 0;
    double quality = 0;
    bool qualityIsNumber = false;
};

// A plain decimal, an optional minus and at most 15 digits with at most one point: what nearly
// every cell of a log holds. Its digits make an integer a double holds exactly, and the quotient
// of two exact doubles is correctly rounded, so the value is the very double parseNumber and
// QStringView::toDouble give, without their copies of the text and look at the locale, which
// took most of the time of a tally.
bool readPlainDecimal(QStringView cell, double &value)
{
    constexpr qsizetype kMostDigits = 15;
    const char16_t *p = cell.utf16();
    const char16_t *const end = p + cell.size();
    const bool negative = p < end && *p == u'-';
    if (negative)
        ++p;
    const char16_t *const first = p;
    const char16_t *point = nullptr;
    std::uint64_t mantissa = 0; // wraps beyond 19 digits, which are refused below
    for (; p < end; ++p) {
        const unsigned digit = unsigned(*p) - u'0';
        if (digit < 10)
            mantissa = mantissa * 10 + digit;
        else if (*p == u'.' && !point)
            point = p;
        else
            return false;
    }
    const qsizetype digits = (end - first) - (point ? 1 : 0);
    if (digits == 0 || digits > kMostDigits)
        return false;
    const double magnitude =
        double(mantissa) / listinput::kPowersOfTen[point ? end - point - 1 : 0];
    value = negative ? -magnitude : magnitude;
    return true;
}

enum class CellValue { Null, Number, Text };

// What a cell gives a reading: nothing (LogTable::isNull), a number (parseNumber) or text.
CellValue valueOf(const LogTable &table, QStringView cell, double &value)
{
    if (readPlainDecimal(cell, value))
        return table.nullValue && value == *table.nullValue ? CellValue::Null : CellValue::Number;
    if (table.isNull(cell))
        return CellValue::Null;
    bool number = false;
    value = parseNumber(cell, &number);
    return number ? CellValue::Number : CellValue::Text;
}

enum class RowFate { Read, Null, NonNumeric, OutOfRange, OtherType };

// The types a choice keeps, looked up once a row.
class KeptTypes
{
public:
    explicit KeptTypes(const ImportChoice &choice)
        : column_(choice.keptTypes ? choice.mapping[ImportRole::Type] : -1)
    {
        if (column_ >= 0)
            for (const QString &type : *choice.keptTypes)
                kept_.emplace(QStringView(type).utf16(), std::size_t(type.size()));
    }
    bool keeps(const LogTable &table, int row) const
    {
        if (column_ < 0)
            return true;
        const QStringView type = table.cell(row, column_);
        return kept_.count(std::u16string_view(type.utf16(), std::size_t(type.size()))) > 0;
    }

private:
    int column_;
    std::unordered_set<std::u16string_view> kept_;
};

// What the import does with a row, and its numbers when it reads it. A row with a value missing
// is a null row even when another of its values is text.
RowFate fateOf(const LogTable &table, const ColumnMapping &mapping, const KeptTypes &kept, int row,
               RowValues &values)
{
    if (!kept.keeps(table, row))
        return RowFate::OtherType;
    const std::pair<ImportRole, double *> needed[] = {{ImportRole::Depth, &values.depth},
                                                      {ImportRole::Dip, &values.dip},
                                                      {ImportRole::Azimuth, &values.azimuth}};
    bool text = false;
    for (const auto &[role, value] : needed) {
        const CellValue cell = valueOf(table, table.cell(row, mapping[role]), *value);
        if (cell == CellValue::Null)
            return RowFate::Null;
        text = text || cell == CellValue::Text;
    }
    const int qualityColumn = mapping[ImportRole::Quality];
    if (qualityColumn >= 0) {
        const CellValue quality = valueOf(table, table.cell(row, qualityColumn), values.quality);
        if (quality == CellValue::Null)
            return RowFate::Null;
        values.qualityIsNumber = quality == CellValue::Number;
    }
    if (text)
        return RowFate::NonNumeric;
    return dipInRange(values.dip) && azimuthInRange(values.azimuth) ? RowFate::Read
                                                                    : RowFate::OutOfRange;
}

// Goes through the rows as choice reads them, calling read with each row that gives a reading
// and its values, and counts what becomes of them.
template <typename Read>
ImportTally eachRow(const LogTable &table, const ImportChoice &choice, Read read)
{
    ImportTally tally;
    const KeptTypes kept(choice);
    RowValues values;
    const int rows = table.rowCount();
    for (int row = 0; row < rows; ++row) {
        switch (fateOf(table, choice.mapping, kept, row, values)) {
        case RowFate::Read:
            ++tally.read;
            read(row, values);
            break;
        case RowFate::Null: ++tally.nullRows; break;
        case RowFate::NonNumeric: ++tally.nonNumeric; break;
        case RowFate::OutOfRange:
            ++tally.outOfRange;
            break;
        case RowFate::OtherType: ++tally.otherTypes; break;
        }
    }
    return tally;
}

void checkMapping(const LogTable &table, const ColumnMapping &mapping)
{
    if (!mapping.complete())
        throw FormatError("no depth, dip or azimuth column chosen");
    for (int column : mapping.column)
        if (column >= int(table.columns.size()))
            throw FormatError("a column the file does not have");
}

bool hasText(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

// Refuses depths whose range the displays could not draw by naming the one among them that is
// no depth: in a table of picks that is mostly one wild value (1E+300, a broken export) among
// the depths of a well, found in the file by its value. Other ranges are left to the checks of
// every load.
void checkDepths(const std::vector<double> &depths)
{
    const auto [top, bottom] = std::minmax_element(depths.begin(), depths.end());
    if (top == depths.end() || depthRangeDrawable(*top, *bottom))
        return;
    const double wild = std::abs(*top) > std::abs(*bottom) ? *top : *bottom;
    if (std::abs(wild) > kDeepestDepth)
        throw FormatError("a depth of " + QString::number(wild, 'g', 15).toStdString() +
                          " is not a depth");
}

// Puts the numeric qualities of readings into classes on the scale chosen and gives the scale
// they were read on.
QualityScale classQualities(DipDataSet &readings, QualityScale chosen)
{
    if (chosen == QualityScale::Automatic) {
        const bool unit =
            std::all_of(readings.quality.begin(), readings.quality.end(), [](const Loose &quality) {
                return quality.isNumber() && quality.toDouble() >= 0 && quality.toDouble() <= 1;
            });
        if (!unit || readings.empty()) {
            // The numbers a dip file holds: the same values give the same classes as there.
            const double top = setQualityClasses(readings);
            return top == 4     ? QualityScale::Four
                   : top == 100 ? QualityScale::Hundred
                                : QualityScale::Automatic;
        }
        chosen = QualityScale::Unit;
    }
    const double top = chosen == QualityScale::Unit ? 1 : chosen == QualityScale::Four ? 4 : 100;
    for (Loose &quality : readings.quality)
        if (quality.isNumber())
            if (const std::optional<QChar> letter = qualityClassOf(quality.toDouble() / top))
                quality = Loose(QString(*letter));
    return chosen;
}

} // namespace

bool ColumnMapping::complete() const
{
    return (*this)[ImportRole::Depth] >= 0 && (*this)[ImportRole::Dip] >= 0 &&
           (*this)[ImportRole::Azimuth] >= 0;
}

std::optional<ImportRole> roleOfColumnName(QStringView name)
{
    name = name.trimmed();
    std::optional<ImportRole> role;
    qsizetype longest = 0;
    for (const RoleName &candidate : kRoleNames)
        if (candidate.name.size() > longest && namedBy(name, candidate.name)) {
            role = candidate.role;
            longest = candidate.name.size();
        }
    if (!role && name.startsWith(QLatin1StringView("depth"), Qt::CaseInsensitive))
        role = ImportRole::Depth;
    return role;
}

QString listedNames(const QStringList &names)
{
    if (names.size() <= kMostNamesListed)
        return names.join(QStringLiteral(", "));
    return names.first(kMostNamesListed).join(QStringLiteral(", ")) +
           QStringLiteral(", and %1 more").arg(names.size() - kMostNamesListed);
}

bool recordsBedding(QStringView type)
{
    QList<QStringView> words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= type.size(); ++i)
        if (i == type.size() || !type[i].isLetterOrNumber()) {
            if (i > start)
                words << type.sliced(start, i - start);
            start = i + 1;
        }
    const auto isOneOf = [](QStringView word, std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [word](const char *name) {
            return word.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
        });
    };
    if (words.isEmpty() || !isOneOf(words.front(), {"bed", "beds", "bedding", "bedset"}))
        return false;
    // "Bedding, cross" or "BED_DEFORMED": the surface is not the bed's as it was laid down.
    return std::none_of(words.begin(), words.end(), [&isOneOf](QStringView word) {
        return isOneOf(
            word, {"cross", "deformed", "disturbed", "convolute", "contorted", "slump", "slumped"});
    });
}

QString qualityScaleName(QualityScale scale)
{
    static const char *const names[] = {"auto", "0-1", "0-4", "0-100"};
    return QString::fromLatin1(names[int(scale)]);
}

bool dipInRange(double dip)
{
    return dip >= 0 && dip <= 90;
}

bool azimuthInRange(double azimuth)
{
    return azimuth >= -180 && azimuth <= 360;
}

QString importRoleName(ImportRole role)
{
    static const char *const names[] = {"Depth", "Dip", "Azimuth", "Quality", "Type"};
    return QString::fromLatin1(names[int(role)]);
}

ColumnGuess guessColumns(const LogTable &table)
{
    ColumnGuess guess;
    for (int column = 0; column < int(table.columns.size()); ++column)
        if (const std::optional<ImportRole> role = roleOfColumnName(table.columns[column].name))
            guess.candidates[std::size_t(*role)].push_back(column);
    for (std::size_t role = 0; role < guess.candidates.size(); ++role)
        if (guess.candidates[role].size() == 1)
            guess.mapping.column[role] = guess.candidates[role].front();
    return guess;
}

std::vector<TypeCount> typeCounts(const LogTable &table, int column)
{
    std::vector<TypeCount> counts;
    if (column < 0 || column >= int(table.columns.size()))
        return counts;
    // The standard library's map: a QHash of string views took ten times as long a lookup,
    // a quarter of the time the import dialog needs before its preview.
    std::unordered_map<std::u16string_view, std::size_t> slot;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QStringView type = table.cell(row, column);
        const auto [at, added] = slot.try_emplace(
            std::u16string_view(type.utf16(), std::size_t(type.size())), counts.size());
        if (added)
            counts.push_back({type.toString(), 0});
        ++counts[at->second].count;
    }
    std::stable_sort(counts.begin(), counts.end(),
                     [](const TypeCount &a, const TypeCount &b) { return a.count > b.count; });
    return counts;
}

ImportTally tallyImport(const LogTable &table, const ImportChoice &choice)
{
    if (!choice.mapping.complete())
        return {};
    checkMapping(table, choice.mapping);
    return eachRow(table, choice, [](int, const RowValues &) {});
}

DipDataSet importReadings(const LogTable &table, const ImportChoice &choice, ImportTally *tally,
                          std::vector<char> *rowsRead)
{
    checkMapping(table, choice.mapping);
    const int qualityColumn = choice.mapping[ImportRole::Quality];
    DipDataSet data;
    if (rowsRead)
        std::fill(rowsRead->begin(), rowsRead->end(), 0);
    const ImportTally counted = eachRow(table, choice, [&](int row, const RowValues &values) {
        if (rowsRead && row < int(rowsRead->size()))
            (*rowsRead)[row] = 1;
        // Readings beyond a project's capacity are counted but not kept: a file of a million
        // picks does not fill the memory with them before it is refused.
        if (data.count() == kMaxReadings)
            return;
        data.depth.push_back(values.depth);
        data.dipRaw.push_back(values.dip);
        data.azimuthRaw.push_back(values.azimuth);
        // As looseFromText makes it of the cell.
        data.quality.push_back(qualityColumn < 0 ? Loose(QStringLiteral("A"))
                               : values.qualityIsNumber
                                   ? Loose(values.quality)
                                   : Loose(table.cell(row, qualityColumn).toString()));
    });
    if (tally)
        *tally = counted;
    if (counted.read > kMaxReadings)
        throw FormatError("more than 25000 readings");
    checkDepths(data.depth);
    const QualityScale scale =
        qualityColumn < 0 ? QualityScale::Automatic : classQualities(data, choice.qualityScale);
    if (tally)
        tally->qualityScale = scale;
    return orderReadings(std::move(data), false);
}

void applyLasWell(const LogTable &table, int depthColumn, WellInfo &well)
{
    const auto first = [&table](std::initializer_list<const char16_t *> mnemonics) {
        for (const char16_t *mnemonic : mnemonics) {
            const std::optional<QString> value = table.wellValue(QStringView(mnemonic));
            if (hasText(value))
                return *value;
        }
        return QString();
    };
    if (const QString name = first({u"WELL"}); !name.isEmpty())
        well.wellName = name;

    const QString location = first({u"UWI", u"LOC"});
    QStringList region;
    for (const char16_t *mnemonic : {u"PROV", u"STAT", u"CTRY"})
        if (const QString value = first({mnemonic}); !value.isEmpty())
            region << value;
    if (!location.isEmpty() || !region.isEmpty()) {
        well.locationType = LocationType::General;
        well.text[WellInfo::County] = location;
        well.text[WellInfo::State] = region.join(QStringLiteral(", "));
    }

    if (const QString kb = first({u"EKB", u"KB"}); !kb.isEmpty())
        well.kb = looseFromText(kb);
    if (const QString gl = first({u"EGL", u"GL"}); !gl.isEmpty())
        well.gl = looseFromText(gl);

    QString unit = depthColumn >= 0 && depthColumn < int(table.columns.size())
                       ? table.columns[depthColumn].unit
                       : QString();
    if (unit.isEmpty())
        unit = table.wellUnit(u"STRT");
    unit = unit.toUpper();
    if (unit == u"M")
        well.units = Units::Metric;
    else if (unit == u"FT" || unit == u"F")
        well.units = Units::English;
}

} // namespace strativa
