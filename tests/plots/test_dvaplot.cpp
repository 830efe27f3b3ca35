/*
 * Tests the dip-versus-azimuth plot and its azimuth histogram, mostly on a recording surface that
 * logs each circle, line, box and text with its twip coordinates, and in a few cases on pixel
 * images. draw() gives each case a fresh recorder and keeps the overlay the drawer returns, so a
 * test can check both the recorded operations and the fold curve's path. The constants fix the
 * frame: 360 degrees of azimuth span 4320 twips, 12 per degree with north at x 3030, and the dip
 * scale rises 2880 twips from the base to the dip limit. At a limit of 90 that is 32 twips per
 * degree. Caption rows follow the base one line height apart.
 */
#include "overlaypixels.h"
#include "plotproject.h"

#include "plots/dvaplot.h"
#include "plots/imagesurface.h"
#include "plots/recordingsurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

using namespace strativa;
using strativa::test::projectOf;
using strativa::test::scatteredProject;
using strativa::test::withFold;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// The recorder's line height and character width for the plot's 8.25 point font.
constexpr double kLine = 1.15 * 8.25 * 20;
// Comes to 91.74 twips; the tests find where a text ends by multiplying its length by this width.
constexpr double kChar = 0.556 * 8.25 * 20;
// The dip-0 base line: 189.75 + 5320 = 5509.75 twips down the surface.
constexpr double kDipZeroY = kLine + 5320;
// The left and right frame edges, 4320 twips apart: azimuth -180 lands on the first and 180 on the
// last.
constexpr double kLeft = 870;
constexpr double kRight = 5190;
// 5509.75 - 2880 = 2629.75: a reading whose dip equals the dip limit is drawn on this line.
constexpr double kTop = kDipZeroY - 2880;

// Row 0 is the base line itself; row 3, where the fold readout starts, is 5509.75 + 3 * 189.75 =
// 6079 twips down.
double rowY(int row)
{
    return kDipZeroY + row * kLine;
}
// Takes an azimuth already folded into -180..180: 45 gives 3570, -90 gives 1950 and -180 gives
// kLeft.
double xOf(double plottedAzimuth)
{
    return 3030 + 12 * plottedAzimuth;
}

// Holds one drawing's recorder together with the overlay path the drawer returned for it.
struct Drawn
{
    RecordingSurface surface{6600, 9000};
    DrawnOverlay overlay;

    std::vector<Op> readings() const { return surface.opsOf(Kind::Circle); }
    const Op *text(const QString &text) const { return surface.findText(text); }
};

// An empty smoothing string leaves the smoothing caption out, as the caption-row cases below
// check.
std::unique_ptr<Drawn> draw(const Project &project, const QString &smoothing = QString())
{
    auto drawn = std::make_unique<Drawn>();
    drawn->overlay = drawDvaPlot(drawn->surface, project, smoothing);
    return drawn;
}

} // namespace

TEST(DvaPlot, ReadingsTakeTheirPlaceInTheFrame)
{
    struct Case
    {
        int limit;
        double dip, azimuth;
        bool drawn;
        double x, y;
    };
    // Azimuths at 180 or more fold onto the left half: 270 and -90 both give 3030 - 12 * 90 =
    // 1950. Height scales with the limit: at a limit of 10 each degree is 288 twips, so dip 5
    // lands 1440 above the base.
    const Case cases[] = {
        {90, 30, 180, true, kLeft, kDipZeroY - 960}, // 180 on the left edge
        {90, 30, 179, true, 3030 + 12 * 179, kDipZeroY - 960},
        {90, 0, 0, true, 3030, kDipZeroY},          // north in the middle, dip 0 on the base
        {90, 10, 270, true, 1950, kDipZeroY - 320}, // left of north
        {90, 10, -90, true, 1950, kDipZeroY - 320}, // the same direction read as -90
        {90, 90, 45, true, xOf(45), kTop},          // at the limit: on the top edge
        {90, 90.5, 45, false, 0, 0},
        {30, 30, 45, true, xOf(45), kTop},
        {30, 30.5, 45, false, 0, 0},
        {10, 5, 45, true, xOf(45), kDipZeroY - 1440},
    };
    for (const Case &c : cases) {
        Project project = projectOf({{1000, c.dip, c.azimuth}});
        project.display.dvaLimit = c.limit;
        const auto drawn = draw(project);
        const auto readings = drawn->readings();
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.dip << " " << c.azimuth);
        // A dip past the limit, even by half a degree, draws no circle rather than one pinned to
        // the top edge.
        ASSERT_EQ(readings.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_DOUBLE_EQ(readings[0].x1, c.x);
            EXPECT_DOUBLE_EQ(readings[0].y1, c.y);
        }
    }
}

