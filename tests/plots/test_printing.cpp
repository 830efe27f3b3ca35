#include "plotproject.h"

#include "analysis/smoothing.h"
#include "model/appinfo.h"
#include "plots/dadplot.h"
#include "plots/printersurface.h"
#include "plots/printing.h"
#include "plots/recordingsurface.h"
#include "plots/strokebatch.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace strativa;
using strativa::test::projectOf;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// A letter page; the recording surface measures a line of text as 1.15 em.
constexpr double kPageWidth = 12240;
constexpr double kPageHeight = 15840;
double lineHeight(double points)
{
    return 1.15 * points * 20;
}

// Readings from 1000 to 1100: dip 0 towards north at the top, dip 30 towards east below.
Project printedProject()
{
    Project project = projectOf({{1000, 0, 0}, {1050, 30, 90}, {1100, 20, 0}});
    project.horizons = {{Loose("Top Sand"), Loose(1050.0)}};
    project.display.showHorizons = false; // paper carries them regardless
    return project;
}

struct Page
{
    RecordingSurface surface{kPageWidth, kPageHeight};

    bool hasCircleAt(double x, double y, double radius = -1) const
    {
        for (const Op &op : surface.opsOf(Kind::Circle))
            if (std::abs(op.x1 - x) < 1e-6 && std::abs(op.y1 - y) < 1e-6 &&
                (radius < 0 || std::abs(op.radius - radius) < 1e-6))
                return true;
        return false;
    }
    bool hasLine(double x1, double y1, double x2, double y2) const
    {
        for (const Op &op : surface.opsOf(Kind::Line))
            if (std::abs(op.x1 - x1) < 1e-6 && std::abs(op.y1 - y1) < 1e-6 &&
                std::abs(op.x2 - x2) < 1e-6 && std::abs(op.y2 - y2) < 1e-6)
                return true;
        return false;
    }
    const Op *notice() const { return surface.findText(QString::fromUtf8(kNoticeLine)); }
};

std::unique_ptr<Page> printed(const Project &project, PrintPage which)
{
    auto page = std::make_unique<Page>();
    drawPrintedPage(page->surface, project, which, QStringLiteral("12/13/26"));
    return page;
}

TEST(PrintHeader, RowsFollowTheTextHeightOfArialTen)
{
    struct Case
    {
        LocationType location;
        Units units;
        QString row1, row2, elevations, unitsText;
    };
    const Case cases[] = {
        {LocationType::Township, Units::English, "County: Kern  State: CA",
         "Section: 12  Township: 29S  Range: 21E", "KB = 1234 ft   GL = 1200 ft",
         "Measurement Units: English"},
        {LocationType::General, Units::Metric, "Kern", "CA", "KB = 1234 m   GL = 1200 m",
         "Measurement Units: Metric"},
    };
    for (const Case &c : cases) {
        Project project = printedProject();
        project.well.wellName = QStringLiteral("WELL7");
        project.well.text = {"Kern", "CA", "12", "29S", "21E", "Deviated"};
        project.well.kb = Loose(1234.0);
        project.well.gl = Loose(1200.0);
        project.well.locationType = c.location;
        project.well.units = c.units;
        project.shownInterpretationName = QStringLiteral("Upper fold");
        RecordingSurface surface(kPageWidth, kPageHeight);
        printHeader(surface, project, QStringLiteral("12/13/26"));

        const double h = lineHeight(10);
        const std::pair<QString, double> rows[] = {{"Well: WELL7", 0},
                                                   {c.row1, 1},
                                                   {c.row2, 2},
                                                   {"Deviated", 3},
                                                   {c.elevations, 4},
                                                   {c.unitsText, 5},
                                                   {"Date plotted: 12/13/26", 6}};
        for (const auto &[text, row] : rows) {
            SCOPED_TRACE(text.toStdString());
            const Op *op = surface.findText(text);
            ASSERT_NE(op, nullptr);
            EXPECT_DOUBLE_EQ(op->x1, 795);
            EXPECT_NEAR(op->y1, 900 + row * 0.9 * h, 1e-9);
            EXPECT_EQ(op->fontSize, 10);
        }
        const Op *name = surface.findText(QStringLiteral("Upper fold"));
        ASSERT_NE(name, nullptr);
        EXPECT_DOUBLE_EQ(name->x1, 6120);
        EXPECT_DOUBLE_EQ(name->y1, 900);
    }
}

