#include "analysis/smoothing.h"
#include "model/dipfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace strativa;

namespace {

struct Reading
{
    double depth;
    double dip;
    double azimuth;
    bool passes = true;
};

DipDataSet readings(const std::vector<Reading> &rows)
{
    DipDataSet data;
    data.resize(int(rows.size()));
    for (int i = 0; i < data.count(); ++i) {
        data.depth[i] = rows[i].depth;
        data.dipRaw[i] = data.dipShown[i] = rows[i].dip;
        data.azimuthRaw[i] = data.azimuthShown[i] = rows[i].azimuth;
        data.quality[i] = Loose("A");
        data.passesFilter[i] = rows[i].passes;
    }
    computePoleVectors(data);
    return data;
}

SmoothingParams params(bool median, bool depthWindow, const char *length)
{
    return {median, depthWindow, QString::fromLatin1(length)};
}

struct Direction
{
    double dip;
    double azimuth;
};

// The direction of a vector worked out independently of the program's case table.
Direction directionOf(double x, double y, double z)
{
    const double r = std::sqrt(x * x + y * y + z * z);
    double azimuth = std::atan2(x, y) * 180 / std::numbers::pi;
    if (azimuth < 0)
        azimuth += 360;
    return {std::acos(z / r) * 180 / std::numbers::pi, azimuth};
}

// The direction of the mean of the given readings' pole vectors.
Direction meanOf(const DipDataSet &data, std::initializer_list<int> indices)
{
    double x = 0, y = 0, z = 0;
    for (int k : indices) {
        x += data.poleVector[k].x;
        y += data.poleVector[k].y;
        z += data.poleVector[k].z;
    }
    return directionOf(x, y, z);
}

void expectShown(const DipDataSet &data, int i, Direction expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(data.dipShown[i], expected.dip, tolerance) << "reading " << i;
    EXPECT_NEAR(data.azimuthShown[i], expected.azimuth, tolerance) << "reading " << i;
}

// A small seeded generator of whole numbers below range, the same on every platform, for the
// wells the smoothing tests walk down.
unsigned nextRandom(unsigned &seed, unsigned range)
{
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
}

} // namespace

TEST(Smoothing, AOnePointWindowOnlyNormalises)
{
    for (const char *length : {"1", "0"}) {
        DipDataSet data = readings({{100, 0, 45}, {101, 30, 120}, {102, 75, 300}});
        ASSERT_TRUE(smoothData(data, params(false, false, length)));
        // A flat bed has no azimuth of its own; it gets 90.
        EXPECT_EQ(data.dipShown[0], 0);
        EXPECT_EQ(data.azimuthShown[0], 90);
        expectShown(data, 1, {30, 120});
        expectShown(data, 2, {75, 300});
    }
}

TEST(Smoothing, APointWindowCountsOnlyReadingsThatPass)
{
    // Readings 1, 3, 5 and 7 fail the filter and point the other way: taking one in would
    // swing the averages.
    std::vector<Reading> rows;
    for (int i = 0; i < 9; ++i)
        rows.push_back(i % 2 ? Reading{100.0 + i, 80, 270, false}
                             : Reading{100.0 + i, 10.0 + 5 * i, 60.0 + 10 * i});
    DipDataSet data = readings(rows);
    data.dipShown[3] = -1; // a failing reading keeps whatever it shows
    ASSERT_TRUE(smoothData(data, params(false, false, "5")));

    // Two passing readings on each side, reached across the failing ones.
    expectShown(data, 4, meanOf(data, {0, 2, 4, 6, 8}));
    // Near the ends the window is cut short, not shifted.
    expectShown(data, 0, meanOf(data, {0, 2, 4}));
    expectShown(data, 2, meanOf(data, {0, 2, 4, 6}));
    expectShown(data, 8, meanOf(data, {4, 6, 8}));
    EXPECT_EQ(data.dipShown[3], -1);
    EXPECT_EQ(data.azimuthShown[3], 270);
}

TEST(Smoothing, ADepthWindowReachesHalfItsLengthEachWay)
{
    DipDataSet data = readings(
        {{100, 10, 40}, {102, 80, 270, false}, {105, 20, 50}, {105.1, 30, 60}, {111, 40, 70}});
    ASSERT_TRUE(smoothData(data, params(false, true, "10")));

    // The first reading's window runs down to its depth + 5, the edge included; a failing
    // reading inside it is skipped without ending the scan.
    expectShown(data, 0, meanOf(data, {0, 2}));
    expectShown(data, 3, meanOf(data, {2, 3}));
    // A reading with no neighbour within reach keeps its own direction.
    expectShown(data, 4, {40, 70});
}

