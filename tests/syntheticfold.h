#pragma once

#include "analysis/foldgeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace strativa::test {

struct FoldReadings
{
    std::vector<double> dips;
    std::vector<double> azimuths;
};

// What part of the fold a well crosses, and how badly it is picked.
struct WellShape
{
    // Points of the curve with dips up to this, in degrees: below 90 the upward pole stays
    // clear of the horizon; at 90 the scatter takes some poles below it, and the reading is
    // the bed's other, upward, pole.
    double maxDip = 80;
    // Points of the curve whose poles lie within half this angle of the crest's pole, degrees:
    // the arc of the girdle the well crosses.
    double arc = 360;
    // The share of readings that are not bedding at all (fractures, mistaken picks): poles
    // drawn at random over the upper hemisphere.
    double outliers = 0;
};

namespace detail {

constexpr double kDegree = 3.14159265358979323846 / 180;

// A pole given as x east, y north, z up, as the reading of a dip file: the upward pole.
inline void addPole(FoldReadings &readings, double x, double y, double z)
{
    if (z < 0) {
        x = -x;
        y = -y;
        z = -z;
    }
    readings.dips.push_back(std::atan2(std::hypot(x, y), z) / kDegree);
    const double azimuth = std::atan2(x, y) / kDegree;
    readings.azimuths.push_back(azimuth < 0 ? azimuth + 360 : azimuth);
}

inline void addOutlier(FoldReadings &readings, std::mt19937 &random)
{
    std::normal_distribution<double> gauss(0, 1);
    addPole(readings, gauss(random), gauss(random), gauss(random));
}

} // namespace detail

// Readings of a well drawn from the theoretical curve of the fold (L, P, V) itself: count
// points of the curve within the shape's dips and arc, each pole then turned by a random angle
// of about noise degrees in a random direction, some replaced by outliers. The same seed gives
// the same well.
inline FoldReadings syntheticFold(double l, double p, double v, double noise, int count,
                                  unsigned seed, WellShape shape = {})
{
    using detail::kDegree;
    const CurveTemplate curve = computeCurveTemplate(p, v);
    const auto poleAt = [&](int i) {
        const double d = curve.dipAt(i) * kDegree;
        const double a = (curve.azimuthAt(i) + l) * kDegree;
        return std::array<double, 3>{std::sin(d) * std::sin(a), std::sin(d) * std::cos(a),
                                     std::cos(d)};
    };
    const auto crest = poleAt(0);
    std::vector<int> usable;
    std::vector<double> fromCrest; // signed, degrees
    for (int i = -CurveTemplate::kHalf; i <= CurveTemplate::kHalf; ++i) {
        const auto pole = poleAt(i);
        const double angle =
            std::acos(std::clamp(pole[0] * crest[0] + pole[1] * crest[1] + pole[2] * crest[2], -1.0,
                                 1.0)) /
            kDegree;
        if (curve.dipAt(i) <= shape.maxDip && angle <= shape.arc / 2 + 1e-9) {
            usable.push_back(i);
            fromCrest.push_back(i < 0 ? -angle : angle);
        }
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, usable.size() - 1);
    std::normal_distribution<double> gauss(0, noise * kDegree / std::sqrt(2.0));
    std::uniform_real_distribution<double> unit(0, 1);
    // The points of the curve bunch near the crest; an arc is crossed evenly along its length.
    const bool evenly = shape.arc < 360;
    std::uniform_real_distribution<double> alongArc(fromCrest.front(), fromCrest.back());
    const auto evenPick = [&] {
        const double target = alongArc(random);
        const auto next = std::lower_bound(fromCrest.begin(), fromCrest.end(), target);
        auto k = std::size_t(next - fromCrest.begin());
        if (k > 0 && (k == fromCrest.size() || target - fromCrest[k - 1] < fromCrest[k] - target))
            --k;
        return k;
    };
    FoldReadings readings;
    for (int k = 0; k < count; ++k) {
        if (shape.outliers > 0 && unit(random) < shape.outliers) {
            detail::addOutlier(readings, random);
            continue;
        }
        const auto pole = poleAt(usable[evenly ? evenPick() : pick(random)]);
        detail::addPole(readings, pole[0] + gauss(random), pole[1] + gauss(random),
                        pole[2] + gauss(random));
    }
    return readings;
}

// Readings of beds that are not folded: poles round that of a bed of the given dip and
// azimuth, scattered by about major degrees along the direction of azimuth elongation and by
// minor degrees across it, as cross-bedding and picking error scatter flat or evenly dipping
// beds. Some readings may be outliers, as in syntheticFold.
inline FoldReadings syntheticBeds(double dip, double azimuth, double major, double minor,
                                  double elongation, int count, unsigned seed, double outliers = 0)
{
    using detail::kDegree;
    const double d = dip * kDegree;
    const double a = azimuth * kDegree;
    const std::array<double, 3> pole{std::sin(d) * std::sin(a), std::sin(d) * std::cos(a),
                                     std::cos(d)};
    // Two directions at right angles to the pole: the horizontal one, and the one up the dip.
    const std::array<double, 3> across{std::cos(a), -std::sin(a), 0};
    const std::array<double, 3> up{pole[1] * across[2] - pole[2] * across[1],
                                   pole[2] * across[0] - pole[0] * across[2],
                                   pole[0] * across[1] - pole[1] * across[0]};
    const double e = elongation * kDegree;
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0, 1);
    std::uniform_real_distribution<double> unit(0, 1);
    FoldReadings readings;
    for (int k = 0; k < count; ++k) {
        if (outliers > 0 && unit(random) < outliers) {
            detail::addOutlier(readings, random);
            continue;
        }
        const double along = gauss(random) * major * kDegree;
        const double aside = gauss(random) * minor * kDegree;
        const double s = along * std::sin(e) + aside * std::cos(e);
        const double t = along * std::cos(e) - aside * std::sin(e);
        detail::addPole(readings, pole[0] + s * across[0] + t * up[0],
                        pole[1] + s * across[1] + t * up[1], pole[2] + s * across[2] + t * up[2]);
    }
    return readings;
}

} // namespace strativa::test
