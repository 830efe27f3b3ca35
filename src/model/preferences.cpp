#include "preferences.h"

#include <algorithm>

#include "errors.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace strativa {

namespace {

// How a key's stored text is read. What a kind accepts, it saves as a text it accepts again.
enum class Kind {
    OptionPair, // a 16-bit integer: 0 chooses the first option, anything else the second
    CheckMark,  // a number: the mark is set when it is not 0
    Int16,      // a 16-bit integer from min to max
    Whole,      // a whole number from min to max
    Number,     // kept as read, but must be a number from min to max
    Length,     // kept as read, but must be a number above 0 (a smoothing window)
};

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// A field of the project, const while the preferences are being saved.
template <typename T, typename P>
using Field = std::conditional_t<std::is_const_v<P>, const T, T> *;

template <typename P>
using Target = std::variant<Field<bool, P>, Field<Units, P>, Field<LocationType, P>, Field<int, P>,
                            Field<Rgb, P>, Field<QString, P>, Field<Loose, P>>;

template <typename P> struct Preference
{
    QString key;
    QString defaultText;
    Kind kind;
    Target<P> target;
    double min = -kUnbounded;
    double max = kUnbounded;
};

// Every preference with its default and its place in the project, in the order in which both
// the load and the save go through them. The ranges are those the project file accepts for the
// same settings, so that a project saved with them can be opened again.
template <typename P> std::vector<Preference<P>> preferenceTable(P &project)
{
    auto &fold = project.fold;
    auto &display = project.display;
    auto &bounds = project.filter.bounds;
    auto &checks = project.filter.qualityChecks;
    auto &zones = project.zones;
    constexpr double kMaxDipLimit = 90;
    constexpr double kMaxTangentLimit = 89; // the tangent of 90 degrees lies off any plot
    constexpr double kMaxBins = 360;
    const double kBelowHalfTurn = std::nextafter(180.0, 0.0);
    std::vector<Preference<P>> table = {
        {"Average Type", "1", Kind::OptionPair, &project.smoothing.median},
        {"Smoothing Window Type", "1", Kind::OptionPair, &project.smoothing.depthWindow},
        {"Window Size", "10", Kind::Length, &project.smoothing.windowLength},
        {"Measurement Units", "1", Kind::OptionPair, &project.well.units},
        {"Location Type", "1", Kind::OptionPair, &project.well.locationType},
        {"Toolbar Help", "0", Kind::CheckMark, &display.toolbarHelp},
        // The fold model as the Define L, Plunge and Vertex dialog accepts it: L an azimuth,
        // the plunge a dip, and a vertex angle short of the 180 that closes the cone.
        {"Longitudinal Direction", "0", Kind::Number, &fold.longitudinal, 0, 360},
        {"Plunge", "10", Kind::Number, &fold.plunge, 0, kMaxDipLimit},
        {"Vertex", "0", Kind::Number, &fold.vertex, -kBelowHalfTurn, kBelowHalfTurn},
        {"Plot Tops", "1", Kind::CheckMark, &display.showHorizons},
        {"Plot Tadpoles", "1", Kind::CheckMark, &display.showTadpoles},
        {"QualAll", "1", Kind::Int16, &checks[DataFilter::All]},
        {"QualA", "0", Kind::Int16, &checks[DataFilter::A]},
        {"QualB", "0", Kind::Int16, &checks[DataFilter::B]},
        {"QualC", "0", Kind::Int16, &checks[DataFilter::C]},
        {"QualD", "0", Kind::Int16, &checks[DataFilter::D]},
        // A bound that is no number would refuse every dip file the filter is applied to.
        {"Min Dip", "0", Kind::Number, &bounds[DataFilter::MinDip]},
        {"Max Dip", "90", Kind::Number, &bounds[DataFilter::MaxDip]},
        {"Min Azimuth", "-180", Kind::Number, &bounds[DataFilter::MinAzimuth]},
        {"Max Azimuth", "180", Kind::Number, &bounds[DataFilter::MaxAzimuth]},
        {"Theoretical Curves", "1", Kind::CheckMark, &display.showCurves},
        {"Curve Width", "2", Kind::Int16, &display.curveWidth},
        {"Symbol Size", "2", Kind::Number, &display.symbolType},
        {"Limit of Tangent", "45", Kind::Int16, &display.tangentLimit, 1, kMaxTangentLimit},
        {"Limit of Dip vs Depth", "90", Kind::Int16, &display.dadLimit, 1, kMaxDipLimit},
        {"Limit of DvA", "90", Kind::Int16, &display.dvaLimit, 1, kMaxDipLimit},
        {"Limit of LDip vs Depth", "90", Kind::Int16, &display.ldipLimit, 1, kMaxDipLimit},
        {"Limit of TDip vs Depth", "90", Kind::Int16, &display.tdipLimit, 1, kMaxDipLimit},
        {"Number of Bins", "18", Kind::Number, &display.binCount, 1, kMaxBins},
        {"Number of Colors", "8", Kind::Whole, &zones.zoneCount, 1, kMaxZones},
    };
    const ColorZones standard;
    for (int k = 0; k < kMaxZones; ++k)
        table.push_back({QStringLiteral("Color%1").arg(k), QString::number(standard.zoneColor[k]),
                         Kind::Whole, &zones.zoneColor[k], 0, 0xFFFFFF});
    return table;
}

// The stored text as its kind reads it: the number for the settings the model keeps as
// numbers, the text itself for those it keeps as typed. Nothing when it cannot be used.
template <typename P>
std::optional<Loose> decode(const Preference<P> &preference, const QString &text)
{
    const auto within = [&](double value) {
        return value >= preference.min && value <= preference.max;
    };
    bool numeric = false;
    const double number = parseNumber(text, &numeric);
    switch (preference.kind) {
    case Kind::OptionPair:
    case Kind::Int16:
        try {
            // Rounded as the menus' settings have always been: halves to the even neighbour.
            const int value = toInt16(Loose(text));
            return within(value) ? std::optional<Loose>(value) : std::nullopt;
        } catch (const ConversionError &) {
            return std::nullopt;
        }
    case Kind::CheckMark:
        return numeric ? std::optional<Loose>(number) : std::nullopt;
    case Kind::Whole:
        return numeric && within(number) && number == std::floor(number)
                   ? std::optional<Loose>(number)
                   : std::nullopt;
    case Kind::Number:
        return numeric && within(number) ? std::optional<Loose>(text) : std::nullopt;
    case Kind::Length:
        return numeric && number > 0 ? std::optional<Loose>(text) : std::nullopt;
    }
    return std::nullopt;
}

// Puts a decoded value into its field. The option pairs' second option is the enumerator 1
// (English, Township) or true (Median, Depth Smooth).
template <typename T> void put(T &field, const Loose &value)
{
    if constexpr (std::is_same_v<T, bool>)
        field = value.toDouble() != 0;
    else if constexpr (std::is_enum_v<T>)
        field = T(value.toDouble() != 0 ? 1 : 0);
    else if constexpr (std::is_same_v<T, QString>)
        field = value.toString();
    else if constexpr (std::is_same_v<T, Loose>)
        field = value;
    else
        field = T(value.toDouble()); // a whole number, checked to fit
}

// A field as the store keeps it: 1 or 0 for a check mark or the second option of a pair, the
// decimal text of a number, a text as it stands.
template <typename T> QString textOf(const T &field)
{
    if constexpr (std::is_same_v<T, bool>)
        return field ? QStringLiteral("1") : QStringLiteral("0");
    else if constexpr (std::is_enum_v<T>)
        return QString::number(int(field));
    else if constexpr (std::is_same_v<T, QString>)
        return field;
    else if constexpr (std::is_same_v<T, Loose>)
        return field.toString();
    else
        return QString::number(field);
}

} // namespace

