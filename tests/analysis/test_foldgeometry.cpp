/*
 * Tests the fold curve template, which gives an azimuth and a dip for each step i from -90 to 90
 * for a given plunge and vertex, and how it is drawn. Each test builds a template with
 * computeCurveTemplate and checks either its values or the paths that dvaCurvePoints and
 * tangentCurvePoints make from it for a turned L, a dip limit and a width. The last test checks
 * the apparent-dip helpers, direction conversions and fold-type labels on their own.
 */
#include "analysis/foldgeometry.h"
#include "model/numberformat.h"

#include <gtest/gtest.h>

using namespace strativa;

// At i = 0 each template gives the crest, azimuth 0 and a dip equal to the plunge, whatever the
// vertex. With a vertex of 20, steps -30 and 30 mirror each other: azimuths -27.16 and 27.16, both
// dipping 32.64.
TEST(FoldGeometry, TemplateMatchesTheWorkedExamples)
{
    struct Case
    {
        double plunge, vertex;
        int i;
        double azimuth, dip;
    };
    const Case cases[] = {
        {30, 0, -90, -90, 90},       {30, 0, -30, -27.31, 33.02},  {30, 0, 0, 0, 30},
        {30, 20, -90, -97.69, 83.59}, {30, 20, -30, -27.16, 32.64}, {30, 20, 0, 0, 30},
        {30, 0, 90, 90, 90},         {30, 20, 30, 27.16, 32.64},
    };
    for (const Case &c : cases) {
        const CurveTemplate curve = computeCurveTemplate(c.plunge, c.vertex);
        // The tolerance of 0.005 matches expected values given to two decimals.
        EXPECT_NEAR(curve.azimuthAt(c.i), c.azimuth, 0.005) << c.plunge << " " << c.vertex << " " << c.i;
        EXPECT_NEAR(curve.dipAt(c.i), c.dip, 0.005) << c.plunge << " " << c.vertex << " " << c.i;
    }
}

TEST(FoldGeometry, FlatCylinderTemplateIsTwoVerticals)
{
    const CurveTemplate curve = computeCurveTemplate(0, 0);
    // Dips run from 90 at the ends down to 0 at the crest, mirrored about it.
    for (int i = -90; i <= 90; ++i) {
        EXPECT_EQ(curve.azimuthAt(i), i <= 0 ? -90 : 90) << i;
        EXPECT_DOUBLE_EQ(curve.dipAt(i), curve.dipAt(-i)) << i;
        if (i > -90 && i <= 0) {
            EXPECT_LT(curve.dipAt(i), curve.dipAt(i - 1)) << i;
        }
    }
    EXPECT_NEAR(curve.dipAt(-90), 90, 1e-9);
    EXPECT_NEAR(curve.dipAt(0), 0, 1e-9);
    // Each vertical comes out as a Move then a Line down to the crest dip of 0, with the
    // right-hand branch first.
    const CurvePath path = dvaCurvePoints(curve, 0, 90, true, 2);
    EXPECT_EQ(path, (CurvePath{{PathStep::Move, 90, 90},
                               {PathStep::Line, 90, 0},
                               {PathStep::Move, -90, 90},
                               {PathStep::Line, -90, 0}}));
    // Turned to L = 120 the right-hand line wraps to -150.
    EXPECT_EQ(dvaCurvePoints(curve, 120, 45, true, 1)[0], (PathStep{PathStep::Move, -150, 45}));
}

TEST(FoldGeometry, CurveCrossingTheEdgeContinuesAtTheOtherSide)
{
    // With L at 170, the curve's azimuths run past 180, so the path must break at the plot's edge
    // and start again on the other side.
    const CurveTemplate curve = computeCurveTemplate(10, 0);
    const CurvePath path = dvaCurvePoints(curve, 170, 90, false, 1);
    int runs = 0;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const PathStep &step = path[k];
        EXPECT_GE(step.x, -180);
        EXPECT_LE(step.x, 180);
        if (step.kind == PathStep::Move) {
            ++runs;
            continue;
        }
        // No segment spans the plot: consecutive points stay close in azimuth.
        ASSERT_GT(k, 0u);
        EXPECT_LT(std::abs(step.x - path[k - 1].x), 90) << k;
    }
    // One Move starts each run: one before the edge and one after it.
    EXPECT_EQ(runs, 2);
}

