#include "analysis/foldfit.h"
#include "analysis/foldfitpass.h"
#include "analysis/foldfitrobust.h"
#include "analysis/foldgeometry.h"
#include "syntheticfold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace strativa;

namespace {

using Readings = test::FoldReadings;

Readings syntheticWell(double l, double p, double v, double noise, int count, unsigned seed)
{
    return test::syntheticFold(l, p, v, noise, count, seed);
}

double angleBetween(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// The conical fits of wells made by well(0) to well(wells - 1), all of the fold L 40, P 20,
// V 20: each 95 % interval holds the true value in 88 to 99 % of them.
template <typename MakeWell> void expectHonestIntervals(int wells, MakeWell well)
{
    int coveredL = 0, coveredP = 0, coveredV = 0;
    for (int i = 0; i < wells; ++i) {
        const Readings readings = well(i);
        const FoldFit fit = fitFold(readings.dips, readings.azimuths).conical;
        ASSERT_TRUE(fit.fitted()) << i;
        ASSERT_TRUE(fit.longitudinalError && fit.plungeError && fit.vertexError) << i;
        coveredL += angleBetween(fit.longitudinal, 40) <= *fit.longitudinalError;
        coveredP += std::abs(fit.plunge - 20) <= *fit.plungeError;
        coveredV += std::abs(fit.vertex - 20) <= *fit.vertexError;
    }
    testing::Test::RecordProperty("coverageL", coveredL);
    testing::Test::RecordProperty("coverageP", coveredP);
    testing::Test::RecordProperty("coverageV", coveredV);
    for (int covered : {coveredL, coveredP, coveredV}) {
        EXPECT_GE(covered, wells * 88 / 100);
        EXPECT_LE(covered, wells * 99 / 100);
    }
}

bool allFinite(const FoldFit &fit)
{
    for (double value : {fit.longitudinal, fit.plunge, fit.vertex, fit.rmsMisfit})
        if (!std::isfinite(value))
            return false;
    for (const auto &error : {fit.longitudinalError, fit.plungeError, fit.vertexError})
        if (error && !std::isfinite(*error))
            return false;
    return true;
}

TEST(FoldFit, RecoversTheFoldOfItsOwnCurve)
{
    struct Case
    {
        double l, p, v;
    };
    const Case cases[] = {
        {30, 20, 0},    // cylindrical
        {5, 15, 30},    // normal conical, L just east of north
        {355, 10, -30}, // reverse conical, L just west of north
        {120, 2, 0},    // a plunge near 0
        {250, 35, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.l << " P " << c.p << " V " << c.v);
        const Readings well = syntheticWell(c.l, c.p, c.v, 3, 400, 7);
        const FoldFits fits = fitFold(well.dips, well.azimuths);
        ASSERT_TRUE(fits.conical.fitted());
        EXPECT_LT(angleBetween(fits.conical.longitudinal, c.l), 1);
        EXPECT_NEAR(fits.conical.plunge, c.p, 1);
        EXPECT_NEAR(fits.conical.vertex, c.v, 2);
        EXPECT_EQ(fits.conical.readingCount, 400);
        EXPECT_TRUE(allFinite(fits.conical));
        ASSERT_TRUE(fits.cylindrical.fitted());
        EXPECT_EQ(fits.cylindrical.vertex, 0);
        if (c.v == 0) {
            EXPECT_LT(angleBetween(fits.cylindrical.longitudinal, c.l), 1);
            EXPECT_NEAR(fits.cylindrical.plunge, c.p, 1);
        } else {
            // A cylinder fits a cone worse than the cone does.
            EXPECT_GT(fits.cylindrical.rmsMisfit, fits.conical.rmsMisfit);
        }
    }
}

TEST(FoldFit, MisfitGrowsWithTheNoise)
{
    double previous = -1;
    for (double noise : {0.0, 1.0, 3.0, 6.0}) {
        const Readings well = syntheticWell(60, 20, 10, noise, 300, 11);
        const FoldFit fit = fitFold(well.dips, well.azimuths).conical;
        ASSERT_TRUE(fit.fitted()) << noise;
        EXPECT_GT(fit.rmsMisfit, previous) << noise;
        previous = fit.rmsMisfit;
    }
    // Exact readings: no misfit, and intervals of nothing.
    const Readings exact = syntheticWell(60, 20, 10, 0, 300, 11);
    const FoldFit fit = fitFold(exact.dips, exact.azimuths).conical;
    EXPECT_LT(fit.rmsMisfit, 1e-6);
    ASSERT_TRUE(fit.vertexError.has_value());
    EXPECT_LT(*fit.vertexError, 1e-4);
}

// The 95 % intervals hold the true values in about 95 % of wells of the same fold.
TEST(FoldFit, IntervalsCoverTheTrueFold)
{
    expectHonestIntervals(
        300, [](int trial) { return syntheticWell(40, 20, 20, 3, 100, 1000 + trial); });
}

TEST(FoldFit, DegenerateReadingsGiveAReasonAndNoNumbers)
{
    struct Case
    {
        const char *name;
        Readings readings;
        FoldFit::Status status;
    };
    const Case cases[] = {
        {"none", {}, FoldFit::Status::TooFewReadings},
        {"two", {{10, 20}, {30, 40}}, FoldFit::Status::TooFewReadings},
        {"identical", {{25, 25, 25, 25}, {80, 80, 80, 80}}, FoldFit::Status::NoAxis},
        {"one cluster",
         {{20, 21, 19, 20, 20.5}, {100, 100, 101, 99, 100}},
         FoldFit::Status::NoAxis},
        {"horizontal", {{0, 0, 0}, {0, 90, 200}}, FoldFit::Status::NoAxis},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FoldFits fits = fitFold(c.readings.dips, c.readings.azimuths);
        EXPECT_EQ(fits.cylindrical.status, c.status);
        EXPECT_EQ(fits.conical.status, c.status);
        EXPECT_FALSE(foldFitProblem(fits.conical).isEmpty());
        EXPECT_TRUE(allFinite(fits.cylindrical));
        EXPECT_TRUE(allFinite(fits.conical));
    }
}

TEST(FoldFit, ConeRoundAClusterIsNoFold)
{
    // Beds of 30 degrees dipping towards azimuths 0 to 180: their poles lie on a small circle
    // round the vertical, which a cone of 30 degrees (a vertex of -120) fits exactly.
    Readings arc;
    for (int azimuth = 0; azimuth <= 180; azimuth += 5) {
        arc.dips.push_back(30);
        arc.azimuths.push_back(azimuth);
    }
    // Whether the poles' arc counts as a girdle at all or not, no cone is offered for it.
    const FoldFits fits = fitFold(arc.dips, arc.azimuths);
    EXPECT_FALSE(fits.conical.fitted());
    if (fits.cylindrical.fitted()) {
        EXPECT_EQ(fits.conical.status, FoldFit::Status::NoCone);
    }
    EXPECT_FALSE(foldFitProblem(fits.conical).isEmpty());
}

TEST(FoldFit, PolesOfOneGreatCircleAreAnExactCylinder)
{
    // Planes dipping 0 to 80 towards east and west: their poles lie in the east-west vertical
    // plane, so the axis is horizontal towards north or south.
    Readings readings;
    for (int dip = 0; dip <= 80; dip += 10) {
        readings.dips.push_back(dip);
        readings.azimuths.push_back(dip % 20 ? 90 : 270);
    }
    const FoldFits fits = fitFold(readings.dips, readings.azimuths);
    ASSERT_TRUE(fits.cylindrical.fitted());
    EXPECT_LT(angleBetween(fits.cylindrical.longitudinal, 0) < 1e-6
                  ? 0
                  : angleBetween(fits.cylindrical.longitudinal, 180),
              1e-6);
    EXPECT_NEAR(fits.cylindrical.plunge, 0, 1e-6);
    EXPECT_LT(fits.cylindrical.rmsMisfit, 1e-6);
    EXPECT_TRUE(allFinite(fits.cylindrical));
    EXPECT_TRUE(allFinite(fits.conical));
}

TEST(FoldFit, ProjectReadingsAreThoseOfTheDipVersusAzimuthPlot)
{
    const Readings well = syntheticWell(30, 20, 0, 2, 60, 3);
    Project project;
    project.data.resize(int(well.dips.size()) + 3);
    for (int i = 0; i < project.data.count(); ++i) {
        const bool extra = i >= int(well.dips.size());
        project.data.depth[i] = 1000 + i;
        // The extras are far off the fold: one outside the window, one filtered out, one above
        // the dip limit.
        project.data.dipShown[i] = extra ? 89.5 : well.dips[i];
        project.data.azimuthShown[i] = extra ? 200 : well.azimuths[i];
        project.data.passesFilter[i] = 1;
    }
    const int n = int(well.dips.size());
    project.window = {1000, double(1000 + n + 1)}; // the last extra is below the window
    project.data.passesFilter[n] = 0;
    project.display.dvaLimit = 89; // the dips of the well stay well below it
    const FoldFit fit = fitFold(project).cylindrical;
    EXPECT_EQ(fit.readingCount, n);
    EXPECT_LT(angleBetween(fit.longitudinal, 30), 1.5);
}

} // namespace

namespace {

// A cone is called for only when it fits better than the best cylinder by more than its extra
// parameter costs and its vertex angle stands out of its interval: either alone is not enough.
TEST(FoldFit, ConeIsWarrantedOnlyWhenItFitsBetterAndItsVertexStandsOut)
{
    const Readings cone = syntheticWell(80, 15, 30, 3, 300, 21);
    const Readings cylinder = syntheticWell(80, 15, 0, 3, 300, 21);
    const FoldFits coneFits = fitFold(cone.dips, cone.azimuths);
    EXPECT_TRUE(conicalWarranted(coneFits));
    EXPECT_TRUE(
        foldFitVerdict(coneFits).endsWith(QStringLiteral("the readings call for a conical fold.")));
    const FoldFits cylinderFits = fitFold(cylinder.dips, cylinder.azimuths);
    EXPECT_FALSE(conicalWarranted(cylinderFits));
    EXPECT_FALSE(foldFitVerdict(cylinderFits).contains(QStringLiteral("call for a conical")));

    struct Case
    {
        const char *name;
        double vertex, vertexError, statistic;
        bool warranted;
    };
    const Case cases[] = {
        {"both", 6, 4, 9, true},
        {"vertex out, misfit drop below the price", 6, 4, 3, false},
        {"misfit drop past the price, vertex within", 3, 4, 9, false},
        {"reverse cone, both", -6, 4, 9, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FoldFits fits;
        fits.cylindrical.status = fits.conical.status = FoldFit::Status::Fitted;
        fits.conical.vertex = c.vertex;
        fits.conical.vertexError = c.vertexError;
        fits.conical.extraParameter = foldfitrobust::ExtraParameterTest{c.statistic, 4.8};
        EXPECT_EQ(conicalWarranted(fits), c.warranted);
        EXPECT_EQ(foldFitVerdict(fits).contains(QStringLiteral("call for a conical fold")),
                  c.warranted);
    }
}

// Real cones, blunt or sharp, normal or reverse, on a hundred readings or more, are called for.
TEST(FoldFit, RealConesAreCalledFor)
{
    unsigned seed = 400;
    for (double v : {20.0, 30.0, 40.0, -25.0}) {
        for (int count : {100, 300}) {
            SCOPED_TRACE(testing::Message() << "V " << v << " n " << count);
            const Readings well =
                test::syntheticFold(37 * seed % 360, 5 + seed % 50, v, 3, count, seed);
            ++seed;
            const FoldFits fits = fitFold(well.dips, well.azimuths);
            ASSERT_TRUE(fits.conical.extraParameter);
            EXPECT_TRUE(conicalWarranted(fits));
        }
    }
}

TEST(FoldFit, ModelAndTableForScripts)
{
    FoldFit fit;
    fit.status = FoldFit::Status::Fitted;
    fit.longitudinal = 359.97;
    fit.plunge = 12.346;
    fit.vertex = -0.04;
    EXPECT_EQ(foldModelOf(fit).longitudinal.toDouble(), 0);
    EXPECT_EQ(foldModelOf(fit).plunge.toDouble(), 12.3);
    EXPECT_EQ(foldModelOf(fit).vertex.toString(), QStringLiteral("0"));

    FoldFits fits;
    fits.cylindrical = fit;
    fits.cylindrical.rmsMisfit = 2.5;
    fits.cylindrical.readingCount = 40;
    fits.cylindrical.longitudinalError = 1.25;
    fits.conical.status = FoldFit::Status::NotConverged;
    fits.conical.readingCount = 40;
    EXPECT_EQ(foldFitTable(fits), QStringLiteral("model L P V L95 P95 V95 rms n\n"
                                                 "cylindrical 359.97 12.35 -0.04 1.25 - - 2.50 40\n"
                                                 "conical - - - - - - - 40\n"));
}

} // namespace

namespace {

// Flat and evenly dipping beds, their poles scattered a few degrees and more one way than the
// other, define no fold axis; a fold whose poles spread 30 degrees or more along their girdle
// does.
TEST(FoldFit, ClustersGiveNoAxisAndShortArcsOfAFoldGiveOne)
{
    struct Beds
    {
        double dip, azimuth, major, minor, elongation, outliers;
    };
    const Beds beds[] = {
        {0, 0, 2, 1, 0, 0},         {0, 0, 5, 2.5, 60, 0},    {3, 200, 3.5, 1.2, 120, 0},
        {12, 140, 5, 2, 0, 0},      {12, 140, 2, 0.7, 90, 0}, {35, 250, 5, 1.7, 45, 0},
        {35, 250, 4, 2, 170, 0.05}, {5, 80, 3, 1.5, 30, 0.1},
    };
    unsigned seed = 100;
    for (const Beds &b : beds) {
        for (int count : {40, 300}) {
            SCOPED_TRACE(testing::Message()
                         << "dip " << b.dip << " scatter " << b.major << " x " << b.minor
                         << " outliers " << b.outliers << " n " << count);
            const Readings well = test::syntheticBeds(b.dip, b.azimuth, b.major, b.minor,
                                                      b.elongation, count, ++seed, b.outliers);
            const FoldFits fits = fitFold(well.dips, well.azimuths);
            EXPECT_EQ(fits.cylindrical.status, FoldFit::Status::NoAxis);
            EXPECT_EQ(fits.conical.status, FoldFit::Status::NoAxis);
            EXPECT_FALSE(conicalWarranted(fits));
        }
    }

    struct Arc
    {
        double l, p, arc, noise;
    };
    const Arc arcs[] = {{60, 20, 30, 2}, {60, 20, 30, 3}, {200, 45, 40, 3}, {310, 5, 30, 1}};
    for (const Arc &a : arcs) {
        for (int count : {40, 300}) {
            SCOPED_TRACE(testing::Message() << "arc " << a.arc << " L " << a.l << " P " << a.p
                                            << " noise " << a.noise << " n " << count);
            const Readings arc =
                test::syntheticFold(a.l, a.p, 0, a.noise, count, ++seed, {.arc = a.arc});
            const FoldFit fit = fitFold(arc.dips, arc.azimuths).cylindrical;
            ASSERT_TRUE(fit.fitted());
            ASSERT_TRUE(fit.longitudinalError && fit.plungeError);
            EXPECT_LT(angleBetween(fit.longitudinal, a.l), std::max(*fit.longitudinalError, 3.0));
            EXPECT_NEAR(fit.plunge, a.p, std::max(*fit.plungeError, 3.0));
        }
    }
}

// Folds with a steep axis put their poles near the horizon, where the upward pole of a
// reading flips with its scatter. A cylinder there must not look like a cone.
TEST(FoldFit, SteepCylindersRarelyCallForACone)
{
    constexpr int kWells = 200;
    int cones = 0;
    int coveredV = 0;
    std::mt19937 random(77);
    std::uniform_real_distribution<double> trend(0, 360);
    for (int well = 0; well < kWells; ++well) {
        const double plunge = 80 + well % 9;
        const double l = trend(random);
        const Readings readings =
            test::syntheticFold(l, plunge, 0, 3, 120, 5000 + well, {.maxDip = 90});
        const FoldFits fits = fitFold(readings.dips, readings.azimuths);
        ASSERT_TRUE(fits.cylindrical.fitted()) << well;
        ASSERT_TRUE(fits.conical.fitted()) << well;
        ASSERT_TRUE(fits.conical.vertexError) << well;
        EXPECT_TRUE(allFinite(fits.conical));
        cones += conicalWarranted(fits);
        coveredV += std::abs(fits.conical.vertex) <= *fits.conical.vertexError;
    }
    RecordProperty("cones", cones);
    RecordProperty("coverageV", coveredV);
    // Not one such well in twenty calls for a cone: the price of the cone's extra parameter
    // keeps the rate near 4 %, so that chance over 200 wells rarely carries it past 5 %.
    EXPECT_LE(cones, kWells * 5 / 100);
    EXPECT_GE(coveredV, kWells * 90 / 100);
    EXPECT_LE(coveredV, kWells * 99 / 100);
}

// A tenth of the readings picked on fractures or by mistake: the biweight sets them aside, and
// the intervals still hold the true fold about as often as they say.
TEST(FoldFit, OutlyingReadingsLeaveTheIntervalsHonest)
{
    expectHonestIntervals(200, [](int well) {
        return test::syntheticFold(40, 20, 20, 3, 120, 9000 + well, {.outliers = 0.1});
    });
}

// Steep and sharp cones, found from the cylinder: an axis beyond the vertical is given as the
// same axis from its other side, so that L is the way the crest dips.
TEST(FoldFit, SteepAndSharpConesAreFoundAndGivenWithAMeaningfulL)
{
    struct Case
    {
        double l, p, v;    // the fold the readings come from
        double fl, fp, fv; // the same fold as the fit gives it
    };
    const Case cases[] = {
        {40, 82, 20, 220, 78, 20},    // axis plunging 92 towards 40: 88 towards 220
        {150, 70, 60, 330, 50, 60},   // a sharp cone, its axis plunging 100 towards 150
        {300, 30, -60, 300, 30, -60}, // a sharp reverse cone
        {100, 85, -16, 100, 85, -16}, // steep, reverse
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.l << " P " << c.p << " V " << c.v);
        const Readings well = test::syntheticFold(c.l, c.p, c.v, 2, 300, 31, {.maxDip = 90});
        const FoldFit fit = fitFold(well.dips, well.azimuths).conical;
        ASSERT_TRUE(fit.fitted()) << foldFitProblem(fit).toStdString();
        EXPECT_LE(fit.plunge + fit.vertex / 2, 90);
        ASSERT_TRUE(fit.longitudinalError);
        EXPECT_LT(angleBetween(fit.longitudinal, c.fl), std::max(*fit.longitudinalError, 3.0));
        EXPECT_NEAR(fit.plunge, c.fp, 3);
        EXPECT_NEAR(fit.vertex, c.fv, 4);
    }
}

TEST(FoldFit, TablePrintsNorthAsZero)
{
    FoldFits fits;
    fits.cylindrical.status = FoldFit::Status::Fitted;
    fits.cylindrical.longitudinal = 359.996;
    fits.conical.status = FoldFit::Status::Fitted;
    fits.conical.longitudinal = 0.004;
    EXPECT_EQ(foldFitTable(fits), QStringLiteral("model L P V L95 P95 V95 rms n\n"
                                                 "cylindrical 0.00 0.00 0.00 - - - 0.00 0\n"
                                                 "conical 0.00 0.00 0.00 - - - 0.00 0\n"));
}

// A pole's misfit is its angle from the cone's axis less the half-angle, as the library's arc
// cosine gives it, from a pole on the axis to one opposite it, in every block of readings.
TEST(FoldFit, MisfitsAreTheAnglesFromTheAxisLessTheHalfAngle)
{
    const double degree = std::acos(-1.0) / 180;
    const foldfitpass::Cone cone{0.7, 0.4, 1.2};
    const smallmatrix::Vec3 axis = foldfitpass::axisOf(cone.phi, cone.psi);
    // A direction at right angles to the axis, to turn the poles away from it.
    const smallmatrix::Vec3 across{axis[1], -axis[0], 0};
    const double norm = std::hypot(across[0], across[1]);
    const double angles[] = {0, 1e-9, 1e-4, 0.5, 30, 89.999, 90, 90.001, 135, 179.99, 180};
    foldfitpass::Poles poles;
    // 600 poles: two full blocks of readings and a part of one.
    for (int i = 0; i < 600; ++i) {
        const double a = angles[std::size_t(i) % std::size(angles)] * degree + i * 1e-12;
        const double c = std::cos(a);
        const double s = std::sin(a) / norm;
        poles.x.push_back(c * axis[0] + s * across[0]);
        poles.y.push_back(c * axis[1] + s * across[1]);
        poles.z.push_back(c * axis[2] + s * across[2]);
    }
    std::vector<double> misfits;
    foldfitpass::misfits(poles, cone, misfits);
    ASSERT_EQ(misfits.size(), poles.size());
    for (std::size_t i = 0; i < poles.size(); ++i) {
        const double u = std::clamp(smallmatrix::dot(poles[i], axis), -1.0, 1.0);
        EXPECT_NEAR(misfits[i], std::acos(u) - cone.theta, 1e-15) << i;
    }
}

// The robust scale is 1.4826 times the median absolute misfit exactly, whatever the order and
// spread of the misfits: also where a sample of them misjudges the median.
TEST(FoldFit, RobustScaleIsTheMedianAbsoluteMisfit)
{
    std::mt19937 random(3);
    std::normal_distribution<double> gauss(0, 0.05);
    const auto scattered = [&](std::size_t n) {
        std::vector<double> values(n);
        for (double &v : values)
            v = gauss(random);
        return values;
    };
    struct Case
    {
        const char *name;
        std::vector<double> values;
    };
    std::vector<Case> cases{{"one", {-0.3}}, {"two", {0.1, -0.2}}, {"five", {3, -1, 2, 0, -5}}};
    for (std::size_t n : {4095, 4096, 5001, 25000}) {
        cases.push_back({"scattered", scattered(n)});
        std::vector<double> ascending = scattered(n);
        std::sort(ascending.begin(), ascending.end());
        cases.push_back({"ascending", ascending});
        cases.push_back({"descending", {ascending.rbegin(), ascending.rend()}});
        cases.push_back({"all equal", std::vector<double>(n, -0.02)});
        std::vector<double> ties(n);
        for (std::size_t i = 0; i < n; ++i)
            ties[i] = double(i % 3) * 0.01;
        cases.push_back({"ties", ties});
        // The readings a sample would take (every n / 1024-th) are all exact, the rest are not.
        std::vector<double> misleading(n, 0.04);
        for (std::size_t i = 0; i < n; i += n / 1024)
            misleading[i] = 0;
        cases.push_back({"misleading sample", misleading});
        std::vector<double> outliers = scattered(n);
        for (std::size_t i = 0; i < n; i += 3)
            outliers[i] = 1.5;
        cases.push_back({"a third wild", outliers});
    }
    for (const Case &c : cases) {
        std::vector<double> sorted(c.values.size());
        std::transform(c.values.begin(), c.values.end(), sorted.begin(),
                       [](double v) { return std::abs(v); });
        std::sort(sorted.begin(), sorted.end());
        const double expected = std::max(1.4826 * sorted[sorted.size() / 2], 1e-9);
        EXPECT_EQ(foldfitrobust::robustScale(c.values), expected)
            << c.name << " of " << c.values.size();
    }
    EXPECT_EQ(foldfitrobust::robustScale({}), 1e-9);
}

} // namespace