TEST(PrintedPages, EachPageHeadsItselfAndClearsNothing)
{
    const Project project = printedProject();
    for (PrintPage which : kAllPrintPages) {
        SCOPED_TRACE(printPageName(which).toStdString());
        const auto page = printed(project, which);
        EXPECT_TRUE(page->surface.opsOf(Kind::Cls).empty());
        ASSERT_NE(page->surface.findText(QStringLiteral("Well: ")), nullptr);
        // The plots' own window headers stay off paper: the well line is printed once.
        int wellLines = 0;
        for (const Op &op : page->surface.opsOf(Kind::Text))
            wellLines += op.text.startsWith(QStringLiteral("Well: "));
        EXPECT_EQ(wellLines, 1);
        EXPECT_NE(page->notice(), nullptr);
        const bool depthPlot = which != PrintPage::Dva && which != PrintPage::Tangent &&
                               which != PrintPage::Stereonet;
        EXPECT_EQ(page->surface.findText(QStringLiteral("Top Sand")) != nullptr, depthPlot);
    }
}

TEST(PrintedPages, DepthPagesUseThePageScale)
{
    const Project project = printedProject();
    const auto dad = printed(project, PrintPage::Dad);
    // The window 1000..1100 ticks every 10: the axis from 3250 down 9600 twips.
    const double end = 3250 + 9600;
    const double y1050 = 3250 + 9600 / 2.0;
    EXPECT_TRUE(dad->hasCircleAt(1155, 3250));           // dip 0 on the dip track's edge
    EXPECT_TRUE(dad->hasCircleAt(6060, 3250));           // azimuth 0 on the azimuth track
    EXPECT_TRUE(dad->hasCircleAt(6060 + 8 * 90, y1050)); // 8 twips to the azimuth degree
    EXPECT_TRUE(dad->hasCircleAt(1155 + 30 * 2880 / 90.0, y1050));
    EXPECT_TRUE(dad->hasLine(1155, y1050, 6060 + 1760, y1050)); // the horizon, unasked
    EXPECT_EQ(dad->surface.findText(QStringLiteral("Dip (degrees)"))->fontSize, 10);
    ASSERT_NE(dad->notice(), nullptr);
    EXPECT_DOUBLE_EQ(dad->notice()->x1, 1155);
    EXPECT_NEAR(dad->notice()->y1, end + 1.5 * lineHeight(10), 1e-9);

    const auto lt = printed(project, PrintPage::Lt);
    EXPECT_TRUE(lt->hasLine(2595, 3250, 2595, end)); // transverse dip 0, red
    EXPECT_TRUE(lt->hasLine(6465, 3250, 6465, end));
    // λ = 0: the reading of dip 30 towards east is all transverse dip, its stick 180 twips long
    // at 30 degrees from the transverse column 120 units of 16 twips right of the track.
    const double xs = 2595 + 1920;
    EXPECT_TRUE(lt->hasCircleAt(2595 + 30 * 1440 / 90.0, y1050));
    EXPECT_TRUE(
        lt->hasLine(xs, y1050, xs + 180 * std::cos(M_PI / 6), y1050 + 180 * std::sin(M_PI / 6)));
    EXPECT_DOUBLE_EQ(lt->notice()->x1, 1155);
    EXPECT_NEAR(lt->notice()->y1, end + 1.5 * lineHeight(10), 1e-9);

    // The screen's depth display is untouched by the pages: dip 0 is back at 795.
    RecordingSurface screen(6000, 15000);
    const DepthAxis axis = computeDepthScale(project.window, 15000);
    drawDadPlot(screen, project, axis, QString());
    EXPECT_DOUBLE_EQ(screen.opsOf(Kind::Circle).front().x1, 795);
}

TEST(PrintedPages, PointPagesUseThePageFrames)
{
    const Project project = printedProject();
    const auto dva = printed(project, PrintPage::Dva);
    EXPECT_TRUE(dva->hasCircleAt(5760, 11620));                     // dip 0, azimuth 0
    EXPECT_TRUE(dva->hasCircleAt(5760 + 24 * 90, 11620 - 30 * 64)); // 5760 twips for 90 degrees
    EXPECT_NE(dva->surface.findText(QStringLiteral("Azimuth Histogram")), nullptr);
    EXPECT_DOUBLE_EQ(dva->notice()->x1, 1440);
    EXPECT_NEAR(dva->notice()->y1, 11620 + 9 * lineHeight(9), 1e-9);

    const auto tangent = printed(project, PrintPage::Tangent);
    EXPECT_TRUE(tangent->hasCircleAt(5760, 7920, 4320)); // the limit circle
    EXPECT_TRUE(tangent->hasCircleAt(5760, 7920 - 4320 * std::tan(20 * M_PI / 180)));
    EXPECT_DOUBLE_EQ(tangent->notice()->x1, 1440);
    EXPECT_NEAR(tangent->notice()->y1, 12240 + 5 * lineHeight(10), 1e-9);
}

