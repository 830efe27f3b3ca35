#include "foldfitrobust.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace strativa::foldfitrobust {

double robustScale(std::vector<double> residuals)
{
    if (residuals.empty())
        return 1e-9;
    for (double &r : residuals)
        r = std::abs(r);
    const auto middle = residuals.begin() + std::ptrdiff_t(residuals.size() / 2);
    std::nth_element(residuals.begin(), middle, residuals.end());
    return std::max(1.4826 * *middle, 1e-9);
}

bool Dispersion::add(double u)
{
    if (!(std::abs(u) < kTuning))
        return false;
    const double slope = biweightSlope(u);
    const double psi = u * biweight(u);
    ++kept;
    psiSquares += psi * psi;
    slopeSum += slope;
    slopeSquares += slope * slope;
    return true;
}

double Dispersion::variance(int n) const
{
    if (kept <= n || !(slopeSum > 0))
        return 0;
    return (psiSquares / double(kept - n)) / (slopeSum / kept);
}

double Dispersion::huberCorrection(int n) const
{
    if (kept <= 0 || !(slopeSum > 0))
        return 1;
    const double m = kept;
    const double meanSlope = slopeSum / m;
    return 1 + n / m * std::max(slopeSquares / m - meanSlope * meanSlope, 0.0) /
                   (meanSlope * meanSlope);
}

ExtraParameterTest extraParameterTest(double objectiveWithout, double objectiveWith,
                                      const Dispersion &with, int n)
{
    ExtraParameterTest test;
    test.critical = std::log(std::max(with.kept, 1));
    const double drop = std::max(2 * (objectiveWithout - objectiveWith), 0.0);
    const double variance = with.variance(n);
    // Readings on the fuller fold to the last bits: any drop at all stands out.
    if (!(variance > 0))
        test.statistic = drop > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else
        test.statistic = drop / variance;
    return test;
}

} // namespace strativa::foldfitrobust
