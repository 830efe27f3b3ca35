// The Edit menu's Undo and Redo: every change to the interpretation is one step that comes
// back and goes again, everywhere it shows; a drag is one step; the saved state clears the
// title's '*'; a new well starts a new history.

#include "dipmainfixture.h"

#include "app/dvaform.h"
#include "app/foldviews.h"
#include "app/surfaceview.h"
#include "dialogs/filtersform.h"
#include "dialogs/foldfitdialog.h"
#include "dialogs/form5.h"
#include "dialogs/importdialog.h"
#include "dialogs/intform.h"
#include "dialogs/limitsform.h"
#include "dialogs/ltvalueform.h"
#include "dialogs/smoothdialog.h"
#include "dialogs/wellinfo.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "plots/dadplot.h"
#include "plots/dvaplot.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>

using namespace strativa;

namespace {

// Adds a folder of its own to the main-window fixture, along with the path of the well copied into
// it. Each test calls openCopy first, so a Save writes there and not beside the shared sample.
class UndoTest : public DipmainTest
{
protected:
    // A copy of the sample well in a folder of the test's own, where Save may write.
    void openCopy()
    {
        copy = dir.filePath(QStringLiteral("anticline.dip"));
        ASSERT_TRUE(QFile::copy(kAnticline, copy));
        newProject(copy);
        ASSERT_TRUE(project.loaded);
    }
    // The Undo item's text carries the name of the next step to undo, as "&Undo <step>", and is a
    // bare "&Undo" when there is none.
    QString undoText() { return item("mnuundo")->text(); }
    SurfaceView *picture3() { return window.findChild<SurfaceView *>(QStringLiteral("Picture3")); }

    QTemporaryDir dir;
    QString copy;
};

// What a change left: the state, the depth display and the readings shown.
struct Seen
{
    // The state is compared with ==, and so are the DAD surface image, the dip shown per reading
    // and the filter result per reading; an undo must restore the model and every view derived
    // from it.
    ProjectState state;
    QImage display;
    std::vector<double> dipShown;
    std::vector<char> passesFilter;
};

} // namespace