namespace {

// A stored value as a warning line can show it: a control character (a NUL would end the line
// on standard error) as its code, and a long value cut short.
QString shownValue(const QString &stored)
{
    constexpr qsizetype kLongest = 80;
    QString shown;
    for (const QChar c : QStringView(stored).first(std::min(stored.size(), kLongest))) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSurrogate())
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (stored.size() > kLongest)
        shown += QStringLiteral("...");
    return shown;
}

} // namespace

QString RefusedPreference::warning() const
{
    return QStringLiteral("Preference \"%1\" = \"%2\" cannot be used; the default %3 is used "
                          "instead.")
        .arg(key, shownValue(stored), fallback);
}

std::vector<RefusedPreference> loadPreferences(Project &project, const SettingsStore &store)
{
    std::vector<RefusedPreference> refused;
    for (const Preference<Project> &preference : preferenceTable(project)) {
        const std::optional<QString> stored = store.value(preference.key);
        std::optional<Loose> value;
        if (stored) {
            value = decode(preference, *stored);
            if (!value)
                refused.push_back({preference.key, *stored, preference.defaultText});
        }
        if (!value)
            value = decode(preference, preference.defaultText);
        std::visit([&](auto *field) { put(*field, *value); }, preference.target);
    }
    return refused;
}

void savePreferences(const Project &project, SettingsStore &store)
{
    for (const Preference<const Project> &preference : preferenceTable(project))
        store.setValue(preference.key, std::visit([](const auto *field) { return textOf(*field); },
                                                  preference.target));
}

} // namespace strativa
