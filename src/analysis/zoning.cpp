#include "zoning.h"

#include "foldfit.h"
#include "smallmatrix.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace strativa {

namespace {

using smallmatrix::dot;
using smallmatrix::Mat3;
using smallmatrix::Vec3;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The fewest readings a zone holds: fewer do not show a structure against the scatter of picks.
constexpr int kLeastZone = 30;
// The scatter below which a zone's picks are not taken to lie closer to its model: dips are
// given to a tenth of a degree, and no well is picked better than this.
constexpr double kLeastScatter = 0.5 * kDegree;
// A cone blunter or sharper than this fits a cluster of poles, not a fold (as for the fold fit).
const double kLeastConeSine = std::sin((90 - kMaxFitVertex / 2) * kDegree);
// Readings further from their model than this many robust standard deviations are set aside.
// The zones are scored by their scatter, in which a pick kept far out weighs as much as many
// good ones: a few such picks together would make a zone of their own. Three standard
// deviations set aside one good pick in a hundred at most.
constexpr double kCut = 3;

Vec3 poleOf(double dip, double azimuth)
{
    const double d = dip * kDegree;
    const double a = azimuth * kDegree;
    return {std::sin(d) * std::sin(a), std::sin(d) * std::cos(a), std::cos(d)};
}

Vec3 cross(const Vec3 &a, const Vec3 &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The sums over a run of readings from which every model's misfit follows: their number, the
// sum of their poles and of the poles' outer products (the upper triangle: xx, xy, xz, yy, yz,
// zz). Sums of runs are differences of prefix sums.
struct Sums
{
    double n = 0;
    std::array<double, 3> s{};
    std::array<double, 6> t{};

    void add(const Vec3 &p)
    {
        n += 1;
        for (int k = 0; k < 3; ++k)
            s[k] += p[k];
        t[0] += p[0] * p[0];
        t[1] += p[0] * p[1];
        t[2] += p[0] * p[2];
        t[3] += p[1] * p[1];
        t[4] += p[1] * p[2];
        t[5] += p[2] * p[2];
    }
    Sums operator-(const Sums &o) const
    {
        Sums d;
        d.n = n - o.n;
        for (int k = 0; k < 3; ++k)
            d.s[k] = s[k] - o.s[k];
        for (int k = 0; k < 6; ++k)
            d.t[k] = t[k] - o.t[k];
        return d;
    }
};

// Eigenvalues of a symmetric 3 x 3 matrix (upper triangle as in Sums), descending, in closed
// form: the candidate zones are many, and the misfits need no more than the eigenvalues and
// one eigenvector.
std::array<double, 3> eigenvalues(const std::array<double, 6> &m)
{
    const double p1 = m[1] * m[1] + m[2] * m[2] + m[4] * m[4];
    const double q = (m[0] + m[3] + m[5]) / 3;
    const double a = m[0] - q;
    const double b = m[3] - q;
    const double c = m[5] - q;
    const double p2 = a * a + b * b + c * c + 2 * p1;
    if (p2 <= 1e-300)
        return {q, q, q};
    const double p = std::sqrt(p2 / 6);
    const double det = a * (b * c - m[4] * m[4]) - m[1] * (m[1] * c - m[4] * m[2]) +
                       m[2] * (m[1] * m[4] - b * m[2]);
    const double r = std::clamp(det / (2 * p * p * p), -1.0, 1.0);
    const double phi = std::acos(r) / 3;
    const double e1 = q + 2 * p * std::cos(phi);
    const double e3 = q + 2 * p * std::cos(phi + 2 * kPi / 3);
    return {e1, 3 * q - e1 - e3, e3};
}

// The unit eigenvector of eigenvalue lambda: the longest cross product of two rows of
// m - lambda I, or the Jacobi solver's where all of them vanish (a double eigenvalue).
Vec3 eigenvector(const std::array<double, 6> &m, double lambda, bool smallest)
{
    const Vec3 r0{m[0] - lambda, m[1], m[2]};
    const Vec3 r1{m[1], m[3] - lambda, m[4]};
    const Vec3 r2{m[2], m[4], m[5] - lambda};
    Vec3 best = cross(r0, r1);
    for (const Vec3 &v : {cross(r0, r2), cross(r1, r2)})
        if (dot(v, v) > dot(best, best))
            best = v;
    const double norm = std::sqrt(dot(best, best));
    const double scale = std::abs(m[0]) + std::abs(m[3]) + std::abs(m[5]);
    if (norm > 1e-9 * scale * scale)
        return {best[0] / norm, best[1] / norm, best[2] / norm};
    const smallmatrix::Eigen e =
        smallmatrix::symmetricEigen({{{m[0], m[1], m[2]}, {m[1], m[3], m[4]}, {m[2], m[4], m[5]}}});
    return e.vectors[smallest ? 0 : 2];
}

// The scatter of the poles about their mean (the orientation matrix less the mean's part).
std::array<double, 6> centred(const Sums &z)
{
    const double n = std::max(z.n, 1.0);
    const auto &s = z.s;
    return {z.t[0] - s[0] * s[0] / n, z.t[1] - s[0] * s[1] / n, z.t[2] - s[0] * s[2] / n,
            z.t[3] - s[1] * s[1] / n, z.t[4] - s[1] * s[2] / n, z.t[5] - s[2] * s[2] / n};
}

// A zone's best model and its cost: the negative log-likelihood of the readings with the
// scatter estimated in the zone, plus the price of the model's parameters.
struct Scored
{
    double cost = kInfinity;
    ZoneModel model = ZoneModel::Uniform;
};

// The likelihood takes the picks of a zone for independent readings with normal scatter; they
// are not: picks of one bed come in runs, and the picks kept near the edge of the scatter are
// more than a normal law has there. It so overstates what a split gains, and a zone pays this
// many times Schwarz's price for each parameter at the penalty 1. On random synthetic wells
// of two to four structures with 2 to 5 degrees of scatter and up to 5 % stray picks, Schwarz's
// price alone split 37 wells in 100 beyond their structures, 4 times it 8, 10 times it none,
// while still finding every structure of 150 readings or more (24 times it missed 4).
constexpr double kSchwarzMultiple = 10;

// The models' parameters: the direction (or axis) and the scatter, and the cone's half-angle.
constexpr int kUniformParameters = 3;
constexpr int kCylinderParameters = 3;
constexpr int kConeParameters = 4;

struct Scorer
{
    double price; // of one parameter: penalty * ln(N) / 2

    // Beds of one dip: the poles scatter round their mean in two directions alike. Folds: the
    // poles lie near a circle, scattered across it in one direction, and spread evenly along
    // the half of it a well can see, at 1 / pi a radian.
    Scored score(const Sums &z) const
    {
        const double n = z.n;
        if (n < 3)
            return {n * std::log(2 * kPi * kPi * kPi / 4), ZoneModel::Uniform};
        const double least = kLeastScatter * kLeastScatter;
        const std::array<double, 3> l = eigenvalues(z.t);
        const double uniformVariance = std::max((n - l[0]) / (2 * n), least);
        Scored best{n * (std::log(2 * kPi * uniformVariance) + 1) + price * kUniformParameters,
                    ZoneModel::Uniform};
        const double along = n * std::log(kPi);
        const auto fold = [&](double misfit, int parameters) {
            const double variance = std::max(misfit / n, least);
            return n / 2 * (std::log(2 * kPi * variance) + 1) + along + price * parameters;
        };
        const double cylinder = fold(std::max(l[2], 0.0), kCylinderParameters);
        if (cylinder < best.cost)
            best = {cylinder, ZoneModel::Cylindrical};
        // The cone a·p = c closest to the poles by algebraic distance: for a fixed axis c is the
        // mean of a·p, so the axis is the direction the poles vary least about their mean. The
        // algebraic distance is the angular one times sin(theta), theta the half-angle.
        const std::array<double, 6> c = centred(z);
        const double mu = eigenvalues(c)[2];
        const Vec3 axis = eigenvector(c, mu, true);
        const double cosine = (axis[0] * z.s[0] + axis[1] * z.s[1] + axis[2] * z.s[2]) / n;
        const double sine2 = 1 - cosine * cosine;
        if (sine2 >= kLeastConeSine * kLeastConeSine) {
            const double cone = fold(std::max(mu, 0.0) / sine2, kConeParameters);
            if (cone < best.cost)
                best = {cone, ZoneModel::Conical};
        }
        return best;
    }
};

// A zone's model fitted from its sums, and the angle of a pole from it (radians): from the mean
// for beds of one dip (two directions of misfit), from the circle for a fold (one).
struct ZoneFit
{
    ZoneModel model;
    Vec3 direction;    // the mean pole, or the axis
    double cosine = 0; // of the cone's half-angle
};

ZoneFit fitOfSums(const Sums &z, ZoneModel model)
{
    if (model == ZoneModel::Uniform) {
        const auto l = eigenvalues(z.t);
        return {model, eigenvector(z.t, l[0], false), 0};
    }
    if (model == ZoneModel::Cylindrical) {
        const auto l = eigenvalues(z.t);
        return {model, eigenvector(z.t, l[2], true), 0};
    }
    const auto c = centred(z);
    const Vec3 axis = eigenvector(c, eigenvalues(c)[2], true);
    return {model, axis, dot(axis, {z.s[0], z.s[1], z.s[2]}) / std::max(z.n, 1.0)};
}

double misfitAngle(const ZoneFit &fit, const Vec3 &p)
{
    const double u = dot(fit.direction, p);
    switch (fit.model) {
    case ZoneModel::Uniform:
        return std::acos(std::min(std::abs(u), 1.0));
    case ZoneModel::Cylindrical:
        return std::asin(std::min(std::abs(u), 1.0));
    case ZoneModel::Conical:
        break;
    }
    return std::abs(std::acos(std::clamp(u, -1.0, 1.0)) - std::acos(fit.cosine));
}

// The robust standard deviation of misfit angles: of one direction from the median absolute
// value, of two (a distance from a mean) from the median distance, 1.1774 sigma.
double robustSigma(std::vector<double> angles, bool twoDirections)
{
    if (angles.empty())
        return kLeastScatter;
    const auto middle = angles.begin() + std::ptrdiff_t(angles.size() / 2);
    std::nth_element(angles.begin(), middle, angles.end());
    return std::max(*middle * (twoDirections ? 1 / 1.1774 : 1.4826), kLeastScatter);
}

} // namespace

struct ZoneProposer::Data
{
    std::vector<double> depths;
    std::vector<double> dips;
    std::vector<double> azimuths;
    std::vector<Vec3> poles;
    std::vector<char> screened; // kept by the neighbourhood's test
    int step = 1;               // candidate boundaries every step readings
    int minimumZone = kLeastZone;

