/*
 * Exercises the DvA, tangent and longitudinal-transverse plot windows the main window opens over
 * the anticline sample, with a scripted platform collecting messages, answering file requests and
 * giving the screen area. Mouse input is emitted as the view's own signals in twips, and commands
 * are either triggered as actions found by object name or called as click handlers. Results are
 * read from project.fold and projectChanged, the plots' overlays and copies of their images, and
 * where the windows land. The placement arithmetic of plotWindowLeft is checked apart from any
 * window.
 */
#include "scriptedplatform.h"

#include "app/dipmain.h"
#include "app/dvaform.h"
#include "app/foldviews.h"
#include "app/ltplotform.h"
#include "app/plotwindow.h"
#include "app/tanform.h"
#include "dialogs/limitsform.h"
#include "dialogs/ltvalueform.h"
#include "model/project.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace strativa;

namespace {

const QString kAnticline = QStringLiteral(STRATIVA_SAMPLES "/anticline.dip");

class FoldViewsTest : public testing::Test
{
protected:
    // project and platform are declared before window, so both are built first and already exist
    // when the window is constructed with them.
    FoldViewsTest() : window(project, platform, QSize(1280, 1024))
    {
        window.show();
        // The show is handled before the sample is imported into the window.
        QApplication::processEvents();
        EXPECT_TRUE(window.importDipFile(kAnticline));
    }

    // Actions are looked up by object name; a wrong name gives nullptr.
    QAction *item(const char *name)
    {
        return window.findChild<QAction *>(QString::fromLatin1(name));
    }
    // Goes through the menu handler, which opens the plot or brings an open one forward, then
    // returns the plot the views keep.
    dvaform &dva()
    {
        window.mnudva_Click();
        return *window.foldViews().dva();
    }
    tanform &tangent()
    {
        window.mnutangent_Click();
        return *window.foldViews().tangent();
    }
    // copy() detaches the snapshot from the surface's image, so later drawing on the plot cannot
    // change it.
    static QImage imageOf(PlotWindow &plot) { return plot.Picture2->surface().image().copy(); }

    // A drag as the view reports it, in twips: press, one move with the button held, release.
    static void drag(PlotWindow &plot, Qt::MouseButton button, QPointF from, QPointF to)
    {
        // Only one move is sent, so the outcome depends on the two end points alone.
        emit plot.Picture2->mouseDown(button, from.x(), from.y());
        emit plot.Picture2->mouseMove(button, to.x(), to.y());
        emit plot.Picture2->mouseUp(button, to.x(), to.y());
    }

    Project project;
    ScriptedPlatform platform;
    Dipmain window;
};

} // namespace

