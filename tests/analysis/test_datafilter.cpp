/*
 * Tests the reading filter on small data sets. applyDataFilter sets one pass flag per reading from
 * the checked quality classes and the inclusive dip and azimuth bounds. checkDataFilter reports
 * the first bound that cannot be applied.
 */
#include "analysis/datafilter.h"
#include "model/errors.h"

#include <gtest/gtest.h>

using namespace strativa;

namespace {

// Each row becomes a reading at depth 1000 + i, holding its raw dip, raw azimuth and quality
// class.
DipDataSet readings(std::initializer_list<std::tuple<double, double, const char *>> rows)
{
    DipDataSet data;
    data.resize(int(rows.size()));
    int i = 0;
    for (const auto &[dip, azimuth, quality] : rows) {
        data.depth[i] = 1000 + i;
        data.dipRaw[i] = dip;
        data.azimuthRaw[i] = azimuth;
        data.quality[i] = Loose(quality);
        ++i;
    }
    return data;
}

std::vector<char> flags(const DipDataSet &data)
{
    return data.passesFilter;
}

} // namespace

TEST(DataFilter, DefaultPassesEveryReadingWhateverItsClass)
{
    DipDataSet data = readings({{0, 0, "A"}, {90, 180, "X"}, {45, -180, "7"}, {3, 359, "d"}});
    applyDataFilter(data, DataFilter{});
    EXPECT_EQ(flags(data), (std::vector<char>{1, 1, 1, 1}));
}

TEST(DataFilter, QualityAndRanges)
{
    DipDataSet data = readings(
        {{10, 350, "A"}, {10, 30, "C"}, {10, 31, "A"}, {10, 0, "a"}, {90.5, 0, "A"}, {9, 0, "C"}});
    DataFilter filter;
    filter.qualityChecks = {0, 1, 0, 1, 0};
    filter.bounds = {QStringLiteral("10"), QStringLiteral("90"), QStringLiteral("-30"),
                     QStringLiteral("30")};
    // Tracing the six readings: 350 passes as -10, 30 passes on the bound, 31 fails, "a" fails its
    // class, 90.5 is above 90 and 9 is below 10.
    applyDataFilter(data, filter);
    // 350 is -10 in the filter's frame; the bounds are inclusive; lower case is another class.
    EXPECT_EQ(flags(data), (std::vector<char>{1, 1, 0, 0, 0, 0}));
}

TEST(DataFilter, ABadBoundLeavesTheFlagsAlone)
{
    DipDataSet data = readings({{10, 0, "A"}});
    // Set beforehand, so the test can see that a throwing filter leaves the flags as they were.
    data.passesFilter = {1};
    DataFilter filter;
    filter.bounds[DataFilter::MaxDip] = QStringLiteral("steep");
    EXPECT_THROW(applyDataFilter(data, filter), ConversionError);
    EXPECT_EQ(flags(data), (std::vector<char>{1}));
}

TEST(DataFilter, RangesAreInclusiveAndNeverWrapAround)
{
    const struct
    {
        const char *bounds[4];
        std::vector<char> expected;
    } cases[] = {
        // Dips 10, 10, 9.9, 10.1; azimuths 170, -170, 0, 45.3.
        {{"10", "10", "-180", "180"}, {1, 1, 0, 0}},
        // Across north would need a wrap-around: nothing passes.
        {{"0", "90", "150", "-150"}, {0, 0, 0, 0}},
        // Bounds typed with decimals still hold the readings that lie on them.
        {{"10.1", "10.1", "-180", "180"}, {0, 0, 0, 1}},
        {{"0", "90", "45.3", "45.3"}, {0, 0, 0, 1}},
    };
    // Each case builds fresh readings. The 190 azimuth is read as -170, so the first case keeps
    // both 10-degree readings.
    for (const auto &c : cases) {
        DipDataSet data =
            readings({{10, 170, "A"}, {10, 190, "B"}, {9.9, 0, "C"}, {10.1, 45.3, "D"}});
        DataFilter filter;
        for (int b = 0; b < DataFilter::BoundCount; ++b)
            filter.bounds[b] = QString::fromLatin1(c.bounds[b]);
        applyDataFilter(data, filter);
        EXPECT_EQ(flags(data), c.expected) << c.bounds[0] << " " << c.bounds[2];
    }
}

TEST(DataFilter, NoQualityCheckedPassesNothing)
{
    DipDataSet data = readings({{10, 0, "A"}, {20, 90, "B"}, {30, 180, "C"}, {40, 270, "D"}});
    DataFilter filter;
    // With every class unchecked, even readings inside all bounds fail.
    filter.qualityChecks = {0, 0, 0, 0, 0};
    applyDataFilter(data, filter);
    EXPECT_EQ(flags(data), (std::vector<char>{0, 0, 0, 0}));
}

TEST(DataFilter, CheckNamesTheFirstBoundThatCannotBeApplied)
{
    const struct
    {
        const char *bounds[4];
        std::optional<FilterProblem> expected;
    } cases[] = {
        {{"0", "90", "-180", "180"}, std::nullopt},
        {{"10", "10", " -30 ", "30"}, std::nullopt},
        {{"0", "ninety", "x", "180"}, FilterProblem{DataFilter::MaxDip, FilterProblem::NotANumber}},
        {{"0", "90", "-180", ""}, FilterProblem{DataFilter::MaxAzimuth, FilterProblem::NotANumber}},
        {{"50", "40", "x", "180"},
         FilterProblem{DataFilter::MinAzimuth, FilterProblem::NotANumber}},
        {{"50", "40", "150", "-150"}, FilterProblem{DataFilter::MinDip, FilterProblem::Reversed}},
        {{"0", "90", "150", "-150"},
         FilterProblem{DataFilter::MinAzimuth, FilterProblem::Reversed}},
    };
    // Not-a-number outranks reversal: with 50 over 40 and an "x", the azimuth is named. When both
    // pairs are reversed, the dip pair is named. Spaces around a number are accepted, and an empty
    // bound is not a number.
    for (const auto &c : cases) {
        DataFilter filter;
        for (int b = 0; b < DataFilter::BoundCount; ++b)
            filter.bounds[b] = QString::fromLatin1(c.bounds[b]);
        const std::optional<FilterProblem> problem = checkDataFilter(filter);
        // ASSERT ends the test on a mismatch, so the lines below only dereference expected when
        // both sides hold a problem.
        ASSERT_EQ(problem.has_value(), c.expected.has_value()) << c.bounds[0] << " " << c.bounds[2];
        if (problem) {
            EXPECT_EQ(problem->bound, c.expected->bound);
            EXPECT_EQ(problem->kind, c.expected->kind);
        }
    }
}
