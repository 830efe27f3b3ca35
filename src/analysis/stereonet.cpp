#include "stereonet.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace strativa::stereonet {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;

double wrap360(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0)
        wrapped += 360;
    return wrapped >= 360 ? 0 : wrapped;
}

// Two eigenvalues closer than this leave their eigenvectors undetermined.
constexpr double kDistinct = 1e-9;

} // namespace

double projectedRadius(double plunge, Projection projection)
{
    const double half = (90 - plunge) * kDegree / 2;
    return projection == Projection::EqualArea ? std::sqrt(2.0) * std::sin(half) : std::tan(half);
}

double plungeAtRadius(double radius, Projection projection)
{
    const double half = projection == Projection::EqualArea
                            ? std::asin(std::clamp(radius / std::sqrt(2.0), 0.0, 1.0))
                            : std::atan(radius);
    return 90 - 2 * half / kDegree;
}

NetPoint project(const Vec3 &direction, Projection projection)
{
    Vec3 v = direction;
    if (v[2] > 0)
        v = {-v[0], -v[1], -v[2]};
    const double horizontal = std::hypot(v[0], v[1]);
    if (horizontal == 0)
        return {};
    // The angle from the vertical is the complement of the plunge; no trigonometry of the
    // angle itself is needed: sin(a/2) = sqrt((1 - cos a) / 2), tan(a/2) = sin a / (1 + cos a).
    const double cosFromVertical = std::min(1.0, -v[2]);
    const double r = projection == Projection::EqualArea ? std::sqrt(1 - cosFromVertical)
                                                         : horizontal / (1 + cosFromVertical);
    return {v[0] / horizontal * r, v[1] / horizontal * r};
}

Vec3 directionAt(NetPoint point, Projection projection)
{
    const double r = std::hypot(point.x, point.y);
    if (r == 0)
        return {0, 0, -1};
    const double plunge = r >= 1 ? 0 : plungeAtRadius(r, projection);
    const double c = std::cos(plunge * kDegree);
    return {point.x / r * c, point.y / r * c, -std::sin(plunge * kDegree)};
}

Vec3 upwardPole(double dip, double azimuth)
{
    const double d = dip * kDegree;
    const double a = azimuth * kDegree;
    return {std::sin(d) * std::sin(a), std::sin(d) * std::cos(a), std::cos(d)};
}

Line lineOf(Vec3 direction)
{
    if (direction[2] > 0)
        direction = {-direction[0], -direction[1], -direction[2]};
    const double horizontal = std::hypot(direction[0], direction[1]);
    return {wrap360(std::atan2(direction[0], direction[1]) / kDegree),
            std::atan2(-direction[2], horizontal) / kDegree};
}

Vec3 lineVector(double trend, double plunge)
{
    const double t = trend * kDegree;
    const double p = plunge * kDegree;
    return {std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), -std::sin(p)};
}

std::vector<int> shownReadings(const Project &project)
{
    const DipDataSet &data = project.data;
    const auto first = std::lower_bound(data.depth.begin(), data.depth.end(), project.window.top);
    const auto last = std::upper_bound(first, data.depth.end(), project.window.bottom);
    std::vector<int> shown;
    for (auto it = first; it != last; ++it) {
        const int i = int(it - data.depth.begin());
        if (data.passesFilter[i])
            shown.push_back(i);
    }
    return shown;
}

std::vector<Vec3> shownPoles(const Project &project)
{
    std::vector<Vec3> poles;
    for (int i : shownReadings(project))
        poles.push_back(upwardPole(project.data.dipShown[i], project.data.azimuthShown[i]));
    return poles;
}