TEST(Smoothing, TheMedianTakesEachComponentOnItsOwn)
{
    DipDataSet data = readings({{100, 30, 80}, {101, 60, 200}, {102, 45, 150}});
    ASSERT_TRUE(smoothData(data, params(true, false, "2")));

    // Two vectors: the smaller value of each component, which is neither input.
    const PoleVector a = data.poleVector[0], b = data.poleVector[1], c = data.poleVector[2];
    const Direction two = directionOf(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    expectShown(data, 0, two);
    // Three: the middle value of each component.
    const auto middle = [](double p, double q, double r) {
        return std::max(std::min(p, q), std::min(std::max(p, q), r));
    };
    expectShown(data, 1,
                directionOf(middle(a.x, b.x, c.x), middle(a.y, b.y, c.y), middle(a.z, b.z, c.z)));
}

TEST(Smoothing, TheMeanAveragesVectorsNotAngles)
{
    DipDataSet data = readings({{100, 30, 80}, {101, 30, 100}});
    ASSERT_TRUE(smoothData(data, params(false, false, "2")));
    EXPECT_NEAR(data.dipShown[0], 29.62, 0.01);
    EXPECT_NEAR(data.azimuthShown[0], 90, 1e-9);
    EXPECT_EQ(data.dipShown[1], data.dipShown[0]);
}

TEST(Smoothing, DueNorthAfterAveragingIsThreeSixty)
{
    // The median of these three points exactly north: the flat bed gives an east component
    // of zero.
    DipDataSet data = readings({{100, 30, 10}, {101, 0, 0}, {102, 30, 350}});
    ASSERT_TRUE(smoothData(data, params(true, false, "3")));
    EXPECT_EQ(data.azimuthShown[1], 360);
    EXPECT_NEAR(data.dipShown[1], directionOf(0, data.poleVector[0].y, data.poleVector[0].z).dip,
                1e-9);

    // A reading logged due north keeps a tiny east component from the pole vector, so alone
    // it stays at (nearly) 0.
    DipDataSet single = readings({{100, 30, 0}, {101, 30, 0}});
    ASSERT_TRUE(smoothData(single, params(true, false, "1")));
    EXPECT_NEAR(single.azimuthShown[0], 0, 1e-9);
}

TEST(Smoothing, AnAverageStraightDownStopsItWhereItIs)
{
    // Reading 280 of 300 points straight down (a dip of 180): the readings before it have
    // their smoothed values, it and those after keep what they showed.
    std::vector<Reading> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back({100.0 + i, i == 280 ? 180.0 : 10.0 + i % 50, double(i % 360)});
    DipDataSet data = readings(rows);
    std::fill(data.dipShown.begin(), data.dipShown.end(), -1);
    std::fill(data.azimuthShown.begin(), data.azimuthShown.end(), -1);
    EXPECT_FALSE(smoothData(data, params(false, false, "1")));
    for (int i : {0, 255, 256, 279})
        expectShown(data, i, meanOf(data, {i}));
    for (int i : {280, 281, 299}) {
        EXPECT_EQ(data.dipShown[i], -1) << i;
        EXPECT_EQ(data.azimuthShown[i], -1) << i;
    }
}

TEST(Smoothing, OffRestoresTheFileValuesExactly)
{
    DipDataSet data =
        readings({{100, 12.3, 45.6}, {100.5, 0, 0}, {101, 33.3, 359.9, false}, {102, 89.9, 181}});
    const SmoothingParams median = params(true, true, "3");
    ASSERT_TRUE(smoothData(data, median));
    const std::vector<double> once = data.dipShown;
    ASSERT_NE(once, data.dipRaw);
    // Smoothing again starts from the raw vectors, not from what is shown.
    ASSERT_TRUE(smoothData(data, median));
    EXPECT_EQ(data.dipShown, once);

    unsmoothData(data);
    EXPECT_EQ(data.dipShown, data.dipRaw);
    EXPECT_EQ(data.azimuthShown, data.azimuthRaw);
}

TEST(Smoothing, AFaultStopsWhereItIs)
{
    // A length that is not a number, or a point window too long to count, stops before any
    // reading changes.
    for (const auto &bad : {params(true, true, "abc"), params(false, false, ""),
                            params(false, false, "70000"), params(true, false, "1e9")}) {
        DipDataSet data = readings({{100, 30, 80}, {101, 30, 100}});
        EXPECT_FALSE(smoothData(data, bad)) << qPrintable(bad.windowLength);
        EXPECT_EQ(data.azimuthShown, data.azimuthRaw);
    }
    // A long depth window is only a wide one.
    DipDataSet data = readings({{100, 30, 80}, {101, 30, 100}});
    EXPECT_TRUE(smoothData(data, params(true, true, "70000")));

    // An average pointing straight down has no dip: the readings before it keep their new
    // values, those after it their old ones.
    DipDataSet partial = readings({{100, 0, 45}, {101, 180, 0}, {102, 0, 45}});
    EXPECT_FALSE(smoothData(partial, params(false, false, "1")));
    EXPECT_EQ(partial.azimuthShown[0], 90);
    EXPECT_EQ(partial.azimuthShown[1], 0);
    EXPECT_EQ(partial.azimuthShown[2], 45);
}

TEST(Smoothing, Caption)
{
    const struct
    {
        SmoothingParams params;
        Units units;
        const char *caption;
    } cases[] = {
        {params(false, true, "10"), Units::English, "Smoothing: 10 foot mean"},
        {params(true, true, "2.5"), Units::Metric, "Smoothing: 2.5 meter median"},
        {params(true, false, "5"), Units::Metric, "Smoothing: 5 point median"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(smoothingCaption(c.params, c.units), QString::fromLatin1(c.caption));
}

TEST(Smoothing, WindowLengthsTheDialogAccepts)
{
    for (const char *good : {"10", " 2.5 ", "0.5", "1e1"})
        EXPECT_TRUE(isValidWindowLength(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", "abc", "0", "-4", "10ft"})
        EXPECT_FALSE(isValidWindowLength(QString::fromLatin1(bad))) << bad;
}

TEST(Smoothing, EveryWindowLengthTheDialogTakesIsOneSmoothingApplies)
{
    // What the dialog and the command line take, smoothing must apply, or the captions would
    // name a smoothing that is not in force; a point window too long to count is refused
    // beforehand, since smoothing stops on it.
    using Fault = WindowLengthFault;
    const struct
    {
        bool depthWindow;
        const char *length;
        Fault fault;
    } cases[] = {
        {false, "5", Fault::None},
        {false, "65535", Fault::None},
        {false, "65535.5", Fault::TooManyPoints},
        {false, "65536", Fault::TooManyPoints},
        {false, "1e300", Fault::TooManyPoints},
        {true, "1e300", Fault::None},
        {true, "0.001", Fault::None},
        {false, "0", Fault::NotPositive},
        {true, "-3", Fault::NotPositive},
        {true, "ten", Fault::NotPositive},
    };
    for (const auto &c : cases) {
        const QString length = QString::fromLatin1(c.length);
        EXPECT_EQ(windowLengthFault(length, c.depthWindow), c.fault)
            << c.length << (c.depthWindow ? " depth" : " point");
        DipDataSet data = readings({{1000, 10, 40}, {1001, 20, 60}, {1002, 30, 80}});
        const bool applied = smoothData(data, params(false, c.depthWindow, c.length));
        if (c.fault == Fault::None) {
            EXPECT_TRUE(applied) << c.length;
        }
    }
    // The first length smoothing stops on is one the dialog refuses.
    DipDataSet data = readings({{1000, 10, 40}, {1001, 20, 60}});
    EXPECT_FALSE(smoothData(data, params(false, false, "65536")));
}

TEST(Smoothing, TheMedianFollowsTheWindowDownAWholeWell)
{
    // A well long enough for the median's window to move many times, with readings that fail
    // the filter, repeated depths and repeated directions. Each result must be the one of the
    // lower median of the window's passing vectors, taken component by component.
    std::vector<Reading> rows;
    double depth = 1000;
    unsigned seed = 12345;
    const auto next = [&seed](unsigned range) { return nextRandom(seed, range); };
    for (int i = 0; i < 300; ++i) {
        depth += next(4) * 0.25;
        rows.push_back({depth, double(next(9) * 10), double(next(36) * 10), next(5) != 0});
    }
    const DipDataSet raw = readings(rows);
    std::vector<int> passing;
    for (int k = 0; k < raw.count(); ++k)
        if (raw.passesFilter[k])
            passing.push_back(k);

    const auto lowerMedian = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[(values.size() + 1) / 2 - 1];
    };
    // Short windows, and windows of a hundred readings and more such as a dense well has.
    for (const SmoothingParams &p :
         {params(true, true, "3"), params(true, false, "7"), params(true, false, "4"),
          params(true, true, "60"), params(true, false, "301")}) {
        DipDataSet data = raw;
        ASSERT_TRUE(smoothData(data, p));
        const double halfDepth = p.windowLength.toDouble() / 2;
        const int half = p.windowLength.toInt() / 2;
        for (int j = 0; j < int(passing.size()); ++j) {
            const int i = passing[j];
            std::vector<double> x, y, z;
            for (int n = 0; n < int(passing.size()); ++n) {
                const int k = passing[n];
                const bool inside = p.depthWindow
                                        ? std::abs(raw.depth[k] - raw.depth[i]) <= halfDepth
                                        : std::abs(n - j) <= half;
                if (inside) {
                    x.push_back(raw.poleVector[k].x);
                    y.push_back(raw.poleVector[k].y);
                    z.push_back(raw.poleVector[k].z);
                }
            }
            // The same conversion to dip and azimuth, on the median vector alone.
            DipDataSet alone = readings({{0, 0, 0}});
            alone.poleVector[0] = {lowerMedian(x), lowerMedian(y), lowerMedian(z)};
            ASSERT_TRUE(smoothData(alone, params(true, false, "1")));
            ASSERT_EQ(data.dipShown[i], alone.dipShown[0]) << "reading " << i;
            ASSERT_EQ(data.azimuthShown[i], alone.azimuthShown[0]) << "reading " << i;
        }
    }
}

TEST(Smoothing, TheMeanFollowsTheWindowDownAWholeWell)
{
    // A well long enough for the window to move many times and be summed afresh on the way,
    // with readings that fail the filter, repeated depths and a run of flat beds. Each result
    // must be the direction of the plain sum of the window's passing vectors, to rounding; the
    // flat beds alone in their window keep sums of exactly 0 east and north, so azimuth 90.
    std::vector<Reading> rows;
    double depth = 1000;
    unsigned seed = 2024;
    const auto next = [&seed](unsigned range) { return nextRandom(seed, range); };
    for (int i = 0; i < 400; ++i) {
        depth += next(4) * 0.25;
        rows.push_back({depth, next(800) * 0.1, next(3600) * 0.1, next(5) != 0});
    }
    depth += 100;
    for (int i = 0; i < 20; ++i)
        rows.push_back({depth += 0.25, 0, 0});
    const DipDataSet raw = readings(rows);
    std::vector<int> passing;
    for (int k = 0; k < raw.count(); ++k)
        if (raw.passesFilter[k])
            passing.push_back(k);

    for (const SmoothingParams &p : {params(false, true, "3"), params(false, true, "20"),
                                     params(false, false, "7"), params(false, false, "4")}) {
        DipDataSet data = raw;
        ASSERT_TRUE(smoothData(data, p));
        const double halfDepth = p.windowLength.toDouble() / 2;
        const int half = p.windowLength.toInt() / 2;
        for (int j = 0; j < int(passing.size()); ++j) {
            const int i = passing[j];
            PoleVector sum;
            for (int n = 0; n < int(passing.size()); ++n) {
                const int k = passing[n];
                const bool inside = p.depthWindow
                                        ? std::abs(raw.depth[k] - raw.depth[i]) <= halfDepth
                                        : std::abs(n - j) <= half;
                if (inside) {
                    sum.x += raw.poleVector[k].x;
                    sum.y += raw.poleVector[k].y;
                    sum.z += raw.poleVector[k].z;
                }
            }
            // The same conversion to dip and azimuth, on the summed vector alone.
            DipDataSet alone = readings({{0, 0, 0}});
            alone.poleVector[0] = sum;
            ASSERT_TRUE(smoothData(alone, params(false, false, "1")));
            ASSERT_NEAR(data.dipShown[i], alone.dipShown[0], 1e-9) << "reading " << i;
            ASSERT_NEAR(data.azimuthShown[i], alone.azimuthShown[0], 1e-9) << "reading " << i;
        }
    }
    // The flat beds at the foot of the well.
    DipDataSet data = raw;
    ASSERT_TRUE(smoothData(data, params(false, true, "20")));
    EXPECT_EQ(data.dipShown[raw.lastIndex()], 0);
    EXPECT_EQ(data.azimuthShown[raw.lastIndex()], 90);
}
