/*
 * Drives the depth display through its mouse signals: zoom drags and the Unzoom history, the
 * rubber band, the colour zone boundaries and colours, the pointer readouts and the dip limits
 * dialog. Each test opens the anticline sample as a new project. Most gestures are emitted
 * straight from the Picture3 view in twips, the units yOf() gives and kTwipsPerPixel converts to
 * pixels; one test sends real pixel events through QTest instead. Depths become positions through
 * the window's current depth axis, so positions must be worked out again after each zoom.
 */
#include "dipmainfixture.h"

#include "app/dvaform.h"
#include "app/foldviews.h"
#include "app/ltplotform.h"
#include "app/surfaceview.h"
#include "app/tanform.h"
#include "dialogs/limitsform.h"
#include "plots/dadplot.h"
#include "plots/dvaplot.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using namespace strativa;

namespace {

class DepthTrackTest : public DipmainTest
{
protected:
    DepthTrackTest()
    {
        newProject(kAnticline);
        // The depth display's view, found by its object name.
        picture3 = window.findChild<SurfaceView *>(QStringLiteral("Picture3"));
    }

    const DepthAxis &axis() { return window.depthAxis(); }
    double yOf(double depth) { return axis().y(depth); }

    // Emitting the view's signals stands in for the view translating a real mouse event, so
    // coordinates go in as twips.
    void press(Qt::MouseButton button, double x, double y)
    {
        emit picture3->mouseDown(button, x, y);
    }
    void move(Qt::MouseButtons buttons, double x, double y)
    {
        emit picture3->mouseMove(buttons, x, y);
    }
    void release(Qt::MouseButton button, double x, double y)
    {
        emit picture3->mouseUp(button, x, y);
    }

    // A zoom from the Zoom command and a left drag over the dip track between two y positions.
    void zoomDrag(double fromY, double toY)
    {
        // Zoom must be armed first, or the drag is read as something else; the move to the
        // midpoint makes the drag pass through a position between its two ends.
        item("mnuzoom")->trigger();
        press(Qt::LeftButton, 1500, fromY);
        move(Qt::LeftButton, 1500, (fromY + toY) / 2);
        move(Qt::LeftButton, 1500, toY);
        release(Qt::LeftButton, 1500, toY);
    }
    // A zoom to the middle of the window, a tenth of it off each end.
    void zoomIn()
    {
        // Each zoom keeps four fifths of the span in y. If the axis is linear, 21 zooms leave
        // 0.8^21, about 0.009 of it, under the 0.02 checked below.
        const double span = axis().bottomY - axis().topY;
        zoomDrag(axis().topY + span / 10, axis().bottomY - span / 10);
    }
    QString label(const char *name)
    {
        const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
        // A hidden label reads "(hidden)", so each case compares a single string.
        return label->isVisible() ? label->text() : QStringLiteral("(hidden)");
    }

    SurfaceView *picture3 = nullptr;
};

void expectWindow(const DepthWindow &actual, const DepthWindow &expected)
{
    EXPECT_NEAR(actual.top, expected.top, 1e-9);
    EXPECT_NEAR(actual.bottom, expected.bottom, 1e-9);
}

} // namespace

TEST_F(DepthTrackTest, UnzoomWalksBackThroughTwentyWindows)
{
    // Nothing remembered yet: Unzoom is greyed, and does nothing when reached all the same.
    const auto unzoomOffered = [this] {
        const bool menu = item("mnuunzoom")->isEnabled();
        EXPECT_EQ(menu, tool("toolminus")->shown() != ToolImage::Greyed);
        return menu;
    };
    EXPECT_FALSE(unzoomOffered());
    // Calling the slot directly bypasses the greyed item; the window stays at the sample's 4000 to
    // 4349.4.
    window.mnuunzoom_Click();
    expectWindow(project.window, {4000, 4349.4});

    std::vector<DepthWindow> shown;
    // One zoom more than the history holds, so that the oldest window is dropped.
    for (int i = 0; i < 21; ++i) {
        zoomIn();
        shown.push_back(project.window);
    }
    EXPECT_TRUE(unzoomOffered());
    EXPECT_LT(shown.back().bottom - shown.back().top, 0.02 * 349.4);
    // Each Unzoom steps back one window: from shown[20] to shown[19], and so on down to shown[0].
    for (int i = 19; i >= 0; --i) {
        item("mnuunzoom")->trigger();
        expectWindow(project.window, shown[i]);
    }
    // The window from before the first zoom was dropped as the oldest of twenty: nothing is
    // left to go back to.
    EXPECT_FALSE(unzoomOffered());
    item("mnuunzoom")->trigger();
    expectWindow(project.window, shown[0]);
}

