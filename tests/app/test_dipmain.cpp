/*
 * Tests of the main window: how it starts, its menus, toolbar and hover captions, the New Project
 * path with its save question and refused files, where it sits on the screen, moving the depth
 * window by scroll bar, keys and wheel, reporting escaped errors, and opening dropped files. Each
 * test queues the answers the platform gives to file dialogs and message boxes before it triggers
 * the command that uses them, in the order they will be asked. It then checks the project, the
 * widgets and what the platform recorded: file requests, messages, beeps and the busy-pointer
 * depth.
 */
#include "dipmainfixture.h"
#include "testfiles.h"

#include "app/application.h"
#include "app/surfaceview.h"
#include "plots/dadplot.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace strativa;

TEST_F(DipmainTest, StartsWithoutAProject)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Strativa SCAT Analysis"));
    // The window, frame included, takes the screen's height at its top left.
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(0, 0));
    // The window's frame, not only its client area, fills the height from the top left corner.
    EXPECT_EQ(window.frameGeometry().height(), 1024);
    // Commands that need a project start disabled, while the file and help buttons draw their
    // normal image rather than the greyed one.
    EXPECT_FALSE(projectCommandsEnabled());
    EXPECT_FALSE(item("mnugdva")->isEnabled());
    for (const char *name : {"toolnew", "toolopen", "toolsave", "ToolHelp"})
        EXPECT_EQ(tool(name)->shown(), ToolImage::Normal) << name;
    // Both Option1 radio buttons, indices 0 and 1, stay disabled until a well is loaded;
    // NewProjectEndToEnd finds them enabled afterwards.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(
            window.findChild<QRadioButton *>(QStringLiteral("Option1_%1").arg(i))->isEnabled());
    // The readout labels stay hidden until the pointer passes over a loaded well.
    for (const char *label : {"Label2", "Label3", "Label4", "Label5"})
        EXPECT_FALSE(window.findChild<QLabel *>(QString::fromLatin1(label))->isVisible());
    // The default choice of each menu group is checked at start; the item captioned 10 degrees
    // starts unchecked.
    EXPECT_TRUE(item("mnuplottops")->isChecked());
    EXPECT_TRUE(item("mnusym2")->isChecked());
    EXPECT_TRUE(item("mnu45")->isChecked());
    EXPECT_TRUE(item("mnu18bin")->isChecked());
    EXPECT_TRUE(item("mnu8")->isChecked());
    EXPECT_FALSE(item("mnu10t")->isChecked());
}

