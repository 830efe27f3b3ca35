#include "model/vectormath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace strativa {
namespace {

// Distance in units of the last place between two doubles of the same sign.
std::int64_t ulpsApart(double a, double b)
{
    if (a == b)
        return 0;
    if (std::signbit(a) != std::signbit(b))
        return INT64_MAX;
    return std::abs(std::bit_cast<std::int64_t>(a) - std::bit_cast<std::int64_t>(b));
}

TEST(SinCos, WithinOneUnitOfTheLibraryOverEveryRange)
{
    struct Range
    {
        double from;
        double to;
    };
    // Dips, azimuths either way round, angles of many turns, and angles beyond the reduction
    // that go to the library.
    const Range ranges[] = {{-0.8, 0.8}, {0, 6.3}, {-20, 20}, {-4e5, 4e5}, {6e5, 1e9}};
    std::mt19937_64 random(7);
    for (const Range &range : ranges) {
        std::uniform_real_distribution<double> angle(range.from, range.to);
        std::vector<double> x(3001), s(x.size()), c(x.size()), c2(x.size());
        for (double &a : x)
            a = angle(random);
        sinCos(x.data(), s.data(), c.data(), x.size());
        cosines(x.data(), c2.data(), x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            ASSERT_LE(ulpsApart(s[i], std::sin(x[i])), 1) << x[i];
            ASSERT_LE(ulpsApart(c[i], std::cos(x[i])), 1) << x[i];
            ASSERT_EQ(c2[i], c[i]) << x[i];
        }
    }
}

TEST(SinCos, ExactWhereTheValueIsExactAndCloseNearTheZeros)
{
    constexpr double kPi = 3.14159265358979;
    const std::vector<double> x = {0, -0.0, kPi / 2, -kPi / 2, kPi, 1e300};
    std::vector<double> s(x.size()), c(x.size());
    sinCos(x.data(), s.data(), c.data(), x.size());
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(c[0], 1);
    EXPECT_TRUE(std::signbit(s[1]));
    // pi cut short leaves a cosine of some 1.6e-15 at "pi/2", which the reduction must keep
    // to its last places, not lose to cancellation.
    for (std::size_t i : {2, 3})
        EXPECT_LE(ulpsApart(c[i], std::cos(x[i])), 1) << x[i];
    EXPECT_GT(c[2], 0);
    EXPECT_LE(ulpsApart(s[4], std::sin(kPi)), 1);
    EXPECT_EQ(s[5], std::sin(1e300));
    EXPECT_EQ(c[5], std::cos(1e300));
}

TEST(Arctangents, WithinOneUnitOfTheLibraryAndExactAtTheEdges)
{
    // Each range reaches over some of the bounds where the reduction changes (7/16, 11/16,
    // 19/16, 39/16) or beyond all of them.
    const double ranges[][2] = {{-0.5, 0.5}, {-3, 3}, {-1e4, 1e4}, {-1e-9, 1e-9}, {1e20, 1e300}};
    std::mt19937_64 random(11);
    for (const auto &range : ranges) {
        std::uniform_real_distribution<double> value(range[0], range[1]);
        std::vector<double> x(3001), a(x.size());
        for (double &v : x)
            v = value(random);
        arctangents(x.data(), a.data(), x.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            ASSERT_LE(ulpsApart(a[i], std::atan(x[i])), 1) << x[i];
    }

    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> x = {0, -0.0, 1, -1, 0.4375, 2.4375, inf, -inf};
    std::vector<double> a(x.size());
    arctangents(x.data(), a.data(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_EQ(a[i], std::atan(x[i])) << x[i];
    EXPECT_TRUE(std::signbit(a[1]));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    arctangents(&nan, a.data(), 1);
    EXPECT_TRUE(std::isnan(a[0]));
}

} // namespace
} // namespace strativa
