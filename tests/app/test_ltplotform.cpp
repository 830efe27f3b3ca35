/*
 * Tests the longitudinal and transverse dip plot as a user drives it through the main window's
 * menus, toolbar and the plot's mouse signals. Each test starts from a new anticline project,
 * opens the plot from its menu item, then emits mouse signals on Picture2 or triggers items. It
 * checks the plot window's state, the project's depth window, the readout labels and the drawn
 * images. Images are copied before each change so that a before and after pair can be compared.
 */
#include "dipmainfixture.h"

#include "app/foldviews.h"
#include "app/ltplotform.h"
#include "app/surfaceview.h"
#include "dialogs/limitsform.h"
#include "dialogs/ltvalueform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace strativa;

namespace {

class LtPlotTest : public DipmainTest
{
protected:
    LtPlotTest() { newProject(kAnticline); }

    ltplotform &open()
    {
        item("mnulongtran")->trigger();
        // The first test keeps using this reference after the window is closed and reopened from
        // the toolbar, so it relies on the fold views keeping a single plot object.
        return *window.foldViews().longTrans();
    }
    // y on the plot of a depth: the depth display's y, 255 twips lower.
    double yOf(double depth) { return window.depthAxis().y(depth) + 255; }
    // A deep copy, so a snapshot taken before a change stays separate from the surface that is
    // redrawn afterwards.
    static QImage imageOf(ltplotform &plot) { return plot.Picture2->surface().image().copy(); }
    // Down then up at the same point with no move in between, as a single click arrives.
    static void click(ltplotform &plot, double x, double y)
    {
        emit plot.Picture2->mouseDown(Qt::LeftButton, x, y);
        emit plot.Picture2->mouseUp(Qt::LeftButton, x, y);
    }
    // A hidden label counts as empty, so each check covers both visibility and text.
    static QString shown(QLabel *label) { return label->isVisible() ? label->text() : QString(); }
};

} // namespace

TEST_F(LtPlotTest, OpensFromMenuAndToolbarAndStaysClosedOnReplot)
{
    // The item is disabled while the plot is closed and enabled only while it is open.
    EXPECT_FALSE(item("mnuglt")->isEnabled());
    ltplotform &plot = open();
    EXPECT_TRUE(plot.isVisible());
    EXPECT_EQ(plot.windowTitle(), QStringLiteral("Longitudinal and Transverse Dip"));
    // Its frame stands right beside the main window's.
    EXPECT_EQ(plot.frameGeometry().left(), window.frameGeometry().right() + 1);
    // Horizons are shown: the window takes the width the names need, here none.
    EXPECT_EQ(plot.width(), int(ltWindowWidth(plot.Picture2->surface(), project) / 15));
    EXPECT_TRUE(item("mnuglt")->isEnabled());
    // Opening the plot must leave no busy state behind.
    EXPECT_EQ(platform.busyDepth, 0);

    plot.close();
    EXPECT_FALSE(item("mnuglt")->isEnabled());
    // A replot while the plot is closed must not open it again.
    item("mnureplot")->trigger();
    EXPECT_FALSE(plot.isVisible());

    emit tool("toollong")->pressed();
    emit tool("toollong")->released();
    EXPECT_TRUE(plot.isVisible());
    EXPECT_TRUE(window.foldViews().longTransOpen());
}

TEST_F(LtPlotTest, FollowsTheFoldModelAndTheScrollBar)
{
    ltplotform &plot = open();
    QImage before = imageOf(plot);
    window.mnuLTPlunge_Click();
    ltvalueform *dialog = window.foldViews().foldDialog();
    dialog->Text1->setText(QStringLiteral("90"));
    dialog->Command1->click();
    EXPECT_NE(imageOf(plot), before);

    before = imageOf(plot);
    // The depth window is set directly and the views are redrawn; the scroll step below then moves
    // it again.
    project.window = {4100, 4150};
    window.redrawViews();
    EXPECT_NE(imageOf(plot), before);
    before = imageOf(plot);
    window.findChild<QScrollBar *>(QStringLiteral("VScroll1"))
        ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_NE(imageOf(plot), before);
}

