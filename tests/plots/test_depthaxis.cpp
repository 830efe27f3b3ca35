#include "plots/depthaxis.h"
#include "plots/recordingsurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

using namespace strativa;

TEST(DepthAxis, TickLadder)
{
    const std::pair<double, int> cases[] = {
        {50, 5},
        {12, 2},
        {11, 1},
        {5, 1},
        {22, 2},
        {23, 5},
        {110, 10},
        {1100, 100},
        {1101, 200},
        {5500, 500},
        {11000, 1000},
        {11001, 2000},
        {0, 1},
        // Past 2000 the ladder goes on only where a window would have more than 40 ticks: a
        // depth span mistyped as 4000 to 420000 gets 21 ticks, not 209 over each other.
        {80000, 2000},
        {80001, 5000},
        {200000, 5000},
        {200001, 10000},
        {416000, 20000},
    };
    for (const auto &[span, step] : cases)
        EXPECT_EQ(tickStepFor(1000, 1000 + span), step) << span;
}

TEST(DepthAxis, TicksAndMapping)
{
    const DepthAxis axis = computeDepthScale({1003, 1997}, 12000);
    EXPECT_EQ(axis.tickStep, 100);
    EXPECT_EQ(axis.firstTick, 1000);
    EXPECT_EQ(axis.lastTick, 2000);
    EXPECT_DOUBLE_EQ(axis.depthScale, 10000.0 / 1000);
    EXPECT_DOUBLE_EQ(axis.y(1000), 1250);
    EXPECT_DOUBLE_EQ(axis.y(2000), 12000 - 750); // the last tick 750 twips above the bottom
    EXPECT_DOUBLE_EQ(axis.topY, axis.y(1003));
    EXPECT_DOUBLE_EQ(axis.bottomY, axis.y(1997));
    EXPECT_EQ(computeDepthScale({1003, 2000}, 12000).lastTick, 2000);
}

TEST(DepthAxis, ASingleDepthStillHasAScale)
{
    const DepthAxis axis = computeDepthScale({1000, 1000}, 12000);
    EXPECT_EQ(axis.firstTick, 1000);
    EXPECT_EQ(axis.lastTick, 1001);
    EXPECT_TRUE(std::isfinite(axis.depthScale));
    EXPECT_GT(axis.depthScale, 0);
}

TEST(DepthAxis, WindowSurvivesAChangeOfHeight)
{
    const DepthAxis tall = computeDepthScale({1013.5, 1087.25}, 15000);
    DepthAxis shorter = tall;
    // The markers stay where they were drawn; the window is read back from them.
    const DepthWindow window = windowFromMarkers(shorter, {1013.5, 1087.25});
    EXPECT_NEAR(window.top, 1013.5, 1e-9);
    EXPECT_NEAR(window.bottom, 1087.25, 1e-9);
    const DepthAxis resized = computeDepthScale(window, 9000);
    EXPECT_NEAR(resized.depthAt(resized.topY), 1013.5, 1e-9);
}

TEST(DepthAxis, MarkersThatStayedGiveBackTheWindowExactly)
{
    // Readings from 950 to 3927.6 on a display 423 pixels high: read back from its y, the
    // bottom came out as 3927.5999999999995, and the deepest reading left every display.
    const DepthWindow well{950, 3927.6};
    const DepthAxis axis = computeDepthScale(well, 423 * 15);
    const DepthWindow back = windowFromMarkers(axis, well);
    EXPECT_EQ(back.top, 950);
    EXPECT_EQ(back.bottom, 3927.6);

    // Windows of every size on displays of every height come back as they were, also after
    // the height changed.
    int changed = 0;
    for (int i = 0; i < 3000; ++i) {
        const DepthWindow window{-500 + 3.7 * i, -500 + 3.7 * i + 0.3 + 1.9 * (i % 997)};
        const DepthAxis drawn = computeDepthScale(window, 15.0 * (300 + i % 700));
        const DepthWindow same = windowFromMarkers(drawn, window);
        const DepthAxis resized = computeDepthScale(same, 15.0 * (300 + (i * 7) % 700));
        const DepthWindow again = windowFromMarkers(resized, same);
        changed += same.top != window.top || same.bottom != window.bottom ||
                   again.top != window.top || again.bottom != window.bottom;
    }
    EXPECT_EQ(changed, 0);

    // A marker moved by a single pixel moves its edge.
    DepthAxis dragged = axis;
    dragged.bottomY -= 15;
    dragged.topY += 15;
    const DepthWindow zoomed = windowFromMarkers(dragged, well);
    EXPECT_DOUBLE_EQ(zoomed.bottom, axis.depthAt(axis.bottomY - 15));
    EXPECT_DOUBLE_EQ(zoomed.top, axis.depthAt(axis.topY + 15));
    EXPECT_LT(zoomed.bottom, 3927.6 - 0.5);
}

