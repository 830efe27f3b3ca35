#pragma once

// The robust statistics of the fold fit: Tukey's biweight, the scatter of the readings about a
// fold, the spread of the fitted values (Huber's covariance), and the test of whether a fold
// with one more parameter fits the readings better by more than that parameter costs.

#include <cmath>
#include <span>
#include <vector>

namespace strativa::foldfitrobust {

// Tukey's biweight: readings further from the fold than this many robust standard deviations
// (picks of fractures, breakouts, mistaken tracks) take no part in the fit. The figure keeps
// 95 % of the efficiency of least squares on readings without such picks.
inline constexpr double kTuning = 4.685;

// The robust standard deviation of residuals about 0: 1.4826 times their median absolute
// value, held above the rounding of exact readings.
double robustScale(std::span<const double> residuals);

// The biweight of a residual u in robust standard deviations: its weight in the normal
// equations (psi(u) / u) and the slope of psi. Its share of the objective (rho) is summed in
// the passes over the readings (foldfitpass.h).
// Defined here, as they are evaluated for every reading many times over.
inline double biweight(double u)
{
    const double x = u / kTuning;
    return std::abs(x) < 1 ? (1 - x * x) * (1 - x * x) : 0.0;
}
inline double biweightSlope(double u)
{
    const double x = u / kTuning;
    return std::abs(x) < 1 ? (1 - x * x) * (1 - 5 * x * x) : 0.0;
}

// The sums over the readings the biweight keeps, from which both the covariance of a fit and
// the test between two fits take the scatter of the readings about the fold.
struct Dispersion
{
    int kept = 0;
    double psiSquares = 0;
    double slopeSum = 0;
    double slopeSquares = 0;

    // Adds a residual u in robust standard deviations; false if the biweight sets it aside.
    bool add(double u);
    // The variance of the readings about a fold of n parameters in units of the squared robust
    // scale, as the fit weighs them: [sum psi(u)^2 / (m - n)] / [sum psi'(u) / m], with m the
    // readings kept. It is 1 for least squares when the scale is the standard deviation.
    double variance(int n) const;
    // Huber's correction of the covariance for a sample of this size.
    double huberCorrection(int n) const;
};

// Whether a fold of one more parameter earns it, by Schwarz's criterion in its robust form:
// the drop in the biweight objective (sum of rho(u), both at the same scale) from the best fold
// without the parameter to the best fold with it, as 2 drop / variance against the scatter of
// the fuller fold of n parameters (for least squares the F statistic of the extra parameter),
// must pass the criterion's price of a parameter, ln m for m readings kept.
struct ExtraParameterTest
{
    double statistic = 0;
    double critical = 0;
    bool significant() const { return statistic > critical; }
};
ExtraParameterTest extraParameterTest(double objectiveWithout, double objectiveWith,
                                      const Dispersion &with, int n);

} // namespace strativa::foldfitrobust