TEST(PrintedPages, MontageHoldsTheFourPlots)
{
    const auto montage = printed(printedProject(), PrintPage::Montage);
    EXPECT_TRUE(montage->hasCircleAt(6015, 3250));       // depth display, dip 0
    EXPECT_TRUE(montage->hasCircleAt(8430, 3250));       // azimuth 0
    EXPECT_TRUE(montage->hasCircleAt(2960, 5620, 2160)); // the tangent limit circle
    EXPECT_TRUE(montage->hasCircleAt(3200, 13320));      // DvA dip 0, azimuth 0
    EXPECT_TRUE(montage->hasLine(6735, 9505, 6735, 9505 + 4800));
    EXPECT_TRUE(montage->hasLine(8700, 9505, 8700, 9505 + 4800));
    ASSERT_NE(montage->notice(), nullptr);
    EXPECT_DOUBLE_EQ(montage->notice()->x1, 1040);
    EXPECT_NEAR(montage->notice()->y1, 13320 + 7 * lineHeight(7), 1e-9);
}

TEST(PrintedPages, SmoothingCaptionAsOnScreen)
{
    Project project = printedProject();
    project.smoothingOn = true;
    const QString caption = smoothingCaption(project.smoothing, project.well.units);
    for (PrintPage which : kAllPrintPages) {
        SCOPED_TRACE(printPageName(which).toStdString());
        EXPECT_NE(printed(project, which)->surface.findText(caption), nullptr);
    }
}

TEST(PrintHeader, LongNamesShareTheFirstLine)
{
    // The well and the interpretation never print over each other or off the sheet: a long
    // well name pushes the interpretation right; when the two cannot both fit, the longer
    // keeps the room it needs and the shorter is cut short with an ellipsis.
    const QString ellipsis(QChar(0x2026));
    const QString wellOf48 = QStringLiteral("North Belridge Unit 7-22 Deviated Sidetrack 2 ABC");
    const QString longest = QString(QStringLiteral("Q")).repeated(120);
    struct Case
    {
        QString well, interpretation;
        bool wellWhole, interpretationWhole;
    };
    const Case cases[] = {
        {QStringLiteral("WELL7"), QStringLiteral("Upper fold"), true, true},
        {wellOf48, QStringLiteral("Upper fold"), true, true},
        {wellOf48 + wellOf48, QStringLiteral("Upper fold"), false, true},
        {QStringLiteral("WELL7"), longest, true, false},
        {longest, longest + longest, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.well.toStdString());
        Project project = printedProject();
        project.well.wellName = c.well;
        project.shownInterpretationName = c.interpretation;
        RecordingSurface surface(kPageWidth, kPageHeight);
        printHeader(surface, project, QStringLiteral("12/13/26"));
        const Op *well = surface.findTextStarting(QStringLiteral("Well: "));
        ASSERT_NE(well, nullptr);
        // The text to the right of the well's on its line, kept past the loop.
        const std::vector<Op> texts = surface.opsOf(Kind::Text);
        const Op *interpretation = nullptr;
        for (const Op &op : texts)
            if (op.y1 == well->y1 && op.x1 > well->x1)
                interpretation = &op;
        ASSERT_NE(interpretation, nullptr);
        const double charWidth = 0.556 * 10 * 20;
        EXPECT_EQ(well->text == QStringLiteral("Well: ") + c.well, c.wellWhole);
        EXPECT_EQ(interpretation->text == c.interpretation, c.interpretationWhole);
        EXPECT_EQ(well->text.endsWith(ellipsis), !c.wellWhole);
        EXPECT_EQ(interpretation->text.endsWith(ellipsis), !c.interpretationWhole);
        EXPECT_LT(well->x1 + well->text.size() * charWidth, interpretation->x1);
        EXPECT_LE(interpretation->x1 + interpretation->text.size() * charWidth,
                  kPageWidth - 795 + 1e-6);
        if (c.wellWhole && c.interpretationWhole && c.well.size() < 40) {
            EXPECT_DOUBLE_EQ(interpretation->x1, 6120);
        }
    }
}