TEST_F(FoldViewsTest, LeftDragOnTheDvaPlotSetsDirectionAndPlunge)
{
    dvaform &plot = dva();
    EXPECT_TRUE(item("mnugdva")->isEnabled());
    // The frame turns degrees into twip positions on the plot surface, so drags can be written in
    // degrees.
    const DvaFrame frame = dvaFrame(plot.Picture2->surface(), 90);
    // Ending at azimuth -10 and dip 12.4: the model stores the wrapped direction 350 and the
    // plunge in whole degrees, 12.
    drag(plot, Qt::LeftButton, {frame.x(0), frame.y(30)}, {frame.x(-10), frame.y(12.4)});
    EXPECT_EQ(project.fold.longitudinal, Loose("350"));
    EXPECT_EQ(project.fold.plunge, Loose("12"));
    EXPECT_TRUE(project.projectChanged);
    EXPECT_FALSE(plot.overlay().empty());
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(FoldViewsTest, RightDragTurnsTheVertex)
{
    // 60 twips are 5 degrees of azimuth on the DvA plot, 2 degrees of vertex; the tangent
    // plot turns one degree for every 50 twips.
    project.fold.vertex = 3.0;
    dvaform &dvaPlot = dva();
    // 60 twips to the right take the vertex from 3 to 5.
    drag(dvaPlot, Qt::RightButton, {2000, 3000}, {2060, 3000});
    EXPECT_EQ(project.fold.vertex, Loose(5.0));
    EXPECT_TRUE(dvaPlot.Label1->isHidden());

    tanform &tanPlot = tangent();
    // 100 twips are 2 degrees on this plot, so 5 becomes 7.
    drag(tanPlot, Qt::RightButton, {3500, 5000}, {3600, 5000});
    EXPECT_EQ(project.fold.vertex, Loose(7.0));
    // Halves go to the even neighbour: 125 twips are 2.5 degrees.
    drag(tanPlot, Qt::RightButton, {3500, 5000}, {3625, 5000});
    // 2.5 rounds to the even 2, so 7 becomes 9, not 10.
    EXPECT_EQ(project.fold.vertex, Loose(9.0));
}

TEST_F(FoldViewsTest, DraggingOnOnePlotRedrawsTheCurveOnTheOther)
{
    dvaform &dvaPlot = dva();
    tanform &tanPlot = tangent();
    const QImage tangentBefore = imageOf(tanPlot);
    const DvaFrame frame = dvaFrame(dvaPlot.Picture2->surface(), 90);
    // A drag along dip 20 from azimuth 0 to 60 changes L, and the tangent plot, never dragged on,
    // redraws its curve.
    drag(dvaPlot, Qt::LeftButton, {frame.x(0), frame.y(20)}, {frame.x(60), frame.y(20)});
    EXPECT_NE(imageOf(tanPlot), tangentBefore);

    // Taking the new curve off and drawing the first one again gives the first picture.
    tanPlot.takeOverlayOff();
    // L 0 and plunge 10 are the model the sample starts with; drawing it again after taking the
    // overlay off must restore every pixel.
    project.fold.longitudinal = 0.0;
    project.fold.plunge = 10.0;
    tanPlot.redrawCurves();
    EXPECT_EQ(imageOf(tanPlot), tangentBefore);
}

TEST_F(FoldViewsTest, TangentDragToTheLimitChangesNothing)
{
    tanform &plot = tangent();
    project.projectChanged = false;
    const FoldModel fold = project.fold;
    const QImage before = imageOf(plot);
    const TangentFrame frame = tangentFrame(plot.Picture2->surface(), 45);
    // Dip 44.6 reads 45 in whole degrees: the limit itself.
    drag(plot, Qt::LeftButton, {frame.x(30, 90), frame.y(30, 90)},
         {frame.x(44.6, 90), frame.y(44.6, 90)});
    // Ending exactly on the limit of 45 is refused: model, picture and the changed flag all stay.
    EXPECT_EQ(project.fold.plunge, fold.plunge);
    EXPECT_EQ(project.fold.longitudinal, fold.longitudinal);
    EXPECT_EQ(imageOf(plot), before);
    EXPECT_FALSE(project.projectChanged);
}

TEST_F(FoldViewsTest, NoTangentCurveAtAPlungeBeyondTheLimit)
{
    project.display.tangentLimit = 20;
    project.fold.plunge = 30.0;
    tanform &plot = tangent();
    // Plunge 30 lies beyond the limit of 20, so the plot opens with no overlay.
    EXPECT_TRUE(plot.overlay().empty());
    const QImage before = imageOf(plot);

    // A later model change has no curve to take off, and still none to draw.
    window.mnuLTPlunge_Click();
    ltvalueform &dialog = *window.foldViews().foldDialog();
    // 25 is still beyond 20: the apply succeeds yet has no curve to draw.
    dialog.Text3->setText(QStringLiteral("25"));
    EXPECT_TRUE(window.foldViews().applyFoldModel());
    EXPECT_TRUE(plot.overlay().empty());
    EXPECT_EQ(imageOf(plot), before);
}

TEST_F(FoldViewsTest, FoldDialogRefusesAValueThatIsNoNumber)
{
    const FoldModel fold = project.fold;
    window.mnuLTPlunge_Click();
    ltvalueform &dialog = *window.foldViews().foldDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Define L, Plunge and Vertex"));
    // Text1 holds L, Text3 the plunge and Text2 the vertex; the sample starts at 0, 10 and 0.
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Text3->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.Text2->text(), QStringLiteral("0"));

    dialog.Text1->setText(QStringLiteral("45"));
    dialog.Text3->setText(QStringLiteral("ten"));
    // While one field fails nothing is applied, not even the valid 45 for L, and the dialog stays
    // open for a correction.
    dialog.Command1->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("Plunge")));
    EXPECT_EQ(project.fold.longitudinal, fold.longitudinal);
    EXPECT_EQ(project.fold.plunge, fold.plunge);
    EXPECT_TRUE(dialog.isVisible());

    dialog.Text3->setText(QStringLiteral("15"));
    // Now both typed values are taken together and the dialog closes.
    dialog.Command1->click();
    EXPECT_EQ(project.fold.longitudinal, Loose("45"));
    EXPECT_EQ(project.fold.plunge, Loose("15"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(project.projectChanged);
}

TEST(PlotWindowPlace, BesideTheMainWindowAndTheOpenPlotsAsFarAsTheScreenAllows)
{
    using Open = std::vector<std::pair<int, int>>;
    const struct
    {
        const char *what;
        int areaRight;
        int width;
        // Each pair is the left and right of an open plot; touching windows share an edge value,
        // as 800 ends one and starts the next.
        Open open;
        int left;
    } cases[] = {
        {"none open", 1280, 400, {}, 400},
        {"after the one open", 1920, 468, {{400, 800}}, 800},
        {"after the rightmost", 1920, 400, {{800, 1268}, {400, 800}}, 1268},
        {"in a gap that one closing left", 1920, 400, {{800, 1268}}, 400},
        {"too narrow: against the edge, covering least", 1280, 400, {{400, 800}, {800, 1268}}, 880},
        {"covering as much anywhere: furthest right", 1272, 400, {{400, 800}, {800, 1272}}, 872},
        {"narrower than the window: over the main window", 700, 400, {}, 300},
        {"a window moved over the main window is no place to start from",
         1920,
         400,
         {{100, 350}},
         400},
    };
    // With width 400: nothing open gives 400, after {400, 800} comes 800, and with only {800,
    // 1268} the free stretch from 400 fits. When nothing fits, the window sits at the area's right
    // less its width, 1280 - 400 = 880 or 1272 - 400 = 872, and at 700 - 400 = 300 over the main
    // window. A window left of 400 is ignored.
    for (const auto &c : cases)
        EXPECT_EQ(plotWindowLeft(400, 0, c.areaRight, c.width, c.open), c.left) << c.what;
}

TEST_F(FoldViewsTest, PlotWindowsOpenSideBySide)
{
    // On a wide screen the three plots stand in a row right of the main window; on the
    // 1280-pixel screen of the fixture the last one overlaps, but stays on the screen.
    for (const int screenWidth : {1920, 1280}) {
        // Each pass closes all three plots and opens them again in the order dva, tangent,
        // long-trans, so their places are worked out on this screen width.
        platform.screenArea = QRect(0, 0, screenWidth, 1024);
        for (PlotWindow *plot : std::initializer_list<PlotWindow *>{&dva(), &tangent(),
                                                                    window.foldViews().longTrans()})
            plot->close();
        window.mnudva_Click();
        window.mnutangent_Click();
        window.mnulongtran_Click();
        const QRect dvaPlace = window.foldViews().dva()->frameGeometry();
        const QRect tanPlace = window.foldViews().tangent()->frameGeometry();
        const QRect ltPlace = window.foldViews().longTrans()->frameGeometry();
        // frameGeometry's right is the last column inside the frame, so the next window starts one
        // past it.
        EXPECT_EQ(dvaPlace.left(), window.frameGeometry().right() + 1) << screenWidth;
        EXPECT_EQ(tanPlace.left(), dvaPlace.right() + 1) << screenWidth;
        if (screenWidth == 1920) {
            EXPECT_EQ(ltPlace.left(), tanPlace.right() + 1);
        } else {
            // On 1280 pixels the third plot is held at the screen's edge, overlapping the tangent
            // plot.
            EXPECT_EQ(ltPlace.right(), screenWidth - 1);
            EXPECT_GT(ltPlace.left(), tanPlace.left());
        }
        for (const QRect &place : {dvaPlace, tanPlace, ltPlace})
            EXPECT_EQ(place.top(), 0);
    }
}

TEST_F(FoldViewsTest, ChoosingAnOpenPlotBringsItToTheFront)
{
    const struct
    {
        // A pointer to a handler, called on the window with .*, so every plot's command is run the
        // same way.
        void (Dipmain::*command)();
        std::function<PlotWindow *()> plot;
    } plots[] = {
        {&Dipmain::mnudva_Click, [&] { return window.foldViews().dva(); }},
        {&Dipmain::mnutangent_Click, [&] { return window.foldViews().tangent(); }},
        {&Dipmain::mnulongtran_Click, [&] { return window.foldViews().longTrans(); }},
    };
    // All three are opened first, so each later call is a second choice of a plot already open.
    for (const auto &p : plots)
        (window.*p.command)();
    for (const auto &p : plots) {
        // Another window is in front: the main window, or a plot that was minimised.
        window.activateWindow();
        QApplication::processEvents();
        // The main window must be in front first, or bringing the plot forward would prove
        // nothing.
        ASSERT_NE(QApplication::activeWindow(), p.plot());
        (window.*p.command)();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), p.plot()) << p.plot()->objectName().toStdString();

        // Choosing a minimised plot must restore it as well.
        p.plot()->showMinimized();
        (window.*p.command)();
        EXPECT_FALSE(p.plot()->isMinimized()) << p.plot()->objectName().toStdString();
    }
}