TEST(FoldGeometry, DipLimitAndWidthRules)
{
    const CurveTemplate curve = computeCurveTemplate(30, 0);
    // No point may lie above the dip limit of 45, and a width of 1 adds no Dot steps.
    const CurvePath thin = dvaCurvePoints(curve, 0, 45, false, 1);
    for (const PathStep &step : thin) {
        EXPECT_LE(step.y, 45);
        EXPECT_NE(step.kind, PathStep::Dot);
    }
    // Medium and thick curves draw each point once more, and the last point a third time.
    const CurvePath medium = dvaCurvePoints(curve, 0, 90, false, 2);
    ASSERT_GE(medium.size(), 3u);
    EXPECT_EQ(medium.back().kind, PathStep::Dot);
    EXPECT_EQ(medium[medium.size() - 2].kind, PathStep::Dot);
    EXPECT_EQ(medium[medium.size() - 3].kind, PathStep::Line);
}

TEST(FoldGeometry, TangentPoints)
{
    const CurveTemplate curve = computeCurveTemplate(20, 0);
    // The crest (dip 20 towards L = 90) at a limit of 20 lies on the limit circle, due east.
    const CurvePath path = tangentCurvePoints(curve, 90, 20, 2);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front().kind, PathStep::Move);
    bool crestFound = false;
    for (const PathStep &step : path) {
        EXPECT_LE(std::hypot(step.x, step.y), 2880 + 1e-6);
        crestFound = crestFound || (std::abs(step.x - 2880) < 1e-6 && std::abs(step.y) < 1e-6);
    }
    EXPECT_TRUE(crestFound);
    // With a plunge of 30, even the crest dips more than the limit of 20, so no point is left to
    // draw.
    EXPECT_TRUE(tangentCurvePoints(computeCurveTemplate(30, 0), 0, 20, 2).empty());
    // The same points at any width; only wide curves draw each point once more.
    const CurvePath thin = tangentCurvePoints(curve, 90, 20, 1);
    CurvePath wideWithoutDots;
    for (const PathStep &step : path)
        if (step.kind != PathStep::Dot)
            wideWithoutDots.push_back(step);
    EXPECT_EQ(thin, wideWithoutDots);
    EXPECT_LT(thin.size(), path.size());
}

TEST(FoldGeometry, ApparentDipsAndLabels)
{
    struct Case
    {
        double azimuth, longitudinal, transverse;
    };
    // For a dip of 30 and L of 0, a bed dipping due north gives a longitudinal dip of 30, due east
    // a transverse dip of 30, and due south a longitudinal dip of -30.
    const Case cases[] = {{0, 30, 0}, {90, 0, 30}, {180, -30, 0}};
    for (const Case &c : cases) {
        EXPECT_NEAR(longitudinalDip(30, c.azimuth, 0), c.longitudinal, 1e-9) << c.azimuth;
        EXPECT_NEAR(transverseDip(30, c.azimuth, 0), c.transverse, 1e-9) << c.azimuth;
    }
    EXPECT_EQ(transverseDirection(300), 30);
    // 270 turned by 90 comes out as 360, not 0.
    EXPECT_EQ(transverseDirection(270), 360);
    EXPECT_EQ(signedDirection(300), -60);
    EXPECT_EQ(foldTypeLabel(0), QStringLiteral("Cylindrical Fold"));
    EXPECT_EQ(foldTypeLabel(20), QStringLiteral("Normal Conical Fold"));
    EXPECT_EQ(foldTypeLabel(-15), QStringLiteral("Reverse Conical Fold"));
    EXPECT_EQ(formatPattern(-15, u"##0"), QStringLiteral("-15"));
}
