/*
 * Drives the stereonet window of a main window that has imported the anticline sample. A left drag
 * on the net moves the fold axis, and the DvA plot redraws with it. Options chosen from the net's
 * menu redraw it and are stored in the platform's app-state store, not in the preferences. A
 * fitted fold is held only while the fit dialog is shown. Each test gets a fresh project, scripted
 * platform and window, and opens the net through its menu item.
 */
#include "scriptedplatform.h"

#include "app/dipmain.h"
#include "app/dvaform.h"
#include "app/foldviews.h"
#include "app/stereonetform.h"
#include "dialogs/foldfitdialog.h"
#include "model/preferences.h"
#include "model/project.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

using namespace strativa;

namespace {

const QString kAnticline = QStringLiteral(STRATIVA_SAMPLES "/anticline.dip");

class StereonetFormTest : public testing::Test
{
protected:
    StereonetFormTest() : window(project, platform, QSize(1280, 1024))
    {
        platform.keepsAppState = true;
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(window.importDipFile(kAnticline));
    }

    // Triggers the menu item on every call and returns the net that the fold views hold; the
    // fit-fold test calls it only to open the net.
    stereonetform &net()
    {
        window.findChild<QAction *>(QStringLiteral("mnustereonet"))->trigger();
        return *window.foldViews().stereonet();
    }

    Project project;
    ScriptedPlatform platform;
    Dipmain window;
};

} // namespace

TEST_F(StereonetFormTest, LeftDragPutsTheAxisUnderThePointerAndTheOtherPlotsFollow)
{
    window.mnudva_Click();
    dvaform &dva = *window.foldViews().dva();
    stereonetform &plot = net();
    EXPECT_TRUE(plot.isOpen());
    EXPECT_TRUE(window.findChild<QAction *>(QStringLiteral("mnugstereo"))->isEnabled());
    const DrawnOverlay dvaBefore = dva.overlay();
    // Set after the views are open, with the changed mark then cleared, so that the drag alone
    // must mark the project changed.
    project.fold.vertex = Loose("20");
    project.projectChanged = false;

    // The axis at plunge 40 towards 120: with a vertex of 20 the plunge is 40 - 10.
    const StereonetFrame frame = stereonetFrame(plot.Picture2->surface(), plot.options());
    const stereonet::NetPoint at =
        stereonet::project(stereonet::lineVector(120, 40), plot.options().projection);
    // Presses at the net's centre and releases over the projected point of trend 120, plunge 40.
    emit plot.Picture2->mouseDown(Qt::LeftButton, frame.x({0, 0}), frame.y({0, 0}));
    emit plot.Picture2->mouseMove(Qt::LeftButton, frame.x(at), frame.y(at));
    emit plot.Picture2->mouseUp(Qt::LeftButton, frame.x(at), frame.y(at));
    EXPECT_EQ(project.fold.longitudinal, Loose("120"));
    EXPECT_EQ(project.fold.plunge, Loose("30"));
    EXPECT_TRUE(project.projectChanged);
    EXPECT_FALSE(plot.overlay().empty());
    EXPECT_NE(dva.overlay().path, dvaBefore.path);
}

TEST_F(StereonetFormTest, OptionsAreKeptInTheSettingsAndRedrawTheNet)
{
    stereonetform &plot = net();
    // A copy, so the comparison sees the image as it was before the option actions redraw the
    // surface.
    const QImage before = plot.Picture2->surface().image().copy();
    plot.optionsMenu()->findChild<QAction *>(QStringLiteral("mnucontours"))->trigger();
    plot.optionsMenu()->findChild<QAction *>(QStringLiteral("mnuequalangle"))->trigger();
    EXPECT_TRUE(plot.options().contours);
    EXPECT_EQ(plot.options().projection, stereonet::Projection::EqualAngle);
    EXPECT_NE(plot.Picture2->surface().image(), before);

    // With the windows' places, not in the preferences, which only Save Preferences writes.
    EXPECT_TRUE(platform.store.values.isEmpty());
    const StereonetOptions stored = loadStereonetOptions(&platform.appStore);
    EXPECT_TRUE(stored.contours);
    EXPECT_EQ(stored.projection, stereonet::Projection::EqualAngle);
    // Grid and sigma were not touched by the test, so they read back as off and 3.
    EXPECT_FALSE(stored.grid);
    EXPECT_EQ(stored.sigma, 3);
}

TEST_F(StereonetFormTest, FitFoldShowsItsModelUntilClosed)
{
    net();
    window.mnufitfold_Click();
    ASSERT_TRUE(window.foldViews().fittedFold().has_value());
    // Hiding the dialog is enough to drop the fitted model.
    window.foldFitDialog()->hide();
    EXPECT_FALSE(window.foldViews().fittedFold().has_value());
}