TEST(DepthAxis, TicksAreCountedSoNoLoopRunsAway)
{
    struct Case
    {
        const char *what;
        DepthWindow window;
        int fewest, most;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"an ordinary well", {1003, 1997}, 11, 11},
        {"a single depth", {1000, 1000}, 2, 2},
        {"depths far from zero", {1e20, 1e20 + 1e6}, 21, 21},
        {"an absurd span", {0, 1e15}, DepthAxis::kMaxTicks, DepthAxis::kMaxTicks},
        {"an infinite bottom", {1000, inf}, 0, 0},
        {"no depth at all", {nan, nan}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DepthAxis axis = computeDepthScale(c.window, 12000);
        const int ticks = axis.tickCount();
        EXPECT_GE(ticks, c.fewest);
        EXPECT_LE(ticks, c.most);
        if (ticks == 0)
            continue;
        EXPECT_EQ(axis.tick(0), axis.firstTick);
        // The last tick drawn is the axis's last, unless the span was cut.
        const double last =
            ticks < DepthAxis::kMaxTicks
                ? axis.lastTick
                : axis.firstTick + (DepthAxis::kMaxTicks - 1) * double(axis.tickStep);
        EXPECT_NEAR(axis.tick(ticks - 1), last, 1e-12 * std::abs(last));
    }
}

TEST(DepthAxis, ScrollBarHoldsTicksBeyondItsRangeAtItsEnds)
{
    const int first = std::numeric_limits<int>::min();
    const int last = std::numeric_limits<int>::max();
    const std::tuple<const char *, DepthWindow, int, int> cases[] = {
        {"deeper than the bar reaches", {1e20, 1e20 + 1e6}, last, last},
        {"above the bar's start", {-1e12, -1e12 + 5000}, first, first},
        {"across both ends", {-1e12, 1e12}, first, last},
    };
    for (const auto &[what, window, minimum, maximum] : cases) {
        SCOPED_TRACE(what);
        ScrollRange scroll;
        syncScrollBar(scroll, computeDepthScale(window, 12000), true);
        EXPECT_EQ(scroll.minimum, minimum);
        EXPECT_EQ(scroll.maximum, maximum);
        EXPECT_EQ(scroll.value, minimum);
    }
}

TEST(DepthAxis, ScrollBar)
{
    ScrollRange scroll;
    const DepthAxis full = computeDepthScale({1003, 1997}, 12000);
    EXPECT_FALSE(syncScrollBar(scroll, full, true));
    EXPECT_EQ(scroll.minimum, 1000);
    EXPECT_EQ(scroll.maximum, 2000);
    EXPECT_EQ(scroll.smallStep, 100);
    EXPECT_EQ(scroll.largeStep, 500);

    // Zooming keeps the range of the whole data set and moves the value to the first tick.
    const DepthAxis zoomed = computeDepthScale({1420, 1480}, 12000);
    EXPECT_TRUE(syncScrollBar(scroll, zoomed, false));
    EXPECT_EQ(scroll.minimum, 1000);
    EXPECT_EQ(scroll.maximum, 2000);
    EXPECT_EQ(scroll.value, 1420);
    EXPECT_EQ(scroll.smallStep, 10);
}

TEST(ColorZones, EvenSplitAndZoneOf)
{
    DipDataSet data;
    data.resize(3);
    data.depth = {1000, 1200, 1400};
    ColorZones zones;
    zones.zoneCount = 4;
    resetColorZones(zones, data);
    EXPECT_EQ(std::vector<double>(zones.boundary.begin(), zones.boundary.begin() + 5),
              (std::vector<double>{1000, 1100, 1200, 1300, 1400}));
    EXPECT_EQ(zoneOf(zones, 1100), 0); // on a boundary: the zone above
    EXPECT_EQ(zoneOf(zones, 1100.5), 1);
    EXPECT_EQ(zoneOf(zones, 900), 0);
    EXPECT_EQ(zoneOf(zones, 1400), 3);
    EXPECT_EQ(zoneOf(zones, 5000), 3);
}

TEST(ColorZones, BarCoversEachZonesPartOfTheWindow)
{
    ColorZones zones;
    zones.zoneCount = 4;
    zones.boundary = {1000, 1100, 1200, 1300, 1400};
    const DepthWindow window{1150, 1250};
    const DepthAxis axis = computeDepthScale(window, 12000);
    RecordingSurface surface(6000, 12000);
    drawColorBar(surface, zones, window, axis);
    const auto boxes = surface.opsOf(RecordingSurface::Kind::Box);
    ASSERT_EQ(boxes.size(), 2u); // zones 0 and 3 lie outside
    EXPECT_DOUBLE_EQ(boxes[0].y1, axis.y(1150));
    EXPECT_DOUBLE_EQ(boxes[0].y2, axis.y(1200));
    EXPECT_EQ(boxes[0].fill, zones.zoneColor[1]);
    EXPECT_DOUBLE_EQ(boxes[1].y1, axis.y(1200));
    EXPECT_DOUBLE_EQ(boxes[1].y2, axis.y(1250));
    EXPECT_DOUBLE_EQ(boxes[1].x1, 4050);
    EXPECT_DOUBLE_EQ(boxes[1].x2, 4230);

    // A zone reaching past both window edges covers the whole window.
    RecordingSurface inside(6000, 12000);
    drawColorBar(inside, zones, {1120, 1180}, computeDepthScale({1120, 1180}, 12000));
    ASSERT_EQ(inside.opsOf(RecordingSurface::Kind::Box).size(), 1u);
}