    int count() const { return int(poles.size()); }
    std::vector<Sums> prefixSums(const std::vector<char> &kept) const;
    std::vector<int> segment(const std::vector<Sums> &prefix, const Scorer &scorer,
                             double boundaryPrice) const;
    void screenNeighbourhoods();
};

std::vector<Sums> ZoneProposer::Data::prefixSums(const std::vector<char> &kept) const
{
    std::vector<Sums> prefix(poles.size() + 1);
    for (std::size_t i = 0; i < poles.size(); ++i) {
        prefix[i + 1] = prefix[i];
        if (kept[i])
            prefix[i + 1].add(poles[i]);
    }
    return prefix;
}

// The picks of each run of a zone's length that lie far from the run's great circle (the girdle
// of a fold, or the long axis of a cluster of poles), by the robust scatter of the run: a
// fracture among beds. One pass with every reading, a second with the axis found again from
// the readings the first kept.
void ZoneProposer::Data::screenNeighbourhoods()
{
    screened.assign(poles.size(), 1);
    const int run = minimumZone;
    for (int from = 0; from < count(); from += run) {
        const int to = count() - from < 2 * run ? count() : from + run;
        for (int pass = 0; pass < 2; ++pass) {
            Sums z;
            for (int i = from; i < to; ++i)
                if (screened[std::size_t(i)])
                    z.add(poles[std::size_t(i)]);
            if (z.n < 3)
                break;
            const ZoneFit girdle = fitOfSums(z, ZoneModel::Cylindrical);
            std::vector<double> angles;
            for (int i = from; i < to; ++i)
                angles.push_back(misfitAngle(girdle, poles[std::size_t(i)]));
            const double sigma = robustSigma(angles, false);
            for (int i = from; i < to; ++i)
                screened[std::size_t(i)] = angles[std::size_t(i - from)] <= kCut * sigma;
        }
        if (to == count())
            break;
    }
}

// The optimal partition of the readings for the given prices, as the indices where the zones
// after the first begin: PELT over the candidate boundaries, then each boundary moved to the
// reading that scores best between its neighbours.
std::vector<int> ZoneProposer::Data::segment(const std::vector<Sums> &prefix, const Scorer &scorer,
                                             double boundaryPrice) const
{
    const int n = count();
    const auto cost = [&](int from, int to) {
        return scorer.score(prefix[std::size_t(to)] - prefix[std::size_t(from)]).cost;
    };
    std::vector<int> at;
    for (int i = 0; i < n; i += step)
        at.push_back(i);
    at.push_back(n);
    const std::size_t m = at.size();
    std::vector<double> best(m, kInfinity);
    std::vector<std::size_t> previous(m, 0);
    best[0] = 0;
    std::vector<std::size_t> candidates{0};
    // Splitting a zone in two can lower its cost by at most one model's parameters: a
    // candidate that trails by more than that can never lead again.
    const double slack = scorer.price * kConeParameters;
    std::vector<double> trial;
    for (std::size_t j = 1; j < m; ++j) {
        trial.assign(candidates.size(), kInfinity);
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            const std::size_t t = candidates[k];
            if (at[j] - at[t] < minimumZone && !(t == 0 && j == m - 1))
                continue;
            trial[k] = best[t] + cost(at[t], at[j]);
            if (trial[k] + boundaryPrice < best[j]) {
                best[j] = trial[k] + boundaryPrice;
                previous[j] = t;
            }
        }
        std::size_t kept = 0;
        for (std::size_t k = 0; k < candidates.size(); ++k)
            if (!(trial[k] < kInfinity && trial[k] - slack > best[j]))
                candidates[kept++] = candidates[k];
        candidates.resize(kept);
        candidates.push_back(j);
    }
    std::vector<int> edges{n};
    for (std::size_t j = m - 1; j > 0; j = previous[j])
        edges.push_back(at[previous[j]]);
    std::reverse(edges.begin(), edges.end()); // 0, boundaries..., n
    if (step == 1)
        return {edges.begin() + 1, edges.end() - 1};

