#include "analysis/datafilter.h"
#include "model/errors.h"

#include <gtest/gtest.h>

using namespace strativa;

namespace {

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
    applyDataFilter(data, filter);
    // 350 is -10 in the filter's frame; the bounds are inclusive; lower case is another class.
    EXPECT_EQ(flags(data), (std::vector<char>{1, 1, 0, 0, 0, 0}));
}

TEST(DataFilter, ABadBoundLeavesTheFlagsAlone)
{
    DipDataSet data = readings({{10, 0, "A"}});
    data.passesFilter = {1};
    DataFilter filter;
    filter.bounds[DataFilter::MaxDip] = QStringLiteral("steep");
    EXPECT_THROW(applyDataFilter(data, filter), ConversionError);
    EXPECT_EQ(flags(data), (std::vector<char>{1}));
}
