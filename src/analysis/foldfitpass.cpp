#include "foldfitpass.h"

#include "foldfitrobust.h"
#include "model/vectormath.h"

namespace strativa::foldfitpass {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// Readings taken at a time: a block's cosines and misfits stay in the first-level cache
// between the steps that work them out.
constexpr std::size_t kBlock = 256;

// The misfits of the poles first to first + count from the cone, and the cosines of their
// angles from its axis. The angle is acos u = 2 atan sqrt((1 - u) / (1 + u)), which keeps its
// last bits from the axis (u = 1) to its opposite (u = -1, an all but infinite quotient), and
// takes the column-wide arctangent where the library's arc cosine is one call per reading.
STRATIVA_VECTOR_CLONES void blockMisfits(const Poles &poles, std::size_t first, std::size_t count,
                                         const AxisFrame &frame, double theta, double *cosines,
                                         double *result)
{
    const double *x = poles.x.data() + first;
    const double *y = poles.y.data() + first;
    const double *z = poles.z.data() + first;
    for (std::size_t i = 0; i < count; ++i) {
        // Selections of values, not std::clamp's of references, which the compiler pairs.
        const double d = x[i] * frame.a[0] + y[i] * frame.a[1] + z[i] * frame.a[2];
        const double above = d < -1.0 ? -1.0 : d;
        const double u = above > 1.0 ? 1.0 : above;
        const double opposite = 1 + u > 1e-300 ? 1 + u : 1e-300;
        cosines[i] = u;
        result[i] = std::sqrt((1 - u) / opposite);
    }
    arctangents(result, result, count);
    for (std::size_t i = 0; i < count; ++i)
        result[i] = 2 * result[i] - theta;
}

template <Equations kKind>
Normal normalEquationsOf(const Poles &poles, const Cone &cone, double scale,
                         std::vector<double> &residuals)
{
    using foldfitrobust::kTuning;
    const AxisFrame frame(cone);
    const std::size_t n = poles.size();
    residuals.resize(n);
    const double reach = kTuning * scale;
    // The objective in units of scale^2 c^2 / 6: 1 - (1 - x^2)^3 for a reading kept, 1 for
    // one the biweight sets aside.
    double objective = 0;
    // The six sums of J^T H J and three of J^T W r; the derivative by theta is -1 throughout.
    double h00 = 0, h10 = 0, h11 = 0, h20 = 0, h21 = 0, h22 = 0;
    double g0 = 0, g1 = 0, g2 = 0;
    // Each reading's share of the objective, W r, H and its derivatives by phi and psi, worked
    // out for the whole block before they are summed in order.
    double cosines[kBlock], shares[kBlock], wr[kBlock], h[kBlock], j0[kBlock], j1[kBlock];
    for (std::size_t first = 0; first < n; first += kBlock) {
        const std::size_t count = std::min(kBlock, n - first);
        const double *r = residuals.data() + first;
        blockMisfits(poles, first, count, frame, cone.theta, cosines, residuals.data() + first);
        const double *x = poles.x.data() + first;
        const double *y = poles.y.data() + first;
        const double *z = poles.z.data() + first;
        for (std::size_t i = 0; i < count; ++i) {
            const bool kept = std::abs(r[i]) < reach;
            const double t = r[i] / reach;
            const double v = 1 - t * t;
            const double w = kept ? v * v : 0.0;
            shares[i] = kept ? 1 - w * v : 1.0;
            if constexpr (kKind != Equations::None) {
                const double u = cosines[i];
                const double sine2 = 1 - u * u > 1e-12 ? 1 - u * u : 1e-12;
                const double slope = -1 / std::sqrt(sine2);
                j0[i] = slope * (x[i] * frame.aPhi[0] + y[i] * frame.aPhi[1]);
                j1[i] =
                    slope * (x[i] * frame.aPsi[0] + y[i] * frame.aPsi[1] + z[i] * frame.aPsi[2]);
                h[i] = kKind == Equations::Newton ? (kept ? v * (1 - 5 * t * t) : 0.0) : w;
                wr[i] = w * r[i];
            }
        }
        for (std::size_t i = 0; i < count; ++i)
            objective += shares[i];
        if constexpr (kKind != Equations::None) {
            for (std::size_t i = 0; i < count; ++i) {
                g0 += wr[i] * j0[i];
                g1 += wr[i] * j1[i];
                g2 -= wr[i];
                h00 += h[i] * j0[i] * j0[i];
                h10 += h[i] * j1[i] * j0[i];
                h11 += h[i] * j1[i] * j1[i];
                h20 -= h[i] * j0[i];
                h21 -= h[i] * j1[i];
                h22 += h[i];
            }
        }
    }
    Normal normal;
    normal.cost = scale * scale * (kTuning * kTuning / 6) * objective;
    normal.jtj = {{{h00, h10, h20}, {h10, h11, h21}, {h20, h21, h22}}};
    normal.jtr = {g0, g1, g2};
    return normal;
}

} // namespace

Poles polesOf(std::span<const double> dips, std::span<const double> azimuths)
{
    const std::size_t n = std::min(dips.size(), azimuths.size());
    Poles poles{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n)};
    std::vector<double> angles(n);
    std::vector<double> dipSines(n);
    for (std::size_t i = 0; i < n; ++i)
        angles[i] = dips[i] * kDegree;
    sinCos(angles.data(), dipSines.data(), poles.z.data(), n);
    for (std::size_t i = 0; i < n; ++i)
        angles[i] = azimuths[i] * kDegree;
    sinCos(angles.data(), poles.x.data(), poles.y.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
        poles.x[i] *= dipSines[i];
        poles.y[i] *= dipSines[i];
    }
    return poles;
}

double biweightObjective(std::span<const double> misfits, double offset, double scale)
{
    const double reach = foldfitrobust::kTuning * scale;
    double objective = 0;
    for (const double r : misfits) {
        const double t = (r - offset) / reach;
        const double v = 1 - t * t;
        objective += std::abs(t) < 1 ? 1 - v * v * v : 1.0;
    }
    return objective;
}

void misfits(const Poles &poles, const Cone &cone, std::vector<double> &result)
{
    const AxisFrame frame(cone);
    result.resize(poles.size());
    double cosines[kBlock];
    for (std::size_t first = 0; first < poles.size(); first += kBlock)
        blockMisfits(poles, first, std::min(kBlock, poles.size() - first), frame, cone.theta,
                     cosines, result.data() + first);
}

Normal normalEquations(const Poles &poles, const Cone &cone, double scale, Equations kind,
                       std::vector<double> &residuals)
{
    switch (kind) {
    case Equations::Reweighted:
        return normalEquationsOf<Equations::Reweighted>(poles, cone, scale, residuals);
    case Equations::Newton:
        return normalEquationsOf<Equations::Newton>(poles, cone, scale, residuals);
    case Equations::None:
        break;
    }
    return normalEquationsOf<Equations::None>(poles, cone, scale, residuals);
}

} // namespace strativa::foldfitpass