TEST_F(DepthTrackTest, ZoomDragsChooseTheDraggedInterval)
{
    // Taken on the unzoomed axis, and still valid after each Unzoom, which restores that axis.
    const double a = yOf(4100);
    const double b = yOf(4200);
    zoomDrag(a, b);
    const DepthWindow downwards = project.window;
    EXPECT_NEAR(downwards.top, 4100, 0.5);
    EXPECT_NEAR(downwards.bottom, 4200, 0.5);

    window.mnuunzoom_Click();
    // Dragging upwards selects the same interval as dragging downwards.
    zoomDrag(b, a);
    expectWindow(project.window, downwards);

    // Released below the last tick: the lower edge stays where it was.
    window.mnuunzoom_Click();
    const double bottomBefore = project.window.bottom;
    item("mnuzoom")->trigger();
    press(Qt::LeftButton, 3000, a);
    move(Qt::LeftButton, 3000, b);
    release(Qt::LeftButton, 3000, yOf(axis().lastTick) + 100);
    EXPECT_NEAR(project.window.top, 4100, 0.5);
    EXPECT_NEAR(project.window.bottom, bottomBefore, 1e-6);
}

TEST_F(DepthTrackTest, ZoomButtonStaysDownUntilTheDragEnds)
{
    project.shownInterpretationName = QStringLiteral("Crest");
    ToolImage *plus = tool("toolplus");
    // Pressing the tool arms the zoom, keeps the button drawn pressed and clears the
    // interpretation name that was shown.
    emit plus->pressed();
    emit plus->released();
    EXPECT_TRUE(window.zoom().armed);
    EXPECT_EQ(plus->shown(), ToolImage::Pressed);
    EXPECT_TRUE(project.shownInterpretationName.isEmpty());

    // A press outside the tracks starts no drag: the release disarms and keeps the window.
    const DepthWindow before = project.window;
    press(Qt::LeftButton, 500, yOf(4100));
    release(Qt::LeftButton, 500, yOf(4200));
    EXPECT_FALSE(window.zoom().armed);
    EXPECT_EQ(plus->shown(), ToolImage::Normal);
    expectWindow(project.window, before);
    // Since the aborted gesture recorded no history, Unzoom has nothing to restore.
    window.mnuunzoom_Click();
    expectWindow(project.window, before);
}

TEST_F(DepthTrackTest, RubberBandAndMarkersUseTheNotXorPen)
{
    const QImage plain = window.dadSurface().image().copy();
    item("mnuzoom")->trigger();
    press(Qt::LeftButton, 1500, yOf(4100));
    // The press alone already changes the picture, with its markers.
    const QImage withoutMarkers = window.dadSurface().image().copy();
    EXPECT_NE(withoutMarkers, plain);
    move(Qt::LeftButton, 1500, yOf(4150));
    EXPECT_NE(window.dadSurface().image(), withoutMarkers);
    // The band has to be undrawn as well as drawn as it shrinks and grows; the checks below show
    // no trace left at 4150.
    move(Qt::LeftButton, 1500, yOf(4100)); // the band shrinks back to a line at the anchor
    move(Qt::LeftButton, 1500, yOf(4210));
    const QImage &band = window.dadSurface().image();
    // The surface puts a y in twips on the nearest pixel row.
    const auto rowOf = [this](double depth) {
        return int(std::lround(yOf(depth) / kTwipsPerPixel));
    };
    const int row = rowOf(4210);
    const int column = int(3000 / kTwipsPerPixel); // clear of the grid lines
    // A not-xor pen leaves its own colour over white and the inverse over black: NOT(128 XOR 0) is
    // 127 and NOT(0 XOR 0) is 255.
    EXPECT_EQ(band.pixelColor(column, row), QColor(128, 0, 0)) << "dark red over white";
    // Over the black depth grid line at the anchor the band shows the inverse.
    EXPECT_EQ(band.pixelColor(column, rowOf(4100)), QColor(127, 255, 255));
    // The rows between keep the display: the band is an outline.
    EXPECT_EQ(band.pixelColor(column, rowOf(4155)), QColor(Qt::white));
}