TEST_F(FoldViewsTest, FoldDialogRefusesAValueOutsideItsRange)
{
    // Beyond its range a value makes no fold: the curve degenerates. The message names the
    // field, and the model and the dialog stay as they were.
    const FoldModel fold = project.fold;
    window.mnuLTPlunge_Click();
    ltvalueform &dialog = *window.foldViews().foldDialog();
    // The vertex bounds are exclusive: -180 and 180 are refused while -179.5 and 179.5 pass; L and
    // plunge take their end values 0, 360 and 90.
    const struct
    {
        const char *l, *p, *v;
        const char *message; // nothing: taken
    } cases[] = {
        {"400", "10", "0", "Longitudinal Direction must be from 0 to 360."},
        {"-1", "10", "0", "Longitudinal Direction must be from 0 to 360."},
        {"30", "95", "0", "Plunge must be from 0 to 90."},
        {"30", "-5", "0", "Plunge must be from 0 to 90."},
        {"30", "10", "200", "Vertex Angle must be greater than -180 and less than 180."},
        {"30", "10", "-180", "Vertex Angle must be greater than -180 and less than 180."},
        {"30", "10", "180", "Vertex Angle must be greater than -180 and less than 180."},
        {"360", "90", "-179.5", nullptr},
        {"0", "0", "179.5", nullptr},
    };
    for (const auto &c : cases) {
        platform.messages.clear();
        // Shown each round, since an accepted set closes the dialog.
        dialog.show();
        dialog.Text1->setText(QString::fromLatin1(c.l));
        dialog.Text3->setText(QString::fromLatin1(c.p));
        dialog.Text2->setText(QString::fromLatin1(c.v));
        const bool applied = window.foldViews().applyFoldModel();
        const std::string values = std::string(c.l) + " " + c.p + " " + c.v;
        if (!c.message) {
            EXPECT_TRUE(applied) << values;
            EXPECT_TRUE(platform.messages.empty()) << values;
            EXPECT_EQ(project.fold.vertex, Loose(QString::fromLatin1(c.v)));
            // The fold is put back after an accepted set, so the next refused one compares with
            // the first model.
            project.fold = fold;
            continue;
        }
        EXPECT_FALSE(applied) << values;
        ASSERT_EQ(platform.messages.size(), 1u) << values;
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("Define L, Plunge and Vertex"));
        EXPECT_EQ(platform.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(project.fold.longitudinal, fold.longitudinal) << values;
        EXPECT_EQ(project.fold.plunge, fold.plunge) << values;
        EXPECT_EQ(project.fold.vertex, fold.vertex) << values;
        EXPECT_TRUE(dialog.isVisible()) << values;
    }
}