    // The search saw boundaries every step readings only. Each boundary moves to the reading
    // that scores best between its neighbours; then, where a structure changes between two
    // candidates, the search may have put the few readings round the change into a zone of
    // their own: a zone whose boundary, once gone, lets its neighbour's move to the change and
    // costs less, goes.
    const auto place = [&](std::vector<int> &at, std::size_t b, int reach) {
        const int low = std::max(at[b - 1] + minimumZone, at[b] - reach);
        const int high = std::min(at[b + 1] - minimumZone, at[b] + reach);
        double least = kInfinity;
        for (int x = low; x <= high; ++x) {
            const double c = cost(at[b - 1], x) + cost(x, at[b + 1]);
            if (c < least) {
                least = c;
                at[b] = x;
            }
        }
    };
    const auto total = [&](const std::vector<int> &at) {
        double sum = 0;
        for (std::size_t b = 0; b + 1 < at.size(); ++b)
            sum += cost(at[b], at[b + 1]) + boundaryPrice;
        return sum;
    };
    for (int sweep = 0; sweep < 2; ++sweep)
        for (std::size_t b = 1; b + 1 < edges.size(); ++b)
            place(edges, b, step);
    for (bool merged = true; merged && edges.size() > 2;) {
        merged = false;
        const double now = total(edges);
        for (std::size_t b = 1; b + 1 < edges.size() && !merged; ++b) {
            std::vector<int> fewer = edges;
            fewer.erase(fewer.begin() + std::ptrdiff_t(b));
            for (const std::size_t moved : {b - 1, b})
                if (moved > 0 && moved + 1 < fewer.size())
                    place(fewer, moved, minimumZone + step);
            if (total(fewer) < now) {
                edges = std::move(fewer);
                merged = true;
            }
        }
    }
    return {edges.begin() + 1, edges.end() - 1};
}