TEST_F(UndoTest, EveryKindOfChangeIsOneStepThatUndoAndRedoPutBackEverywhere)
{
    openCopy();
    // Saved first so that Delete Interpretation has a second row to remove and Retrieve a first
    // row to bring back; undoing everything at the end removes this one as well.
    saveInterpretationAs(QStringLiteral("Whole well"));
    // A narrower depth window, redrawn, so that the views and the depth axis the steps use start
    // from this range.
    project.window = {4050, 4250};
    window.redrawViews();
    item("mnudva")->trigger();
    const auto colourBarY = [this](double depth) { return window.depthAxis().y(depth); };

    // Each entry gives the name the Undo item must show, and a change made through the menus and
    // dialogs the way a user makes it. The changes run in this order and each stays applied, so
    // later ones build on earlier ones.
    const struct
    {
        const char *step;
        std::function<void()> change;
    } changes[] = {
        {"Fold Model",
         [&] {
             window.mnuLTPlunge_Click();
             ltvalueform &dialog = *window.foldViews().foldDialog();
             dialog.Text1->setText(QStringLiteral("120"));
             dialog.Text3->setText(QStringLiteral("25"));
             dialog.Command1->click();
         }},
        {"Fit Fold",
         [&] {
             // Emits the dialog's choice directly with a fixed model, without running a fit.
             emit window.foldFitDialog()->modelChosen({33.0, 17.0, 5.0});
         }},
        {"Show Fold Curves", [&] { item("mnucurves")->trigger(); }},
        {"Data Filter",
         [&] {
             filtersform *filters = window.filtersForm();
             filters->show();
             filters->Text1[DataFilter::MaxDip]->setText(QStringLiteral("20"));
             filters->Command1_Click();
         }},
        {"Smoothing On", [&] { option1(1)->click(); }},
        {"Smoothing Parameters",
         [&] {
             SmoothDialog *smooth = window.smoothDialog();
             smooth->show();
             smooth->Text1->setText(QStringLiteral("30"));
             smooth->OKButton_Click();
         }},
        {"Smoothing Off", [&] { option1(0)->click(); }},
        {"Dip Limits",
         [&] {
             LIMITSFORM *limits = window.limitsForm();
             limits->show();
             limits->Option3[1]->setChecked(true);
             limits->Option2[2]->setChecked(true);
             limits->OKButton->click();
         }},
        {"Symbol Type", [&] { item("mnusym6")->trigger(); }},
        {"Show Horizons", [&] { item("mnuplottops")->trigger(); }},
        {"Show Tadpoles", [&] { item("mnutadpoles")->trigger(); }},
        {"Curve Width", [&] { item("mnutwidth3")->trigger(); }},
        {"Limit of Tangent Plot", [&] { item("mnu30")->trigger(); }},
        {"Histogram Bins", [&] { item("mnu6bin")->trigger(); }},
        {"Number of Colors", [&] { item("mnu3")->trigger(); }},
        {"Zone Color",
         [&] {
             const ColorZones &zones = project.zones;
             // Halfway between boundaries 1 and 2, so the right click lands inside that zone; the
             // queued colour answers the colour request the click makes.
             const double y = colourBarY((zones.boundary[1] + zones.boundary[2]) / 2);
             platform.colorAnswers.push_back(rgb(10, 20, 30));
             window.Picture3_MouseDown(Qt::RightButton, 4100, y);
             window.Picture3_MouseUp(Qt::RightButton, 4100, y);
         }},
        {"Horizons",
         [&] {
             window.mnutopedit_Click();
             Form5 &form = *window.horizonsForm();
             form.Text1[0]->setText(QStringLiteral("Top sand"));
             form.Text2[0]->setText(QStringLiteral("4120"));
             form.Command1->click();
         }},
        {"Well Information",
         [&] {
             window.mnuwellinfo_Click();
             Wellinfo &form = *window.wellInfoForm();
             form.Text1[0]->setText(QStringLiteral("Renamed 1-1"));
             form.Command1->click();
         }},
        {"Save Interpretation", [&] { saveInterpretationAs(QStringLiteral("Crest")); }},
        {"Delete Interpretation",
         [&] {
             Intform *form = openInterpretations();
             form->IntList->setCurrentRow(1);
             // Yes is queued before the click, for the question the delete asks.
             platform.messageAnswers.push_back(Answer::Yes);
             form->InterpDelete->click();
         }},
        {"Retrieve Interpretation",
         [&] {
             Intform *form = openInterpretations();
             form->IntList->setCurrentRow(0);
             form->InterpRetrieve->click();
         }},
    };

    const auto seen = [&] {
        return Seen{captureProjectState(project), display(), project.data.dipShown,
                    project.data.passesFilter};
    };
    const auto expectSeen = [&](const Seen &expected, const char *when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(captureProjectState(project) == expected.state);
        EXPECT_TRUE(window.dadSurface().image() == expected.display);
        EXPECT_EQ(project.data.dipShown, expected.dipShown);
        EXPECT_EQ(project.data.passesFilter, expected.passesFilter);
    };
    // For each step the test checks five things: exactly one new command, named in the Undo text;
    // a state that differs; Undo restoring the earlier state, display and readings; the Redo text
    // naming the same step; and Redo restoring the later ones. The step is left redone for the
    // next one.
    for (const auto &[step, change] : changes) {
        SCOPED_TRACE(step);
        const int count = window.undoStack().count();
        const Seen before = seen();
        change();
        ASSERT_EQ(window.undoStack().count(), count + 1);
        EXPECT_EQ(undoText(), QStringLiteral("&Undo %1").arg(QString::fromLatin1(step)));
        const Seen after = seen();
        // Without a real change, the undo and redo checks below would pass trivially.
        ASSERT_FALSE(after.state == before.state);

        item("mnuundo")->trigger();
        expectSeen(before, "undone");
        EXPECT_EQ(item("mnuredo")->text(),
                  QStringLiteral("&Redo %1").arg(QString::fromLatin1(step)));
        item("mnuredo")->trigger();
        expectSeen(after, "redone");
    }

    // The dialogs that show the project follow the steps while they are open.
    Wellinfo &well = *window.wellInfoForm();
    // Opened before the history is unwound, so the checks below see dialogs that are refreshed
    // while open, rather than filled when opened.
    window.mnuwellinfo_Click();
    Intform *interpretations = openInterpretations();
    // The Delete step removed one of the two saved interpretations, and Retrieve adds no row, so
    // one row remains.
    ASSERT_EQ(interpretations->IntList->count(), 1);
    while (window.undoStack().canUndo())
        item("mnuundo")->trigger();
    EXPECT_EQ(well.Text1[0]->text(), project.well.wellName);
    EXPECT_NE(well.Text1[0]->text(), QStringLiteral("Renamed 1-1"));
    EXPECT_EQ(interpretations->IntList->count(), 0);
    // With every step undone, the option and menu checks return to those the copy opened with.
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("Option1_0"))->isChecked());
    EXPECT_TRUE(item("mnusym2")->isChecked());
    EXPECT_TRUE(item("mnu8")->isChecked());
}

