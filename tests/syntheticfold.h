#pragma once

#include "analysis/foldgeometry.h"

#include <cmath>
#include <random>
#include <vector>

namespace strativa::test {

// Readings of a well drawn from the theoretical curve of the fold (L, P, V) itself: count
// points of the curve with dips up to maxDip (where the upward pole stays clear of the
// horizon), each pole then turned by a random angle of about noise degrees in a random
// direction. The same seed gives the same well.
struct FoldReadings
{
    std::vector<double> dips;
    std::vector<double> azimuths;
};

inline FoldReadings syntheticFold(double l, double p, double v, double noise, int count,
                                  unsigned seed, double maxDip = 80)
{
    constexpr double kDegree = 3.14159265358979323846 / 180;
    const CurveTemplate curve = computeCurveTemplate(p, v);
    std::vector<int> usable;
    for (int i = -CurveTemplate::kHalf; i <= CurveTemplate::kHalf; ++i)
        if (curve.dipAt(i) <= maxDip)
            usable.push_back(i);
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, usable.size() - 1);
    std::normal_distribution<double> gauss(0, noise * kDegree / std::sqrt(2.0));
    FoldReadings readings;
    for (int k = 0; k < count; ++k) {
        const int i = usable[pick(random)];
        const double d = curve.dipAt(i) * kDegree;
        const double a = (curve.azimuthAt(i) + l) * kDegree;
        const double x = std::sin(d) * std::sin(a) + gauss(random);
        const double y = std::sin(d) * std::cos(a) + gauss(random);
        const double z = std::cos(d) + gauss(random);
        readings.dips.push_back(std::atan2(std::hypot(x, y), z) / kDegree);
        const double azimuth = std::atan2(x, y) / kDegree;
        readings.azimuths.push_back(azimuth < 0 ? azimuth + 360 : azimuth);
    }
    return readings;
}

} // namespace strativa::test