TEST_F(FoldViewsTest, ModelFromTheDialogMovesTheDvaCurve)
{
    dvaform &plot = dva();
    const QImage before = imageOf(plot);
    window.mnuLTPlunge_Click();
    ltvalueform &dialog = *window.foldViews().foldDialog();
    dialog.Text1->setText(QStringLiteral("120"));
    dialog.Command1->click();
    EXPECT_NE(imageOf(plot), before);
    // Back to the first model: the same picture as before, curve and read-out included. The
    // dialog writes texts, as the stored preferences gave them at start-up.
    window.mnuLTPlunge_Click();
    dialog.Text1->setText(QStringLiteral("0"));
    dialog.Command1->click();
    plot.takeOverlayOff();
    // The overlay is rebuilt from the restored model with the views' curve template.
    plot.drawDvaCurves(window.foldViews().curveTemplate());
    EXPECT_EQ(imageOf(plot), before);
}

TEST_F(FoldViewsTest, CurvesSwitchOffAndOn)
{
    dvaform &dvaPlot = dva();
    tanform &tanPlot = tangent();
    // mnucurves is a checkable toggle, on at start; each trigger flips it and clears or redraws
    // the overlays of both open plots.
    item("mnucurves")->trigger();
    EXPECT_FALSE(item("mnucurves")->isChecked());
    EXPECT_TRUE(dvaPlot.overlay().empty());
    EXPECT_TRUE(tanPlot.overlay().empty());
    item("mnucurves")->trigger();
    EXPECT_TRUE(item("mnucurves")->isChecked());
    EXPECT_FALSE(dvaPlot.overlay().empty());
    EXPECT_FALSE(tanPlot.overlay().empty());
}

