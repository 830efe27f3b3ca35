#include "datafilter.h"

namespace strativa {

void applyDataFilter(DipDataSet &data, const DataFilter &filter)
{
    // The bounds are converted before any flag changes, so a bad bound leaves the flags as
    // they were. They keep full precision: a bound such as 10.1 rounded to single precision
    // would no longer equal a reading of 10.1, and the inclusive range would drop it.
    std::array<double, DataFilter::BoundCount> bound{};
    for (int b = 0; b < DataFilter::BoundCount; ++b)
        bound[b] = Loose(filter.bounds[b]).toDouble();

    const double minDip = bound[DataFilter::MinDip];
    const double maxDip = bound[DataFilter::MaxDip];
    const double minAzimuth = bound[DataFilter::MinAzimuth];
    const double maxAzimuth = bound[DataFilter::MaxAzimuth];
    // Inclusive; the bitwise and keeps both comparisons free of a branch.
    const auto within = [](double value, double from, double to) {
        return !(value < from) & !(value > to);
    };

    static const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D")};
    const auto &checks = filter.qualityChecks;
    for (int i = 0; i < data.count(); ++i) {
        const Loose &quality = data.quality[i];
        bool passes = checks[DataFilter::All] != 0;
        for (int c = 0; c < 4 && !passes; ++c)
            passes =
                checks[DataFilter::A + c] != 0 && quality.isText() && quality.text() == letters[c];

        // A well's azimuths fall on either side of 180 at random, so the azimuth is tested both
        // as it is and folded, and the right answer picked without a branch, which would be
        // guessed wrong half the time.
        const double dip = data.dipRaw[i];
        const double azimuth = data.azimuthRaw[i];
        const bool folded = azimuth > 180;
        const bool asIs = !folded;
        const bool azimuthInside = (folded & within(azimuth - 360, minAzimuth, maxAzimuth)) |
                                   (asIs & within(azimuth, minAzimuth, maxAzimuth));
        data.passesFilter[i] = passes & within(dip, minDip, maxDip) & azimuthInside;
    }
}

std::optional<FilterProblem> checkDataFilter(const DataFilter &filter)
{
    std::array<double, DataFilter::BoundCount> bound{};
    for (int b = 0; b < DataFilter::BoundCount; ++b) {
        bool numeric = false;
        bound[b] = parseNumber(filter.bounds[b], &numeric);
        if (!numeric)
            return FilterProblem{DataFilter::Bound(b), FilterProblem::NotANumber};
    }
    for (DataFilter::Bound from : {DataFilter::MinDip, DataFilter::MinAzimuth})
        if (bound[from] > bound[from + 1])
            return FilterProblem{from, FilterProblem::Reversed};
    return std::nullopt;
}

} // namespace strativa
