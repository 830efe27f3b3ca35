#include "foldfitrobust.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace strativa::foldfitrobust {

namespace {

// The k-th smallest (from 0) of the absolute values. Put in order by std::nth_element, a full
// well's 25,000 misfits cost a mispredicted branch at about every other comparison. A sample
// of them brackets the k-th closely instead; one pass counts the values below the bracket and
// gathers those within it, a tenth or so of them, and only those are put in order. Should the
// bracket miss, all the values are.
double kthAbsolute(std::span<const double> values, std::size_t k)
{
    const std::size_t n = values.size();
    std::vector<double> gathered;
    constexpr std::size_t kSample = 1024;
    if (n >= 4 * kSample) {
        std::array<double, kSample> sample;
        const std::size_t step = n / kSample;
        for (std::size_t i = 0; i < kSample; ++i)
            sample[i] = std::abs(values[i * step]);
        // The k-th value's rank in the sample, give or take some four standard deviations of it.
        constexpr std::size_t kMargin = 64;
        const std::size_t centre = std::min(k * kSample / n, kSample - 1);
        const std::size_t lowRank = centre > kMargin ? centre - kMargin : 0;
        const std::size_t highRank = std::min(centre + kMargin, kSample - 1);
        std::nth_element(sample.begin(), sample.begin() + std::ptrdiff_t(lowRank), sample.end());
        const double low = sample[lowRank];
        std::nth_element(sample.begin() + std::ptrdiff_t(lowRank),
                         sample.begin() + std::ptrdiff_t(highRank), sample.end());
        const double high = sample[highRank];
        // Every value is written, those outside the bracket over the last one gathered, so
        // that the pass takes no branch; more than a quarter of the values within the bracket
        // (the last place overwritten) counts as a miss.
        const std::size_t room = n / 4;
        gathered.resize(room + 1);
        std::size_t below = 0;
        std::size_t within = 0;
        for (const double value : values) {
            const double a = std::abs(value);
            gathered[std::min(within, room)] = a;
            below += a < low;
            within += (a >= low) & (a <= high);
        }
        if (within <= room && k >= below && k - below < within) {
            const auto kth = gathered.begin() + std::ptrdiff_t(k - below);
            std::nth_element(gathered.begin(), kth, gathered.begin() + std::ptrdiff_t(within));
            return *kth;
        }
    }
    gathered.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        gathered[i] = std::abs(values[i]);
    const auto kth = gathered.begin() + std::ptrdiff_t(k);
    std::nth_element(gathered.begin(), kth, gathered.end());
    return *kth;
}

} // namespace

double robustScale(std::span<const double> residuals)
{
    if (residuals.empty())
        return 1e-9;
    return std::max(1.4826 * kthAbsolute(residuals, residuals.size() / 2), 1e-9);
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