TEST(DvaPlot, DipGridRunsFromTheBaseToTheLimit)
{
    struct Case
    {
        int limit, interval;
    };
    // Each limit gets its own grid interval, and the interval must be printed as a label.
    for (const Case c :
         {Case{90, 15}, Case{60, 10}, Case{45, 15}, Case{30, 5}, Case{20, 5}, Case{10, 2}}) {
        Project project = projectOf({{1000, 1, 0}});
        project.display.dvaLimit = c.limit;
        const auto drawn = draw(project);
        std::vector<double> gridYs;
        for (const Op &line : drawn->surface.opsOf(Kind::Line))
            if (line.x1 == kLeft && line.x2 == kRight && line.y1 == line.y2 && line.y1 >= kTop)
                gridYs.push_back(line.y1);
        SCOPED_TRACE(c.limit);
        // Lines run from the base to the limit, both included: a limit of 90 at intervals of 15
        // gives 90 / 15 + 1 = 7 lines.
        ASSERT_EQ(int(gridYs.size()), c.limit / c.interval + 1);
        EXPECT_DOUBLE_EQ(gridYs.front(), kDipZeroY);
        EXPECT_DOUBLE_EQ(gridYs.back(), kTop);
        EXPECT_NE(drawn->text(QString::number(c.limit)), nullptr);
        EXPECT_NE(drawn->text(QString::number(c.interval)), nullptr);
    }
}

TEST(DvaPlot, ReadingsOutsideTheWindowOrFilterAreLeftOut)
{
    Project project = projectOf({{1000, 10, 0}, {1010, 20, 0}, {1020, 30, 0}, {1030, 40, 0}});
    // Index 2 is the reading at 1020.
    project.data.passesFilter[2] = 0;
    project.window = {1005, 1030};
    // The reading at 1000 lies above the window, while the one at 1030 sits on the window's bottom
    // edge and is still drawn.
    const auto readings = draw(project)->readings();
    ASSERT_EQ(readings.size(), 2u);
    // Dips 20 and 40 at 32 twips per degree: 640 and 1280 twips above the base.
    EXPECT_DOUBLE_EQ(readings[0].y1, kDipZeroY - 20 * 32);
    EXPECT_DOUBLE_EQ(readings[1].y1, kDipZeroY - 40 * 32);
}

TEST(DvaPlot, CaptionRowsMakeRoomForTheFoldReadout)
{
    const QString filter =
        QStringLiteral("Quality: All   Dip Range: 0 to 90  Azimuth Range: -180 to 180");
    const QString smoothing = QStringLiteral("Smoothed: Median of 10 ft");
    struct Case
    {
        bool curves;
        bool smoothed;
        int filterRow, smoothingRow;
    };
    // Showing curves pushes the filter caption from row 3 to row 5, leaving rows 3 and 4 to the
    // fold readout; the smoothing caption always takes the row after the filter.
    for (const Case c : {Case{false, false, 3, 0}, Case{false, true, 3, 4}, Case{true, false, 5, 0},
                         Case{true, true, 5, 6}}) {
        Project project = projectOf({{1000, 10, 0}});
        project.display.showCurves = c.curves;
        const auto drawn = draw(project, c.smoothed ? smoothing : QString());
        SCOPED_TRACE(testing::Message() << c.curves << " " << c.smoothed);
        const Op *filterText = drawn->text(filter);
        ASSERT_NE(filterText, nullptr);
        EXPECT_DOUBLE_EQ(filterText->x1, kLeft);
        EXPECT_DOUBLE_EQ(filterText->y1, rowY(c.filterRow));
        const Op *smoothingText = drawn->text(smoothing);
        ASSERT_EQ(smoothingText != nullptr, c.smoothed);
        if (c.smoothed) {
            EXPECT_DOUBLE_EQ(smoothingText->y1, rowY(c.smoothingRow));
        }
        EXPECT_EQ(drawn->surface.findTextStarting(QStringLiteral("Long Dir")) != nullptr, c.curves);
        // The drawer returns an empty overlay whenever curves are hidden.
        EXPECT_EQ(drawn->overlay.empty(), !c.curves);
    }
}