TEST_F(LtPlotTest, ZoomDragOnThePlotSetsTheWindow)
{
    ltplotform &plot = open();
    const double x = 2000;
    // The drag runs upward from 4200 to 4100, yet the interval comes out top 4100, bottom 4200.
    // Releasing the mouse also disarms the zoom.
    item("mnuzoom")->trigger();
    emit plot.Picture2->mouseDown(Qt::LeftButton, x, yOf(4200));
    emit plot.Picture2->mouseMove(Qt::LeftButton, x, yOf(4150));
    emit plot.Picture2->mouseMove(Qt::LeftButton, x, yOf(4100));
    emit plot.Picture2->mouseUp(Qt::LeftButton, x, yOf(4100));
    EXPECT_FALSE(window.zoom().armed);
    EXPECT_NEAR(project.window.top, 4100, 0.5);
    EXPECT_NEAR(project.window.bottom, 4200, 0.5);

    // Released below the tracks: the interval ends at the last tick.
    emit tool("toolplus")->pressed();
    emit tool("toolplus")->released();
    // lastTick is read before the drag, and the release 300 twips below it is clamped to exactly
    // that depth, hence the 1e-6 tolerance.
    const double lastTick = window.depthAxis().lastTick;
    emit plot.Picture2->mouseDown(Qt::LeftButton, x, yOf(4150));
    emit plot.Picture2->mouseMove(Qt::LeftButton, x, yOf(4180));
    emit plot.Picture2->mouseUp(Qt::LeftButton, x, yOf(lastTick) + 300);
    EXPECT_NEAR(project.window.top, 4150, 0.5);
    EXPECT_NEAR(project.window.bottom, lastTick, 1e-6);
    EXPECT_EQ(tool("toolplus")->shown(), ToolImage::Normal);

    // Unzoom returns to the window from before the last zoom, whose top was 4100 from the first
    // drag.
    window.mnuunzoom_Click();
    EXPECT_NEAR(project.window.top, 4100, 0.5);
}

TEST_F(LtPlotTest, TwoClicksEndingAboveTheTracksOpenTheDipLimits)
{
    ltplotform &plot = open();
    const double stripY = 1505 - 200;
    // The limits form opens only when a pair of successive clicks ends in the strip above the
    // tracks.
    click(plot, 1500, stripY); // one click: nothing yet
    EXPECT_EQ(window.findChild<LIMITSFORM *>(), nullptr);
    click(plot, 1500, yOf(4100));
    click(plot, 1500, yOf(4100)); // the second release is in the tracks
    EXPECT_EQ(window.findChild<LIMITSFORM *>(), nullptr);
    click(plot, 1500, stripY);
    ASSERT_NE(window.findChild<LIMITSFORM *>(), nullptr);
    EXPECT_TRUE(window.limitsForm()->isVisible());
}

TEST_F(LtPlotTest, ReadoutsByRegion)
{
    ltplotform &plot = open();
    const double y = yOf(4100);
    const struct
    {
        double x, y;
        const char *depth, *caption, *value;
    } cases[] = {
        {1515 + 360, y, "4100", "Transverse Dip =", "45.0"},
        {3660 - 720, y, "4100", "Longitudinal Dip =", "-90.0"},
        {2500, y, "4100", "", ""},
        {4600, y, "4100", "", ""},
        {500, y, "", "", ""},
    };
    // Each case is a pointer position; on the tracks the depth caption appears together with the
    // depth. An empty depth, as at x 500, means no readout at all.
    for (const auto &c : cases) {
        emit plot.Picture2->mouseMove(Qt::NoButton, c.x, c.y);
        EXPECT_EQ(shown(plot.Label4), c.depth[0] ? QStringLiteral("Depth =") : QString()) << c.x;
        EXPECT_EQ(shown(plot.Label2), QString::fromLatin1(c.depth)) << c.x;
        EXPECT_EQ(shown(plot.Label5), QString::fromLatin1(c.caption)) << c.x;
        EXPECT_EQ(shown(plot.Label3), QString::fromLatin1(c.value)) << c.x;
    }
    // Above the tracks the help text appears, and moving back onto the tracks clears it.
    emit plot.Picture2->mouseMove(Qt::NoButton, 2000, 1400);
    EXPECT_EQ(shown(plot.Label1), QStringLiteral(" Double Click to change dip limits "));
    emit plot.Picture2->mouseMove(Qt::NoButton, 2000, y);
    EXPECT_EQ(shown(plot.Label1), QString());
}

TEST_F(LtPlotTest, HorizonMarksOnBothDisplaysWidenTheWindow)
{
    // The longer name makes the window wider than the 400 pixels checked below.
    project.horizons = {{QStringLiteral("Top Sand"), 4100.0},
                        {QStringLiteral("A much longer horizon name"), 4200.0}};
    ltplotform &plot = open();
    const int blue = qRgb(0, 0, 255);
    const QImage &dad = window.dadSurface().image();
    EXPECT_EQ(dad.pixel(int(3000 / kTwipsPerPixel), int(window.depthAxis().y(4100) / 15)), blue);
    const QImage lt = imageOf(plot);
    EXPECT_EQ(lt.pixel(int(1000 / kTwipsPerPixel), int(yOf(4200) / 15)), blue);
    EXPECT_GT(plot.width(), 400);
    // Opening it again draws the same marks, not a second coat over them.
    const QImage once = dad.copy();
    open();
    EXPECT_EQ(window.dadSurface().image(), once);

    // Turning the menu item off must clear the blue mark at depth 4100.
    item("mnuplottops")->trigger(); // off: the marks go
    EXPECT_NE(window.dadSurface().image().pixel(int(3000 / kTwipsPerPixel),
                                                int(window.depthAxis().y(4100) / 15)),
              blue);
}
