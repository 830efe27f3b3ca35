#include "foldfit.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace strativa {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;

// The root-mean-square spread of the poles along their girdle below which they count as one
// cluster: a few degrees of arc define no circle.
constexpr double kLeastGirdleSpread = 3 * kDegree;

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<std::array<double, 3>, 3>;

double dot(const Vec3 &a, const Vec3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The upward pole of a bedding plane: x east, y north, z up.
Vec3 poleOf(double dip, double azimuth)
{
    const double d = dip * kDegree;
    const double a = azimuth * kDegree;
    return {std::sin(d) * std::sin(a), std::sin(d) * std::cos(a), std::cos(d)};
}

// A direction of trend phi and plunge psi (radians), pointing down for a positive plunge.
Vec3 axisOf(double phi, double psi)
{
    return {std::cos(psi) * std::sin(phi), std::cos(psi) * std::cos(phi), -std::sin(psi)};
}

// Eigenvalues (ascending) and eigenvectors (columns) of a symmetric 3 x 3 matrix by Jacobi
// rotations: a handful of sweeps reach the last bit for a matrix this small.
struct Eigen
{
    std::array<double, 3> values;
    std::array<Vec3, 3> vectors;
};

Eigen symmetricEigen(Mat3 m)
{
    Mat3 v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int sweep = 0; sweep < 50; ++sweep) {
        const double off = m[0][1] * m[0][1] + m[0][2] * m[0][2] + m[1][2] * m[1][2];
        if (off < 1e-300)
            break;
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                if (m[p][q] == 0)
                    continue;
                const double theta = (m[q][q] - m[p][p]) / (2 * m[p][q]);
                const double t =
                    (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1);
                const double s = t * c;
                for (int k = 0; k < 3; ++k) {
                    const double mkp = m[k][p];
                    const double mkq = m[k][q];
                    m[k][p] = c * mkp - s * mkq;
                    m[k][q] = s * mkp + c * mkq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double mpk = m[p][k];
                    const double mqk = m[q][k];
                    m[p][k] = c * mpk - s * mqk;
                    m[q][k] = s * mpk + c * mqk;
                }
                for (int k = 0; k < 3; ++k) {
                    const double vkp = v[k][p];
                    const double vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq;
                    v[k][q] = s * vkp + c * vkq;
                }
            }
        }
    }
    std::array<int, 3> order{0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return m[a][a] < m[b][b]; });
    Eigen result;
    for (int k = 0; k < 3; ++k) {
        const int j = order[k];
        result.values[k] = m[j][j];
        result.vectors[k] = {v[0][j], v[1][j], v[2][j]};
    }
    return result;
}

// The inverse of a symmetric matrix of size n (2 or 3), or nothing when it is singular to
// working precision: a parameter the readings do not determine.
template <std::size_t N>
std::optional<std::array<std::array<double, N>, N>>
inverse(const std::array<std::array<double, N>, N> &m)
{
    std::array<std::array<double, N>, N> r{};
    double scale = 0;
    for (std::size_t i = 0; i < N; ++i)
        scale = std::max(scale, std::abs(m[i][i]));
    if constexpr (N == 2) {
        const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
        if (!(std::abs(det) > 1e-12 * scale * scale))
            return std::nullopt;
        r[0][0] = m[1][1] / det;
        r[1][1] = m[0][0] / det;
        r[0][1] = r[1][0] = -m[0][1] / det;
    } else {
        const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
        const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
        const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
        const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
        if (!(std::abs(det) > 1e-12 * scale * scale * scale))
            return std::nullopt;
        r[0][0] = c00 / det;
        r[1][0] = c01 / det;
        r[2][0] = c02 / det;
        r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
        r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
        r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
        r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
        r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
        r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    }
    return r;
}