TEST_F(UndoTest, ADragIsOneStepFromPressToRelease)
{
    openCopy();
    item("mnudva")->trigger();
    dvaform &plot = *window.foldViews().dva();
    const DvaFrame frame = dvaFrame(plot.Picture2->surface(), 90);
    const FoldModel pressed = project.fold;
    const QImage curves = plot.Picture2->surface().image().copy();
    // The drag presses at azimuth 0, dip 30, moves through -10 to -40 at dip 20, and releases
    // there. The azimuth -40 reads back as 320, that is -40 + 360.
    emit plot.Picture2->mouseDown(Qt::LeftButton, frame.x(0), frame.y(30));
    for (double azimuth : {-10.0, -20.0, -30.0, -40.0})
        emit plot.Picture2->mouseMove(Qt::LeftButton, frame.x(azimuth), frame.y(20));
    emit plot.Picture2->mouseUp(Qt::LeftButton, frame.x(-40), frame.y(20));
    ASSERT_EQ(project.fold.longitudinal, Loose("320"));
    // The press, four moves and release made one command, not six.
    EXPECT_EQ(window.undoStack().count(), 1);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Fold Curve Drag"));

    // The keyboard shortcuts reach the window only once it is active; Ctrl+Z undoes and
    // Ctrl+Shift+Z redoes.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project.fold, pressed);
    // The curves image, copied before the press, shows that the drawing came back too.
    EXPECT_EQ(plot.Picture2->surface().image(), curves);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(project.fold.longitudinal, Loose("320"));

    // A colour-zone boundary dragged through many places is one step too.
    const auto boundaries = project.zones.boundary;
    const double x = 4100;
    const auto y = [this](double depth) { return window.depthAxis().y(depth); };
    // Presses at 4095 and moves through 4100 and 4110, then releases. This is still one command,
    // making two in all with the fold drag.
    window.Picture3_MouseDown(Qt::LeftButton, x, y(4095));
    for (double depth : {4095.0, 4100.0, 4110.0})
        window.Picture3_MouseMove(Qt::LeftButton, x, y(depth));
    window.Picture3_MouseUp(Qt::LeftButton, x, y(4110));
    ASSERT_NE(project.zones.boundary, boundaries);
    EXPECT_EQ(window.undoStack().count(), 2);
    item("mnuundo")->trigger();
    EXPECT_EQ(project.zones.boundary, boundaries);
}

TEST_F(UndoTest, OpenFoldAndSmoothingDialogsShowWhatUndoPutBack)
{
    openCopy();
    item("mnuLTPlunge")->trigger();
    ltvalueform *fold = window.foldViews().foldDialog();
    item("mnusmooth")->trigger();
    SmoothDialog *smoothing = window.findChild<SmoothDialog *>();
    ASSERT_TRUE(fold->isVisible() && smoothing && smoothing->isVisible());
    // The values the two open dialogs show before any change; undo must put these back into them.
    const QString plunge = fold->Text3->text();
    const QString length = smoothing->Text1->text();

    // A drag on the DvA plot changes the fold; the smoothing dialog's OK its window length.
    item("mnudva")->trigger();
    dvaform &plot = *window.foldViews().dva();
    const DvaFrame frame = dvaFrame(plot.Picture2->surface(), 90);
    emit plot.Picture2->mouseDown(Qt::LeftButton, frame.x(0), frame.y(30));
    emit plot.Picture2->mouseMove(Qt::LeftButton, frame.x(-40), frame.y(20));
    emit plot.Picture2->mouseUp(Qt::LeftButton, frame.x(-40), frame.y(20));
    smoothing->Text1->setText(QStringLiteral("7"));
    smoothing->OKButton->click();
    ASSERT_EQ(window.undoStack().count(), 2);
    // Reopening the smoothing dialog keeps the 7 that its OK applied, so the undo below has
    // something to put back.
    item("mnusmooth")->trigger();
    ASSERT_EQ(smoothing->Text1->text(), QStringLiteral("7"));

    // Steps undo newest first: the smoothing OK, then the fold drag.
    item("mnuundo")->trigger();
    EXPECT_EQ(smoothing->Text1->text(), length);
    item("mnuundo")->trigger();
    EXPECT_EQ(fold->Text3->text(), plunge);
    // Cancel keeps what Undo put back.
    smoothing->CancelButton->click();
    EXPECT_EQ(project.smoothing.windowLength, length);
}