TEST(DvaPlot, FoldReadoutAndDirectionLetters)
{
    struct Case
    {
        Loose longitudinal, plunge, vertex;
        const char *row3[3];
        const char *row4[2];
        double lx, tx;
    };
    // In these cases T is drawn half the vertex angle away from the transverse direction: 30 - 15
    // / 2 = 22.5 and 100 + 20 / 2 = 110. Numbers print with a blank on each side.
    const Case cases[] = {
        {300,
         30,
         -15,
         {"Long Dir =  300 ", "Trans Dir =  30 ", "Plunge =  30 "},
         {"Reverse Conical Fold", "Vertex Angle = -15"},
         xOf(-60),
         xOf(22.5)},
        // Values kept as typed print as typed.
        {"350",
         "20",
         0,
         {"Long Dir = 350", "Trans Dir =  80 ", "Plunge = 20"},
         {"Cylindrical Fold", nullptr},
         xOf(-10),
         xOf(80)},
        {10,
         5,
         20,
         {"Long Dir =  10 ", "Trans Dir =  100 ", "Plunge =  5 "},
         {"Normal Conical Fold", "Vertex Angle = 20"},
         xOf(10),
         xOf(110)},
        // T beyond the right edge comes back at the left.
        {170,
         10,
         0,
         {"Long Dir =  170 ", "Trans Dir =  260 ", "Plunge =  10 "},
         {"Cylindrical Fold", nullptr},
         xOf(170),
         xOf(-100)},
    };
    for (const Case &c : cases) {
        const auto drawn =
            draw(withFold(projectOf({{1000, 10, 0}}), c.longitudinal, c.plunge, c.vertex));
        SCOPED_TRACE(c.row3[0]);
        // Row 3 reads left to right from the plot's left edge without overlaps.
        double end = kLeft;
        for (const char *expected : c.row3) {
            const Op *op = drawn->text(QString::fromLatin1(expected));
            ASSERT_NE(op, nullptr) << expected;
            EXPECT_DOUBLE_EQ(op->y1, rowY(3));
            EXPECT_GE(op->x1, end) << expected;
            // Each next item must begin at or after the point where the previous one ends.
            end = op->x1 + op->text.size() * kChar;
        }
        EXPECT_DOUBLE_EQ(drawn->text(QString::fromLatin1(c.row3[0]))->x1, kLeft);
        const Op *type = drawn->text(QString::fromLatin1(c.row4[0]));
        ASSERT_NE(type, nullptr);
        EXPECT_DOUBLE_EQ(type->x1, kLeft);
        EXPECT_DOUBLE_EQ(type->y1, rowY(4));
        const Op *vertex = drawn->surface.findTextStarting(QStringLiteral("Vertex Angle"));
        ASSERT_EQ(vertex != nullptr, c.row4[1] != nullptr);
        if (vertex) {
            EXPECT_EQ(vertex->text, QString::fromLatin1(c.row4[1]));
            EXPECT_DOUBLE_EQ(vertex->y1, rowY(4));
            EXPECT_GE(vertex->x1, kLeft + type->text.size() * kChar);
        }
        // The letters stand centred over their directions, just above the plot.
        const Op *l = drawn->text(QStringLiteral("L"));
        const Op *t = drawn->text(QStringLiteral("T"));
        ASSERT_TRUE(l && t);
        // Each letter is one character wide, so its centre lies half a character to the right of
        // where its text starts.
        EXPECT_DOUBLE_EQ(l->x1 + kChar / 2, c.lx);
        EXPECT_DOUBLE_EQ(t->x1 + kChar / 2, c.tx);
        // Both letters sit 1.1 line heights above the frame's top edge.
        EXPECT_DOUBLE_EQ(l->y1, kTop - 1.1 * kLine);
    }
}

