/*
 * Fits a fold axis to synthetic dip files written into a temporary folder, and checks what the fit
 * dialog offers and what its buttons put into the project's fold model. Each file is plain text: a
 * header line, then a depth, dip, azimuth and quality A on each CRLF-ended line. The fits follow
 * the readings inside project.window, so moving the window and redrawing changes the reading count
 * the dialog shows.
 */
#include "dipmainfixture.h"
#include "syntheticfold.h"
#include "testfiles.h"

#include "app/dvaform.h"
#include "app/foldviews.h"
#include "dialogs/foldfitdialog.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace strativa;

namespace {

// A dip file of readings on the curve of a normal conical fold (L 40, P 20, V 30), each pole
// turned by a degree or two, one reading a foot from 1000 ft down.
QByteArray conicalFoldWell(int count)
{
    const test::FoldReadings well = test::syntheticFold(40, 20, 30, 1.5, count, 9);
    QByteArray text = "Depth Dip Azimuth Quality\r\n";
    // Depths run one foot apart from 1000, so 200 readings span 1000 to 1199; both angles are
    // written with two decimals.
    for (int k = 0; k < count; ++k)
        text += QByteArray::number(1000 + k) + ' ' + QByteArray::number(well.dips[k], 'f', 2) +
                ' ' + QByteArray::number(well.azimuths[k], 'f', 2) + " A\r\n";
    return text;
}

// The same for readings of flat beds scattered a few degrees, with a fracture now and then.
QByteArray flatBedsWell(int count)
{
    const test::FoldReadings well = test::syntheticBeds(2, 100, 4, 2, 30, count, 9, 0.05);
    QByteArray text = "Depth Dip Azimuth Quality\r\n";
    for (int k = 0; k < count; ++k)
        text += QByteArray::number(1000 + k) + ' ' + QByteArray::number(well.dips[k], 'f', 2) +
                ' ' + QByteArray::number(well.azimuths[k], 'f', 2) + " A\r\n";
    return text;
}

class FitFoldTest : public DipmainTest
{
protected:
    // An ASSERT in a void helper ends only the helper; the calling test carries on after the fatal
    // failure is recorded.
    void openWell(int count, bool folded = true)
    {
        const QString path = dir.filePath(QStringLiteral("fold.dip"));
        writeFile(path, folded ? conicalFoldWell(count) : flatBedsWell(count));
        newProject(path);
        ASSERT_TRUE(project.loaded);
    }
    FoldFitDialog *fitDialog()
    {
        // The dialog is opened through its menu action, as a user would open it, then looked up
        // among the window's children.
        item("mnufitfold")->trigger();
        FoldFitDialog *dialog = window.findChild<FoldFitDialog *>();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FitFoldTest, UseConicalPutsTheFitInForceOnTheOpenPlots)
{
    openWell(200);
    project.display.showCurves = true;
    item("mnudva")->trigger();
    dvaform &dva = *window.foldViews().dva();
    const DrawnOverlay before = dva.overlay();
    project.projectChanged = false;

    FoldFitDialog *dialog = fitDialog();
    // All 200 readings are in view, so the conical fit counts every one of them.
    EXPECT_EQ(dialog->fits().conical.readingCount, 200);
    dialog->useConical->click();
    // The fit comes back close to the 40, 20 and 30 the file was generated from, with a wider
    // margin for the vertex.
    EXPECT_NEAR(project.fold.longitudinal.toDouble(), 40, 1.5);
    EXPECT_NEAR(project.fold.plunge.toDouble(), 20, 1.5);
    EXPECT_NEAR(project.fold.vertex.toDouble(), 30, 3);
    EXPECT_TRUE(project.projectChanged);
    EXPECT_FALSE(dva.overlay().empty());
    EXPECT_NE(dva.overlay().path, before.path);
    EXPECT_EQ(platform.busyDepth, 0);

    // The dialog follows the readings in view.
    project.window = {1000, 1049};
    // With one reading per foot from 1000, the window 1000 to 1049 holds 50 readings, and the
    // redraw updates the open dialog.
    window.redrawViews();
    EXPECT_EQ(dialog->fits().conical.readingCount, 50);
}

TEST_F(FitFoldTest, TooFewReadingsChangeNothing)
{
    newProject(kSmall);
    project.window = {1250, 1275}; // two readings in view
    window.redrawViews();
    const FoldModel before = project.fold;
    FoldFitDialog *dialog = fitDialog();
    // With two readings there is nothing to use: both buttons are off and the verdict is the
    // cylindrical fit's problem text.
    EXPECT_FALSE(dialog->useCylindrical->isEnabled());
    EXPECT_FALSE(dialog->useConical->isEnabled());
    EXPECT_EQ(dialog->verdict->text(), foldFitProblem(dialog->fits().cylindrical));
    EXPECT_EQ(project.fold.longitudinal, before.longitudinal);
    EXPECT_EQ(project.fold.plunge, before.plunge);
    EXPECT_EQ(project.fold.vertex, before.vertex);
}

TEST_F(FitFoldTest, FlatBedsOfferNoAxisToUse)
{
    openWell(300, false);
    const FoldModel before = project.fold;
    FoldFitDialog *dialog = fitDialog();
    // Scattered flat beds give no axis; the verdict need only begin with the problem text, so more
    // may follow it.
    EXPECT_EQ(dialog->fits().cylindrical.status, FoldFit::Status::NoAxis);
    EXPECT_FALSE(dialog->useCylindrical->isEnabled());
    EXPECT_FALSE(dialog->useConical->isEnabled());
    EXPECT_TRUE(dialog->verdict->text().startsWith(foldFitProblem(dialog->fits().cylindrical)));
    EXPECT_EQ(project.fold.longitudinal, before.longitudinal);
    EXPECT_EQ(project.fold.vertex, before.vertex);
}