TEST_F(FoldViewsTest, EveryChangeOfTheCurvesMarksTheProjectChanged)
{
    // The curves' switch, their width and the fold model are saved in the project file.
    dvaform &dvaPlot = dva();
    tanform &tanPlot = tangent();
    ASSERT_TRUE(project.display.showCurves);
    const DvaFrame dvaAt = dvaFrame(dvaPlot.Picture2->surface(), 90);
    const TangentFrame tanAt = tangentFrame(tanPlot.Picture2->surface(), 45);
    ltvalueform &dialog = *window.foldViews().foldDialog();
    QTemporaryDir dir;
    // The queued path answers the file request of the save command triggered next.
    platform.fileAnswers.push_back(dir.filePath(QStringLiteral("well.svp")));
    item("mnusaveproj")->trigger();

    const std::pair<const char *, std::function<void()>> changes[] = {
        {"curves off", [&] { item("mnucurves")->trigger(); }},
        {"curves on", [&] { item("mnucurves")->trigger(); }},
        {"thick curves", [&] { item("mnutwidth3")->trigger(); }},
        {"thin curves", [&] { item("mnutwidth1")->trigger(); }},
        {"L and P dragged on the DvA plot",
         [&] {
             drag(dvaPlot, Qt::LeftButton, {dvaAt.x(0), dvaAt.y(30)}, {dvaAt.x(40), dvaAt.y(20)});
         }},
        {"V dragged on the DvA plot",
         [&] {
             drag(dvaPlot, Qt::RightButton, {2000, 3000}, {2120, 3000});
         }},
        {"L and P dragged on the tangent plot",
         [&] {
             drag(tanPlot, Qt::LeftButton, {tanAt.x(20, 90), tanAt.y(20, 90)},
                  {tanAt.x(25, 120), tanAt.y(25, 120)});
         }},
        {"V dragged on the tangent plot",
         [&] {
             drag(tanPlot, Qt::RightButton, {3500, 5000}, {3600, 5000});
         }},
        {"the model typed in",
         [&] {
             window.mnuLTPlunge_Click();
             dialog.Text1->setText(QStringLiteral("120"));
             dialog.Command1->click();
         }},
    };
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        // Saving first clears the changed flag and the window's modified mark, so each change is
        // seen on its own.
        item("mnusproj")->trigger();
        ASSERT_FALSE(project.projectChanged);
        ASSERT_FALSE(window.isWindowModified());
        change();
        EXPECT_TRUE(project.projectChanged);
        EXPECT_TRUE(window.isWindowModified());
    }
    // No change may raise a message along the way.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FoldViewsTest, AClosedPlotWindowStaysClosedThroughAReplot)
{
    dvaform &plot = dva();
    tangent();
    plot.close();
    // Closing the plot disables its menu entry, and a replot must not reopen it.
    EXPECT_FALSE(item("mnugdva")->isEnabled());
    EXPECT_TRUE(item("mnugtan")->isEnabled());
    item("mnureplot")->trigger();
    EXPECT_FALSE(plot.isVisible());
    EXPECT_FALSE(window.foldViews().dvaOpen());
    item("mnudva")->trigger();
    EXPECT_TRUE(plot.isVisible());
    EXPECT_TRUE(item("mnugdva")->isEnabled());
}

