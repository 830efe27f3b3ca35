#include "plots/depthaxis.h"
#include "plots/recordingsurface.h"

#include <gtest/gtest.h>

using namespace strativa;

TEST(DepthAxis, TickLadder)
{
    const std::pair<double, int> cases[] = {
        {50, 5},     {12, 2},     {11, 1},     {5, 1},        {22, 2},       {23, 5}, {110, 10},
        {1100, 100}, {1101, 200}, {5500, 500}, {11000, 1000}, {11001, 2000}, {0, 1},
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
    const DepthWindow window = windowFromMarkers(shorter);
    EXPECT_NEAR(window.top, 1013.5, 1e-9);
    EXPECT_NEAR(window.bottom, 1087.25, 1e-9);
    const DepthAxis resized = computeDepthScale(window, 9000);
    EXPECT_NEAR(resized.depthAt(resized.topY), 1013.5, 1e-9);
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
