#include "plotproject.h"

#include "model/appinfo.h"
#include "plots/dadplot.h"
#include "plots/recordingsurface.h"

#include <gtest/gtest.h>

using namespace strativa;
using strativa::test::projectOf;
using Kind = RecordingSurface::Kind;

namespace {

struct Drawn
{
    std::vector<RecordingSurface::Op> circles;
    std::vector<RecordingSurface::Op> lines;
    RecordingSurface surface{6000, 15000};
    DepthAxis axis;
};

std::unique_ptr<Drawn> draw(const Project &project)
{
    auto drawn = std::make_unique<Drawn>();
    drawn->axis = computeDepthScale(project.window, 15000);
    drawDadPlot(drawn->surface, project, drawn->axis, QString());
    drawn->circles = drawn->surface.opsOf(Kind::Circle);
    drawn->lines = drawn->surface.opsOf(Kind::Line);
    return drawn;
}

bool hasCircleAt(const Drawn &drawn, double x, double y)
{
    for (const auto &c : drawn.circles)
        if (std::abs(c.x1 - x) < 1e-9 && std::abs(c.y1 - y) < 1e-9)
            return true;
    return false;
}

} // namespace

TEST(DadPlot, ReadingsOnBothTracks)
{
    Project project = projectOf({{1000, 30, 180}, {1050, 95, 10}, {1100, 45, 181}});
    project.display.showTadpoles = false;
    const auto drawn = draw(project);
    // The reading of dip 95 lies beyond the 90 degree limit and leaves both tracks.
    ASSERT_EQ(drawn->circles.size(), 4u);
    const double top = drawn->axis.y(1000);
    const double bottom = drawn->axis.y(1100);
    EXPECT_TRUE(hasCircleAt(*drawn, 795 + 30 * 1440 / 90.0, top));
    EXPECT_TRUE(hasCircleAt(*drawn, 3930, top)); // azimuth 180 at the right edge
    EXPECT_TRUE(hasCircleAt(*drawn, 795 + 45 * 1440 / 90.0, bottom));
    EXPECT_TRUE(hasCircleAt(*drawn, 3210 - 4 * 179, bottom)); // 181 left of north
}

TEST(DadPlot, DipLimitThinsBothTracks)
{
    Project project = projectOf({{1000, 30, 0}, {1010, 30.5, 0}, {1020, 10, 0}});
    project.display.dadLimit = 30;
    const auto drawn = draw(project);
    EXPECT_EQ(drawn->circles.size(), 4u); // 30 is drawn on the edge, 30.5 left out
    EXPECT_TRUE(hasCircleAt(*drawn, 795 + 1440, drawn->axis.y(1000)));
    EXPECT_NE(drawn->surface.findText(QStringLiteral("25")), nullptr); // labels every 5
}

TEST(DadPlot, FilteredOutAndOutsideTheWindowAreNotDrawn)
{
    Project project = projectOf({{1000, 10, 0}, {1010, 20, 0}, {1020, 30, 0}, {1030, 40, 0}});
    project.data.passesFilter[1] = 0;
    project.window = {1005, 1030};
    const auto drawn = draw(project);
    EXPECT_EQ(drawn->circles.size(), 4u); // 1020 and 1030 on both tracks
}

TEST(DadPlot, SymbolsTakeTheirZoneColour)
{
    Project project = projectOf({{1000, 10, 0}, {1100, 10, 0}});
    project.display.symbolOutline = false;
    const auto drawn = draw(project);
    EXPECT_EQ(drawn->circles.front().fill, project.zones.zoneColor[0]);
    EXPECT_EQ(drawn->circles.front().colour, project.zones.zoneColor[0]);
    EXPECT_EQ(drawn->circles.back().fill, project.zones.zoneColor[1]);
    EXPECT_EQ(drawn->circles.front().radius, project.display.symbolRadius);
}

TEST(DadPlot, TadpolesPointDownTheDipDirection)
{
    Project project = projectOf({{1000, 20, 90}, {1100, 20, 0}});
    const double r = project.display.symbolRadius;
    const auto drawn = draw(project);
    const double x = 795 + 20 * 1440 / 90.0;
    auto tail = [&](double y) -> const RecordingSurface::Op * {
        for (const auto &line : drawn->lines)
            if (std::abs(line.x1 - x) < 1e-9 && std::abs(line.y1 - y) < 1e-9)
                return &line;
        return nullptr;
    };
    const auto *east = tail(drawn->axis.y(1000));
    ASSERT_NE(east, nullptr);
    EXPECT_NEAR(east->x2, x + 5 * r, 1e-6);
    EXPECT_NEAR(east->y2, east->y1, 1e-6);
    const auto *north = tail(drawn->axis.y(1100));
    ASSERT_NE(north, nullptr);
    EXPECT_NEAR(north->x2, x, 1e-6);
    EXPECT_NEAR(north->y2, north->y1 - 5 * r, 1e-6);
}

