#include "scriptedplatform.h"

#include "app/dipmain.h"
#include "app/dvaform.h"
#include "app/foldviews.h"
#include "app/tanform.h"
#include "dialogs/limitsform.h"
#include "dialogs/ltvalueform.h"
#include "model/project.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace strativa;

namespace {

const QString kAnticline = QStringLiteral(STRATIVA_SAMPLES "/anticline.dip");

class FoldViewsTest : public testing::Test
{
protected:
    FoldViewsTest() : window(project, platform, QSize(1280, 1024))
    {
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(window.importDipFile(kAnticline));
    }

    QAction *item(const char *name)
    {
        return window.findChild<QAction *>(QString::fromLatin1(name));
    }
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
    static QImage imageOf(PlotWindow &plot) { return plot.Picture2->surface().image().copy(); }

    // A drag as the view reports it, in twips: press, one move with the button held, release.
    static void drag(PlotWindow &plot, Qt::MouseButton button, QPointF from, QPointF to)
    {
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
    const DvaFrame frame = dvaFrame(plot.Picture2->surface(), 90);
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
    drag(dvaPlot, Qt::RightButton, {2000, 3000}, {2060, 3000});
    EXPECT_EQ(project.fold.vertex, Loose(5.0));
    EXPECT_TRUE(dvaPlot.Label1->isHidden());

    tanform &tanPlot = tangent();
    drag(tanPlot, Qt::RightButton, {3500, 5000}, {3600, 5000});
    EXPECT_EQ(project.fold.vertex, Loose(7.0));
    // Halves go to the even neighbour: 125 twips are 2.5 degrees.
    drag(tanPlot, Qt::RightButton, {3500, 5000}, {3625, 5000});
    EXPECT_EQ(project.fold.vertex, Loose(9.0));
}

TEST_F(FoldViewsTest, DraggingOnOnePlotRedrawsTheCurveOnTheOther)
{
    dvaform &dvaPlot = dva();
    tanform &tanPlot = tangent();
    const QImage tangentBefore = imageOf(tanPlot);
    const DvaFrame frame = dvaFrame(dvaPlot.Picture2->surface(), 90);
    drag(dvaPlot, Qt::LeftButton, {frame.x(0), frame.y(20)}, {frame.x(60), frame.y(20)});
    EXPECT_NE(imageOf(tanPlot), tangentBefore);

    // Taking the new curve off and drawing the first one again gives the first picture.
    tanPlot.takeOverlayOff();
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
    EXPECT_TRUE(plot.overlay().empty());
    const QImage before = imageOf(plot);

    // A later model change has no curve to take off, and still none to draw.
    window.mnuLTPlunge_Click();
    ltvalueform &dialog = *window.foldViews().foldDialog();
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
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Text3->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.Text2->text(), QStringLiteral("0"));

    dialog.Text1->setText(QStringLiteral("45"));
    dialog.Text3->setText(QStringLiteral("ten"));
    dialog.Command1->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("Plunge")));
    EXPECT_EQ(project.fold.longitudinal, fold.longitudinal);
    EXPECT_EQ(project.fold.plunge, fold.plunge);
    EXPECT_TRUE(dialog.isVisible());

    dialog.Text3->setText(QStringLiteral("15"));
    dialog.Command1->click();
    EXPECT_EQ(project.fold.longitudinal, Loose("45"));
    EXPECT_EQ(project.fold.plunge, Loose("15"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(project.projectChanged);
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
    plot.drawDvaCurves(window.foldViews().curveTemplate());
    EXPECT_EQ(imageOf(plot), before);
}

TEST_F(FoldViewsTest, CurvesSwitchOffAndOn)
{
    dvaform &dvaPlot = dva();
    tanform &tanPlot = tangent();
    item("mnucurves")->trigger();
    EXPECT_FALSE(item("mnucurves")->isChecked());
    EXPECT_TRUE(dvaPlot.overlay().empty());
    EXPECT_TRUE(tanPlot.overlay().empty());
    item("mnucurves")->trigger();
    EXPECT_TRUE(item("mnucurves")->isChecked());
    EXPECT_FALSE(dvaPlot.overlay().empty());
    EXPECT_FALSE(tanPlot.overlay().empty());
}

TEST_F(FoldViewsTest, AClosedPlotWindowStaysClosedThroughAReplot)
{
    dvaform &plot = dva();
    tangent();
    plot.close();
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
        emit plot.Picture2->doubleClick(x, y);
        emit plot.Picture2->mouseUp(Qt::LeftButton, x, y);
    };
    dvaform &plot = dva();
    const DvaFrame frame = dvaFrame(plot.Picture2->surface(), 90);
    doubleClick(plot, frame.x(0), frame.y(45)); // on the plot: no
    EXPECT_EQ(window.findChild<LIMITSFORM *>(), nullptr);
    doubleClick(plot, frame.left() - 300, frame.y(45));
    ASSERT_NE(window.findChild<LIMITSFORM *>(), nullptr);
    EXPECT_TRUE(window.limitsForm()->isVisible());

    window.limitsForm()->CancelButton->click();
    doubleClick(tangent(), 200, 200); // outside the limit circle
    EXPECT_TRUE(window.limitsForm()->isVisible());
}

TEST_F(FoldViewsTest, PreferenceMenusRedrawWhatTheyChange)
{
    dvaform &plot = dva();
    QImage before = imageOf(plot);
    item("mnutwidth3")->trigger();
    EXPECT_EQ(project.display.curveWidth, 3);
    EXPECT_TRUE(item("mnutwidth3")->isChecked());
    EXPECT_FALSE(item("mnutwidth2")->isChecked());
    EXPECT_TRUE(project.display.showCurves);
    EXPECT_NE(imageOf(plot), before);
    EXPECT_EQ(plot.overlay().width, 3);

    before = imageOf(plot);
    item("mnu6bin")->trigger();
    EXPECT_EQ(project.display.binCount, Loose(6.0));
    EXPECT_TRUE(item("mnu6bin")->isChecked());
    EXPECT_FALSE(item("mnu18bin")->isChecked());
    EXPECT_NE(imageOf(plot), before);

    // A tangent limit from the menu shows the tangent plot with it.
    EXPECT_FALSE(window.foldViews().tangentOpen());
    item("mnu30")->trigger();
    EXPECT_EQ(project.display.tangentLimit, 30);
    EXPECT_TRUE(window.foldViews().tangentOpen());
    EXPECT_TRUE(item("mnu30")->isChecked());
    EXPECT_FALSE(item("mnu45")->isChecked());
}
