#include "foldfit.h"

#include "foldfitpass.h"
#include "foldfitrobust.h"
#include "smallmatrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace strativa {

namespace {

using smallmatrix::dot;
using smallmatrix::Mat3;
using smallmatrix::Vec3;
using namespace foldfitrobust;
using namespace foldfitpass;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;

// The spread of the poles along their girdle (spreadAlongGirdle) below which they count as
// one cluster, however elongated: a fold whose limbs differ by 30 degrees spreads its poles by
// 7.8 degrees or more, while flat or evenly dipping beds scatter theirs by a few.
constexpr double kLeastGirdleSpread = 6 * kDegree;

Mat3 orientationMatrix(const Poles &poles, const std::vector<double> &weights)
{
    Mat3 t{};
    double total = 0;
    for (std::size_t i = 0; i < poles.size(); ++i) {
        const double w = weights.empty() ? 1.0 : weights[i];
        const Vec3 n = poles[i];
        total += w;
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                t[p][q] += w * n[p] * n[q];
    }
    for (auto &row : t)
        for (double &value : row)
            value /= std::max(total, 1e-300);
    return t;
}

// The misfits already known, only their derivatives with respect to (phi, psi, theta) are
// worked out and handed to a visitor with them.
template <typename Visit>
void forEachResidual(const Poles &poles, const Cone &cone, const std::vector<double> &residuals,
                     Visit visit)
{
    const AxisFrame frame(cone);
    for (std::size_t i = 0; i < poles.size(); ++i) {
        const Vec3 n = poles[i];
        visit(residuals[i], frame.jacobian(n, frame.cosine(n)));
    }
}

std::vector<double> residuals(const Poles &poles, const Cone &cone)
{
    std::vector<double> result;
    misfits(poles, cone, result);
    return result;
}

double rmsOf(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v * v;
    return std::sqrt(sum / double(std::max<std::size_t>(values.size(), 1)));
}

// The covariance of the robust estimate of the first n parameters (the others held), and the
// 95 % point of Student's t that goes with it.
//
// Every reading is picked with the same care wherever it lies on the fold, so the scatter about
// the fold is one figure for the whole interval, taken from all the readings the biweight keeps
// together. Huber's covariance of M-estimation does that: scale^2 K [sum psi(u)^2 / (m - n)] /
// [sum psi'(u) / m] W^-1, with W the sum of psi'(u) j j^T, m the readings kept and K his
// correction for a sample of this size. Its scatter estimate has m - n degrees of freedom, as
// the t point assumes. The sandwich A^-1 B A^-1, which takes each reading's own residual in B,
// does not: a vertex angle rests mostly on the few readings at the ends of the arc, and their
// handful of residuals make the interval vary so much from well to well that it held the truth
// markedly less often than 95 % of the time.
//
// Without outliers and with a large scale this is the covariance of least squares; readings
// the biweight sets aside count as unread. Nothing where the readings do not determine the
// parameters.
struct Covariance
{
    Mat3 matrix;
    double t95;
};

std::optional<Covariance> covariance(const Poles &poles, const Cone &cone,
                                     const std::vector<double> &residuals, double scale, int n)
{
    Mat3 w{};
    Dispersion dispersion;
    forEachResidual(poles, cone, residuals, [&](double r, const std::array<double, 3> &j) {
        const double u = r / scale;
        if (!dispersion.add(u))
            return;
        const double slope = biweightSlope(u);
        for (int p = 0; p < n; ++p)
            for (int q = 0; q < n; ++q)
                w[p][q] += slope * j[p] * j[q];
    });
    if (dispersion.kept <= n || !(dispersion.slopeSum > 0))
        return std::nullopt;
    Mat3 inv{};
    if (n == 2) {
        const auto i2 = smallmatrix::inverse(
            std::array<std::array<double, 2>, 2>{{{w[0][0], w[0][1]}, {w[1][0], w[1][1]}}});
        if (!i2)
            return std::nullopt;
        for (int p = 0; p < 2; ++p)
            for (int q = 0; q < 2; ++q)
                inv[p][q] = (*i2)[p][q];
    } else {
        const auto i3 = smallmatrix::inverse(w);
        if (!i3)
            return std::nullopt;
        inv = *i3;
    }
    const double factor = scale * scale * dispersion.huberCorrection(n) * dispersion.variance(n);
    Covariance result{{}, smallmatrix::studentT95(dispersion.kept - n)};
    for (int p = 0; p < n; ++p)
        for (int q = 0; q < n; ++q)
            result.matrix[p][q] = factor * inv[p][q];
    return result;
}

// The fold model of a cone: L the axis trend, V twice the excess of the half-angle over a
// right angle, P the axis plunge less V/2. An axis beyond the vertical is the same direction
// with the opposite trend and the plunge mirrored, so the axis always plunges 90 degrees or
// less towards L. The same cone seen from the other end of its axis (trend + 180, plunge and
// half-angle mirrored) is the same set of poles; of the two, the one with a plunge of 0 or more
// is the fold model.
void setModel(FoldFit &fit, Cone cone)
{
    cone.psi = std::remainder(cone.psi, 2 * kPi);
    if (cone.psi > kPi / 2)
        cone = {cone.phi + kPi, kPi - cone.psi, cone.theta};
    else if (cone.psi < -kPi / 2)
        cone = {cone.phi + kPi, -kPi - cone.psi, cone.theta};
    double vertex = 2 * (cone.theta / kDegree - 90);
    double plunge = cone.psi / kDegree - vertex / 2;
    if (plunge < 0) {
        cone = {cone.phi + kPi, -cone.psi, kPi - cone.theta};
        vertex = -vertex;
        plunge = -plunge;
    }
    fit.longitudinal = wrapDegrees(cone.phi / kDegree);
    fit.plunge = plunge;
    fit.vertex = vertex;
}

std::optional<double> interval(double variance, double t)
{
    if (!(variance >= 0) || !std::isfinite(variance))
        return std::nullopt;
    return t * std::sqrt(variance) / kDegree;
}

// A bed's pole and its opposite are the same line; a dip file gives the upward one. Where the
// fold's axis is steep its poles lie near the horizon, and which of the two a reading shows
// then depends on its scatter, not on the fold. The fit turns every pole towards the middle of
// the girdle instead (the direction the poles gather round most), so that the parting between
// the two halves crosses the girdle where it ends, away from the readings' scatter.
void orientTowards(Poles &poles, Vec3 middle)
{
    if (middle[2] < 0)
        middle = {-middle[0], -middle[1], -middle[2]};
    for (std::size_t i = 0; i < poles.size(); ++i)
        if (dot(poles[i], middle) < 0) {
            poles.x[i] = -poles.x[i];
            poles.y[i] = -poles.y[i];
            poles.z[i] = -poles.z[i];
        }
}

Cone coneOfAxis(Vec3 a)
{
    if (a[2] > 0)
        a = {-a[0], -a[1], -a[2]};
    return {std::atan2(a[0], a[1]), std::asin(std::clamp(-a[2], -1.0, 1.0)), kPi / 2};
}

// The root-mean-square angle of the poles along the girdle from its middle, of those the
// biweight keeps near the girdle and less the furthest tenth along it: the odd fracture that
// happens to lie near the girdle's plane does not stretch a cluster into an arc, while a fold's
// limbs, however outnumbered by its crest, count in full.
double spreadAlongGirdle(const Poles &poles, const std::vector<double> &weights, const Cone &axis,
                         Vec3 middle)
{
    const Vec3 a = axisOf(axis.phi, axis.psi);
    const double off = dot(middle, a);
    middle = {middle[0] - off * a[0], middle[1] - off * a[1], middle[2] - off * a[2]};
    const Vec3 side{a[1] * middle[2] - a[2] * middle[1], a[2] * middle[0] - a[0] * middle[2],
                    a[0] * middle[1] - a[1] * middle[0]};
    // Each pole's angle from the middle is held as c |c|, with c its cosine: that orders the
    // poles as the angle does, and 1 - |c c| is the squared sine the spread is made of, without
    // the angle itself (a pole on the axis lies at the middle).
    std::vector<double> along;
    along.reserve(poles.size());
    for (std::size_t i = 0; i < poles.size(); ++i)
        if (weights[i] > 0) {
            const double x = dot(poles[i], middle);
            const double y = dot(poles[i], side);
            const double r2 = x * x + y * y;
            along.push_back(r2 > 0 ? x * std::abs(x) / r2 : 1.0);
        }
    // Only which tenth is furthest (the smallest values) matters, not the order within the rest.
    const auto furthest = along.begin() + std::ptrdiff_t(along.size() / 10);
    if (furthest != along.begin())
        std::nth_element(along.begin(), furthest, along.end());
    along.erase(along.begin(), furthest);
    double sum = 0;
    for (double c : along)
        sum += 1 - std::abs(c);
    return std::asin(std::sqrt(sum / double(std::max<std::size_t>(along.size(), 1))));
}

// The cylinder's axis is the direction the poles are least spread along. Readings far off the
// girdle are set aside by the biweight and the axis found again, a few times over. Leaves the
// poles' misfits from the axis in misfits.
FoldFit fitCylinder(Poles &poles, Cone &axis, double &scale, std::vector<double> &misfits)
{
    FoldFit fit;
    fit.readingCount = int(poles.size());
    if (poles.size() < 3) {
        fit.status = FoldFit::Status::TooFewReadings;
        return fit;
    }
    smallmatrix::Eigen eigen = smallmatrix::symmetricEigen(orientationMatrix(poles, {}));
    orientTowards(poles, eigen.vectors[2]);
    std::vector<double> weights(poles.size());
    for (int pass = 0; pass < 3; ++pass) {
        axis = coneOfAxis(eigen.vectors[0]);
        const std::vector<double> r = residuals(poles, axis);
        scale = robustScale(r);
        for (std::size_t i = 0; i < r.size(); ++i)
            weights[i] = biweight(r[i] / scale);
        eigen = smallmatrix::symmetricEigen(orientationMatrix(poles, weights));
    }
    axis = coneOfAxis(eigen.vectors[0]);

    // A girdle is spread along one direction and thin along another. Woodcock's shape of the
    // orientation matrix, K = ln(S1/S2) / ln(S2/S3) with its eigenvalues S1 >= S2 >= S3, tells
    // them apart, but fractures picked among the beds inflate S2 and S3 alike. The fit takes
    // the shape from robust spreads instead: S2 from the spread along the girdle, S3 from the
    // scatter off it (1.4826 times the median absolute deviation), so that a tenth of wild
    // readings cannot make a cluster look like a girdle.
    //
    // A uniform girdle has K below 1, but the arc of a single fold leaves S2 small beside S1
    // and so K near 1 even for a clear arc: 0.9 for a 30-degree arc scattered by 3 degrees,
    // 1.3 by 5, while a cluster scattered by 5 degrees one way and 2.5 the other gives 2.3.
    // K up to 2 (S2^3 >= S1 S3^2) is a girdle when the poles also spread along it by more than
    // a cluster's scatter, and more than twice as far as off it.
    const double spread = spreadAlongGirdle(poles, weights, axis, eigen.vectors[2]);
    misfits = residuals(poles, axis);
    scale = robustScale(misfits);
    const double thickness = std::min(scale, kPi / 2);
    const double s2 = std::sin(spread) * std::sin(spread);
    const double s3 = std::sin(thickness) * std::sin(thickness);
    const double s1 = std::max(1 - s2 - s3, s2);
    const bool girdleShape = s2 * s2 * s2 >= s1 * s3 * s3 && spread >= 2 * thickness;
    if (!girdleShape || spread < kLeastGirdleSpread) {
        fit.status = FoldFit::Status::NoAxis;
        return fit;
    }
    setModel(fit, axis);
    fit.rmsMisfit = rmsOf(misfits) / kDegree;
    fit.status = FoldFit::Status::Fitted;
    if (const auto cov = covariance(poles, axis, misfits, scale, 2)) {
        fit.longitudinalError = interval(cov->matrix[0][0], cov->t95);
        fit.plungeError = interval(cov->matrix[1][1], cov->t95);
        fit.vertexError = 0.0;
    }
    return fit;
}

// Levenberg-Marquardt on the robust objective, reweighted at every step.
struct Settled
{
    Cone cone;
    double cost;
    bool converged;
    int iterations;
    std::vector<double> residuals; // of the poles from the cone
};

// With the vertex held, the search moves only the axis: the best cylinder by the same measure
// as the cone. That search takes Newton's steps: a cylinder fitted to a cone's readings leaves
// many of them on the biweight's shoulder, where reweighting alone creeps towards the minimum
// (twenty-odd steps on a full well, against four). The free search keeps to reweighting, which
// holds it to the hollow of the misfit it starts in.
Settled settle(const Poles &poles, Cone cone, double scale, bool vertexFree = true)
{
    constexpr int kMaxIterations = 100;
    // The fit is printed to the hundredth of a degree; a step below this (radians, a
    // thousandth of a degree at most in V, which moves by twice the half-angle) no longer
    // changes what is shown, and the steps shrink fast from there.
    constexpr double kLeastStep = 0.0005 * kDegree;
    const Equations kind = vertexFree ? Equations::Reweighted : Equations::Newton;
    double lambda = 1e-3;
    std::vector<double> here;
    std::vector<double> there;
    Normal normal = normalEquations(poles, cone, scale, kind, here);
    bool converged = normal.cost == 0;
    int iteration = 0;
    while (iteration < kMaxIterations && !converged) {
        ++iteration;
        Mat3 damped = normal.jtj;
        for (int p = 0; p < 3; ++p)
            damped[p][p] += lambda * std::max(normal.jtj[p][p], 1e-12);
        if (!vertexFree) {
            damped[2] = {0, 0, 1};
            damped[0][2] = damped[1][2] = 0;
        }
        const auto inv = smallmatrix::inverse(damped);
        if (!inv) {
            lambda *= 10;
            converged = lambda > 1e12;
            continue;
        }
        std::array<double, 3> step{};
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                step[p] -= (*inv)[p][q] * normal.jtr[q];
        if (!vertexFree)
            step[2] = 0;
        const bool least =
            std::max({std::abs(step[0]), std::abs(step[1]), std::abs(step[2])}) < kLeastStep;
        // The cylinder held against the cone shows no figures, only its misfit, which a step
        // this small no longer changes: it has settled where it is.
        if (least && !vertexFree) {
            converged = true;
            break;
        }
        const Cone tried{cone.phi + step[0], cone.psi + step[1], cone.theta + step[2]};
        const Normal landed =
            normalEquations(poles, tried, scale, least ? Equations::None : kind, there);
        const double triedCost = landed.cost;
        if (triedCost <= normal.cost) {
            const double change = normal.cost - triedCost;
            cone = tried;
            // Settled: the misfit no longer changes, the step vanishes, or the poles lie on the
            // cone to the last bits (where relative changes stay large to the end).
            converged = change <= 1e-10 * std::max(normal.cost, 1e-300) || least ||
                        triedCost <= 1e-24 * double(poles.size());
            normal = landed;
            here.swap(there);
            lambda = std::max(lambda / 10, 1e-12);
        } else {
            // A step that made it worse: go more carefully along the gradient. A perfect fit
            // cannot be improved and ends here too.
            lambda *= 10;
            converged = lambda > 1e12 || normal.cost == 0;
        }
    }
    return {cone, normal.cost, converged, iteration, std::move(here)};
}

// Whether the cone's vertex angle earns its place: a choice between two models, not an
// interval. Any test of V = 0 at 5 %, by its interval or by the drop in misfit (the two agree
// well by well on these folds), calls a cone for one cylinder in twenty by construction, and
// for steep axes and a hundred-odd readings somewhat more, the scatter estimate being less sure
// than the t point assumes: about one steep cylinder in seventeen looked like a cone. A test at
// any fixed level has the opposite fault on a full well too: with thousands of readings a
// vertex angle of a fraction of a degree, of no meaning for the structure, passes it.
// Schwarz's criterion charges the cone ln m for its extra parameter instead, which for the
// hundred to a few hundred readings of a depth window is a test at about 3 to 2 % and grows
// slowly with the readings, so that the chance of calling a cone for a cylinder falls as the
// evidence grows while a real cone's drop in misfit grows with the readings far faster. The
// verdict also asks that V stand out of its 95 % interval, so that it never contradicts the
// interval shown, and where the readings are few (under 50, whose price is below the 5 % point)
// that is the stricter of the two. Both fits are settled on the same scale, that of the cone,
// so that the drop is the work of the vertex angle alone.
foldfitrobust::ExtraParameterTest coneAgainstCylinder(const Poles &poles, const Settled &cone,
                                                      const Cone &axis, double scale)
{
    const Settled cylinder = settle(poles, axis, scale, false);
    Dispersion dispersion;
    for (const double r : cone.residuals)
        dispersion.add(r / scale);
    return extraParameterTest(cylinder.cost / (scale * scale), cone.cost / (scale * scale),
                              dispersion, 3);
}

// cylinderMisfits: the poles' misfits from the cylinder's axis.
FoldFit fitCone(const Poles &poles, const FoldFit &cylinder, const Cone &axis,
                const std::vector<double> &cylinderMisfits, double scale)
{
    FoldFit fit;
    fit.readingCount = int(poles.size());
    if (!cylinder.fitted()) {
        fit.status = cylinder.status;
        return fit;
    }
    // The search starts from the cylinder and from the best of a few cones round its axis,
    // either side of it, so that it does not stop in a hollow of the misfit near the cylinder.
    // The poles' angles from the axis are the same for every start: the misfits of all the
    // starts follow from those of the cylinder.
    constexpr std::array<double, 9> kStarts{0, -60, -40, -20, -10, 10, 20, 40, 60};
    std::array<double, kStarts.size()> costs{};
    for (std::size_t k = 0; k < kStarts.size(); ++k)
        costs[k] = biweightObjective(cylinderMisfits, kStarts[k] / 2 * kDegree, scale);
    const auto first = std::min_element(costs.begin(), costs.end()) - costs.begin();
    const Cone start{axis.phi, axis.psi, kPi / 2 + kStarts[std::size_t(first)] / 2 * kDegree};
    Settled best = settle(poles, axis, scale);
    if (start.theta != axis.theta) {
        const Settled other = settle(poles, start, scale);
        if (other.cost < best.cost) {
            const int iterations = best.iterations;
            best = other;
            best.iterations += iterations;
        }
    }
    // The cylinder's scatter overstates a cone's: settle once more on the cone's own.
    const double coneScale = robustScale(best.residuals);
    double settledScale = scale;
    if (std::abs(coneScale - scale) > 0.05 * scale) {
        settledScale = scale = coneScale;
        Settled again = settle(poles, best.cone, scale);
        again.iterations += best.iterations;
        best = std::move(again);
        scale = robustScale(best.residuals);
    }
    fit.iterations = best.iterations;
    setModel(fit, best.cone);
    // A search that went off towards a cone round a cluster has found no fold, settled or not:
    // such cones have their axis near the vertical, where its trend is lost and the search
    // crawls.
    if (std::abs(fit.vertex) > kMaxFitVertex || !best.converged) {
        fit.status = std::abs(fit.vertex) > kMaxFitVertex ? FoldFit::Status::NoCone
                                                          : FoldFit::Status::NotConverged;
        fit.longitudinal = fit.plunge = fit.vertex = 0;
        return fit;
    }
    fit.rmsMisfit = rmsOf(best.residuals) / kDegree;
    fit.status = FoldFit::Status::Fitted;
    if (poles.size() > 3) {
        if (const auto cov = covariance(poles, best.cone, best.residuals, scale, 3)) {
            const double t95 = cov->t95;
            const Mat3 &c = cov->matrix;
            // L is the trend; V = 2 (theta - 90); P = psi - (theta - 90), or its mirror,
            // whose variance is the same.
            fit.longitudinalError = interval(c[0][0], t95);
            fit.vertexError = interval(4 * c[2][2], t95);
            fit.plungeError = interval(c[1][1] + c[2][2] - 2 * c[1][2], t95);
        }
    }
    fit.extraParameter = coneAgainstCylinder(poles, best, axis, settledScale);
    return fit;
}

} // namespace