TEST_F(DipmainTest, TheInformationPanelSaysHowToStartUntilAProjectIsLoaded)
{
    auto *hint = window.findChild<QLabel *>(QStringLiteral("StartHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("Choose File ▸ New Project, Import Dips or Open "
                                           "Project to begin."));
    // The hint stays inside the panel.
    const QWidget *panel = window.findChild<QWidget *>(QStringLiteral("Picture1"));
    // The hint's width goes into the failure message, to show how far it overflows the panel.
    EXPECT_TRUE(panel->rect().contains(hint->geometry())) << hint->geometry().width();

    // A button's description takes its place while it is up, and gives it back.
    auto *label1 = window.findChild<QLabel *>(QStringLiteral("Label1"));
    // The wait outlasts the hover timer, so Label1 is up with the button's description in place of
    // the hint.
    QTest::mouseMove(tool("toolnew"), QPoint(5, 5));
    QTest::qWait(250);
    EXPECT_TRUE(label1->isVisible());
    EXPECT_FALSE(hint->isVisible());
    // The press hides the description and gives the hint back before the command runs at the
    // release.
    QTest::mousePress(tool("toolnew"), Qt::LeftButton);
    EXPECT_TRUE(hint->isVisible());

    // A refused file leaves no project, and the hint; a loaded one takes it away for good.
    platform.fileAnswers.push_back(kWords);
    QTest::mouseRelease(tool("toolnew"), Qt::LeftButton);
    EXPECT_TRUE(hint->isVisible());
    newProject(kSmall);
    EXPECT_FALSE(hint->isVisible());
    // Once a well is loaded, hovering and pressing no longer bring the hint back.
    QTest::mouseMove(tool("toolnew"), QPoint(5, 5));
    QTest::qWait(250);
    QTest::mousePress(tool("toolnew"), Qt::LeftButton);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(DipmainTest, ANewProjectClearsThePreviousWellsReadout)
{
    newProject(kSmall);
    auto *picture3 = window.findChild<SurfaceView *>(QStringLiteral("Picture3"));
    // The display's mouseMove signal is emitted directly, 720 pixels right of kDipTrackLeft and at
    // the height of the first reading, so the readout labels fill in as if the pointer were there.
    emit picture3->mouseMove(Qt::NoButton, kDipTrackLeft + 720,
                             window.depthAxis().y(project.data.depth.front()));
    // A hidden label counts as empty text, so the checks after the second New catch both a label
    // left visible and one left with old text.
    const auto shown = [&](const char *name) {
        const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
        return label->isVisible() ? label->text() : QString();
    };
    ASSERT_EQ(shown("Label4"), QStringLiteral("Depth ="));
    ASSERT_FALSE(shown("Label2").isEmpty());

    // The pointer went to the menu bar for New Project: nothing of the old well stays.
    project.projectChanged = false;
    newProject(kAnticline);
    for (const char *name : {"Label2", "Label3", "Label4", "Label5"})
        EXPECT_EQ(shown(name), QString()) << name;
}

TEST_F(DipmainTest, MenusCarryTheirCaptionsInOrder)
{
    QStringList top;
    for (QAction *action : window.menuBar()->actions())
        top << action->text();
    EXPECT_EQ(top, (QStringList{"&File", "&Edit", "&View", "&Preferences", "&Help"}));
    QStringList file;
    for (QAction *action : window.findChild<QMenu *>(QStringLiteral("mnufile"))->actions())
        file << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(file,
              (QStringList{"&New Project", "&Open Project...", "&Import Dips...", "&Save Project",
                           "Sa&ve Project As...", "Save &Bitmap", "Save as SV&G", "E&xport Data",
                           "&Print", "Print Previe&w...", "-", "Recent &Files", "-", "&Exit"}));
    EXPECT_EQ(item("mnu10t")->text(), QStringLiteral("10 degrees"));
    EXPECT_EQ(item("mnuLTPlunge")->text(), QStringLiteral("&Define L, Plunge and Vertex"));
}

TEST_F(DipmainTest, NewProjectEndToEnd)
{
    newProject(kSmall);
    // Exactly one file dialog was asked for, and its filter is a single string of description and
    // pattern pairs split by bars.
    ASSERT_EQ(platform.fileRequests.size(), 1u);
    EXPECT_EQ(platform.fileRequests[0].title, QStringLiteral("Open Dip File"));
    EXPECT_EQ(platform.fileRequests[0].filter,
              QStringLiteral("Dip Files (*.dip)|*.dip|All Files (*.*)|*.*"));
    EXPECT_TRUE(platform.messages.empty()); // nothing changed yet: no save prompt
    EXPECT_TRUE(project.loaded);
    EXPECT_TRUE(project.projectChanged);
    EXPECT_EQ(project.projectFileName, kSmall);
    EXPECT_EQ(project.data.count(), 4);
    // passesFilter holds one flag per reading; with no filter all four readings pass.
    EXPECT_EQ(project.data.passesFilter, (std::vector<char>{1, 1, 1, 1}));
    // The zone boundaries run from index 0 to index zoneCount, spanning the well from 1200 to
    // 1300.
    EXPECT_EQ(project.zones.boundary[0], 1200);
    EXPECT_EQ(project.zones.boundary[project.zones.zoneCount], 1300);
    EXPECT_TRUE(projectCommandsEnabled());
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("Option1_0"))->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("Option1_1"))->isEnabled());
    EXPECT_GT(colouredPixels(), 20);
    // A busy depth back at 0 means every busy pointer set during the command was released.
    EXPECT_EQ(platform.busyDepth, 0);

    // The scroll bar's range is the depth axis's first and last tick, truncated to int.
    const QScrollBar *scroll = window.findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    EXPECT_EQ(scroll->minimum(), int(window.depthAxis().firstTick));
    EXPECT_EQ(scroll->maximum(), int(window.depthAxis().lastTick));

    // A second New asks about the unsaved project first; Cancel ends the command there.
    platform.messageAnswers.push_back(Answer::Cancel);
    item("mnunewproj")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Project information has changed.\nSave changes?"));
    // The question's default answer is No.
    EXPECT_EQ(platform.messages[0].defaultAnswer, Answer::No);
    EXPECT_EQ(platform.fileRequests.size(), 1u);

    // No: goes on without saving.
    platform.messageAnswers.push_back(Answer::No);
    newProject(kAnticline);
    EXPECT_EQ(project.data.count(), 344);
}