TEST(DvaPlot, ReadoutItemsFollowTheValuesAsPlainText)
{
    // The values print with the blanks of their print form, but each next item is placed by
    // the width of the value as text: "Trans Dir = " after L, "Plunge = " after T.
    struct Case
    {
        Loose longitudinal;
        const char *lText, *tText;
    };
    const Case cases[] = {{300, "300", "30"}, {Loose("350"), "350", "80"}, {12.5, "12.5", "102.5"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lText);
        const auto drawn = draw(withFold(projectOf({{1000, 10, 0}}), c.longitudinal, 20, 0));
        const Op *trans = drawn->surface.findTextStarting(QStringLiteral("Trans Dir = "));
        const Op *plunge = drawn->surface.findTextStarting(QStringLiteral("Plunge = "));
        ASSERT_TRUE(trans && plunge);
        // "Long Dir = " is 11 characters long. For L = 300: 870 + 14 * 91.74 + 200 = 2354.36, with
        // no room left for the value's blanks.
        const double transX = kLeft + (11 + std::strlen(c.lText)) * kChar + 200;
        EXPECT_DOUBLE_EQ(trans->x1, transX);
        // "Trans Dir = " is 12 characters long, and the gap after it is 300 twips rather than 200.
        EXPECT_DOUBLE_EQ(plunge->x1, transX + (12 + std::strlen(c.tText)) * kChar + 300);
    }
}

TEST(DvaPlot, CurveIsDrawnInPlotCoordinatesWithTheOverlayPen)
{
    Project project = withFold(projectOf({{1000, 10, 0}}), 300, 30, 0);
    project.display.curveWidth = 3;
    const auto drawn = draw(project);
    ASSERT_FALSE(drawn->overlay.empty());
    EXPECT_EQ(drawn->overlay.width, 3);
    bool crest = false;
    for (const PathStep &step : drawn->overlay.path) {
        EXPECT_GE(step.x, kLeft);
        EXPECT_LE(step.x, kRight);
        EXPECT_GE(step.y, kTop - 1e-9);
        EXPECT_LE(step.y, kDipZeroY + 1e-9);
        // The crest lies at L = 300, plotted at -60, and at dip 30, which is 960 twips above the
        // base.
        crest = crest || (std::abs(step.x - xOf(-60)) < 1e-9 &&
                          std::abs(step.y - (kDipZeroY - 30 * 32)) < 1e-9);
    }
    EXPECT_TRUE(crest);
    int overlayLines = 0;
    for (const Op &line : drawn->surface.opsOf(Kind::Line)) {
        // Only the overlay is drawn with NotXorPen, so these are exactly the curve's segments.
        if (line.mode != DrawMode::NotXorPen)
            continue;
        ++overlayLines;
        EXPECT_EQ(line.colour, rgb(255, 0, 0));
        EXPECT_EQ(line.width, 3);
    }
    EXPECT_GT(overlayLines, 0);
    // Once the drawing is done, the surface is back to a plain 1-wide CopyPen, leaving later
    // drawing untouched.
    EXPECT_EQ(drawn->surface.drawMode, DrawMode::CopyPen);
    EXPECT_EQ(drawn->surface.drawWidth, 1);

    // A flat cylinder is the two verticals a quarter turn either side of L.
    const auto flat = draw(withFold(projectOf({{1000, 10, 0}}), 0, 0, 0));
    // With plunge 0, vertex 0 and L = 0, the curve is two separate strokes, at x 4110 and x 1950,
    // each running from the top edge down to the base.
    EXPECT_EQ(flat->overlay.path, (CurvePath{{PathStep::Move, xOf(90), kTop},
                                             {PathStep::Line, xOf(90), kDipZeroY},
                                             {PathStep::Move, xOf(-90), kTop},
                                             {PathStep::Line, xOf(-90), kDipZeroY}}));
}