OrientationStats orientationStats(std::span<const Vec3> upwardPoles)
{
    OrientationStats stats;
    const int n = int(upwardPoles.size());
    stats.count = n;
    if (n == 0)
        return stats;

    Vec3 sum{};
    smallmatrix::Mat3 tensor{};
    for (const Vec3 &p : upwardPoles) {
        for (int i = 0; i < 3; ++i) {
            sum[i] += p[i];
            for (int j = 0; j < 3; ++j)
                tensor[i][j] += p[i] * p[j] / n;
        }
    }

    // Fisher: the upward poles are unit vectors of one sense, as the readings give them.
    const double r = std::sqrt(smallmatrix::dot(sum, sum));
    if (n > 1 && n - r > 1e-12 * n)
        stats.kappa = (n - 1) / (n - r);
    if (n > 1 && r > 0) {
        const double c = 1 - (n - r) / r * (std::pow(20.0, 1.0 / (n - 1)) - 1);
        if (c >= -1)
            stats.alpha95 = std::acos(std::min(1.0, c)) / kDegree;
    }

    const smallmatrix::Eigen eigen = smallmatrix::symmetricEigen(tensor);
    const double trace = eigen.values[0] + eigen.values[1] + eigen.values[2];
    const double s1 = eigen.values[2] / trace;
    const double s2 = eigen.values[1] / trace;
    const double s3 = std::max(0.0, eigen.values[0] / trace);
    stats.s1 = s1;
    stats.s2 = s2;
    stats.s3 = s3;
    if (s3 > kDistinct && s2 - s3 > kDistinct)
        stats.shapeK = std::log(s1 / s2) / std::log(s2 / s3);
    if (s3 > kDistinct)
        stats.strengthC = std::log(s1 / s3);

    if (s1 - s2 > kDistinct) {
        Vec3 principal = eigen.vectors[2];
        if (principal[2] < 0)
            principal = {-principal[0], -principal[1], -principal[2]};
        stats.dip = std::acos(std::min(1.0, principal[2])) / kDegree;
        stats.azimuth = wrap360(std::atan2(principal[0], principal[1]) / kDegree);
    }
    if (s2 - s3 > kDistinct)
        stats.beta = lineOf(eigen.vectors[0]);
    return stats;
}

QString orientationStatsTable(const OrientationStats &stats)
{
    const auto value = [](const std::optional<double> &v, int decimals) {
        return v ? QString::number(*v, 'f', decimals) : QStringLiteral("-");
    };
    const std::optional<double> betaTrend =
        stats.beta ? std::optional<double>(stats.beta->trend) : std::nullopt;
    const std::optional<double> betaPlunge =
        stats.beta ? std::optional<double>(stats.beta->plunge) : std::nullopt;
    const QStringList values{
        QString::number(stats.count), value(stats.dip, 2),     value(stats.azimuth, 2),
        value(stats.kappa, 2),        value(stats.alpha95, 2), value(stats.s1, 4),
        value(stats.s2, 4),           value(stats.s3, 4),      value(stats.shapeK, 2),
        value(stats.strengthC, 2),    value(betaTrend, 2),     value(betaPlunge, 2)};
    return QStringLiteral("n dip azimuth kappa alpha95 s1 s2 s3 K C beta_trend beta_plunge\n") +
           values.join(u' ') + u'\n';
}

KambCircle kambCircle(int count, double sigma)
{
    KambCircle circle;
    if (count <= 0)
        return circle;
    const double n = count;
    circle.area = sigma * sigma / (n + sigma * sigma);
    circle.expected = n * circle.area;
    circle.deviation = std::sqrt(n * circle.area * (1 - circle.area));
    return circle;
}

namespace {

// The poles filed in cubes of the space around the unit sphere, so that the poles near a
// node are found without looking at the others: the counting circle of a well of thousands
// of readings is a few degrees across. Both ends of every pole are filed, so that a node near
// the primitive finds the poles that plot near the opposite edge.
class PoleCubes
{
public:
    PoleCubes(std::span<const Vec3> poles, double reach)
    {
        // Cubes half the reach wide, two on either side searched: a tighter shell around the
        // reach than cubes as wide as it.
        cells_ = std::clamp(int(4 / reach), 1, 64);
        span_ = std::max(1, int(std::ceil(reach * cells_ / 2)));
        offsets_.assign(std::size_t(cells_) * cells_ * cells_ + 1, 0);
        std::vector<int> cellOf;
        cellOf.reserve(2 * poles.size());
        for (const Vec3 &p : poles)
            for (double sense : {1.0, -1.0}) {
                const Vec3 v{sense * p[0], sense * p[1], sense * p[2]};
                const int cell = index(v);
                cellOf.push_back(cell);
                ++offsets_[cell + 1];
            }
        for (std::size_t i = 1; i < offsets_.size(); ++i)
            offsets_[i] += offsets_[i - 1];
        vectors_.resize(cellOf.size());
        std::vector<int> next(offsets_.begin(), offsets_.end() - 1);
        std::size_t k = 0;
        for (const Vec3 &p : poles)
            for (double sense : {1.0, -1.0})
                vectors_[next[cellOf[k++]]++] = {sense * p[0], sense * p[1], sense * p[2]};
    }