FoldFits fitFold(std::span<const double> dips, std::span<const double> azimuths)
{
    Poles poles = polesOf(dips, azimuths);
    FoldFits fits;
    Cone axis{0, 0, kPi / 2};
    double scale = 1;
    std::vector<double> misfits;
    fits.cylindrical = fitCylinder(poles, axis, scale, misfits);
    fits.conical = fitCone(poles, fits.cylindrical, axis, misfits, scale);
    return fits;
}

FoldFits fitFold(const Project &project)
{
    const DipDataSet &data = project.data;
    const double limit = project.display.dvaLimit;
    std::vector<double> dips;
    std::vector<double> azimuths;
    const auto first = std::lower_bound(data.depth.begin(), data.depth.end(), project.window.top);
    const auto last = std::upper_bound(first, data.depth.end(), project.window.bottom);
    for (auto it = first; it != last; ++it) {
        const std::size_t i = std::size_t(it - data.depth.begin());
        if (data.passesFilter[i] && data.dipShown[i] <= limit) {
            dips.push_back(data.dipShown[i]);
            azimuths.push_back(data.azimuthShown[i]);
        }
    }
    return fitFold(dips, azimuths);
}

double wrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0)
        wrapped += 360;
    // A value a rounding below 360 is north.
    return wrapped >= 360 ? 0 : wrapped;
}

} // namespace strativa