ZoneProposer::ZoneProposer(std::span<const double> depths, std::span<const double> dips,
                           std::span<const double> azimuths)
    : data_(std::make_unique<Data>())
{
    const std::size_t n = std::min({depths.size(), dips.size(), azimuths.size()});
    Data &d = *data_;
    d.depths.assign(depths.begin(), depths.begin() + std::ptrdiff_t(n));
    d.dips.assign(dips.begin(), dips.begin() + std::ptrdiff_t(n));
    d.azimuths.assign(azimuths.begin(), azimuths.begin() + std::ptrdiff_t(n));
    d.poles.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        d.poles.push_back(poleOf(dips[i], azimuths[i]));
    // Candidate boundaries every step readings keep the search to a few hundred thousand
    // candidate zones on a full well; a zone then holds at least two steps, so that no zone
    // falls between two candidates.
    d.step = std::max(1, int(std::lround(std::sqrt(double(n)) / 5)));
    d.minimumZone = std::max(kLeastZone, 2 * d.step);
    d.screenNeighbourhoods();
}

ZoneProposer::~ZoneProposer() = default;
ZoneProposer::ZoneProposer(ZoneProposer &&) noexcept = default;
ZoneProposer &ZoneProposer::operator=(ZoneProposer &&) noexcept = default;

