#include "analysis/foldfit.h"
#include "analysis/foldgeometry.h"
#include "syntheticfold.h"

#include <gtest/gtest.h>

#include <cmath>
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
    constexpr int kTrials = 300;
    int coveredL = 0, coveredP = 0, coveredV = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const Readings well = syntheticWell(40, 20, 20, 3, 100, 1000 + trial);
        const FoldFit fit = fitFold(well.dips, well.azimuths).conical;
        ASSERT_TRUE(fit.fitted());
        ASSERT_TRUE(fit.longitudinalError && fit.plungeError && fit.vertexError);
        coveredL += angleBetween(fit.longitudinal, 40) <= *fit.longitudinalError;
        coveredP += std::abs(fit.plunge - 20) <= *fit.plungeError;
        coveredV += std::abs(fit.vertex - 20) <= *fit.vertexError;
    }
    RecordProperty("coverageL", coveredL);
    RecordProperty("coverageP", coveredP);
    RecordProperty("coverageV", coveredV);
    for (int covered : {coveredL, coveredP, coveredV}) {
        EXPECT_GE(covered, kTrials * 88 / 100);
        EXPECT_LE(covered, kTrials * 99 / 100);
    }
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
    // Beds of 10 degrees dipping towards azimuths 0 to 120: their poles lie on a small circle
    // round the vertical, which a cone of 10 degrees (a vertex of -160) fits exactly.
    Readings arc;
    for (int azimuth = 0; azimuth <= 120; azimuth += 5) {
        arc.dips.push_back(10);
        arc.azimuths.push_back(azimuth);
    }
    const FoldFits fits = fitFold(arc.dips, arc.azimuths);
    ASSERT_TRUE(fits.cylindrical.fitted());
    EXPECT_EQ(fits.conical.status, FoldFit::Status::NoCone);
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

TEST(FoldFit, ConeIsWarrantedOnlyWhenItsVertexStandsOutOfItsInterval)
{
    const Readings cone = syntheticWell(80, 15, 30, 3, 300, 21);
    const Readings cylinder = syntheticWell(80, 15, 0, 3, 300, 21);
    EXPECT_TRUE(conicalWarranted(fitFold(cone.dips, cone.azimuths)));
    EXPECT_FALSE(conicalWarranted(fitFold(cylinder.dips, cylinder.azimuths)));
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