TEST_F(UndoTest, UndoingBackToTheSavedStateClearsTheStar)
{
    openCopy();
    // One step, then a save, so the saved state sits one step up the history.
    item("mnusym5")->trigger();
    item("mnusproj")->trigger();
    ASSERT_FALSE(window.isWindowModified());
    item("mnusym3")->trigger();
    item("mnu12bin")->trigger();
    EXPECT_TRUE(window.isWindowModified());

    // The two steps past the save need two undos to reach it; the first undo leaves the star.
    item("mnuundo")->trigger();
    EXPECT_TRUE(window.isWindowModified());
    item("mnuundo")->trigger();
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_FALSE(project.projectChanged);
    // Behind the save, and ahead of it again, the project differs from its file.
    item("mnuundo")->trigger();
    EXPECT_TRUE(project.projectChanged);
    // Redo onto the saved state clears the changed mark again; one more redo brings the star back.
    item("mnuredo")->trigger();
    EXPECT_FALSE(project.projectChanged);
    item("mnuredo")->trigger();
    EXPECT_TRUE(window.isWindowModified());

    // The file keeps no smoothing: switching it leaves the '*' as it is, and so does Retrieve.
    item("mnusproj")->trigger();
    option1(1)->click();
    saveInterpretationAs(QStringLiteral("Kept"));
    item("mnusproj")->trigger();
    Intform *form = openInterpretations();
    form->IntList->setCurrentRow(0);
    // Changed just before Retrieve, so the undo below shows that Retrieve had replaced the window,
    // giving back 4300 as its top.
    project.window = {4300, 4400};
    form->InterpRetrieve->click();
    // Retrieving what was just saved leaves the project unchanged, yet still makes an undo step.
    EXPECT_FALSE(project.projectChanged);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Retrieve Interpretation"));
    item("mnuundo")->trigger();
    EXPECT_EQ(project.window.top, 4300);
}

TEST_F(UndoTest, NewOpenAndImportStartANewHistory)
{
    openCopy();
    item("mnusproj")->trigger();
    // The project file that Save wrote beside the copy, with the svp extension; the Open load uses
    // it.
    const QString saved = pathWithExtension(copy, QStringLiteral("svp"));
    const QString csv = dir.filePath(QStringLiteral("picks.csv"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(STRATIVA_TEST_DATA "/picks.csv"), csv));

    const struct
    {
        const char *how;
        std::function<void()> load;
    } loads[] = {
        {"New", [&] { newProject(kSmall); }},
        {"Open",
         [&] {
             platform.fileAnswers.push_back(saved);
             item("mnuopenproj")->trigger();
         }},
        {"Import",
         [&] {
             platform.fileAnswers.push_back(csv);
             // Runs once the import dialog's own event loop starts. It picks the columns and
             // clicks OK. If the dialog is still shown, it reports the summary and rejects the
             // dialog, so the test does not wait on it.
             QTimer::singleShot(0, &window, [this] {
                 ImportDialog &dialog = *window.importDialog();
                 // The true dip and azimuth, not the apparent ones beside them.
                 dialog.Column[int(ImportRole::Dip)]->setCurrentIndex(2);
                 dialog.Column[int(ImportRole::Azimuth)]->setCurrentIndex(4);
                 dialog.OKButton->click();
                 if (dialog.isVisible()) {
                     ADD_FAILURE() << dialog.Summary->text().toStdString();
                     dialog.reject();
                 }
             });
             item("mnuimport")->trigger();
         }},
    };
    for (const auto &[how, load] : loads) {
        SCOPED_TRACE(how);
        // Two symbol changes, so there is history that the load must discard.
        item("mnusym4")->trigger();
        item("mnusym1")->trigger();
        ASSERT_TRUE(item("mnuundo")->isEnabled());
        const int files = int(platform.fileRequests.size());
        // A No is queued for any question the load asks before it replaces the well.
        platform.messageAnswers.push_back(Answer::No);
        load();
        // Each load asks for exactly one file, so this shows the load went through its file
        // request.
        ASSERT_EQ(int(platform.fileRequests.size()), files + 1);
        EXPECT_EQ(window.undoStack().count(), 0);
        EXPECT_FALSE(item("mnuundo")->isEnabled());
        EXPECT_FALSE(item("mnuredo")->isEnabled());
        EXPECT_EQ(undoText(), QStringLiteral("&Undo"));
        // A well just loaded has not been saved as it stands.
        EXPECT_TRUE(project.projectChanged);
    }
}