    // Calls f with the cosine of the angle to every filed vector in the cubes around g.
    template <typename F> void near(const Vec3 &g, F f) const
    {
        const int cx = coordinate(g[0]);
        const int cy = coordinate(g[1]);
        const int cz = coordinate(g[2]);
        for (int x = std::max(0, cx - span_); x <= std::min(cells_ - 1, cx + span_); ++x)
            for (int y = std::max(0, cy - span_); y <= std::min(cells_ - 1, cy + span_); ++y) {
                // The cubes along z of one column lie next to each other in the files.
                const int first = (x * cells_ + y) * cells_ + std::max(0, cz - span_);
                const int last = (x * cells_ + y) * cells_ + std::min(cells_ - 1, cz + span_);
                for (int i = offsets_[first]; i < offsets_[last + 1]; ++i) {
                    const Vec3 &v = vectors_[i];
                    f(g[0] * v[0] + g[1] * v[1] + g[2] * v[2]);
                }
            }
    }

private:
    int coordinate(double c) const { return std::clamp(int((c + 1) / 2 * cells_), 0, cells_ - 1); }
    int index(const Vec3 &v) const
    {
        return (coordinate(v[0]) * cells_ + coordinate(v[1])) * cells_ + coordinate(v[2]);
    }

    int cells_ = 1;
    int span_ = 1; // cubes searched on either side
    std::vector<int> offsets_;
    std::vector<Vec3> vectors_;
};

} // namespace

DensityGrid densityGrid(std::span<const Vec3> poles, DensityMethod method, double sigma, int size,
                        Projection projection)
{
    DensityGrid grid;
    grid.size = std::max(size, 2);
    grid.values.assign(std::size_t(grid.size) * grid.size, 0);
    const int n = int(poles.size());
    if (n == 0)
        return grid;

    // Each pole adds a weight w(c) of the cosine c of its angle to the node (either end of the
    // pole, whichever is nearer). Kamb counts the poles inside the circle; the exponential
    // weight exp(f (c - 1)) of Vollmer has the same expected count and a smooth edge. The sum
    // is then measured from what a uniform spread gives, in its standard deviations.
    double cutoff = 0;
    double f = 0;
    double expected = 0;
    double deviation = 1;
    if (method == DensityMethod::Kamb) {
        const KambCircle circle = kambCircle(n, sigma);
        cutoff = 1 - circle.area;
        expected = circle.expected;
        deviation = circle.deviation;
    } else {
        f = 2 * (1 + n / (sigma * sigma));
        // |c| is uniform on 0..1 over the hemisphere, so a pole's mean weight is the integral
        // of exp(f (c - 1)) over c, and its variance the mean square less the square mean.
        const double mean = -std::expm1(-f) / f;
        const double meanSquare = -std::expm1(-2 * f) / (2 * f);
        expected = n * mean;
        deviation = std::sqrt(n * (meanSquare - mean * mean));
        // Weights below e^-24 of the node's own (some 4e-11) add nothing visible.
        cutoff = std::max(0.0, 1 - 24 / f);
    }
    const auto weight = [&](double c) { return f == 0 ? 1.0 : std::exp(f * (c - 1)); };

    // The reach of the cutoff as a chord; a cutoff at or below zero reaches every pole.
    const double reach = cutoff > 0 ? std::sqrt(2 * (1 - cutoff)) : 2;
    const PoleCubes cubes(poles, reach);
    const bool everyPole = cutoff <= 0.5; // the cubes hold at most a few cells then
    double maximum = -1e300;
    for (int row = 0; row < grid.size; ++row) {
        for (int col = 0; col < grid.size; ++col) {
            const Vec3 g = directionAt({grid.x(col), grid.y(row)}, projection);
            double sum = 0;
            if (everyPole) {
                for (const Vec3 &p : poles) {
                    const double c = std::abs(g[0] * p[0] + g[1] * p[1] + g[2] * p[2]);
                    if (c >= cutoff)
                        sum += weight(c);
                }
            } else {
                cubes.near(g, [&](double c) {
                    if (c >= cutoff)
                        sum += weight(c);
                });
            }
            const double value = (sum - expected) / deviation;
            grid.values[std::size_t(row) * grid.size + col] = value;
            maximum = std::max(maximum, value);
        }
    }
    grid.maximum = maximum;
    return grid;
}

std::vector<double> contourLevels(double maximum, double interval)
{
    std::vector<double> levels;
    if (interval <= 0)
        return levels;
    for (double level = interval; level <= maximum && levels.size() < 100; level += interval)
        levels.push_back(level);
    return levels;
}

namespace {

// The part of a segment inside the primitive circle, or nothing.
std::optional<Segment> clipToNet(NetPoint a, NetPoint b)
{
    const auto inside = [](NetPoint p) { return p.x * p.x + p.y * p.y <= 1; };
    const bool aIn = inside(a);
    const bool bIn = inside(b);
    if (aIn && bIn)
        return Segment{a, b};
    if (!aIn && !bIn)
        return std::nullopt;
    if (!aIn)
        std::swap(a, b);
    // |a + t (b - a)| = 1 with a inside: the root of the quadratic between 0 and 1.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double qa = dx * dx + dy * dy;
    const double qb = 2 * (a.x * dx + a.y * dy);
    const double qc = a.x * a.x + a.y * a.y - 1;
    const double t = (-qb + std::sqrt(std::max(0.0, qb * qb - 4 * qa * qc))) / (2 * qa);
    return Segment{a, {a.x + t * dx, a.y + t * dy}};
}

} // namespace

