/*
 * Draws tangent plots onto a recording surface and checks where readings, rings, title and caption
 * rows land against fixed layout constants: a limit circle of radius 2880 centred at kCentreX,
 * kCentreY. A Recorder subclass also logs each text printed in bold, and draw bundles it with the
 * overlay that drawTangentPlot returns. TangentFrame tests check that the pointer mapping inverts
 * the drawing mapping, and fold tests cover the readout text and the curve through the crest. The
 * image tests hand a full draw and a curves-only redraw to shared pixel helpers.
 */
#include "overlaypixels.h"
#include "plotproject.h"

#include "plots/imagesurface.h"
#include "plots/recordingsurface.h"
#include "plots/tangentplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace strativa;
using strativa::test::projectOf;
using strativa::test::scatteredProject;
using strativa::test::withFold;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The recorder's line height for the plot's 8.25 point font.
constexpr double kLine = 1.15 * 8.25 * 20;
constexpr double kCentreX = 3500;
// The centre sits three line heights below 3720: kLine is 1.15 × 8.25 × 20 = 189.75, so kCentreY =
// 4289.25 and kBelow = 7169.25; 2880 throughout is the limit circle's radius.
constexpr double kCentreY = 3 * kLine + 3720;
constexpr double kBelow = kCentreY + 2880; // the bottom of the limit circle

double tanDegrees(double degrees)
{
    return std::tan(degrees * kPi / 180);
}

// The recorder, noting which texts were printed bold.
class Recorder : public RecordingSurface
{
public:
    Recorder() : RecordingSurface(7020, 9050) {}
    // Keeps the text only while the bold flag is set, then forwards it so the base recording is
    // unchanged.
    void print(const QString &text) override
    {
        if (fontBold)
            boldTexts.push_back(text);
        RecordingSurface::print(text);
    }
    std::vector<QString> boldTexts;
};

// Holds the recorder and the overlay drawTangentPlot returns; draw builds it on the heap and hands
// it back by unique_ptr, so the surface is never copied or moved.
struct Drawn
{
    Recorder surface;
    DrawnOverlay overlay;

    // The readings are the filled circles; the rings are not filled.
    std::vector<Op> readings() const
    {
        std::vector<Op> result;
        for (const Op &op : surface.opsOf(Kind::Circle))
            if (op.fillStyle == FillStyle::Solid)
                result.push_back(op);
        return result;
    }
    const Op *text(const QString &text) const { return surface.findText(text); }
};

std::unique_ptr<Drawn> draw(const Project &project, const QString &smoothing = QString())
{
    auto drawn = std::make_unique<Drawn>();
    drawn->overlay = drawTangentPlot(drawn->surface, project, smoothing);
    return drawn;
}

} // namespace