TEST_F(DipmainTest, CancelledDialogBeepsAndKeepsTheProject)
{
    newProject(kSmall);
    const QImage shown = window.dadSurface().image().copy();
    project.projectChanged = false;
    // An empty answer is a cancelled dialog.
    platform.fileAnswers.push_back(std::nullopt);
    item("mnunewproj")->trigger();
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(project.data.count(), 4);
    EXPECT_TRUE(projectCommandsEnabled());
    // The picture is compared with a copy taken before, so any change to the drawn pixels fails
    // the check.
    EXPECT_EQ(window.dadSurface().image(), shown);
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(DipmainTest, RefusedFileKeepsThePreviousProjectOnScreen)
{
    // With no project yet, a refused file leaves the commands as they were: disabled.
    newProject(kWords);
    EXPECT_FALSE(projectCommandsEnabled());
    EXPECT_FALSE(project.loaded);

    newProject(kSmall);
    project.projectChanged = false;
    const QImage shown = window.dadSurface().image().copy();
    // Unreadable content and a missing path are both refused with the same message.
    for (const QString &bad : {kWords, QStringLiteral("/no/such/file.dip")}) {
        platform.messages.clear();
        // busyAtMessage records the busy depth at each message; clearing both lists each round
        // keeps this round's checks to this round's file.
        platform.busyAtMessage.clear();
        newProject(bad);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("Open Data File"));
        EXPECT_EQ(platform.messages[0].text,
                  QStringLiteral("This is not a valid Strativa data file."));
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
        // The pointer is the user's while the message is up.
        EXPECT_EQ(platform.busyAtMessage, std::vector<int>{0});
        // The well on screen is still the open project, with its commands.
        EXPECT_TRUE(projectCommandsEnabled());
        EXPECT_TRUE(project.loaded);
        EXPECT_EQ(project.data.count(), 4);
        EXPECT_EQ(project.projectFileName, kSmall);
        EXPECT_EQ(window.dadSurface().image(), shown);
    }
    // Three refusals in all, the one with no project and the two in the loop, give three beeps.
    EXPECT_EQ(platform.beeps, 3);
    EXPECT_EQ(platform.busyDepth, 0);

    // And it answers the commands as before the refusal.
    item("mnutadpoles")->trigger();
    EXPECT_NE(window.dadSurface().image(), shown);
    item("mnutadpoles")->trigger();
    EXPECT_EQ(window.dadSurface().image(), shown);
    // A resize 40 pixels shorter forces a redraw; more than 20 coloured pixels shows it did not
    // come out blank.
    window.resize(window.width(), window.height() - 40);
    QApplication::processEvents();
    EXPECT_GT(colouredPixels(), 20) << "a resize blanked the display";
}

TEST(DipmainPlacement, TakesTheScreenAreaLeftToWindowsFrameIncluded)
{
    // A task bar 40 pixels high along the top or the bottom of a 1280 x 1024 screen.
    for (const QRect area : {QRect(0, 40, 1280, 984), QRect(0, 0, 1280, 984)}) {
        SCOPED_TRACE(area.top());
        Project project;
        ScriptedPlatform platform;
        platform.screenArea = area;
        // The window is given the full 1280 by 1024 screen, while the platform reports only the
        // smaller area it may use.
        Dipmain window(project, platform, QSize(1280, 1024));
        window.show();
        QApplication::processEvents();
        const QRect framed = window.frameGeometry();
        EXPECT_EQ(framed.topLeft(), area.topLeft());
        EXPECT_EQ(framed.height(), area.height());
        // The information panel lies wholly inside the area, clear of the task bar.
        const auto *panel = window.findChild<QWidget *>(QStringLiteral("Picture1"));
        // QRect::bottom is top plus height minus one, so the panel's lower edge may lie at most
        // one past it: for the area with the bar on top, 40 + 984 - 1 = 1023, so y must be at most
        // 1024.
        EXPECT_LE(panel->mapToGlobal(QPoint(0, panel->height())).y(), area.bottom() + 1);
    }
}