TEST(AzimuthHistogram, BinsTileTheAzimuthsWithNorthInTheMiddle)
{
    struct Case
    {
        double azimuth;
        int bins, bin;
    };
    // With 18 bins each bin is 20 degrees wide, and bin 9 starts at north: 10 falls in bin 9, 350
    // (read as -10) in bin 8, and both 180 and -180 in bin 0. With 3 bins, bin 1 covers -60 up to
    // but not including 60.
    const Case cases[] = {
        {10, 18, 9},     {350, 18, 8}, {0, 18, 9},    {180, 18, 0}, {-180, 18, 0},
        {179.9, 18, 17}, {-10, 18, 8}, {20, 18, 10},  {300, 3, 1},  {299.9, 3, 0},
        {60, 3, 2},      {59.9, 3, 1}, {359.9, 3, 1}, {180, 3, 0},  {123, 1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(histogramBin(c.azimuth, c.bins), c.bin) << c.azimuth << " of " << c.bins;
}

TEST(AzimuthHistogram, ScaleClimbsOneTwoFive)
{
    // Picks the smallest value in the 1, 2, 5, 10, ... sequence that is at least the count; a
    // count of 0 still gets 1.
    const std::pair<int, int> cases[] = {{0, 1},        {1, 1},        {2, 2},     {3, 5},
                                         {21, 50},      {100, 100},    {101, 200}, {5000, 5000},
                                         {5001, 10000}, {25000, 50000}};
    for (const auto &[count, scale] : cases)
        EXPECT_EQ(histogramScale(count), scale) << count;
}

TEST(AzimuthHistogram, CountsWhatThePlotShows)
{
    Project project = projectOf({{1000, 10, 10},
                                 {1010, 20, 10},
                                 {1020, 30, 350},
                                 {1030, 95, 10},   // above the dip limit
                                 {1040, 10, 10},   // filtered out
                                 {1050, 10, 10}}); // below the window
    project.data.passesFilter[4] = 0;
    project.window.bottom = 1045;
    const auto drawn = draw(project);
    EXPECT_NE(drawn->text(QStringLiteral("Azimuth Histogram - Point Count = 3")), nullptr);
    // Bin 9 holds the two readings at azimuth 10; bin 8 holds the one at 350.
    EXPECT_NE(drawn->text(QStringLiteral("2")), nullptr); // the scale holds the two in bin 9

    // The baseline of the bars, 2274.75 twips. A bin holding as many readings as the scale rises
    // 885 twips, so two readings on a scale of 2 reach the full 885 and one reaches 442.5.
    const double base = kLine + 900 + 1185;
    std::vector<double> heights;
    for (const Op &box : drawn->surface.opsOf(Kind::Box))
        if (box.fill == rgb(255, 0, 0) && box.fillStyle == FillStyle::Solid)
            heights.push_back(base - box.y1);
    ASSERT_EQ(heights.size(), 18u);
    for (int bin = 0; bin < 18; ++bin)
        EXPECT_DOUBLE_EQ(heights[bin], bin == 9 ? 885 : bin == 8 ? 442.5 : 0) << bin;
}

TEST(AzimuthHistogram, RedrawnForOtherBinsLooksAsIfDrawnAfresh)
{
    // 1500 readings over every azimuth: one bin holds them all (scale "2000"), a ninth of
    // them fill each of 18 bins (scale "100"). Drawn again over the other, the histogram must
    // leave no digit of the old scale and no title printed twice.
    std::vector<test::Reading> rows;
    // Azimuths step by 0.24 degrees, so every bin of either count is filled.
    for (int k = 0; k < 1500; ++k)
        rows.emplace_back(1000 + k, 30, (k * 360.0) / 1500);
    Project project = projectOf(rows);
    for (const auto &[from, to] : {std::pair{1, 18}, std::pair{18, 1}, std::pair{18, 18}}) {
        SCOPED_TRACE(std::to_string(from) + " bins, then " + std::to_string(to));
        ImageSurface redrawn(QSize(420, 600));
        project.display.binCount = from;
        drawDvaPlot(redrawn, project, QString());
        project.display.binCount = to;
        // Only the histogram is drawn again here, over the full picture drawn with the old bin
        // count.
        drawAzimuthHistogram(redrawn, project);

        ImageSurface fresh(QSize(420, 600));
        drawDvaPlot(fresh, project, QString());
        // Pixels must match exactly, so any part of the old histogram left behind fails the test.
        EXPECT_TRUE(redrawn.image() == fresh.image());
    }
}

TEST(AzimuthHistogram, NoReadings)
{
    // A project with no readings still draws its title with a count of 0 and a scale of 1.
    const auto drawn = draw(Project());
    EXPECT_NE(drawn->text(QStringLiteral("Azimuth Histogram - Point Count = 0")), nullptr);
    EXPECT_NE(drawn->text(QStringLiteral("1")), nullptr);
    EXPECT_TRUE(drawn->readings().empty());
}

// Bundles the image size, a full draw and a curves-only draw, for the shared image checks in
// overlaypixels.h.
const test::FoldPlot kDvaPlot{
    QSize(420, 600),
    [](Surface &surface, const Project &project, const QString &smoothing) {
        return drawDvaPlot(surface, project, smoothing);
    },
    [](Surface &surface, const Project &project, const CurveTemplate &curve) {
        drawDvaCurves(surface, project, curve);
    }};

TEST(DvaPlotImage, OverlayDrawnAgainRestoresThePicture)
{
    test::expectOverlayDrawnAgainRestoresThePicture(kDvaPlot);
}

TEST(DvaPlotImage, DragUpdateLeavesTheFullRedrawPicture)
{
    test::expectDragLeavesTheFullRedrawPicture(kDvaPlot,
                                               {
                                                   {{300, 30, -15}, {310, 35, -15}},
                                                   {{10, 5, 20}, {170, 60, 0}},
                                                   {{0, 0, 0}, {90, 10, -30}},
                                               },
                                               QString());
}

TEST(DvaPlotImage, CurveIsSolidAtEveryWidth)
{
    test::expectCurveIsSolidAtEveryWidth(kDvaPlot);
}

TEST(DvaPlot, DirectionLettersLeaveTheFrameAlone)
{
    // The strip wiped behind "L" and "T" must not cut into the "90" of the dip scale nor
    // into the symbol of a reading at the top dip; paper, drawn once, wipes nothing above the
    // plot at all.
    const Project project = withFold(projectOf({{1000, 90, 180}, {1001, 88, 270}}), 0, 20, 0);
    // A circle at the top dip reaches a radius plus half a pixel above kTop, so the wiped strip
    // must stop at least that high above the frame.
    const double symbolTop = project.display.symbolRadius + kTwipsPerPixel / 2.0;
    for (bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        DvaLayout layout;
        layout.onPaper = paper;
        Drawn drawn;
        drawDvaPlot(drawn.surface, project, QString(), layout);
        const Op *ninety = drawn.text(QStringLiteral("90"));
        ASSERT_NE(ninety, nullptr);
        const Op *l = drawn.text(QStringLiteral("L"));
        ASSERT_NE(l, nullptr);
        int wiped = 0;
        for (const Op &box : drawn.surface.opsOf(Kind::Box)) {
            // The strip of the letters, not the rows below the plot or the histogram above.
            if (box.fill != rgb(255, 255, 255) || std::max(box.y1, box.y2) > kTop ||
                std::max(box.y1, box.y2) < kTop - 1.2 * kLine)
                continue;
            ++wiped;
            EXPECT_LE(std::max(box.y1, box.y2), kTop - symbolTop);
            const bool besideLabel =
                std::min(box.x1, box.x2) >= ninety->x1 + ninety->text.size() * kChar ||
                std::max(box.y1, box.y2) <= ninety->y1;
            EXPECT_TRUE(besideLabel);
            // Wide and tall enough to wipe the letters of the drawing before.
            EXPECT_LE(std::min(box.y1, box.y2), l->y1);
            // The strip must start half a character left of the frame, since a letter centred on
            // azimuth -180 extends that far.
            EXPECT_LE(std::min(box.x1, box.x2), kLeft - kChar / 2);
        }
        // On screen exactly one strip is wiped; on paper nothing is wiped at all.
        EXPECT_EQ(wiped, paper ? 0 : 1);
    }
}