// A reading lies 2880 · tan(dip) / tan(limit) from the centre towards its azimuth, north up and
// east right: limit 45, dip 30, azimuth 180 gives 2880 · 0.577 ≈ 1662.8 south.
TEST(TangentPlot, ReadingsLieAtTheTangentOfTheirDip)
{
    struct Case
    {
        int limit;
        double dip, azimuth;
        bool drawn;
        double dx, dy; // from the centre, east and south positive
    };
    // Azimuth 225 on the limit circle splits 2880 equally west and south, about 2036.5 each way.
    const double diagonal = 2880 / std::sqrt(2.0);
    const Case cases[] = {
        {45, 45, 0, true, 0, -2880}, // on the limit circle, north up
        {45, 46, 0, false, 0, 0},
        {20, 20, 90, true, 2880, 0},
        {45, 45, 225, true, -diagonal, diagonal},
        {45, 30, 180, true, 0, 2880 * tanDegrees(30)},
        {10, 5, 270, true, -2880 * tanDegrees(5) / tanDegrees(10), 0},
        {45, 0, 123, true, 0, 0},
    };
    for (const Case &c : cases) {
        Project project = projectOf({{1000, c.dip, c.azimuth}});
        project.display.tangentLimit = c.limit;
        const auto drawn = draw(project);
        const auto readings = drawn->readings();
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.dip << " " << c.azimuth);
        // A dip beyond the limit, 46 against 45, draws no reading at all.
        ASSERT_EQ(readings.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_NEAR(readings[0].x1, kCentreX + c.dx, 1e-6);
            EXPECT_NEAR(readings[0].y1, kCentreY + c.dy, 1e-6);
            // Exactly where the frame that reads the pointer puts it.
            const TangentFrame frame = tangentFrame(drawn->surface, c.limit);
            // Exact equality: the drawing and TangentFrame must produce the same doubles, not
            // merely close ones.
            EXPECT_EQ(readings[0].x1, frame.x(c.dip, c.azimuth));
            EXPECT_EQ(readings[0].y1, frame.y(c.dip, c.azimuth));
        }
        // The outermost ring is the limit circle.
        double outer = 0;
        // Every unfilled circle shares the centre, and the largest is 2880 whatever the limit.
        for (const Op &ring : drawn->surface.opsOf(Kind::Circle)) {
            if (ring.fillStyle == FillStyle::Solid)
                continue;
            EXPECT_DOUBLE_EQ(ring.x1, kCentreX);
            EXPECT_DOUBLE_EQ(ring.y1, kCentreY);
            outer = std::max(outer, ring.radius);
        }
        EXPECT_NEAR(outer, 2880, 1e-9);
    }
}

TEST(TangentPlot, ReadingsOutsideTheWindowOrFilterAreLeftOut)
{
    Project project = projectOf({{1000, 10, 0}, {1010, 20, 0}, {1020, 30, 0}, {1030, 40, 0}});
    // The window drops depth 1000 and the filter drops 1020; 1030, on the window's upper bound,
    // stays, leaving dips 20 and 40.
    project.data.passesFilter[2] = 0;
    project.window = {1005, 1030};
    const auto readings = draw(project)->readings();
    ASSERT_EQ(readings.size(), 2u);
    // With no divisor these expect the default limit to be 45, where tan is 1; azimuth 0 puts both
    // readings straight north of the centre.
    EXPECT_NEAR(readings[0].y1, kCentreY - 2880 * tanDegrees(20), 1e-6);
    EXPECT_NEAR(readings[1].y1, kCentreY - 2880 * tanDegrees(40), 1e-6);
}