TEST_F(DipmainTest, ToolbarButtonsPressAndRelease)
{
    // A greyed button does nothing.
    QTest::mousePress(tool("toolfull"), Qt::LeftButton);
    EXPECT_EQ(tool("toolfull")->shown(), ToolImage::Greyed);
    QTest::mouseRelease(tool("toolfull"), Qt::LeftButton);

    // The New button runs New Project at the release, not at the press.
    platform.fileAnswers.push_back(kSmall);
    QTest::mousePress(tool("toolnew"), Qt::LeftButton);
    EXPECT_EQ(tool("toolnew")->shown(), ToolImage::Pressed);
    EXPECT_TRUE(platform.fileRequests.empty());
    QTest::mouseRelease(tool("toolnew"), Qt::LeftButton);
    EXPECT_EQ(tool("toolnew")->shown(), ToolImage::Normal);
    EXPECT_EQ(project.data.count(), 4);
    // Loading the well ungreys the Full button.
    EXPECT_EQ(tool("toolfull")->shown(), ToolImage::Normal);
}

TEST_F(DipmainTest, HoverCaptionsAppearAfterTheTimer)
{
    // mnutoolhelp toggles the caption strip Picture5.
    item("mnutoolhelp")->trigger();
    EXPECT_TRUE(item("mnutoolhelp")->isChecked());
    QWidget *strip = window.findChild<QWidget *>(QStringLiteral("Picture5"));
    EXPECT_TRUE(strip->isVisible());

    auto *label1 = window.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *label6 = window.findChild<QLabel *>(QStringLiteral("Label6"));
    // Label6 takes the button's short caption and Label1 its longer description, both only once
    // the timer has fired.
    QTest::mouseMove(tool("toollong"), QPoint(5, 5));
    EXPECT_FALSE(label6->isVisible());
    QTest::qWait(250);
    EXPECT_TRUE(label6->isVisible());
    EXPECT_TRUE(label1->isVisible());
    EXPECT_EQ(label6->text(), QStringLiteral(" Long and Trans Dip Plot "));
    EXPECT_EQ(label1->text(), QStringLiteral(" Display the Strativa Long and Trans Dip plot  "));

    // Pressing another button hides both captions.
    QTest::mousePress(tool("toolopen"), Qt::LeftButton);
    EXPECT_FALSE(label6->isVisible());
    EXPECT_FALSE(label1->isVisible());
    // The Open dialog is answered as cancelled; its title shows this button runs Open Project.
    platform.fileAnswers.push_back(std::nullopt); // the Open dialog, cancelled
    QTest::mouseRelease(tool("toolopen"), Qt::LeftButton);
    EXPECT_EQ(platform.fileRequests.back().title, QStringLiteral("Open Project File"));

    item("mnutoolhelp")->trigger();
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(DipmainTest, ViewSettingsRedrawTheDisplay)
{
    newProject(kAnticline);
    const QImage withTadpoles = window.dadSurface().image().copy();
    item("mnutadpoles")->trigger();
    EXPECT_FALSE(project.display.showTadpoles);
    EXPECT_NE(window.dadSurface().image(), withTadpoles);

    // The six-pixel symbol item sets a radius of 3 pixels in twips with no outline, and unchecks
    // the two-pixel item, so the two are exclusive.
    item("mnusym6")->trigger();
    EXPECT_TRUE(item("mnusym6")->isChecked());
    EXPECT_FALSE(item("mnusym2")->isChecked());
    EXPECT_EQ(project.display.symbolRadius, 3 * kTwipsPerPixel);
    EXPECT_FALSE(project.display.symbolOutline);

    // Choosing the same number of colours again still splits the zones evenly.
    project.zones.boundary[3] += 10;
    item("mnu8")->trigger();
    EXPECT_DOUBLE_EQ(project.zones.boundary[3],
                     project.data.depth.front() +
                         (project.data.depth.back() - project.data.depth.front()) * 3 / 8);
    item("mnu4")->trigger();
    EXPECT_EQ(project.zones.zoneCount, 4);
    EXPECT_TRUE(item("mnu4")->isChecked());
    EXPECT_FALSE(item("mnu8")->isChecked());
}

TEST_F(DipmainTest, ResizeKeepsTheDepthWindow)
{
    newProject(kAnticline);
    // The depth window must survive a resize to 700 pixels high within 1e-6, while the DAD surface
    // is rebuilt at the central widget's new height.
    project.window = {4100, 4200};
    window.redrawViews();
    window.resize(window.width(), 700);
    QApplication::processEvents();
    EXPECT_NEAR(project.window.top, 4100, 1e-6);
    EXPECT_NEAR(project.window.bottom, 4200, 1e-6);
    EXPECT_EQ(window.dadSurface().pixelSize().height(), window.centralWidget()->height());
}

TEST_F(DipmainTest, ReplotKeepsTheReadingsOnTheWindowEdges)
{
    // On a display 423 pixels high the bottom of 950 to 3927.6, read back from its marker,
    // came out a unit in the last place short, and the deepest reading left every display.
    QTemporaryDir dir;
    const QString dip = dir.filePath(QStringLiteral("edges.dip"));
    // Three readings with CRLF line ends; 950 and 3927.6 are the first and last depths, and so the
    // edges of the full window.
    writeFile(dip, "950.0 10 90 A\r\n2000 20 120 B\r\n3927.6 30 200 A\r\n");
    newProject(dip);
    // The frame is what the window adds above the central widget's height, so this resize gives
    // the central widget exactly 423 pixels.
    const int frame = window.height() - window.centralWidget()->height();
    window.resize(window.width(), 423 + frame);
    QApplication::processEvents();
    ASSERT_EQ(window.centralWidget()->height(), 423);
    // Each of three replots must leave the window exactly at the reading edges, compared without
    // tolerance, and readingRange gives 0 and 3 for the three readings, so the deepest one stays
    // shown.
    for (int replot = 0; replot < 3; ++replot) {
        item("mnureplot")->trigger();
        EXPECT_EQ(project.window.top, 950);
        EXPECT_EQ(project.window.bottom, 3927.6);
        EXPECT_EQ(readingRange(project.data, project.window), std::make_pair(0, 3));
    }
}

TEST_F(DipmainTest, ScrollingMovesTheWindowByTicks)
{
    newProject(kAnticline);
    project.window = {4100, 4150};
    window.redrawViews();
    auto *scroll = window.findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    const DepthAxis before = window.depthAxis();
    // The scroll bar's value tracks the top of the window, which starts at the first tick.
    EXPECT_EQ(scroll->value(), int(before.firstTick));
    // A single step moves the top one tickStep; the page step then adds five more, six in all, and
    // the window keeps the span between the first and last tick it had before.
    scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(project.window.top, before.firstTick + before.tickStep);
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(project.window.top, before.firstTick + 6 * before.tickStep);
    EXPECT_EQ(project.window.bottom - project.window.top, before.lastTick - before.firstTick);
}

TEST_F(DipmainTest, AnErrorThatEscapesACommandIsReportedAndTheProjectStays)
{
    newProject(kSmall);
    // The reporter set here collects the reports in place of the application's own, and is emptied
    // after the click so later tests get the default.
    auto *app = static_cast<Application *>(QCoreApplication::instance());
    QStringList reports;
    app->setErrorReporter([&reports](const QString &text) { reports << text; });

    // A handler that lets an exception through, as a stale index into a table would.
    QPushButton faulty(&window);
    // The lambda throws out_of_range with a library-style message, which should reach the reporter
    // rather than end the program.
    QObject::connect(&faulty, &QPushButton::clicked,
                     [] { throw std::out_of_range("vector::_M_range_check"); });
    faulty.show();
    QTest::mouseClick(&faulty, Qt::LeftButton);
    app->setErrorReporter({});

    ASSERT_EQ(reports.size(), 1);
    // The report text comes from unexpectedErrorText and opens with a fixed sentence ending in the
    // exception's message and a newline.
    EXPECT_EQ(reports[0],
              Application::unexpectedErrorText(QStringLiteral("vector::_M_range_check")));
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral(
        "The command was stopped by an unexpected error: vector::_M_range_check\n")));
    EXPECT_TRUE(project.loaded);
    EXPECT_EQ(project.data.count(), 4);
}

