#include "plotproject.h"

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