TEST_F(DepthTrackTest, BoundaryDragMovesTheNearestInnerBoundaryOnly)
{
    // A wider window so that the area above the first boundary can be reached.
    project.window = {3900, 4400};
    window.redrawViews();
    ColorZones &zones = project.zones;
    const auto original = zones.boundary;
    // The colour bar's column, where the readout offers to move boundaries.
    const double x = 4100;

    // Above the first boundary: nothing moves, but the release still replots.
    press(Qt::LeftButton, x, yOf(3950));
    move(Qt::LeftButton, x, yOf(3950));
    release(Qt::LeftButton, x, yOf(3950));
    EXPECT_EQ(zones.boundary, original);

    // Nearest to 4095 is the boundary at 4087.425 (zone 2 of 8 over 4000..4349.4).
    press(Qt::LeftButton, x, yOf(4095));
    move(Qt::LeftButton, x, yOf(4095));
    release(Qt::LeftButton, x, yOf(4095));
    EXPECT_NEAR(zones.boundary[2], 4095, 1e-9);
    // The outer boundaries and the neighbours keep their depths.
    for (int k : {0, 1, 3, 8})
        EXPECT_EQ(zones.boundary[k], original[k]) << k;
}

TEST_F(DepthTrackTest, RightClickOnTheColourBarChangesThatZone)
{
    ColorZones &zones = project.zones;
    // The middle of zone 3, between boundaries 3 and 4.
    const double y = yOf((zones.boundary[3] + zones.boundary[4]) / 2);
    const Rgb before = zones.zoneColor[3];

    // The colour dialog opens on the zone's current colour; cancelling it leaves that colour.
    platform.colorAnswers.push_back(std::nullopt);
    press(Qt::RightButton, 4100, y);
    release(Qt::RightButton, 4100, y);
    ASSERT_EQ(platform.colorRequests.size(), 1u);
    EXPECT_EQ(platform.colorRequests[0], before);
    EXPECT_EQ(zones.zoneColor[3], before);

    platform.colorAnswers.push_back(rgb(1, 2, 3));
    press(Qt::RightButton, 4100, y);
    release(Qt::RightButton, 4100, y);
    EXPECT_EQ(zones.zoneColor[3], rgb(1, 2, 3));
    // A right click on the colour bar does not also bring up the View menu.
    auto *view = window.findChild<QMenu *>(QStringLiteral("mnuoptions"));
    EXPECT_FALSE(view->isVisible());

    // Anywhere else the right button brings up the View menu.
    press(Qt::RightButton, 1500, y);
    EXPECT_TRUE(view->isVisible());
    view->hide();
}

TEST_F(DepthTrackTest, ReadoutsFollowThePointer)
{
    const double y = yOf(4100);
    // The depth readout is the same across the tracks; between them the caption and value are
    // empty, and outside the tracks all three are hidden.
    const struct
    {
        double x, y;
        const char *depth, *caption, *value;
    } cases[] = {
        {795 + 720, y, "4100", "Dip =", "45.0"},      {3210 + 360, y, "4100", "Azimuth =", "90"},
        {3210 - 360, y, "4100", "Azimuth =", "270"},  {2400, y, "4100", "", ""},
        {500, y, "(hidden)", "(hidden)", "(hidden)"},
    };
    for (const auto &c : cases) {
        move(Qt::NoButton, c.x, c.y);
        EXPECT_EQ(label("Label2"), QString::fromLatin1(c.depth)) << c.x;
        EXPECT_EQ(label("Label5"), QString::fromLatin1(c.caption)) << c.x;
        EXPECT_EQ(label("Label3"), QString::fromLatin1(c.value)) << c.x;
    }
    // Above the tracks the hint offers the dip limits, the place where a double click opens them.
    move(Qt::NoButton, 1500, 1000);
    EXPECT_EQ(label("Label1"), QStringLiteral(" Double Click to change dip limits "));
    move(Qt::NoButton, 4100, y);
    EXPECT_EQ(label("Label1"),
              QStringLiteral(" Left Click move boundary, Right Click change color "));
    EXPECT_EQ(label("Label2"), QStringLiteral("4100"));
    move(Qt::NoButton, 500, y);
    EXPECT_EQ(label("Label1"), QStringLiteral("(hidden)"));
}

TEST_F(DepthTrackTest, DoubleClickOnTheDipScaleOpensTheLimitsAtTheRelease)
{
    // A double click inside the track, with its release inside too, opens no dialog.
    emit picture3->doubleClick(1500, yOf(4100));
    release(Qt::LeftButton, 1500, yOf(4100)); // in the track: the gesture is spent
    EXPECT_EQ(window.findChild<LIMITSFORM *>(), nullptr);

    // Above the track the dialog is only there after the release, and it is not modal.
    emit picture3->doubleClick(1500, 1000);
    release(Qt::LeftButton, 1500, 1000);
    LIMITSFORM *limits = window.findChild<LIMITSFORM *>();
    ASSERT_NE(limits, nullptr);
    EXPECT_TRUE(limits->isVisible());
    EXPECT_FALSE(limits->isModal());
    EXPECT_EQ(limits->windowTitle(), QStringLiteral("Set Dip Limits for Plots"));
}