std::vector<Segment> contourSegments(const DensityGrid &grid, double level)
{
    std::vector<Segment> segments;
    const int last = grid.size - 1;
    for (int row = 0; row < last; ++row) {
        for (int col = 0; col < last; ++col) {
            // Corners counter-clockwise from the top left: (col, row), (col, row + 1),
            // (col + 1, row + 1), (col + 1, row).
            const int cols[4] = {col, col, col + 1, col + 1};
            const int rows[4] = {row, row + 1, row + 1, row};
            double v[4];
            int mask = 0;
            for (int k = 0; k < 4; ++k) {
                v[k] = grid.at(cols[k], rows[k]);
                if (v[k] >= level)
                    mask |= 1 << k;
            }
            if (mask == 0 || mask == 15)
                continue;
            // Where the level crosses edge k (from corner k to corner k + 1).
            const auto crossing = [&](int k) {
                const int j = (k + 1) % 4;
                const double t = (level - v[k]) / (v[j] - v[k]);
                return NetPoint{grid.x(cols[k]) + t * (grid.x(cols[j]) - grid.x(cols[k])),
                                grid.y(rows[k]) + t * (grid.y(rows[j]) - grid.y(rows[k]))};
            };
            std::vector<int> edges;
            for (int k = 0; k < 4; ++k)
                if (bool(mask & (1 << k)) != bool(mask & (1 << ((k + 1) % 4))))
                    edges.push_back(k);
            // Two crossings join; four (a saddle) pair up by the value at the cell's centre.
            std::vector<std::pair<int, int>> pairs;
            if (edges.size() == 2) {
                pairs.emplace_back(edges[0], edges[1]);
            } else {
                const bool centreHigh = (v[0] + v[1] + v[2] + v[3]) / 4 >= level;
                const bool firstHigh = mask & 1;
                if (centreHigh == firstHigh)
                    pairs = {{0, 1}, {2, 3}};
                else
                    pairs = {{3, 0}, {1, 2}};
            }
            for (const auto &[e1, e2] : pairs)
                if (const auto clipped = clipToNet(crossing(e1), crossing(e2)))
                    segments.push_back(*clipped);
        }
    }
    return segments;
}

FoldCircle foldCircle(double longitudinal, double plunge, double vertex, Projection projection,
                      int steps)
{
    // The beds' upward poles make 90 + V/2 with the axis plunging P + V/2 towards L; their
    // lower ends therefore make 90 - V/2 with it.
    const double axisPlunge = plunge + vertex / 2;
    const Vec3 axis = lineVector(longitudinal, axisPlunge);
    const double halfAngle = (90 - vertex / 2) * kDegree;
    // Two unit vectors normal to the axis: one horizontal, one in the vertical plane of L.
    const Vec3 across = lineVector(longitudinal + 90, 0);
    const Vec3 up = {axis[1] * across[2] - axis[2] * across[1],
                     axis[2] * across[0] - axis[0] * across[2],
                     axis[0] * across[1] - axis[1] * across[0]};
    FoldCircle circle;
    circle.axis = project(axis, projection);
    std::vector<NetPoint> run;
    const double c = std::cos(halfAngle);
    const double s = std::sin(halfAngle);
    bool startsLower = false;
    for (int k = 0; k <= steps; ++k) {
        const double phi = 2 * kPi * k / steps;
        Vec3 v;
        for (int i = 0; i < 3; ++i)
            v[i] = c * axis[i] + s * (std::cos(phi) * across[i] + std::sin(phi) * up[i]);
        if (v[2] <= 1e-12) {
            if (k == 0)
                startsLower = true;
            // A point a rounding above the horizon is on it, not at the net's other side.
            v[2] = std::min(v[2], 0.0);
            run.push_back(project(v, projection));
        } else if (!run.empty()) {
            circle.runs.push_back(std::move(run));
            run.clear();
        }
    }
    if (!run.empty()) {
        // The circle closes on itself: a run that reaches the end, where it began, continues
        // the first run when that one began at the start.
        if (!circle.runs.empty() && startsLower) {
            run.pop_back();
            run.insert(run.end(), circle.runs.front().begin(), circle.runs.front().end());
            circle.runs.front() = std::move(run);
        } else {
            circle.runs.push_back(std::move(run));
        }
    }
    return circle;
}

} // namespace strativa::stereonet
