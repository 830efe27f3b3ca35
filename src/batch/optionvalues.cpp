/*
 * Turns the comma-separated text of batch options into typed values. Each parser returns nullopt
 * at the first part that does not fit, so the caller refuses the whole option rather than taking
 * part of it. What counts as valid comes from shared checks rather than from rules written here:
 * windowLengthFault, depthRangeDrawable, checkDataFilter and printPageNamed.
 */
#include "optionvalues.h"

#include "analysis/smoothing.h"
#include "model/dipfile.h"

namespace strativa {

std::optional<std::array<int, DataFilter::CheckCount>> parseQuality(const QString &text)
{
    // Zero-initialised, so every class not named stays unchecked.
    std::array<int, DataFilter::CheckCount> checks{};
    // "All" is matched only as the whole text; "All,A" goes to the letter loop and is refused
    // there, since "All" is not one letter.
    if (text == QLatin1String("All")) {
        checks[DataFilter::All] = 1;
        return checks;
    }
    static const QString letters = QStringLiteral("ABCD");
    for (const QString &part : text.split(u',')) {
        // Each part must be exactly one of the four letters, case and all. "A,C" passes; "a", "AB"
        // and the empty part in "A,,C" give -1 and refuse. A repeated letter such as "A,A" only
        // sets the same check again.
        const qsizetype letter = part.size() == 1 ? letters.indexOf(part[0]) : -1;
        if (letter < 0)
            return std::nullopt;
        // The letter's offset from A picks its check, so "C" sets index A + 2.
        checks[DataFilter::A + letter] = 1;
    }
    return checks;
}

std::optional<SmoothingParams> parseSmoothing(const QString &text)
{
    const QStringList parts = text.split(u',');
    // The third part is judged as a depth length or as a point count according to the second part.
    // For example, "median,depth,10" passes only if windowLengthFault takes "10" as a depth
    // length.
    if (parts.size() != 3 || (parts[0] != u"mean" && parts[0] != u"median") ||
        (parts[1] != u"depth" && parts[1] != u"point") ||
        windowLengthFault(parts[2], parts[1] == u"depth") != WindowLengthFault::None)
        return std::nullopt;
    // The window length is kept as the text typed, not as a number.
    return SmoothingParams{parts[0] == u"median", parts[1] == u"depth", parts[2]};
}

std::optional<FoldModel> parseFold(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    FoldModel fold;
    // Pointers in field order let one loop fill L, P and V from parts 0, 1 and 2.
    Loose *values[] = {&fold.longitudinal, &fold.plunge, &fold.vertex};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const double value = parseNumber(parts[i], &ok);
        if (!ok)
            return std::nullopt;
        *values[i] = value;
    }
    return fold;
}

std::optional<DepthWindow> parseWindow(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    bool topOk = false;
    bool bottomOk = false;
    const DepthWindow window{parseNumber(parts[0], &topOk), parseNumber(parts[1], &bottomOk)};
    // The top must be strictly above the bottom, so "100,100" is refused even when both numbers
    // read.
    if (!topOk || !bottomOk || !(window.top < window.bottom) ||
        !depthRangeDrawable(window.top, window.bottom))
        return std::nullopt;
    return window;
}

std::optional<std::array<QString, 2>> parseFilterRange(const QString &text, DataFilter::Bound from)
{
    // Checked on a filter of their own: the pair must hold two numbers, FROM not above TO.
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    // Only the pair from and from + 1 is set; every other part of this filter keeps its defaults.
    DataFilter filter;
    filter.bounds[from] = parts[0];
    filter.bounds[from + 1] = parts[1];
    // checkDataFilter returns a problem when it finds one, so any result here means refusal.
    if (checkDataFilter(filter))
        return std::nullopt;
    return std::array<QString, 2>{parts[0], parts[1]};
}

std::optional<std::vector<PrintPage>> parsePages(const QString &text)
{
    std::vector<PrintPage> pages;
    for (const QString &part : text.split(u',')) {
        const std::optional<PrintPage> page = printPageNamed(part);
        if (!page)
            return std::nullopt;
        pages.push_back(*page);
    }
    return pages;
}

std::optional<QStringList> parseNames(const QString &text)
{
    QStringList names;
    for (const QString &part : text.split(u',')) {
        const QString name = part.trimmed();
        // Names are trimmed before the comparison, so "dip, DIP " is refused as a duplicate, and
        // so is an empty part such as the one in "a,,b".
        if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
            return std::nullopt;
        names << name;
    }
    return names;
}

} // namespace strativa