// The two-sided 95 % point of Student's t with dof degrees of freedom: the table for few
// readings, then the normal point with its first corrections.
double studentT95(int dof)
{
    static constexpr double kTable[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                        2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                        2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                        2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
    if (dof <= 30)
        return kTable[std::max(dof, 1) - 1];
    const double z = 1.959963984540054;
    const double n = dof;
    return z + (z * z * z + z) / (4 * n) +
           (5 * std::pow(z, 5) + 16 * z * z * z + 3 * z) / (96 * n * n);
}

// Angle between a pole and the axis, and its derivative with respect to their dot product
// u: d acos(u) / du. A pole on the axis itself has no defined slope; it is held finite.
struct AxisAngle
{
    double angle;
    double slope;
};
AxisAngle axisAngle(double u)
{
    u = std::clamp(u, -1.0, 1.0);
    return {std::acos(u), -1 / std::sqrt(std::max(1 - u * u, 1e-12))};
}

// The fit's parameters: the axis trend phi and plunge psi, and the cone's half-angle theta,
// all in radians.
struct Cone
{
    double phi;
    double psi;
    double theta;
};

// Sum of the squared misfits of the poles from the cone, and the normal equations of its
// linearisation: J^T J and J^T r for the parameters (phi, psi, theta).
struct Normal
{
    double cost = 0;
    std::array<std::array<double, 3>, 3> jtj{};
    std::array<double, 3> jtr{};
};

Normal normalEquations(const std::vector<Vec3> &poles, const Cone &cone)
{
    const Vec3 a = axisOf(cone.phi, cone.psi);
    const Vec3 aPhi{std::cos(cone.psi) * std::cos(cone.phi),
                    -std::cos(cone.psi) * std::sin(cone.phi), 0};
    const Vec3 aPsi{-std::sin(cone.psi) * std::sin(cone.phi),
                    -std::sin(cone.psi) * std::cos(cone.phi), -std::cos(cone.psi)};
    Normal normal;
    for (const Vec3 &n : poles) {
        const AxisAngle at = axisAngle(dot(n, a));
        const double r = at.angle - cone.theta;
        const std::array<double, 3> j{at.slope * dot(n, aPhi), at.slope * dot(n, aPsi), -1};
        normal.cost += r * r;
        for (int p = 0; p < 3; ++p) {
            normal.jtr[p] += j[p] * r;
            for (int q = 0; q < 3; ++q)
                normal.jtj[p][q] += j[p] * j[q];
        }
    }
    return normal;
}

double cost(const std::vector<Vec3> &poles, const Cone &cone)
{
    const Vec3 a = axisOf(cone.phi, cone.psi);
    double sum = 0;
    for (const Vec3 &n : poles) {
        const double r = axisAngle(dot(n, a)).angle - cone.theta;
        sum += r * r;
    }
    return sum;
}

double wrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0)
        wrapped += 360;
    // A value a rounding below 360 is north.
    return wrapped >= 360 ? 0 : wrapped;
}

