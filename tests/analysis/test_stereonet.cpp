#include "analysis/stereonet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace strativa {
namespace {

using namespace stereonet;

constexpr double kDegree = 3.14159265358979323846 / 180;

TEST(StereonetProjection, RadiusOfAPlunge)
{
    // Equal area: r = sqrt(2) sin((90 - plunge) / 2); equal angle: r = tan((90 - plunge) / 2).
    const struct
    {
        double plunge, equalArea, equalAngle;
    } cases[] = {
        {90, 0, 0}, {60, 0.3660254038, 0.2679491924}, {30, 0.7071067812, 0.5773502692}, {0, 1, 1}};
    for (const auto &c : cases) {
        EXPECT_NEAR(projectedRadius(c.plunge, Projection::EqualArea), c.equalArea, 1e-9)
            << c.plunge;
        EXPECT_NEAR(projectedRadius(c.plunge, Projection::EqualAngle), c.equalAngle, 1e-9)
            << c.plunge;
        for (Projection projection : {Projection::EqualArea, Projection::EqualAngle})
            EXPECT_NEAR(plungeAtRadius(projectedRadius(c.plunge, projection), projection), c.plunge,
                        1e-9);
    }
}

TEST(StereonetProjection, PoleOfABedLiesOppositeItsDip)
{
    // dip, azimuth of the bed -> where its pole plots: a bed dipping east has its pole west.
    const struct
    {
        double dip, azimuth, x, y;
    } cases[] = {{30, 90, -1, 0},
                 {30, 0, 0, -1},
                 {45, 225, 0.7071067812, 0.7071067812},
                 {90, 270, 1, 0},
                 {0, 123, 0, 0}};
    for (Projection projection : {Projection::EqualArea, Projection::EqualAngle}) {
        for (const auto &c : cases) {
            const double r = projectedRadius(90 - c.dip, projection);
            const NetPoint p = project(upwardPole(c.dip, c.azimuth), projection);
            EXPECT_NEAR(p.x, c.x * r, 1e-9) << c.dip << " " << c.azimuth;
            EXPECT_NEAR(p.y, c.y * r, 1e-9) << c.dip << " " << c.azimuth;
            // The point reads back as the same line.
            const Line line = lineOf(directionAt(p, projection));
            if (c.dip > 0 && c.dip < 90) {
                EXPECT_NEAR(line.plunge, 90 - c.dip, 1e-7);
                EXPECT_NEAR(line.trend, std::fmod(c.azimuth + 180, 360), 1e-7);
            }
        }
    }
}

TEST(OrientationStats, SmallFixtureMatchesIndependentValues)
{
    // Computed separately with numpy's eigh for the tensor.
    const std::pair<double, double> beds[] = {{10, 90}, {20, 100}, {15, 80},
                                              {30, 95}, {25, 85},  {12, 120}};
    std::vector<Vec3> poles;
    for (const auto &[dip, azimuth] : beds)
        poles.push_back(upwardPole(dip, azimuth));
    const OrientationStats stats = orientationStats(poles);
    EXPECT_EQ(stats.count, 6);
    EXPECT_NEAR(*stats.dip, 18.312543010584626, 1e-7);
    EXPECT_NEAR(*stats.azimuth, 93.82440949198859, 1e-7);
    EXPECT_NEAR(*stats.kappa, 86.78321486800074, 1e-6);
    EXPECT_NEAR(*stats.alpha95, 7.2321762564661185, 1e-7);
    EXPECT_NEAR(*stats.s1, 0.9809273892981549, 1e-9);
    EXPECT_NEAR(*stats.s2, 0.01629324083328984, 1e-9);
    EXPECT_NEAR(*stats.s3, 0.002779369868555126, 1e-9);
    EXPECT_NEAR(*stats.shapeK, 2.317041326506452, 1e-6);
    EXPECT_NEAR(*stats.strengthC, 5.866274203778078, 1e-6);
    EXPECT_NEAR(stats.beta->trend, 176.76540170801215, 1e-6);
    EXPECT_NEAR(stats.beta->plunge, 2.329068543468305, 1e-6);
    EXPECT_EQ(orientationStatsTable(stats),
              QStringLiteral("n dip azimuth kappa alpha95 s1 s2 s3 K C beta_trend beta_plunge\n"
                             "6 18.31 93.82 86.78 7.23 0.9809 0.0163 0.0028 2.32 5.87 176.77 "
                             "2.33\n"));
}

TEST(OrientationStats, GirdleAxisIsTheFoldAxis)
{
    // Beds all round a cylindrical fold whose axis plunges 30 towards 060: their poles are
    // normal to the axis, which is the eigenvector of the smallest eigenvalue.
    const Vec3 axis = lineVector(60, 30);
    const Vec3 across = lineVector(150, 0);
    const Vec3 up{axis[1] * across[2] - axis[2] * across[1],
                  axis[2] * across[0] - axis[0] * across[2],
                  axis[0] * across[1] - axis[1] * across[0]};
    std::vector<Vec3> poles;
    for (int k = -60; k <= 60; k += 5) {
        const double phi = k * kDegree;
        Vec3 p;
        for (int i = 0; i < 3; ++i)
            p[i] = std::cos(phi) * up[i] + std::sin(phi) * across[i];
        poles.push_back(p[2] < 0 ? Vec3{-p[0], -p[1], -p[2]} : p);
    }
    const OrientationStats stats = orientationStats(poles);
    EXPECT_NEAR(stats.beta->trend, 60, 1e-6);
    EXPECT_NEAR(stats.beta->plunge, 30, 1e-6);
    EXPECT_NEAR(*stats.s3, 0, 1e-12);
    EXPECT_FALSE(stats.shapeK); // S3 = 0: no shape, no strength
    EXPECT_FALSE(stats.strengthC);
}

TEST(OrientationStats, UndefinedValuesAreDashes)
{
    EXPECT_EQ(orientationStatsTable(orientationStats({})).section(u'\n', 1, 1),
              QStringLiteral("0 - - - - - - - - - - -"));
    // One pole: no spread to measure, no second axis. Three alike: R = n, kappa unbounded,
    // the cone of confidence closed.
    const std::vector<Vec3> one{upwardPole(20, 45)};
    EXPECT_EQ(orientationStatsTable(orientationStats(one)).section(u'\n', 1, 1),
              QStringLiteral("1 20.00 45.00 - - 1.0000 0.0000 0.0000 - - - -"));
    const std::vector<Vec3> alike(3, upwardPole(20, 45));
    const OrientationStats stats = orientationStats(alike);
    EXPECT_FALSE(stats.kappa);
    EXPECT_NEAR(*stats.alpha95, 0, 1e-6);
}

TEST(KambCircle, ExpectedCountIsSigmaDeviations)
{
    for (int n : {10, 100, 25000})
        for (double sigma : {2.0, 3.0}) {
            const KambCircle circle = kambCircle(n, sigma);
            EXPECT_NEAR(circle.area, sigma * sigma / (n + sigma * sigma), 1e-15);
            EXPECT_NEAR(circle.expected / circle.deviation, sigma, 1e-12) << n;
        }
}

// Poles spread as evenly as points can be over the upper hemisphere.
std::vector<Vec3> evenPoles(int n)
{
    std::vector<Vec3> poles;
    const double golden = 3.14159265358979323846 * (3 - std::sqrt(5.0));
    for (int k = 0; k < n; ++k) {
        const double z = 1 - (k + 0.5) / n;
        const double r = std::sqrt(1 - z * z);
        poles.push_back({r * std::cos(golden * k), r * std::sin(golden * k), z});
    }
    return poles;
}

TEST(DensityGrid, UniformPolesGiveNoContour)
{
    // An even spread has the density of a uniform distribution everywhere: within a standard
    // deviation of zero, below the first contour at 2.
    const std::vector<Vec3> poles = evenPoles(2000);
    for (DensityMethod method : {DensityMethod::Kamb, DensityMethod::ExponentialKamb}) {
        const DensityGrid grid = densityGrid(poles, method, 3, 41, Projection::EqualArea);
        double sum = 0;
        for (double v : grid.values)
            sum += v;
        EXPECT_LT(grid.maximum, 2);
        EXPECT_NEAR(sum / grid.values.size(), 0, 0.3);
        EXPECT_TRUE(contourLevels(grid.maximum).empty());
    }
}

TEST(DensityGrid, ClusterStandsAboveUniform)
{
    // 100 vertical poles: at the centre every pole counts. Kamb: (100 - E) / sigma with
    // E = 100 * 9/109 and sigma = sqrt(100 * 9/109 * 100/109), that is 33.33; exponential Kamb
    // (f = 2 (1 + 100/9)): 69.67. Far from them nothing counts and the density is that much
    // below uniform: -3 for Kamb.
    const std::vector<Vec3> poles(100, Vec3{0, 0, 1});
    const struct
    {
        DensityMethod method;
        double centre;
    } cases[] = {{DensityMethod::Kamb, 33.333333333},
                 {DensityMethod::ExponentialKamb, 69.666666666}};
    for (const auto &c : cases) {
        const DensityGrid grid = densityGrid(poles, c.method, 3, 41, Projection::EqualArea);
        EXPECT_NEAR(grid.at(20, 20), c.centre, 1e-6);
        EXPECT_NEAR(grid.maximum, c.centre, 1e-6);
        if (c.method == DensityMethod::Kamb) {
            EXPECT_NEAR(grid.at(0, 20), -3, 1e-9);
        }
        const std::vector<double> levels = contourLevels(grid.maximum);
        EXPECT_EQ(levels.front(), 2);
        EXPECT_LE(levels.back(), c.centre);
        EXPECT_GT(levels.back() + 2, c.centre);
    }
}

TEST(DensityGrid, PolesAtTheEdgeCountOnBothSides)
{
    // Horizontal poles plot on the primitive at both ends of their line: the density is the
    // same at east and west.
    const std::vector<Vec3> poles(50, Vec3{1, 0, 0});
    const DensityGrid grid =
        densityGrid(poles, DensityMethod::ExponentialKamb, 3, 41, Projection::EqualArea);
    EXPECT_NEAR(grid.at(40, 20), grid.at(0, 20), 1e-9);
    EXPECT_NEAR(grid.at(40, 20), grid.maximum, 1e-9);
}

TEST(ContourSegments, FollowTheLevelAndStayOnTheNet)
{
    // A cone of height 10 over the net: the level 5 lies on the circle of radius 0.5, and the
    // level 1 (radius 0.9) stays within the primitive.
    DensityGrid grid;
    grid.size = 51;
    for (int row = 0; row < grid.size; ++row)
        for (int col = 0; col < grid.size; ++col)
            grid.values.push_back(10 * (1 - std::hypot(grid.x(col), grid.y(row))));
    for (double level : {5.0, 1.0}) {
        const std::vector<Segment> segments = contourSegments(grid, level);
        ASSERT_FALSE(segments.empty());
        for (const Segment &s : segments)
            for (const NetPoint &p : {s.a, s.b})
                EXPECT_NEAR(std::hypot(p.x, p.y), 1 - level / 10, 2e-3);
    }
    // The level beyond the rim is cut off at the primitive.
    for (const Segment &s : contourSegments(grid, -1))
        for (const NetPoint &p : {s.a, s.b})
            EXPECT_LE(std::hypot(p.x, p.y), 1 + 1e-12);
}

TEST(FoldCircle, GirdleAndConeAboutTheAxis)
{
    // The lower poles of a fold of (L, P, V) make 90 - V/2 with the axis plunging P + V/2.
    const struct
    {
        double l, p, v;
    } cases[] = {{60, 30, 0}, {300, 20, 30}, {10, 0, -20}, {0, 0, 0}};
    for (const auto &c : cases) {
        for (Projection projection : {Projection::EqualArea, Projection::EqualAngle}) {
            const FoldCircle circle = foldCircle(c.l, c.p, c.v, projection);
            const Vec3 axis = lineVector(c.l, c.p + c.v / 2);
            const NetPoint at = project(axis, projection);
            EXPECT_NEAR(circle.axis.x, at.x, 1e-9);
            EXPECT_NEAR(circle.axis.y, at.y, 1e-9);
            ASSERT_FALSE(circle.runs.empty());
            for (const auto &run : circle.runs)
                for (const NetPoint &point : run) {
                    const Vec3 d = directionAt(point, projection);
                    const double angle =
                        std::acos(std::clamp(smallmatrix::dot(d, axis), -1.0, 1.0));
                    // A point on the primitive stands for both ends of its horizontal line.
                    const double expected = (90 - c.v / 2) * kDegree;
                    EXPECT_TRUE(std::abs(angle - expected) < 1e-6 ||
                                (std::abs(d[2]) < 1e-9 &&
                                 std::abs(3.14159265358979323846 - angle - expected) < 1e-6))
                        << c.l << " " << c.p << " " << c.v;
                }
        }
    }
}

} // namespace
} // namespace strativa