TEST_F(DepthTrackTest, OnlyALeftDoubleClickOpensTheDipLimits)
{
    FoldViews &views = window.foldViews();
    views.mnudva_Click();
    views.mnutangent_Click();
    views.mnulongtran_Click();
    // The dip-vs-azimuth frame gives where that plot's dip scale lies in twips.
    const DvaFrame dva = dvaFrame(views.dva()->Picture2->surface(), project.display.dvaLimit);
    const auto limitsShown = [this] {
        const LIMITSFORM *form = window.findChild<LIMITSFORM *>();
        return form && form->isVisible();
    };
    const struct
    {
        const char *what;
        SurfaceView *view;
        QPointF twips;
    } places[] = {
        {"above the depth display's dip track", picture3, {1500, 1050}},
        {"left of the DvA plot's dip scale", views.dva()->Picture2, {dva.left() - 300, dva.y(45)}},
        {"outside the tangent plot's limit circle", views.tangent()->Picture2, {200, 200}},
        {"above the tracks of the longitudinal and transverse plot",
         views.longTrans()->Picture2,
         {1500, 1305}},
    };
    // The events of a double click as the window system delivers them.
    const auto doubleClick = [](QWidget *view, Qt::MouseButton button, QPoint pixel) {
        // A click, then the double click, then the release of its second press.
        QTest::mouseClick(view, button, {}, pixel);
        QTest::mouseDClick(view, button, {}, pixel);
        QTest::mouseRelease(view, button, {}, pixel);
    };
    for (const auto &place : places) {
        SCOPED_TRACE(place.what);
        const QPoint pixel = (place.twips / kTwipsPerPixel).toPoint();
        doubleClick(place.view, Qt::RightButton, pixel);
        // The right button's pop-up menu, where it has one, is not the question here.
        window.findChild<QMenu *>(QStringLiteral("mnuoptions"))->hide();
        EXPECT_FALSE(limitsShown());
        doubleClick(place.view, Qt::LeftButton, pixel);
        EXPECT_TRUE(limitsShown());
        // Closed each time, so that the next place starts with no dialog shown.
        window.limitsForm()->CancelButton->click();
    }
}

TEST_F(DepthTrackTest, LimitsDialogKeepsOrAppliesTheChoices)
{
    // The menu's tangent limit of 20 is carried into the dialog when it opens.
    item("mnu20")->trigger();
    EXPECT_TRUE(item("mnu20")->isChecked());
    EXPECT_FALSE(item("mnu45")->isChecked());
    window.foldViews().tangent()->close();

    item("mnulimits")->trigger();
    LIMITSFORM *limits = window.limitsForm();
    EXPECT_TRUE(limits->Option1[1]->isChecked()) << "the menu's tangent limit is selected";
    EXPECT_TRUE(limits->Option3[5]->isChecked());

    // Cancel forgets the clicks, and opening again shows the limits in force.
    limits->Option3[2]->setChecked(true);
    limits->Option5[0]->setChecked(true);
    // Cancel leaves the depth and transverse limits at 90, and the next opening shows those again,
    // not the clicks just made.
    limits->CancelButton->click();
    EXPECT_FALSE(limits->isVisible());
    EXPECT_EQ(project.display.dadLimit, 90);
    EXPECT_EQ(project.display.tdipLimit, 90);
    item("mnulimits")->trigger();
    EXPECT_TRUE(limits->Option3[5]->isChecked());
    EXPECT_TRUE(limits->Option5[5]->isChecked());

    const QImage before = window.dadSurface().image().copy();
    limits->Option3[2]->setChecked(true);
    limits->Option2[3]->setChecked(true);
    limits->Option4[0]->setChecked(true);
    // OK applies every group at once; the transverse group, untouched, keeps 90. The depth display
    // is drawn again with the new limits.
    limits->OKButton->click();
    EXPECT_FALSE(limits->isVisible());
    const DisplaySettings &d = project.display;
    EXPECT_EQ((std::array{d.tangentLimit, d.dvaLimit, d.dadLimit, d.ldipLimit, d.tdipLimit}),
              (std::array{20, 45, 30, 10, 90}));
    EXPECT_NE(window.dadSurface().image(), before);
}
