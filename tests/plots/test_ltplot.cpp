/*
 * Tests the L-T plot by drawing it on a RecordingSurface, which logs every line, circle and text
 * with its coordinates, colour and font size, and then checks those records in twips. draw()
 * computes the depth axis first, derives the LtFrame from it and only then draws, so the frame's
 * y, dipAt, depthAt and areaAt describe the same layout the plot used. Drawn's helpers sort the
 * recorded circles into the two tracks by x and pick out each stick column's lines. Further tests
 * cover axis labels, titles, header rows, the depth grid, horizon marks and a rendered image.
 */
#include "plotproject.h"

#include "plots/imagesurface.h"
#include "plots/ltplot.h"
#include "plots/recordingsurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace strativa;
using strativa::test::projectOf;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;
using Track = LtFrame::Track;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The recorder's line heights for the plot's 8.25 point font and the small 7 point font.
constexpr double kLine = 1.15 * 8.25 * 20;
// Both values follow 1.15 em at 20 twips to the point: kLine is 189.75 twips and kSmallLine is
// 161.
constexpr double kSmallLine = 1.15 * 7 * 20;
// Picture2 of a 6000-twip window on a 1024-pixel screen, less the read-out strip.
constexpr double kPictureHeight = 1024 * 15 - 700;

// Holds one drawn plot together with the axis and frame it was drawn with; draw() fills all three.
struct Drawn
{
    RecordingSurface surface{6000, kPictureHeight};
    DepthAxis axis;
    LtFrame frame;

    // The readings are the circles, the transverse ones left of the longitudinal track.
    std::vector<Op> readings(Track track) const
    {
        std::vector<Op> result;
        // A circle counts as transverse exactly when its centre lies left of the longitudinal
        // track's left edge, longitudinalX - halfTrack; every other circle counts as longitudinal.
        for (const Op &op : surface.opsOf(Kind::Circle))
            if ((op.x1 < frame.longitudinalX - frame.halfTrack) ==
                (track == Track::Transverse))
                result.push_back(op);
        return result;
    }
    // The lines of a stick column: spine and sticks, in the order drawn.
    std::vector<Op> sticks(Track track) const
    {
        // Keeps lines with both ends within 180 twips of the column, which is the stick length, so
        // the spine and sticks qualify while grid lines, which end 240 twips short of the column,
        // are left out.
        const double x = frame.stickX(track);
        std::vector<Op> result;
        for (const Op &op : surface.opsOf(Kind::Line))
            if (std::abs(op.x1 - x) <= 180 && std::abs(op.x2 - x) <= 180)
                result.push_back(op);
        return result;
    }
    // Returns the recorded text op for this string, or null when none was drawn.
    const Op *text(const QString &text) const { return surface.findText(text); }
};

std::unique_ptr<Drawn> draw(const Project &project, const QString &smoothing = QString())
{
    auto drawn = std::make_unique<Drawn>();
    // The main window's axis for a full screen: the plot shares it.
    drawn->axis = computeDepthScale(project.window, 1024 * 15 - 1000);
    // The frame is built from the same axis as the drawing, so its coordinate conversions can be
    // checked against the recorded ops.
    drawn->frame = ltFrame(drawn->axis, project.display);
    drawLtPlot(drawn->surface, project, drawn->axis, smoothing);
    return drawn;
}

// Takes the project by value and returns the changed copy, leaving the caller's project as it was.
Project withLongitudinal(Project project, Loose longitudinal)
{
    project.fold.longitudinal = longitudinal;
    return project;
}

double radians(double degrees)
{
    return degrees * kPi / 180;
}

} // namespace