TEST_F(DipmainTest, DesktopShortcutsAreOnTheMenuItems)
{
    // Pairs of action object names and portable shortcut strings, compared with
    // QKeySequence::toString.
    const std::pair<const char *, const char *> expected[] = {{"mnunewproj", "Ctrl+N"},
                                                              {"mnuopenproj", "Ctrl+O"},
                                                              {"mnuimport", "Ctrl+I"},
                                                              {"mnusproj", "Ctrl+S"},
                                                              {"mnusaveproj", "Ctrl+Shift+S"},
                                                              {"mnuprint", "Ctrl+P"},
                                                              {"mnuexport", "Ctrl+E"},
                                                              {"mnuexit", "Ctrl+Q"},
                                                              {"mnuzoom", "Ctrl++"},
                                                              {"mnuunzoom", "Ctrl+-"},
                                                              {"mnufull", "Home"},
                                                              {"mnucontents", "F1"},
                                                              {"mnuundo", "Ctrl+Z"},
                                                              {"mnuredo", "Ctrl+Shift+Z"}};
    for (const auto &[name, keys] : expected)
        EXPECT_EQ(item(name)->shortcut().toString(), QString::fromLatin1(keys)) << name;
    // The access keys stay.
    EXPECT_EQ(item("mnuopenproj")->text(), QStringLiteral("&Open Project..."));

    // Pressed in the window, a key runs its command.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    platform.fileAnswers.push_back(std::nullopt);
    // Ctrl+O, with a cancelled answer queued, asks for exactly one dialog, the Open Project one.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(platform.fileRequests.size(), 1u);
    EXPECT_EQ(platform.fileRequests[0].title, QStringLiteral("Open Project File"));

    newProject(kAnticline);
    project.window = {4100, 4150};
    window.redrawViews();
    const DepthAxis before = window.depthAxis();
    // PageDown moves the top five ticks, Home shows the whole well from the first depth to the
    // last.
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(project.window.top, before.firstTick + 5 * before.tickStep);
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(project.window.top, project.data.depth.front());
    EXPECT_EQ(project.window.bottom, project.data.depth.back());
}