TEST_F(FoldViewsTest, DoubleClickBesideEitherPlotOpensTheDipLimits)
{
    const auto doubleClick = [](PlotWindow &plot, double x, double y) {
        // A real double click ends with a release, so the release follows the double-click signal.
        emit plot.Picture2->doubleClick(x, y);
        emit plot.Picture2->mouseUp(Qt::LeftButton, x, y);
    };
    dvaform &plot = dva();
    const DvaFrame frame = dvaFrame(plot.Picture2->surface(), 90);
    doubleClick(plot, frame.x(0), frame.y(45)); // on the plot: no
    EXPECT_EQ(window.findChild<LIMITSFORM *>(), nullptr);
    // 300 twips left of the plot frame is beside it; the limits form is only created now, as
    // findChild found none before.
    doubleClick(plot, frame.left() - 300, frame.y(45));
    ASSERT_NE(window.findChild<LIMITSFORM *>(), nullptr);
    EXPECT_TRUE(window.limitsForm()->isVisible());

    window.limitsForm()->CancelButton->click();
    // On the tangent plot the edge is the limit circle, and 200, 200 lies outside it.
    doubleClick(tangent(), 200, 200); // outside the limit circle
    EXPECT_TRUE(window.limitsForm()->isVisible());
}

TEST_F(FoldViewsTest, PreferenceMenusRedrawWhatTheyChange)
{
    dvaform &plot = dva();
    QImage before = imageOf(plot);
    // The width entries check one at a time: mnutwidth3 on, mnutwidth2 off; curves stay on and the
    // overlay is redrawn 3 wide.
    item("mnutwidth3")->trigger();
    EXPECT_EQ(project.display.curveWidth, 3);
    EXPECT_TRUE(item("mnutwidth3")->isChecked());
    EXPECT_FALSE(item("mnutwidth2")->isChecked());
    EXPECT_TRUE(project.display.showCurves);
    EXPECT_NE(imageOf(plot), before);
    EXPECT_EQ(plot.overlay().width, 3);

    before = imageOf(plot);
    // The bin count entries check one at a time too, and the plot is redrawn with the new count.
    item("mnu6bin")->trigger();
    EXPECT_EQ(project.display.binCount, Loose(6.0));
    EXPECT_TRUE(item("mnu6bin")->isChecked());
    EXPECT_FALSE(item("mnu18bin")->isChecked());
    EXPECT_NE(imageOf(plot), before);

    // A tangent limit from the menu shows the tangent plot with it.
    EXPECT_FALSE(window.foldViews().tangentOpen());
    // A tangent limit chosen from the menu opens the tangent plot, which was closed until now.
    item("mnu30")->trigger();
    EXPECT_EQ(project.display.tangentLimit, 30);
    EXPECT_TRUE(window.foldViews().tangentOpen());
    EXPECT_TRUE(item("mnu30")->isChecked());
    EXPECT_FALSE(item("mnu45")->isChecked());
}