TEST(LtPlot, ReadingsLieAtTheirApparentDips)
{
    struct Case
    {
        double longitudinal, dip, azimuth;
        double l, t; // the apparent dips
    };
    // Each case gives the fold's longitudinal direction, a true dip and azimuth, and the apparent
    // dips expected on both tracks. With a longitudinal direction of 0, dip 30 towards azimuth 90
    // is all transverse dip (t = 30, l = 0), and azimuth 180 gives l = -30.
    const Case cases[] = {
        {0, 30, 0, 30, 0},   {0, 30, 90, 0, 30},    {0, 30, 180, -30, 0}, {0, 30, 270, 0, -30},
        {90, 30, 0, 0, -30}, {300, 30, 300, 30, 0}, {300, 30, 30, 0, 30}, {45, 0, 123, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.longitudinal << " " << c.dip << " " << c.azimuth);
        Project project = withLongitudinal(projectOf({{1000, c.dip, c.azimuth}}), c.longitudinal);
        project.display.ldipLimit = 60;
        project.display.tdipLimit = 45;
        const auto drawn = draw(project);
        // Plot y is the shared axis's y plus 255 twips, as in the grid test below.
        const double y = drawn->axis.y(1000) + 255;
        const auto transverse = drawn->readings(Track::Transverse);
        const auto longitudinal = drawn->readings(Track::Longitudinal);
        ASSERT_EQ(transverse.size(), 1u);
        ASSERT_EQ(longitudinal.size(), 1u);
        // The transverse track is centred at 1515 with 720 twips per tdipLimit of 45, so t = 30
        // lands at 1995. The longitudinal track is centred at 3660 with 720 twips per 60 degrees,
        // so l = 30 lands at 4020.
        EXPECT_NEAR(transverse[0].x1, 1515 + c.t * 720 / 45, 1e-6);
        EXPECT_NEAR(longitudinal[0].x1, 3660 + c.l * 720 / 60, 1e-6);
        EXPECT_DOUBLE_EQ(transverse[0].y1, y);
        EXPECT_DOUBLE_EQ(longitudinal[0].y1, y);
        // The pointer over a reading reads back its apparent dip.
        EXPECT_NEAR(drawn->frame.dipAt(Track::Transverse, transverse[0].x1), c.t, 1e-6);
        EXPECT_NEAR(drawn->frame.dipAt(Track::Longitudinal, longitudinal[0].x1), c.l, 1e-6);
        // depthAt inverts the same y, so the reading's depth comes back as 1000.
        EXPECT_NEAR(drawn->frame.depthAt(y), 1000, 1e-9);

        // The stick leans at the apparent dip: down to the right for a positive one, down to
        // the left for a negative one.
        const auto sticks = drawn->sticks(Track::Longitudinal);
        ASSERT_EQ(sticks.size(), 2u); // spine, stick
        // The longitudinal stick column stands 960 twips right of its track's centre.
        const double xs = 3660 + 960;
        EXPECT_DOUBLE_EQ(sticks[0].y2, y);
        // A 180-twip stick at l = 30 spans about 155.9 twips across and 90 down. Its drop is
        // |s180| whatever the sign, so every stick points downward and only the side it leans to
        // changes.
        const double c180 = 180 * std::cos(radians(c.l));
        const double s180 = 180 * std::sin(radians(c.l));
        EXPECT_DOUBLE_EQ(sticks[1].x1, xs);
        EXPECT_DOUBLE_EQ(sticks[1].y1, y);
        EXPECT_NEAR(std::abs(sticks[1].x2 - xs), c180, 1e-6);
        if (c.l != 0) {
            EXPECT_EQ(sticks[1].x2 > xs, c.l > 0);
        }
        EXPECT_NEAR(sticks[1].y2, y + std::abs(s180), 1e-6);
    }
}

TEST(LtPlot, ReadingsBeyondTheLimitLeaveTheTrackButLengthenTheSpine)
{
    Project project = projectOf({{1000, 10, 90},
                                 {1010, 10, 270},
                                 {1020, 30, 90},  // T = 30, beyond the limit of 20
                                 {1030, 5, 90},   // filtered out
                                 {1040, 5, 90}}); // below the window
    // At a limit of 20 the 720-twip half-width gives 36 twips to the degree, so T = 10 lies 360
    // twips either side of 1515, while T = 30 would land at 2595, past the track's edge at 2235.
    project.display.tdipLimit = 20;
    // Index 3 is the reading at 1030, dropped by the filter; the window set below ends at 1035 and
    // leaves out 1040.
    project.data.passesFilter[3] = 0;
    project.window = {1000, 1035};
    const auto drawn = draw(project);
    const auto points = drawn->readings(Track::Transverse);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x1, 1515 + 10 * 36, 1e-6);
    EXPECT_NEAR(points[1].x1, 1515 - 10 * 36, 1e-6);
    // The reading dropped from the transverse track still appears on the longitudinal one, which
    // therefore shows 1000, 1010 and 1020.
    EXPECT_EQ(drawn->readings(Track::Longitudinal).size(), 3u);

    const double xs = 1515 + 960;
    const double y0 = drawn->frame.y(1000);
    const double y1 = drawn->frame.y(1010);
    // For 10 degrees a stick spans about 177.27 twips across and 31.26 down; azimuth 90 leans it
    // right and azimuth 270 leans it left.
    const double c = 180 * std::cos(radians(10));
    const double s = 180 * std::sin(radians(10));
    struct Segment
    {
        double x1, y1, x2, y2;
    };
    // The spine runs from the plot top at 1505 down to the reading left off the track at 1020,
    // although that reading gets no stick here; the two sticks follow in depth order.
    const Segment expected[] = {
        {xs, 1505, xs, drawn->frame.y(1020)}, // the spine, down to the reading off the track
        {xs, y0, xs + c, y0 + s},
        {xs, y1, xs - c, y1 + s},
    };
    const auto sticks = drawn->sticks(Track::Transverse);
    ASSERT_EQ(sticks.size(), std::size(expected));
    for (std::size_t k = 0; k < sticks.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(sticks[k].x1, expected[k].x1, 1e-6);
        EXPECT_NEAR(sticks[k].y1, expected[k].y1, 1e-6);
        EXPECT_NEAR(sticks[k].x2, expected[k].x2, 1e-6);
        EXPECT_NEAR(sticks[k].y2, expected[k].y2, 1e-6);
    }
}