// The fold model of a cone: L the axis trend, V twice the excess of the half-angle over a
// right angle, P the axis plunge less V/2. The same cone seen from the other end of its axis
// (trend + 180, plunge and half-angle mirrored) is the same set of poles; of the two, the
// one with a plunge of 0 or more is the fold model.
void setModel(FoldFit &fit, Cone cone)
{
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

FoldFit fitCylinder(const std::vector<Vec3> &poles, Cone &axis)
{
    FoldFit fit;
    fit.readingCount = int(poles.size());
    if (poles.size() < 3) {
        fit.status = FoldFit::Status::TooFewReadings;
        return fit;
    }
    Mat3 t{};
    for (const Vec3 &n : poles)
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                t[p][q] += n[p] * n[q];
    const Eigen eigen = symmetricEigen(t);
    // A girdle of poles is spread along two directions and thin along the third, the axis.
    // Poles in one cluster are thin along two directions alike, or spread too little along
    // either to show a circle: every axis at right angles to the cluster fits about as well
    // as any other.
    const double spread = std::sqrt(std::max(eigen.values[1], 0.0) / double(poles.size()));
    if (!(eigen.values[0] < 0.5 * eigen.values[1]) || spread < kLeastGirdleSpread) {
        fit.status = FoldFit::Status::NoAxis;
        return fit;
    }
    Vec3 a = eigen.vectors[0];
    if (a[2] > 0)
        a = {-a[0], -a[1], -a[2]};
    axis = {std::atan2(a[0], a[1]), std::asin(std::clamp(-a[2], -1.0, 1.0)), kPi / 2};
    setModel(fit, axis);

    // The misfit and the intervals of the two axis angles, from the linearised residuals
    // with the half-angle held at a right angle.
    const Normal normal = normalEquations(poles, axis);
    fit.rmsMisfit = std::sqrt(normal.cost / double(poles.size())) / kDegree;
    fit.status = FoldFit::Status::Fitted;
    if (poles.size() > 2) {
        const double variance = normal.cost / double(poles.size() - 2);
        const auto inv = inverse<2>(
            {{{normal.jtj[0][0], normal.jtj[0][1]}, {normal.jtj[1][0], normal.jtj[1][1]}}});
        if (inv) {
            const double t95 = studentT95(int(poles.size()) - 2);
            fit.longitudinalError = interval(variance * (*inv)[0][0], t95);
            fit.plungeError = interval(variance * (*inv)[1][1], t95);
            fit.vertexError = 0.0;
        }
    }
    return fit;
}

FoldFit fitCone(const std::vector<Vec3> &poles, const FoldFit &cylinder, Cone cone)
{
    FoldFit fit;
    fit.readingCount = int(poles.size());
    if (!cylinder.fitted()) {
        fit.status = cylinder.status;
        return fit;
    }
    // Levenberg-Marquardt from the cylinder.
    constexpr int kMaxIterations = 100;
    double lambda = 1e-3;
    Normal normal = normalEquations(poles, cone);
    bool converged = false;
    int iteration = 0;
    while (iteration < kMaxIterations && !converged) {
        ++iteration;
        std::array<std::array<double, 3>, 3> damped = normal.jtj;
        for (int p = 0; p < 3; ++p)
            damped[p][p] += lambda * std::max(normal.jtj[p][p], 1e-12);
        const auto inv = inverse<3>(damped);
        if (!inv) {
            lambda *= 10;
            continue;
        }
        std::array<double, 3> step{};
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                step[p] -= (*inv)[p][q] * normal.jtr[q];
        const Cone tried{cone.phi + step[0], cone.psi + step[1], cone.theta + step[2]};
        const double triedCost = cost(poles, tried);
        if (triedCost <= normal.cost) {
            const double change = normal.cost - triedCost;
            cone = tried;
            // Settled: the misfit no longer changes, the step vanishes, or the poles lie on the
            // cone to the last bits (where relative changes stay large to the end).
            converged = change <= 1e-10 * std::max(normal.cost, 1e-300) ||
                        std::abs(step[0]) + std::abs(step[1]) + std::abs(step[2]) < 1e-13 ||
                        triedCost <= 1e-24 * double(poles.size());
            normal = normalEquations(poles, cone);
            lambda = std::max(lambda / 10, 1e-12);
        } else {
            // A step that made it worse: go more carefully along the gradient. A perfect fit
            // cannot be improved and ends here too.
            lambda *= 10;
            converged = lambda > 1e12 || normal.cost == 0;
        }
    }
    fit.iterations = iteration;
    setModel(fit, cone);
    // A search that went off towards a cone round a cluster has found no fold, settled or not:
    // such cones have their axis near the vertical, where its trend is lost and the search
    // crawls.
    if (std::abs(fit.vertex) > kMaxFitVertex || !converged) {
        fit.status = std::abs(fit.vertex) > kMaxFitVertex ? FoldFit::Status::NoCone
                                                          : FoldFit::Status::NotConverged;
        fit.longitudinal = fit.plunge = fit.vertex = 0;
        return fit;
    }
    fit.rmsMisfit = std::sqrt(normal.cost / double(poles.size())) / kDegree;
    fit.status = FoldFit::Status::Fitted;
    if (poles.size() > 3) {
        const auto inv = inverse<3>(normal.jtj);
        if (inv) {
            const double variance = normal.cost / double(poles.size() - 3);
            const double t95 = studentT95(int(poles.size()) - 3);
            const auto &c = *inv;
            // L is the trend; V = 2 (theta - 90); P = psi - (theta - 90), or its mirror,
            // whose variance is the same.
            fit.longitudinalError = interval(variance * c[0][0], t95);
            fit.vertexError = interval(4 * variance * c[2][2], t95);
            fit.plungeError = interval(variance * (c[1][1] + c[2][2] - 2 * c[1][2]), t95);
        }
    }
    return fit;
}

} // namespace