TEST(TangentFrame, AzimuthUnderThePointer)
{
    struct Case
    {
        double dx, dy, azimuth;
    };
    // Offsets are screen offsets with y growing downwards, so azimuth runs clockwise from north:
    // negative dy is north, positive dx east.
    const Case cases[] = {
        {100, 0, 90},    {-100, 0, 270},  {0, -100, 0},     {0, 100, 180},
        {100, -100, 45}, {100, 100, 135}, {-100, 100, 225}, {-100, -100, 315},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(TangentFrame::azimuthAt(c.dx, c.dy), c.azimuth, 1e-9) << c.dx << " " << c.dy;
}

TEST(TangentFrame, PointerReadsBackWhatWasDrawn)
{
    for (int limit : {45, 20}) {
        RecordingSurface surface(7020, 9050);
        const TangentFrame frame = tangentFrame(surface, limit);
        // The centre is expected to be the same for both limits.
        EXPECT_DOUBLE_EQ(frame.centreY, kCentreY);
        for (double dip : {1.0, 12.5, double(limit)}) {
            for (double azimuth : {0.0, 37.0, 90.0, 181.0, 270.0, 359.0}) {
                const double x = frame.x(dip, azimuth);
                const double y = frame.y(dip, azimuth);
                EXPECT_NEAR(frame.dipAt(x, y), dip, 1e-9);
                EXPECT_NEAR(TangentFrame::azimuthAt(x - kCentreX, y - kCentreY), azimuth, 1e-9)
                    << limit << " " << dip;
            }
        }
        // The limit circle is where the pointer leaves the plot.
        EXPECT_NEAR(frame.tangentAt(kCentreX + 2880, kCentreY), frame.tanLimit, 1e-12);
    }
}

TEST(TangentPlot, TitleNamesTheLimitInBold)
{
    for (int limit : {45, 20}) {
        Project project = projectOf({{1000, 10, 0}});
        project.display.tangentLimit = limit;
        const auto drawn = draw(project);
        const QString title = QString::number(limit) + QStringLiteral(" degree Tangent Plot");
        EXPECT_NE(drawn->text(title), nullptr);
        // Only the title goes out bold, and the bold flag must be off again once drawing ends.
        EXPECT_EQ(drawn->surface.boldTexts, std::vector<QString>{title});
        EXPECT_FALSE(drawn->surface.fontBold);
    }
}

TEST(TangentPlot, CaptionRowsAndFoldReadout)
{
    const QString filter =
        QStringLiteral("Quality: All   Dip Range: 0 to 90  Azimuth Range: -180 to 180");
    const QString smoothing = QStringLiteral("Smoothed: Median of 10 ft");
    struct Case
    {
        bool curves;
        int limit;
        double plunge;
        bool smoothed;
        int filterRow;
        bool readout;
    };
    // The filter text is on row 1 below the circle without curves and row 3 with them, with
    // smoothing text one row under it; the readout and overlay appear only when curves are shown
    // and the plunge is strictly under the limit, as 19.5 against 20.
    const Case cases[] = {
        {false, 45, 10, false, 1, false},
        {false, 45, 10, true, 1, false},
        {true, 45, 10, false, 3, true},
        {true, 45, 10, true, 3, true},
        // No curve while the crest would lie on or beyond the limit circle, but the rows stay.
        {true, 20, 30, true, 3, false},
        {true, 20, 20, false, 3, false},
        {true, 20, 19.5, false, 3, true},
    };
    for (const Case &c : cases) {
        // withFold gets longitudinal direction 0, the case's plunge and vertex angle 0.
        Project project = withFold(projectOf({{1000, 10, 0}}), 0, c.plunge, 0);
        project.display.showCurves = c.curves;
        project.display.tangentLimit = c.limit;
        const auto drawn = draw(project, c.smoothed ? smoothing : QString());
        SCOPED_TRACE(testing::Message()
                     << c.curves << " " << c.limit << " " << c.plunge << " " << c.smoothed);
        const Op *filterText = drawn->text(filter);
        ASSERT_NE(filterText, nullptr);
        EXPECT_DOUBLE_EQ(filterText->x1, kCentreX - 2880);
        EXPECT_DOUBLE_EQ(filterText->y1, kBelow + c.filterRow * kLine);
        const Op *smoothingText = drawn->text(smoothing);
        ASSERT_EQ(smoothingText != nullptr, c.smoothed);
        if (c.smoothed) {
            EXPECT_DOUBLE_EQ(smoothingText->y1, kBelow + (c.filterRow + 1) * kLine);
        }
        const RecordingSurface &surface = drawn->surface;
        EXPECT_EQ(surface.findTextStarting(QStringLiteral("Longitudinal Direction")) != nullptr,
                  c.readout);
        EXPECT_EQ(surface.findTextStarting(QStringLiteral("Cylindrical Fold")) != nullptr,
                  c.readout);
        // The overlay is empty exactly when the readout is missing.
        EXPECT_EQ(drawn->overlay.empty(), !c.readout);
    }
}

TEST(TangentPlot, FoldReadoutText)
{
    struct Case
    {
        Loose longitudinal, plunge, vertex;
        const char *row1, *row2;
    };
    // Transverse is longitudinal plus 90 wrapped past 360, with 360 kept rather than 0, as 270
    // shows; a negative vertex angle names a reverse conical fold, a positive one a normal conical
    // fold and zero a cylindrical one. The second case passes its values as strings.
    const Case cases[] = {
        {300, 30, -15, "Longitudinal Direction = 300  Transverse Direction = 30   Plunge = 30",
         "Reverse Conical Fold   Vertex Angle = -15"},
        {"350", "20", 0, "Longitudinal Direction = 350  Transverse Direction = 80   Plunge = 20",
         "Cylindrical Fold"},
        {270, 2.5, 20, "Longitudinal Direction = 270  Transverse Direction = 360   Plunge = 2.5",
         "Normal Conical Fold   Vertex Angle = 20"},
    };
    for (const Case &c : cases) {
        const auto drawn =
            draw(withFold(projectOf({{1000, 10, 0}}), c.longitudinal, c.plunge, c.vertex));
        const Op *row1 = drawn->text(QString::fromLatin1(c.row1));
        const Op *row2 = drawn->text(QString::fromLatin1(c.row2));
        ASSERT_TRUE(row1 && row2) << c.row1;
        // Both rows start at the limit circle's left edge, on the first two lines below it.
        EXPECT_DOUBLE_EQ(row1->x1, kCentreX - 2880);
        EXPECT_DOUBLE_EQ(row1->y1, kBelow + kLine);
        EXPECT_DOUBLE_EQ(row2->x1, kCentreX - 2880);
        EXPECT_DOUBLE_EQ(row2->y1, kBelow + 2 * kLine);
    }
}

TEST(TangentPlot, CurvePassesThroughTheCrest)
{
    // The crest is the dip P towards L; a vertical axis fold's curve runs round the plot.
    Project project = withFold(projectOf({{1000, 10, 0}}), 90, 20, 0);
    const auto drawn = draw(project);
    ASSERT_FALSE(drawn->overlay.empty());
    EXPECT_EQ(drawn->overlay.width, project.display.curveWidth);
    bool crest = false;
    for (const PathStep &step : drawn->overlay.path) {
        // Every step of the path stays inside the limit circle, with a small tolerance.
        EXPECT_LE(std::hypot(step.x - kCentreX, step.y - kCentreY), 2880 + 1e-6);
        crest = crest || (std::abs(step.x - (kCentreX + 2880 * tanDegrees(20))) < 1e-6 &&
                          std::abs(step.y - kCentreY) < 1e-6);
    }
    EXPECT_TRUE(crest);
    // Every NotXor-mode line must be red, and the surface must be left in copy mode afterwards.
    for (const Op &line : drawn->surface.opsOf(Kind::Line)) {
        if (line.mode == DrawMode::NotXorPen) {
            EXPECT_EQ(line.colour, rgb(255, 0, 0));
        }
    }
    EXPECT_EQ(drawn->surface.drawMode, DrawMode::CopyPen);
}

// The overlay lambda redraws only the curves, using the template it is handed and the leading
// number of the fold's longitudinal direction.
const test::FoldPlot kTangentPlot{
    QSize(468, 603),
    [](Surface &surface, const Project &project, const QString &smoothing) {
        return drawTangentPlot(surface, project, smoothing);
    },
    [](Surface &surface, const Project &project, const CurveTemplate &curve) {
        drawTangentCurves(surface, project, curve, project.fold.longitudinal.leadingNumber());
    }};

TEST(TangentPlotImage, OverlayDrawnAgainRestoresThePicture)
{
    test::expectOverlayDrawnAgainRestoresThePicture(kTangentPlot);
}

// The second plunges stay below the tangent plot's limit of 45.
TEST(TangentPlotImage, DragUpdateLeavesTheFullRedrawPicture)
{
    test::expectDragLeavesTheFullRedrawPicture(kTangentPlot,
                                               {
                                                   {{300, 30, -15}, {310, 35, -15}},
                                                   {{10, 5, 20}, {170, 40, 0}},
                                                   {{0, 0, 0}, {90, 10, -30}},
                                               },
                                               QStringLiteral("Smoothed"));
}

TEST(TangentPlotImage, CurveIsSolidAtEveryWidth)
{
    test::expectCurveIsSolidAtEveryWidth(kTangentPlot);
}