int ZoneProposer::readingCount() const
{
    return data_->count();
}

int ZoneProposer::minimumZone() const
{
    return data_->minimumZone;
}

Zoning ZoneProposer::propose(const ZoningOptions &options) const
{
    const Data &d = *data_;
    Zoning zoning;
    const int n = d.count();
    if (n == 0)
        return zoning;
    zoning.penalty = std::max(options.penalty, 1e-3);
    const int maxZones = std::clamp(options.maxZones, 1, kMaxZones);

    // Twice: the zones found with the neighbourhoods' picks set aside tell which picks fit
    // their zone's own structure; the zones are then sought again with those.
    std::vector<char> kept = d.screened;
    std::vector<int> edges;
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<Sums> prefix = d.prefixSums(kept);
        for (;;) {
            const Scorer scorer{zoning.penalty * kSchwarzMultiple *
                                std::log(std::max(prefix.back().n, 2.0)) / 2};
            edges = d.segment(prefix, scorer, scorer.price);
            if (int(edges.size()) + 1 <= maxZones)
                break;
            zoning.penalty *= 1.25;
        }
        if (pass == 1)
            break;
        std::vector<int> bounds{0};
        bounds.insert(bounds.end(), edges.begin(), edges.end());
        bounds.push_back(n);
        const Scorer scorer{zoning.penalty * kSchwarzMultiple *
                            std::log(std::max(prefix.back().n, 2.0)) / 2};
        // Each zone's model and the robust scatter of its picks about it.
        std::vector<ZoneFit> fits;
        std::vector<double> sigmas;
        for (std::size_t z = 0; z + 1 < bounds.size(); ++z) {
            const Sums sums = prefix[std::size_t(bounds[z + 1])] - prefix[std::size_t(bounds[z])];
            fits.push_back(fitOfSums(sums, scorer.score(sums).model));
            std::vector<double> inliers;
            for (int i = bounds[z]; i < bounds[z + 1]; ++i)
                if (d.screened[std::size_t(i)])
                    inliers.push_back(misfitAngle(fits.back(), d.poles[std::size_t(i)]));
            sigmas.push_back(robustSigma(inliers, fits.back().model == ZoneModel::Uniform));
        }
        // A pick is set aside when it fits neither its zone nor, near a boundary, the zone
        // beyond: a boundary placed a little off leaves picks of the next structure in a zone,
        // and they are what moves it to its place.
        const auto fitsZone = [&](std::size_t y, int i) {
            return misfitAngle(fits[y], d.poles[std::size_t(i)]) <= kCut * sigmas[y];
        };
        for (std::size_t z = 0; z + 1 < bounds.size(); ++z)
            for (int i = bounds[z]; i < bounds[z + 1]; ++i)
                kept[std::size_t(i)] =
                    fitsZone(z, i) ||
                    (z > 0 && i - bounds[z] < d.minimumZone && fitsZone(z - 1, i)) ||
                    (z + 2 < bounds.size() && bounds[z + 1] - i <= d.minimumZone &&
                     fitsZone(z + 1, i));
    }

    const std::vector<Sums> prefix = d.prefixSums(kept);
    const Scorer scorer{zoning.penalty * kSchwarzMultiple *
                        std::log(std::max(prefix.back().n, 2.0)) / 2};
    zoning.outliers = n - int(prefix.back().n);
    std::vector<int> bounds{0};
    bounds.insert(bounds.end(), edges.begin(), edges.end());
    bounds.push_back(n);
    for (std::size_t z = 0; z + 1 < bounds.size(); ++z) {
        StructuralZone zone;
        zone.first = bounds[z];
        zone.last = bounds[z + 1] - 1;
        zone.top = d.depths[std::size_t(zone.first)];
        zone.bottom = d.depths[std::size_t(zone.last)];
        zone.readingCount = zone.last - zone.first + 1;
        const Sums sums = prefix[std::size_t(bounds[z + 1])] - prefix[std::size_t(bounds[z])];
        zone.model = scorer.score(sums).model;
        const auto from = std::size_t(zone.first);
        const auto count = std::size_t(zone.readingCount);
        if (zone.model != ZoneModel::Uniform) {
            // The fold the zone's readings call for, with the fold fit's robust reckoning of
            // L, P and V: the sums only chose the model and placed the boundaries.
            const FoldFits fits = fitFold(std::span(d.dips).subspan(from, count),
                                          std::span(d.azimuths).subspan(from, count));
            const FoldFit *fit = nullptr;
            if (zone.model == ZoneModel::Conical && fits.conical.fitted())
                fit = &fits.conical;
            else if (fits.cylindrical.fitted())
                fit = &fits.cylindrical;
            if (fit) {
                zone.model = fit == &fits.conical ? ZoneModel::Conical : ZoneModel::Cylindrical;
                zone.longitudinal = fit->longitudinal;
                zone.plunge = fit->plunge;
                zone.vertex = fit == &fits.conical ? fit->vertex : 0.0;
                zone.rmsMisfit = fit->rmsMisfit;
            } else {
                // The fold fit finds the poles a cluster, not a girdle: beds of one dip.
                zone.model = ZoneModel::Uniform;
            }
        }
        if (zone.model == ZoneModel::Uniform) {
            ZoneFit mean = fitOfSums(sums, ZoneModel::Uniform);
            if (mean.direction[2] < 0)
                mean.direction = {-mean.direction[0], -mean.direction[1], -mean.direction[2]};
            zone.dip = std::acos(std::clamp(mean.direction[2], -1.0, 1.0)) / kDegree;
            zone.azimuth = wrapDegrees(std::atan2(mean.direction[0], mean.direction[1]) / kDegree);
            double squares = 0;
            for (std::size_t i = from; i < from + count; ++i) {
                const double angle = misfitAngle(mean, d.poles[i]);
                squares += angle * angle;
            }
            zone.rmsMisfit = std::sqrt(squares / double(count)) / kDegree;
        }
        zoning.zones.push_back(zone);
    }
    return zoning;
}