TEST(LtPlot, DipAxesFollowTheirLimits)
{
    struct Case
    {
        int limit;
        std::vector<int> labels;
    };
    // The axis lines step by a third of the limit, or by half of it for limits 20 and 10: limit 45
    // gives 15-degree steps and limit 10 gives 5-degree steps.
    const Case cases[] = {
        {90, {-90, -60, -30, 0, 30, 60, 90}}, {60, {-60, -40, -20, 0, 20, 40, 60}},
        {45, {-45, -30, -15, 0, 15, 30, 45}}, {30, {-30, -20, -10, 0, 10, 20, 30}},
        {20, {-20, -10, 0, 10, 20}},          {10, {-10, -5, 0, 5, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        Project project = projectOf({{1000, 10, 0}, {1100, 10, 0}});
        project.display.tdipLimit = c.limit;
        project.display.ldipLimit = 90;
        const auto drawn = draw(project);
        const double bottom = drawn->frame.bottom();

        std::vector<Op> axisLines;
        // Vertical lines spanning the whole plot height at or left of 2235, the transverse track's
        // right edge, are the transverse dip axes; the + 1 keeps the edge line itself in.
        for (const Op &op : drawn->surface.opsOf(Kind::Line))
            if (op.x1 == op.x2 && op.y1 == 1505 && op.y2 == bottom && op.x1 < 2235 + 1)
                axisLines.push_back(op);
        ASSERT_EQ(axisLines.size(), c.labels.size());
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            // For limit 30 and label -20 this gives 1515 - 20 × 24 = 1035.
            const double x = 1515 + c.labels[k] * 720.0 / c.limit;
            EXPECT_NEAR(axisLines[k].x1, x, 1e-9);
            // Only the zero-dip line is red.
            EXPECT_EQ(axisLines[k].colour, c.labels[k] == 0 ? rgb(255, 0, 0) : rgb(0, 0, 0));
            const Op *label = drawn->text(QString::number(c.labels[k]));
            ASSERT_NE(label, nullptr) << c.labels[k];
            EXPECT_EQ(label->fontSize, 7);
            // The label is centred on its axis line. The recorder measured the text at 8.25
            // points, so the width is scaled by 7 / 8.25 to the label's 7-point size.
            EXPECT_NEAR(label->x1 + drawn->surface.textWidth(label->text) * 7 / 8.25 / 2, x, 1e-6);
            // Labels sit one small line above the plot top.
            EXPECT_DOUBLE_EQ(label->y1, 1505 - kSmallLine);
        }
    }
}

TEST(LtPlot, TitlesNameBothDirections)
{
    struct Case
    {
        Loose longitudinal;
        const char *transverse;
        const char *longitudinalTitle;
    };
    // The transverse direction is the longitudinal one plus 90, brought back only once it passes
    // 360: 300 gives 30, but 270 gives 360 rather than 0. A Loose given as the text "12.5" is read
    // as a number.
    const Case cases[] = {
        {300.0, "Transverse Direction = 30", "Longitudinal Direction = 300"},
        {270.0, "Transverse Direction = 360", "Longitudinal Direction = 270"},
        {0.0, "Transverse Direction = 90", "Longitudinal Direction = 0"},
        {"12.5", "Transverse Direction = 102.5", "Longitudinal Direction = 12.5"},
    };
    for (const Case &c : cases) {
        const auto drawn = draw(withLongitudinal(projectOf({{1000, 10, 0}}), c.longitudinal));
        const Op *transverse = drawn->text(QString::fromLatin1(c.transverse));
        const Op *longitudinal = drawn->text(QString::fromLatin1(c.longitudinalTitle));
        ASSERT_TRUE(transverse && longitudinal) << c.transverse;
        const auto centre = [&](const Op *op) {
            return op->x1 + drawn->surface.textWidth(op->text) / 2;
        };
        EXPECT_NEAR(centre(transverse), 1515, 1e-6);
        // The transverse title is centred on its track's centre, and the longitudinal title 100
        // twips right of its own.
        EXPECT_NEAR(centre(longitudinal), 3660 + 100, 1e-6);
        // Both titles stand 2.6 plot lines above the top, higher than the dip titles at 1.8.
        EXPECT_NEAR(transverse->y1, 1505 - 2.6 * kLine, 1e-6);
        EXPECT_NEAR(longitudinal->y1, 1505 - 2.6 * kLine, 1e-6);
    }
    const auto drawn = draw(projectOf({{1000, 10, 0}}));
    const Op *dipTitle = drawn->text(QStringLiteral("Transverse Dip (degrees)"));
    ASSERT_NE(dipTitle, nullptr);
    EXPECT_NEAR(dipTitle->y1, 1505 - 1.8 * kLine, 1e-6);
    EXPECT_EQ(dipTitle->fontSize, 8.25);
    EXPECT_NE(drawn->text(QStringLiteral("Longitudinal Dip (degrees)")), nullptr);
}

TEST(LtPlot, HeaderInBothLocationFormatsAndCaptions)
{
    struct Case
    {
        LocationType location;
        Units units;
        const char *row2, *row3, *elevations;
    };
    // The township layout labels the well's text fields in order as County, State, Section,
    // Township and Range, while the general layout prints the first two as they are. Units choose
    // m or ft for KB and GL.
    const Case cases[] = {
        {LocationType::General, Units::Metric, "North flank", "Block 7", "KB = 12.5 m   GL = 3 m"},
        {LocationType::Township, Units::English, "County: North flank  State: Block 7",
         "Section: 22  Township: 7N  Range: 3W", "KB = 12.5 ft   GL = 3 ft"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row2);
        Project project = projectOf({{1000, 10, 0}, {1100, 10, 0}});
        project.shownInterpretationName = QStringLiteral("Crest");
        WellInfo &well = project.well;
        well.wellName = QStringLiteral("Bravo 7-22");
        well.text = {QStringLiteral("North flank"), QStringLiteral("Block 7"),
                     QStringLiteral("22"),          QStringLiteral("7N"),
                     QStringLiteral("3W"),          QStringLiteral("Cored")};
        well.kb = 12.5;
        well.gl = 3.0;
        well.locationType = c.location;
        well.units = c.units;
        // The smoothing string is passed straight through and printed as a caption under the plot.
        const auto drawn = draw(project, QStringLiteral("Smoothing: 10 foot mean"));

        // Row 0 is the interpretation name, row 4 the sixth text field and row 5 the elevations.
        const char *rows[] = {"Crest", "Well: Bravo 7-22", c.row2, c.row3, "Cored", c.elevations};
        for (int row = 0; row < 6; ++row) {
            const Op *text = drawn->text(QString::fromLatin1(rows[row]));
            ASSERT_NE(text, nullptr) << rows[row];
            EXPECT_DOUBLE_EQ(text->x1, 795);
            // Rows step by 0.9 of a small line, so row 5 sits at 0.9 × 5 × 161 = 724.5.
            EXPECT_NEAR(text->y1, 0.9 * row * kSmallLine, 1e-6);
            EXPECT_EQ(text->fontSize, 7);
        }
        const Op *caption = drawn->text(QStringLiteral("Smoothing: 10 foot mean"));
        ASSERT_NE(caption, nullptr);
        EXPECT_DOUBLE_EQ(caption->x1, 795);
        // The caption sits half a plot line below the frame's bottom, in the plot's font.
        EXPECT_NEAR(caption->y1, drawn->frame.bottom() + kLine / 2, 1e-6);
        EXPECT_EQ(caption->fontSize, 8.25);
    }
}

TEST(LtPlot, DepthGridOnBothTracksLabelsOnlyOnce)
{
    Project project = projectOf({{1000, 10, 0}, {1100, 10, 0}});
    const auto drawn = draw(project);
    ASSERT_EQ(drawn->axis.tickStep, 10);
    // Eleven ticks, from 1000 to 1100 by 10.
    for (double tick = 1000; tick <= 1100; tick += 10) {
        const double y = drawn->axis.y(tick) + 255;
        int gridLines = 0;
        // A grid line at a tick spans a whole track: 795 to 2235 on the transverse, 2940 to 4380
        // on the longitudinal.
        for (const Op &op : drawn->surface.opsOf(Kind::Line))
            if (op.y1 == y && op.y2 == y &&
                ((op.x1 == 795 && op.x2 == 2235) || (op.x1 == 2940 && op.x2 == 4380)))
                ++gridLines;
        EXPECT_EQ(gridLines, 2) << tick;
        int labels = 0;
        for (const Op &op : drawn->surface.opsOf(Kind::Text)) {
            if (op.text != QString::number(tick))
                continue;
            ++labels;
            // Right-aligned half a digit left of the "-90" label over the track's left edge.
            RecordingSurface &surface = drawn->surface;
            const double halfDigit = surface.textWidth(QStringLiteral("0")) / 2;
            // The recorder measures in its current fontSize, so it is set to the dip labels' 7
            // points to measure "-90", then set back to 8.25 before the depth label is measured.
            surface.fontSize = 7;
            const double scaleLabelLeft = 795 - surface.textWidth(QStringLiteral("-90")) / 2;
            surface.fontSize = 8.25;
            EXPECT_NEAR(op.x1 + surface.textWidth(op.text), scaleLabelLeft - halfDigit, 1e-6);
            // Each depth label is centred on its tick, its top half a line above it.
            EXPECT_NEAR(op.y1, y - kLine / 2, 1e-6);
        }
        // There is exactly one label per tick, although both tracks carry the grid.
        EXPECT_EQ(labels, 1) << tick;
    }
}

TEST(LtPlot, DepthLabelsLeaveTheDipScaleLabelsClear)
{
    // The first depth label stands beside the dip-scale labels, whose left-most one ("-90")
    // is centred on the track's left edge: no label may cover another, on the window or on
    // the L-T page.
    const struct
    {
        const char *where;
        LtLayout layout;
    } layouts[] = {
        {"on the window", LtLayout{}},
        {"on the L-T page",
         {.axisTop = 3250,
          .transverseX = 2595,
          .longitudinalX = 6465,
          .unit = 16,
          .fontSize = 10,
          .onPaper = true}},
        {"on the montage",
         {.axisTop = 9505,
          .transverseX = 6735,
          .longitudinalX = 8700,
          .unit = 8,
          .fontSize = 7,
          .onPaper = true}},
    };
    // Limits 90, 45 and 10 change the width of the left-most scale label that the first depth
    // labels must clear.
    for (const int limit : {90, 45, 10}) {
        for (const auto &[where, layout] : layouts) {
            Project project = projectOf({{1000, 10, 0}, {1100, 10, 0}});
            project.display.tdipLimit = limit;
            RecordingSurface surface{12240, 15840};
            const DepthAxis axis = computeDepthScale(project.window, 1024 * 15 - 1000);
            drawLtPlot(surface, project, axis, QString(), layout);
            struct Box
            {
                QString text;
                double left, top, right, bottom;
            };
            std::vector<Box> depths, scales;
            for (const Op &op : surface.opsOf(Kind::Text)) {
                // Each text is measured in its own font size, since the recorder measures with its
                // current one.
                surface.fontSize = op.fontSize;
                const Box box{op.text, op.x1, op.y1, op.x1 + surface.textWidth(op.text),
                              op.y1 + surface.textHeight(op.text)};
                // 1000 and 1010 are the first two depth labels. Other 7-point texts reading as a
                // non-zero number are dip-scale labels, while "0" and words give toInt() == 0 and
                // are left out.
                if (op.text == u"1000" || op.text == u"1010")
                    depths.push_back(box);
                else if (op.fontSize == 7 && op.text.toInt() != 0)
                    scales.push_back(box);
            }
            ASSERT_EQ(depths.size(), 2u);
            ASSERT_FALSE(scales.empty());
            // Two boxes are apart when one lies wholly left of, right of, above or below the
            // other.
            for (const Box &depth : depths)
                for (const Box &scale : scales)
                    EXPECT_TRUE(depth.right <= scale.left || scale.right <= depth.left ||
                                depth.bottom <= scale.top || scale.bottom <= depth.top)
                        << depth.text.toStdString() << " covers " << scale.text.toStdString()
                        << " at limit " << limit << " " << where;
        }
    }
}

TEST(LtPlot, DepthsFarFromZeroGetOneGridLinePerTick)
{
    // At 1e20 a tick step of 5000 is lost when added to a depth: the grid is drawn tick by
    // counted tick, and the drawing ends.
    const auto drawn = draw(projectOf({{1e20, 10, 0}, {1e20 + 1e5, 20, 90}}));
    const int ticks = drawn->axis.tickCount();
    ASSERT_EQ(drawn->axis.tickStep, 5000);
    ASSERT_GT(ticks, 5);
    int transverse = 0;
    int longitudinal = 0;
    for (const Op &op : drawn->surface.opsOf(Kind::Line)) {
        // A bool adds as 0 or 1.
        transverse += op.y1 == op.y2 && op.x1 == 795 && op.x2 == 2235;
        longitudinal += op.y1 == op.y2 && op.x1 == 2940 && op.x2 == 4380;
    }
    EXPECT_EQ(transverse, ticks);
    EXPECT_EQ(longitudinal, ticks);
}

TEST(LtFrame, AreasUnderThePointer)
{
    Project project = projectOf({{1000, 10, 0}, {1100, 10, 0}});
    // 14360 is the same picture height that draw() uses.
    const LtFrame frame = ltFrame(computeDepthScale(project.window, 14360), project.display);
    const double inside = frame.y(1050);
    struct Case
    {
        double x, y;
        LtFrame::Area area;
    };
    using A = LtFrame::Area;
    // The transverse area spans 795 to 2235 inclusive and the longitudinal 2940 to 4380; the stick
    // area covers the gap between them and runs on to 4890. The limit strip runs from y 1105 to
    // 1504, above the plot top at the tracks, but (4381, 1300) over the right-hand sticks is None.
    const Case cases[] = {
        {795, inside, A::Transverse},  {2235, inside, A::Transverse},
        {2236, inside, A::Sticks},     {2940, inside, A::Longitudinal},
        {4380, 1505, A::Longitudinal}, {4381, inside, A::Sticks},
        {4890, inside, A::Sticks},     {4891, inside, A::None},
        {794, inside, A::None},        {1515, frame.bottom() + 1, A::None},
        {1515, 1504, A::LimitStrip},   {4380, 1105, A::LimitStrip},
        {3000, 1104, A::None},         {4381, 1300, A::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frame.areaAt(c.x, c.y), c.area) << c.x << ", " << c.y;
}

TEST(HorizonMarks, NamesCloserThanATextHeightAreStacked)
{
    Project project = projectOf({{1000, 10, 0}, {2000, 10, 0}});
    project.horizons = {{"Top A", 1100.0}, {"Top B", 1110.0}, {"Top C", 1120.0},
                        {"Above", 900.0},  {"Lower", 1500.0}, {"Below", 2100.0}};
    const DepthAxis axis = computeDepthScale(project.window, 14360);
    // Ten depth units must come out shorter than a line of text, so the three tops collide and
    // have to be stacked.
    ASSERT_LT(10 * axis.depthScale, kLine) << "the names must be too close to fit";

    struct Case
    {
        HorizonSurface target;
        double axisTop, lineEnd, connectorEnd, nameX;
    };
    RecordingSurface probe(6000, 14660);
    const double gap = probe.textWidth(QStringLiteral("000"));
    // Each case gives where the axis starts, where the line across ends, where the slanted
    // connector reaches and where the name begins. On the L-T plot the connector is as wide as
    // "000", and on both targets the name starts 20 twips past it.
    const Case cases[] = {
        {HorizonSurface::DepthDisplay, 1250, 4250, 4350, 4370},
        {HorizonSurface::LtPlot, 1505, 4800, 4800 + gap, 4820 + gap},
    };
    for (const Case &c : cases) {
        RecordingSurface surface(6000, 14660);
        drawHorizonMarks(surface, project, axis, c.target);
        const auto lines = surface.opsOf(Kind::Line);
        const auto names = surface.opsOf(Kind::Text);
        // "Above" and "Below" lie outside the ticks and draw nothing.
        ASSERT_EQ(lines.size(), 8u);
        ASSERT_EQ(names.size(), 4u);
        // The formula puts depth 1000 at the axis top, so Top A at 1100 lies 100 depth units below
        // it.
        const double y = c.axisTop + 100 * axis.depthScale;
        const double step = 10 * axis.depthScale;
        struct Mark
        {
            const char *name;
            double line, label; // the y of the line and of the name's centre
        };
        // Each name after the first in a crowded group moves down 0.8 of a line from the one
        // before, while its line stays at its own depth and the connector joins the two. Lower has
        // room and keeps its name level with its line.
        const Mark marks[] = {
            {"Top A", y, y},
            {"Top B", y + step, y + 0.8 * kLine},
            {"Top C", y + 2 * step, y + 1.6 * kLine},
            {"Lower", c.axisTop + 500 * axis.depthScale, c.axisTop + 500 * axis.depthScale}};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(marks[k].name);
            // Ops come in pairs per horizon: the line across, then its connector.
            const Op &across = lines[2 * k];
            const Op &connector = lines[2 * k + 1];
            EXPECT_EQ(across.colour, rgb(0, 0, 255));
            EXPECT_EQ(connector.colour, rgb(0, 0, 255));
            EXPECT_DOUBLE_EQ(across.x1, 795);
            EXPECT_DOUBLE_EQ(across.x2, c.lineEnd);
            EXPECT_NEAR(across.y1, marks[k].line, 1e-6);
            EXPECT_NEAR(across.y2, marks[k].line, 1e-6);
            EXPECT_DOUBLE_EQ(connector.x1, c.lineEnd);
            EXPECT_NEAR(connector.y1, marks[k].line, 1e-6);
            EXPECT_DOUBLE_EQ(connector.x2, c.connectorEnd);
            EXPECT_NEAR(connector.y2, marks[k].label, 1e-6);
            EXPECT_EQ(names[k].text, QString::fromLatin1(marks[k].name));
            EXPECT_DOUBLE_EQ(names[k].x1, c.nameX);
            // The name is centred vertically on the connector's end.
            EXPECT_NEAR(names[k].y1, marks[k].label - kLine / 2, 1e-6);
        }
    }

    // The window widens to hold the widest name right of the longitudinal track.
    project.horizons.push_back({"Deepest horizon", 1900.0});
    // The width is the longitudinal track centre 3660, plus 1400, plus the gap, plus the widest
    // name's width.
    EXPECT_DOUBLE_EQ(ltWindowWidth(probe, project),
                     3660 + 1400 + gap + probe.textWidth(QStringLiteral("Deepest horizon")));
}

TEST(LtPlotImage, ZeroLinesRedAndReadingsInTheirZoneColour)
{
    Project project = projectOf({{1000, 30, 0}, {1100, 30, 90}});
    // 60 twips, which is 4 pixels.
    project.display.symbolRadius = 4 * 15;
    // 400 by 977 pixels, about 14655 twips high at 15 twips to the pixel.
    ImageSurface surface(QSize(400, 977));
    const DepthAxis axis = computeDepthScale(project.window, 1024 * 15 - 1000);
    drawLtPlot(surface, project, axis, QString());
    const QImage &image = surface.image();
    const LtFrame frame = ltFrame(axis, project.display);
    // Depth 1055 lies between the two readings, so no symbol hides the zero lines there. Dividing
    // twips by 15 gives pixels: 1515 becomes 101 and 3660 becomes 244.
    const int between = int(frame.y(1055) / 15);
    EXPECT_EQ(image.pixel(1515 / 15, between), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3660 / 15, between), qRgb(255, 0, 0));
    // Reading 1 dips 30 along L = 0: on the transverse zero line, 30 degrees right on L.
    const Rgb zone = project.zones.zoneColor[0];
    const QRgb fill = qRgb(redOf(zone), greenOf(zone), blueOf(zone));
    // The pixel at the reading's centre carries zone 0's fill.
    EXPECT_EQ(image.pixel(int(frame.x(Track::Longitudinal, 30) / 15), int(frame.y(1000) / 15)),
              fill);
}