TEST(PrintedPages, HorizonNamesStayOnTheSheet)
{
    // On the montage the names are in its small font; a name that would run off the sheet is
    // cut short with an ellipsis, on every page that carries them.
    Project project = printedProject();
    const QString longName = QStringLiteral("Lower Monterey Formation Antelope Shale Member Top");
    project.horizons = {{Loose(longName), Loose(1050.0)}};
    for (PrintPage which : {PrintPage::Montage, PrintPage::Dad, PrintPage::Lt}) {
        SCOPED_TRACE(printPageName(which).toStdString());
        const auto page = printed(project, which);
        int names = 0;
        for (const Op &op : page->surface.opsOf(Kind::Text)) {
            if (!op.text.startsWith(longName.left(10)))
                continue;
            ++names;
            EXPECT_LE(op.x1 + op.text.size() * 0.556 * op.fontSize * 20, kPageWidth - 795 + 1e-6);
            if (which == PrintPage::Montage) {
                EXPECT_EQ(op.fontSize, 7);
            }
        }
        EXPECT_EQ(names, which == PrintPage::Montage ? 2 : 1);
    }
}

TEST(PrinterSurface, MeasuresInTwipsAtAnyResolution)
{
    for (int dpi : {300, 1200}) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        PrinterSurface surface(writer);
        ASSERT_TRUE(surface.isActive());
        surface.fontSize = 10;
        // Arial 10 is 200 twips to the em; a line of it a little more.
        EXPECT_GT(surface.textHeight(QStringLiteral("00000")), 200);
        EXPECT_LT(surface.textHeight(QStringLiteral("00000")), 260);
        EXPECT_NEAR(surface.scaleWidth(), kPageWidth, 1);
        EXPECT_NEAR(surface.scaleHeight(), kPageHeight, 1);
        EXPECT_TRUE(surface.end());
    }
}

TEST(PrinterSurface, FitsTheLetterSheetToThePaperChosen)
{
    // On Letter with nothing out of reach the sheet is printed as laid out; on A4 it shrinks
    // to the paper's width, keeps its proportions and sits in the middle; on a printer that
    // cannot reach the paper's edges it keeps within what it can reach.
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    const QTransform exact = sheetToDevice(letter, 1200);
    EXPECT_EQ(exact.map(QPointF(0, 0)), QPointF(0, 0));
    EXPECT_EQ(exact.map(QPointF(kPageWidth, kPageHeight)), QPointF(10200, 13200));

    QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    QPageLayout reached(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    reached.setMode(QPageLayout::FullPageMode);
    reached.setMinimumMargins(QMarginsF(18, 18, 18, 18)); // points: a quarter inch all round
    for (const QPageLayout &layout : {a4, reached}) {
        const QRectF printable =
            QPageLayout(layout.pageSize(), layout.orientation(), layout.minimumMargins())
                .paintRectPixels(600);
        const QRectF sheet =
            sheetToDevice(layout, 600).mapRect(QRectF(0, 0, kPageWidth, kPageHeight));
        EXPECT_TRUE(printable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(sheet));
        EXPECT_NEAR(sheet.width() / sheet.height(), kPageWidth / kPageHeight, 1e-9);
        EXPECT_NEAR(sheet.center().x(), printable.center().x(), 0.01);
        EXPECT_NEAR(sheet.center().y(), printable.center().y(), 0.01);
        EXPECT_TRUE(std::abs(sheet.width() - printable.width()) < 0.01 ||
                    std::abs(sheet.height() - printable.height()) < 0.01);
    }
}

// Strokes of a symbol plot drawn one after the other, each a round-capped stroke as the batch
// writes it (a dot one twip long), at 2 twips to the pixel.
struct StrokePicture
{
    QImage image{600, 600, QImage::Format_RGB32};
    QPainter painter;
    StrokePicture()
    {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.scale(0.5, 0.5);
    }
};

TEST(StrokeBatch, PaintsWhatTheStrokesPaintInTurn)
{
    // Overlapping symbols of three fill colours with black outlines and tails, as a crowded
    // plot has them: the batch regroups them by pen, leaves out what later ones cover (all but
    // a sliver) and writes dots close together as one line, and the picture must stay what
    // drawing them in turn gives. A scattered cross-plot, and a depth track where each reading
    // lies a twip or two below the last and a little to the side.
    struct Case
    {
        const char *name;
        bool track;
    };
    for (const Case &c : {Case{"scattered", false}, Case{"depth track", true}}) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> position(60, 1140);
        std::uniform_int_distribution<int> across(500, 700);
        std::uniform_int_distribution<int> step(0, 2);
        std::uniform_int_distribution<int> tail(-150, 150);
        const Rgb fills[] = {rgb(255, 0, 0), rgb(0, 128, 255), rgb(255, 255, 0)};
        StrokePicture inTurn;
        StrokePicture batched;
        StrokeBatch batch(2);
        const auto stroke = [&](int x1, int y1, int x2, int y2, double width, Rgb colour) {
            QPen pen(QColor(redOf(colour), greenOf(colour), blueOf(colour)), width, Qt::SolidLine,
                     Qt::RoundCap, Qt::RoundJoin);
            inTurn.painter.setPen(pen);
            QPainterPath path;
            path.moveTo(x1, y1);
            path.lineTo(x1 == x2 && y1 == y2 ? x2 + 1 : x2, y2);
            inTurn.painter.drawPath(path);
            // A dot's place is given by its centre, half a twip right of where its stroke
            // starts.
            if (x1 == x2 && y1 == y2)
                batch.add(x1 + 0.5, y1, x1 + 0.5, y1, width, colour);
            else
                batch.add(x1, y1, x2, y2, width, colour);
        };
        int depth = 60;
        for (int i = 0; i < 1500; ++i) {
            int x = position(random);
            int y = position(random);
            if (c.track) {
                x = across(random);
                y = depth += step(random) * (i % 2);
            }
            stroke(x, y, x + tail(random), y + tail(random), 10, rgb(0, 0, 0));
            stroke(x, y, x, y, 70, rgb(0, 0, 0));
            stroke(x, y, x, y, 50, fills[i / 500]);
        }
        batch.flush(batched.painter);
        inTurn.painter.end();
        batched.painter.end();

        // Pixels that a covered stroke touched only along its edge may come out differently
        // from the one laid over it, and so may a sliver left out; anything beyond is a fault.
        int differing = 0;
        for (int y = 0; y < inTurn.image.height(); ++y)
            for (int x = 0; x < inTurn.image.width(); ++x)
                differing += inTurn.image.pixel(x, y) != batched.image.pixel(x, y);
        EXPECT_LT(differing, inTurn.image.width() * inTurn.image.height() / 1000);
    }
}

