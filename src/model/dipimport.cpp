#include "dipimport.h"

#include "dipfile.h"
#include "errors.h"
#include "loose.h"

#include <QHash>

#include <algorithm>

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

// Whether name is candidate alone or followed by a unit.
bool namedBy(QStringView name, QLatin1StringView candidate)
{
    if (!name.startsWith(candidate, Qt::CaseInsensitive))
        return false;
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
};

enum class RowFate { Read, Null, NonNumeric, OtherType };

// What the import does with a row, and its numbers when it reads it.
RowFate fateOf(const LogTable &table, const ImportChoice &choice, int row, RowValues &values)
{
    const ColumnMapping &mapping = choice.mapping;
    const int typeColumn = mapping[ImportRole::Type];
    if (typeColumn >= 0 && choice.keptTypes) {
        const QStringView type = table.cell(row, typeColumn);
        if (!std::any_of(choice.keptTypes->begin(), choice.keptTypes->end(),
                         [type](const QString &kept) { return kept == type; }))
            return RowFate::OtherType;
    }
    const ImportRole needed[] = {ImportRole::Depth, ImportRole::Dip, ImportRole::Azimuth};
    for (ImportRole role : needed)
        if (table.isNull(table.cell(row, mapping[role])))
            return RowFate::Null;
    const int qualityColumn = mapping[ImportRole::Quality];
    if (qualityColumn >= 0 && table.isNull(table.cell(row, qualityColumn)))
        return RowFate::Null;
    bool depthOk = false;
    bool dipOk = false;
    bool azimuthOk = false;
    values.depth = parseNumber(table.cell(row, mapping[ImportRole::Depth]), &depthOk);
    values.dip = parseNumber(table.cell(row, mapping[ImportRole::Dip]), &dipOk);
    values.azimuth = parseNumber(table.cell(row, mapping[ImportRole::Azimuth]), &azimuthOk);
    return depthOk && dipOk && azimuthOk ? RowFate::Read : RowFate::NonNumeric;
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
    QHash<QStringView, std::size_t> slot;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QStringView type = table.cell(row, column);
        auto at = slot.constFind(type);
        if (at == slot.cend()) {
            at = slot.insert(type, counts.size());
            counts.push_back({type.toString(), 0});
        }
        ++counts[*at].count;
    }
    std::stable_sort(counts.begin(), counts.end(),
                     [](const TypeCount &a, const TypeCount &b) { return a.count > b.count; });
    return counts;
}

ImportTally tallyImport(const LogTable &table, const ImportChoice &choice)
{
    ImportTally tally;
    if (!choice.mapping.complete())
        return tally;
    checkMapping(table, choice.mapping);
    RowValues values;
    for (int row = 0; row < table.rowCount(); ++row) {
        switch (fateOf(table, choice, row, values)) {
        case RowFate::Read: ++tally.read; break;
        case RowFate::Null: ++tally.nullRows; break;
        case RowFate::NonNumeric: ++tally.nonNumeric; break;
        case RowFate::OtherType: ++tally.otherTypes; break;
        }
    }
    return tally;
}

DipDataSet importReadings(const LogTable &table, const ImportChoice &choice)
{
    checkMapping(table, choice.mapping);
    const int qualityColumn = choice.mapping[ImportRole::Quality];
    DipDataSet data;
    RowValues values;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (fateOf(table, choice, row, values) != RowFate::Read)
            continue;
        // Counted as they come, so that a file of a million picks is refused before it fills
        // the memory with them.
        if (data.count() == kMaxReadings)
            throw FormatError("more than 25000 readings");
        data.depth.push_back(values.depth);
        data.dipRaw.push_back(values.dip);
        data.azimuthRaw.push_back(values.azimuth);
        data.quality.push_back(qualityColumn < 0
                                   ? Loose(QStringLiteral("A"))
                                   : looseFromText(table.cell(row, qualityColumn).toString()));
    }
    return orderReadings(std::move(data));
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