FoldFits fitFold(std::span<const double> dips, std::span<const double> azimuths)
{
    std::vector<Vec3> poles;
    poles.reserve(dips.size());
    for (std::size_t i = 0; i < dips.size() && i < azimuths.size(); ++i)
        poles.push_back(poleOf(dips[i], azimuths[i]));
    FoldFits fits;
    Cone axis{0, 0, kPi / 2};
    fits.cylindrical = fitCylinder(poles, axis);
    fits.conical = fitCone(poles, fits.cylindrical, axis);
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

QString foldFitProblem(const FoldFit &fit)
{
    switch (fit.status) {
    case FoldFit::Status::Fitted:
        return {};
    case FoldFit::Status::TooFewReadings:
        return QStringLiteral("At least three readings are needed for a fit.");
    case FoldFit::Status::NoAxis:
        return QStringLiteral("The poles form one cluster: they define no fold axis.");
    case FoldFit::Status::NotConverged:
        return QStringLiteral("The conical fit did not converge.");
    case FoldFit::Status::NoCone:
        return QStringLiteral("No conical fold fits: the best cone's vertex angle passes "
                              "%1 degrees.")
            .arg(kMaxFitVertex);
    }
    return {};
}

bool conicalWarranted(const FoldFits &fits)
{
    const FoldFit &cone = fits.conical;
    return cone.fitted() && cone.vertexError && std::abs(cone.vertex) > *cone.vertexError;
}

namespace {

double tenths(double value)
{
    // -0.0 would be shown and saved with its sign.
    return std::round(value * 10) / 10 + 0.0;
}

} // namespace

FoldModel foldModelOf(const FoldFit &fit)
{
    // L rounds to 360 only from just below it, which is north.
    const double l = tenths(fit.longitudinal);
    return {Loose(l >= 360 ? 0.0 : l), Loose(tenths(fit.plunge)), Loose(tenths(fit.vertex))};
}

QString foldFitTable(const FoldFits &fits)
{
    const auto number = [](double value) { return QString::number(value, 'f', 2); };
    const auto error = [&](const std::optional<double> &value) {
        return value ? number(*value) : QStringLiteral("-");
    };
    QString table = QStringLiteral("model L P V L95 P95 V95 rms n\n");
    const std::pair<const char *, const FoldFit *> rows[] = {{"cylindrical", &fits.cylindrical},
                                                             {"conical", &fits.conical}};
    for (const auto &[name, fit] : rows) {
        QStringList fields{QLatin1String(name)};
        if (fit->fitted())
            fields << number(fit->longitudinal) << number(fit->plunge) << number(fit->vertex)
                   << error(fit->longitudinalError) << error(fit->plungeError)
                   << error(fit->vertexError) << number(fit->rmsMisfit);
        else
            for (int k = 0; k < 7; ++k)
                fields << QStringLiteral("-");
        fields << QString::number(fit->readingCount);
        table += fields.join(u' ') + u'\n';
    }
    return table;
}

} // namespace strativa