namespace {

// A paint engine that keeps the paths it is given: what the PDF writer would turn into text.
class PathLog : public QPaintEngine
{
public:
    std::vector<QPainterPath> paths;

    PathLog() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPath(const QPainterPath &path) override { paths.push_back(path); }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return User; }
};

class PathLogDevice : public QPaintDevice
{
public:
    PathLog engine;
    QPaintEngine *paintEngine() const override { return const_cast<PathLog *>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
        case PdmWidthMM:
        case PdmHeightMM:
            return 10000;
        case PdmDepth:
            return 32;
        default:
            return 1200;
        }
    }
};

} // namespace

TEST(StrokeBatch, WritesDotsCloseTogetherAsOneLine)
{
    // A column of a hundred readings of one colour: written as one line through their centres
    // while they lie much closer together than they are wide, as a dot each when further
    // apart. Each stays in sight (a later one covers all but a crescent of it).
    struct Case
    {
        int spacing;
        int lines;
        int points;
    };
    for (const Case &c : {Case{8, 1, 100}, Case{14, 1, 100}, Case{30, 100, 200}}) {
        SCOPED_TRACE(c.spacing);
        PathLogDevice device;
        QPainter painter(&device);
        StrokeBatch batch(4.8);
        for (int i = 0; i < 100; ++i)
            batch.add(1000.5, 1000 + i * c.spacing, 1000.5, 1000 + i * c.spacing, 70, 0);
        batch.flush(painter);
        painter.end();
        ASSERT_EQ(device.engine.paths.size(), 1u);
        const QPainterPath &path = device.engine.paths[0];
        int lines = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            lines += path.elementAt(i).isMoveTo();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(path.elementCount(), c.points);
    }
}

TEST(PrinterSurface, WritesNothingForASymbolCoveredByALaterOne)
{
    // A reading plotted again and again at one place is one symbol on paper.
    const auto pdfSize = [](int symbols) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(1200);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            PrinterSurface surface(writer);
            surface.fillStyle = FillStyle::Solid;
            for (int i = 0; i < symbols; ++i) {
                surface.fillColor = rgb(255, 0, 0);
                surface.circle(3000, 4000, 30, rgb(0, 0, 0));
            }
            EXPECT_TRUE(surface.end());
        }
        return pdf.size();
    };
    EXPECT_LT(pdfSize(2000), pdfSize(1) + 40);
}

} // namespace