TEST(DadPlot, TadpoleTailsStayOnTheDipTrack)
{
    // Tails that would run left of dip 0 over the depth labels, above the first tick over the
    // dip scale, past the 90 degree line or below the last tick are cut where they leave the
    // track; the part on the track keeps its direction.
    Project project = projectOf({{1000, 10, 0},
                                 {1001, 30, 0},
                                 {1010, 5, 270},
                                 {1025, 0, 270},
                                 {1050, 88, 45},
                                 {1060, 89, 90},
                                 {1080, 45, 225},
                                 {1099, 40, 180},
                                 {1100, 10, 0}});
    project.display.symbolRadius = 60; // tails of 300 twips, depths 130 twips apart
    const auto drawn = draw(project);
    const double left = 795;
    const double right = 795 + 1440;
    const double top = drawn->axis.y(drawn->axis.firstTick);
    const double bottom = drawn->axis.y(drawn->axis.lastTick);
    std::vector<RecordingSurface::Op> tails;
    for (const auto &line : drawn->lines)
        if (line.x1 >= left && line.x1 <= right && hasCircleAt(*drawn, line.x1, line.y1))
            tails.push_back(line);
    // The tail of the dip-0 reading pointing west lies wholly off the track, as does the one
    // pointing north from the first tick.
    EXPECT_EQ(tails.size(), 7u);
    for (const auto &tail : tails) {
        EXPECT_GE(std::min(tail.x1, tail.x2), left);
        EXPECT_LE(std::max(tail.x1, tail.x2), right);
        EXPECT_GE(std::min(tail.y1, tail.y2), top);
        EXPECT_LE(std::max(tail.y1, tail.y2), bottom);
    }
    // Dip 88 towards 45: cut at the 90 degree line, still at 45 degrees from north.
    const double x = 795 + 88 * 1440 / 90.0;
    const double y = drawn->axis.y(1050);
    bool found = false;
    for (const auto &tail : tails) {
        if (std::abs(tail.x1 - x) > 1e-9 || std::abs(tail.y1 - y) > 1e-9)
            continue;
        found = true;
        EXPECT_NEAR(tail.x2, right, 1e-9);
        EXPECT_NEAR(y - tail.y2, tail.x2 - x, 1e-9);
    }
    EXPECT_TRUE(found);
}

TEST(DadPlot, SmoothingCaptionAndNoticeKeepApart)
{
    // On the window the caption and the notice share the strip under the last tick: the
    // caption takes the notice's small print so that both fit, one under the other.
    Project project = projectOf({{1000, 10, 0}, {1100, 10, 0}});
    const DepthAxis axis = computeDepthScale(project.window, 15000);
    RecordingSurface surface{6000, 15000};
    drawDadPlot(surface, project, axis, QStringLiteral("Smoothing: 10 foot mean"));
    const auto *caption = surface.findText(QStringLiteral("Smoothing: 10 foot mean"));
    const auto *notice = surface.findText(QString::fromUtf8(kNoticeLine));
    ASSERT_TRUE(caption && notice);
    const double lastY = axis.y(axis.lastTick);
    EXPECT_DOUBLE_EQ(caption->y1, lastY);
    surface.fontSize = caption->fontSize;
    const double captionBottom = caption->y1 + surface.textHeight(caption->text);
    EXPECT_LE(captionBottom, notice->y1);
    // Both within the two small lines the information panel leaves under the last tick.
    surface.fontSize = notice->fontSize;
    EXPECT_LE(notice->y1 + surface.textHeight(notice->text), lastY + 750 - 420 + 1e-9);
}

TEST(DadPlot, WindowMarkersAndDecorations)
{
    Project project = projectOf({{1000, 10, 0}, {1100, 10, 0}});
    project.well.wellName = QStringLiteral("Bravo 7-22");
    project.shownInterpretationName = QStringLiteral("Crest");
    const auto drawn = draw(project);
    std::vector<RecordingSurface::Op> markers;
    for (const auto &line : drawn->lines)
        if (line.mode == DrawMode::NotXorPen)
            markers.push_back(line);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].colour, rgb(255, 0, 0));
    EXPECT_EQ(markers[0].width, 2);
    EXPECT_DOUBLE_EQ(markers[0].x1, 2265);
    EXPECT_DOUBLE_EQ(markers[0].x2, 2475);
    EXPECT_DOUBLE_EQ(markers[0].y1, drawn->axis.topY);
    EXPECT_DOUBLE_EQ(markers[1].y1, drawn->axis.bottomY);
    EXPECT_EQ(drawn->surface.drawMode, DrawMode::CopyPen);

    const auto *well = drawn->surface.findText(QStringLiteral("Bravo 7-22"));
    const auto *name = drawn->surface.findText(QStringLiteral("Crest"));
    ASSERT_TRUE(well && name);
    EXPECT_LT(name->y1, well->y1);
    for (const char *label : {"Dip (degrees)", "Azimuth (degrees)", "270", "1000", "1100"})
        EXPECT_NE(drawn->surface.findText(QString::fromLatin1(label)), nullptr) << label;
}

TEST(DadPlot, DepthsFarFromZeroGetOneGridLinePerTick)
{
    // At 1e20 a tick step of 5000 is lost when added to a depth: the grid is drawn tick by
    // counted tick, and the drawing ends.
    const auto drawn = draw(projectOf({{1e20, 10, 0}, {1e20 + 1e5, 20, 90}}));
    const int ticks = drawn->axis.tickCount();
    ASSERT_EQ(drawn->axis.tickStep, 5000);
    ASSERT_GT(ticks, 5);
    int dipGrid = 0;
    int azimuthGrid = 0;
    for (const auto &line : drawn->lines) {
        dipGrid += line.y1 == line.y2 && line.x1 == 795 && line.x2 == 2235;
        azimuthGrid += line.y1 == line.y2 && line.x1 == 2490 && line.x2 == 3930;
    }
    EXPECT_EQ(dipGrid, ticks);
    EXPECT_EQ(azimuthGrid, ticks);
}