TEST_F(DipmainTest, TheWheelScrollsByTicksAndZoomsAboutThePointerWithCtrl)
{
    newProject(kAnticline);
    project.window = {4100, 4150};
    window.redrawViews();
    auto *display = window.findChild<QWidget *>(QStringLiteral("Picture3"));
    // turn sends a wheel event at local x 100 and the given y, with a vertical angle delta in
    // eighths of a degree, so 120 is one notch.
    const auto turn = [display](int angle, Qt::KeyboardModifiers modifiers, int y) {
        QWheelEvent event(QPointF(100, y), display->mapToGlobal(QPointF(100, y)), QPoint(),
                          QPoint(0, angle), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(display, &event);
    };
    const DepthAxis before = window.depthAxis();
    turn(-120, Qt::NoModifier, 300); // a notch towards the user: down the well
    EXPECT_EQ(project.window.top, before.firstTick + before.tickStep);
    // Deltas add up: a half notch back does nothing, the second completes a notch up and returns
    // the top to the first tick.
    turn(60, Qt::NoModifier, 300); // half a notch from a touch pad: nothing yet
    EXPECT_EQ(project.window.top, before.firstTick + before.tickStep);
    turn(60, Qt::NoModifier, 300);
    EXPECT_EQ(project.window.top, before.firstTick);

    // Ctrl: a fifth less of the well about the depth under the pointer, which stays put.
    const DepthWindow shown = project.window;
    const int y = 400;
    const double pointed = window.depthAxis().depthAt(y * kTwipsPerPixel);
    turn(120, Qt::ControlModifier, y);
    EXPECT_NEAR(project.window.bottom - project.window.top, 0.8 * (shown.bottom - shown.top), 1e-9);
    EXPECT_NEAR((pointed - project.window.top) / (project.window.bottom - project.window.top),
                (pointed - shown.top) / (shown.bottom - shown.top), 1e-9);
    // Zoom Out restores the window exactly.
    item("mnuunzoom")->trigger();
    EXPECT_EQ(project.window.top, shown.top);
    EXPECT_EQ(project.window.bottom, shown.bottom);
    // Out no further than the whole well.
    turn(-120 * 40, Qt::ControlModifier, y);
    EXPECT_EQ(project.window.top, project.data.depth.front());
    EXPECT_EQ(project.window.bottom, project.data.depth.back());
}

TEST_F(DipmainTest, ADroppedFileOpensAsTheFileMenuWould)
{
    // drop returns false when the drag is refused at entry; otherwise it sends the drop and lets
    // its command run before returning true.
    const auto drop = [this](const QString &path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        QApplication::processEvents();
        return true;
    };
    ASSERT_TRUE(drop(kSmall));
    EXPECT_TRUE(project.loaded);
    EXPECT_EQ(project.data.count(), 4);

    // The question about unsaved changes comes first, and Cancel keeps the well.
    platform.messageAnswers.push_back(Answer::Cancel);
    ASSERT_TRUE(drop(kAnticline));
    EXPECT_EQ(project.data.count(), 4);
    platform.messageAnswers.push_back(Answer::No);
    ASSERT_TRUE(drop(kAnticline));
    EXPECT_GT(project.data.count(), 4);
    // Both queued answers were used, so each of the two drops asked the question.
    EXPECT_TRUE(platform.messageAnswers.empty());

    // Text that is no file is not taken.
    QMimeData text;
    text.setText(QStringLiteral("well.dip"));
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_FALSE(enter.isAccepted());
}