QString zoneModelName(ZoneModel model)
{
    switch (model) {
    case ZoneModel::Cylindrical:
        return QStringLiteral("cylindrical");
    case ZoneModel::Conical:
        return QStringLiteral("conical");
    case ZoneModel::Uniform:
        break;
    }
    return QStringLiteral("uniform");
}

ZoningReadings zoningReadings(const Project &project)
{
    const DipDataSet &data = project.data;
    ZoningReadings readings;
    for (int i = 0; i < data.count(); ++i) {
        const auto k = std::size_t(i);
        if (!data.passesFilter[k])
            continue;
        readings.depths.push_back(data.depth[k]);
        readings.dips.push_back(data.dipShown[k]);
        readings.azimuths.push_back(data.azimuthShown[k]);
    }
    return readings;
}

QString zoningTable(const Zoning &zoning)
{
    const auto number = [](double value) { return QString::number(value, 'f', 2); };
    const auto azimuth = [&](double value) {
        const double rounded = std::round(wrapDegrees(value) * 100) / 100;
        return number(rounded >= 360 ? 0.0 : rounded + 0.0);
    };
    const QString none = QStringLiteral("-");
    QString table = QStringLiteral("top bottom model L P V dip azimuth rms n\n");
    for (const StructuralZone &zone : zoning.zones) {
        QStringList fields{QString::number(zone.top, 'g', 10),
                           QString::number(zone.bottom, 'g', 10), zoneModelName(zone.model)};
        if (zone.model == ZoneModel::Uniform)
            fields << none << none << none << number(zone.dip) << azimuth(zone.azimuth);
        else
            fields << azimuth(zone.longitudinal) << number(zone.plunge) << number(zone.vertex)
                   << none << none;
        fields << number(zone.rmsMisfit) << QString::number(zone.readingCount);
        table += fields.join(u' ') + u'\n';
    }
    return table;
}

ColorZones colorZonesOf(const Zoning &zoning, const ColorZones &current, double wellTop,
                        double wellBottom)
{
    ColorZones zones = current;
    if (zoning.zones.empty())
        return zones;
    const int count = std::min(int(zoning.zones.size()), kMaxZones);
    zones.zoneCount = count;
    zones.boundary[0] = std::min(wellTop, zoning.zones.front().top);
    for (int k = 1; k < count; ++k)
        zones.boundary[std::size_t(k)] =
            (zoning.zones[std::size_t(k - 1)].bottom + zoning.zones[std::size_t(k)].top) / 2;
    zones.boundary[std::size_t(count)] =
        std::max(wellBottom, zoning.zones[std::size_t(count - 1)].bottom);
    return zones;
}

} // namespace strativa
