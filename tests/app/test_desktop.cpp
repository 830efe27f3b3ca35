// What the program keeps between runs and says in passing: the recent files, where the windows
// stood, the pictures that scale with their windows, and the readings hidden from view.

#include "scriptedplatform.h"
#include "testfiles.h"

#include "app/dipmain.h"
#include "app/dvaform.h"
#include "app/foldviews.h"
#include "app/ltplotform.h"
#include "app/tanform.h"
#include "app/windowplaces.h"
#include "model/project.h"
#include "plots/imagesurface.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace strativa;

namespace {

const QString kSmallDip = QStringLiteral(STRATIVA_TEST_DATA "/small.dip");
const QString kAnticlineDip = QStringLiteral(STRATIVA_SAMPLES "/anticline.dip");

// The main window of a run that remembers, started anew on the same memory as often as a test
// wants: each start is the next run of the program.
class DesktopTest : public testing::Test
{
protected:
    DesktopTest() { platform.keepsAppState = true; }

    Dipmain &start()
    {
        window.reset();
        project = Project{};
        window = std::make_unique<Dipmain>(project, platform, QSize(1280, 1024));
        window->show();
        QApplication::processEvents();
        return *window;
    }
    QAction *item(const QString &name) { return window->findChild<QAction *>(name); }
    QLabel *label(const char *name)
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name));
    }
    // The captions of the numbered items of Recent Files, as the menu shows them on opening.
    QStringList recentItems()
    {
        auto *menu = window->findChild<QMenu *>(QStringLiteral("mnurecent"));
        emit menu->aboutToShow();
        QStringList items;
        for (QAction *action : menu->actions())
            if (action->objectName().startsWith(QLatin1String("mnurecent_")))
                items << action->text() + (action->isEnabled() ? "" : " (greyed)");
        return items;
    }
    // Copies of a dip file under the given names in the test's folder.
    QString copyOf(const QString &source, const QString &name)
    {
        const QString path = folder.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(source, path));
        return path;
    }

    QTemporaryDir folder;
    Project project;
    ScriptedPlatform platform;
    std::unique_ptr<Dipmain> window;
};

TEST_F(DesktopTest, RecentFilesKeepTheLastEightMostRecentFirstAcrossRuns)
{
    start();
    EXPECT_FALSE(item("mnurecent")->isEnabled()); // nothing opened yet
    QStringList paths;
    for (int i = 1; i <= 9; ++i)
        paths << copyOf(kSmallDip, QStringLiteral("well%1.dip").arg(i));
    for (const QString &path : paths) {
        project.projectChanged = false;
        ASSERT_TRUE(window->importDipFile(path));
    }
    // Opened again, a file moves to the top and is listed once.
    project.projectChanged = false;
    ASSERT_TRUE(window->importDipFile(paths[4]));
    // Saved under a new name, the project joins the list.
    const QString saved = folder.filePath(QStringLiteral("saved & kept.svp"));
    platform.fileAnswers.push_back(saved);
    item(QStringLiteral("mnusaveproj"))->trigger();

    const QStringList expected = {"&1 saved && kept.svp", "&2 well5.dip", "&3 well9.dip",
                                  "&4 well8.dip",         "&5 well7.dip", "&6 well6.dip",
                                  "&7 well4.dip",         "&8 well3.dip"};
    EXPECT_EQ(recentItems(), expected);
    EXPECT_EQ(item(QStringLiteral("mnurecent_0"))->toolTip(), saved);
    EXPECT_EQ(item(QStringLiteral("mnurecent_1"))->toolTip(), paths[4]);

    // The next run lists them as they were; a file gone since is greyed, and can be removed.
    ASSERT_TRUE(QFile::remove(paths[8]));
    start();
    QStringList withMissing = expected;
    withMissing[2] += " (greyed)";
    EXPECT_EQ(recentItems(), withMissing);
    ASSERT_TRUE(item(QStringLiteral("mnurecentmissing"))->isEnabled());
    item(QStringLiteral("mnurecentmissing"))->trigger();
    EXPECT_EQ(recentItems().size(), 7);
    EXPECT_FALSE(recentItems().join(u' ').contains(QLatin1String("well9")));
    item(QStringLiteral("mnurecentclear"))->trigger();
    EXPECT_TRUE(recentItems().isEmpty());
    start();
    EXPECT_FALSE(item("mnurecent")->isEnabled());
}

TEST_F(DesktopTest, AStartWithoutAFileOffersTheLastOne)
{
    start();
    const QString path = copyOf(kSmallDip, QStringLiteral("last.dip"));
    ASSERT_TRUE(window->importDipFile(path));
    project.projectChanged = false;

    start();
    QLabel *hint = label("StartHint");
    ASSERT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(QLatin1String(">last.dip</a>")))
        << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains(QLatin1String("Ctrl+R")));
    EXPECT_EQ(item(QStringLiteral("mnureopen"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+R")));
    // A click on the name opens it.
    emit hint->linkActivated(QStringLiteral("open"));
    EXPECT_EQ(project.projectFileName, path);
    EXPECT_EQ(project.data.count(), 4);
    EXPECT_FALSE(hint->isVisible());

    // With the last file gone the panel says how to begin, and the key opens nothing.
    project.projectChanged = false;
    ASSERT_TRUE(QFile::remove(path));
    start();
    hint = label("StartHint");
    EXPECT_FALSE(hint->text().contains(QLatin1String("last.dip")));
    item(QStringLiteral("mnureopen"))->trigger();
    EXPECT_TRUE(project.data.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST(WindowPlaces, ARememberedPlaceIsBroughtIntoTheScreenArea)
{
    const QRect area(0, 0, 1280, 720);
    const QMargins frame(4, 24, 4, 4);
    const struct
    {
        const char *what;
        QRect remembered;
        QRect restored;
    } cases[] = {
        {"inside: as it was", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"off the right edge: moved in", {1200, 100, 400, 300}, {876, 100, 400, 300}},
        {"above the top: under it, frame and all", {100, -50, 400, 300}, {100, 24, 400, 300}},
        {"on a screen that is gone: back in sight", {3000, 2000, 400, 300}, {876, 416, 400, 300}},
        {"taller than the area: as tall as it", {0, 0, 400, 2000}, {4, 24, 400, 692}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitIntoArea(c.remembered, frame, area), c.restored) << c.what;

    MemorySettingsStore store;
    rememberPlace(&store, QStringLiteral("dvaform"), QRect(10, 20, 300, 400));
    EXPECT_EQ(rememberedPlace(&store, QStringLiteral("dvaform")), QRect(10, 20, 300, 400));
    EXPECT_EQ(rememberedPlace(&store, QStringLiteral("tanform")), std::nullopt);
    store.setValue(QStringLiteral("Windows/tanform"), QStringLiteral("10,twenty,300,400"));
    EXPECT_EQ(rememberedPlace(&store, QStringLiteral("tanform")), std::nullopt);
    EXPECT_EQ(rememberedPlace(nullptr, QStringLiteral("dvaform")), std::nullopt);
}

TEST_F(DesktopTest, WindowsComeBackWhereTheyWereLeftWithinTheScreen)
{
    start();
    ASSERT_TRUE(window->importDipFile(kAnticlineDip));
    window->mnudva_Click();
    window->mnutangent_Click();
    dvaform *dva = window->foldViews().dva();
    dva->setGeometry(700, 120, 500, 420);
    window->setGeometry(20, 30, 520, 600);
    QApplication::processEvents();
    project.projectChanged = false;
    window->close();

    // The next run: the main window and the DvA window where they were; the tangent window,
    // left beyond a screen that is now smaller, comes back inside it.
    platform.appStore.setValue(QStringLiteral("Windows/tanform"),
                               QStringLiteral("1500,50,468,650"));
    platform.screenArea = QRect(0, 0, 1280, 1024);
    start();
    EXPECT_EQ(window->geometry(), QRect(20, 30, 520, 600));
    ASSERT_TRUE(window->importDipFile(kAnticlineDip));
    window->mnudva_Click();
    window->mnutangent_Click();
    EXPECT_EQ(window->foldViews().dva()->geometry(), QRect(700, 120, 500, 420));
    const int frameRight = window->frameGeometry().right() - window->geometry().right();
    EXPECT_EQ(window->foldViews().tangent()->geometry(),
              QRect(1280 - frameRight - 468, 50, 468, 650));
}

TEST_F(DesktopTest, PlotPicturesScaleWithTheirWindowsKeepingTheirProportions)
{
    start();
    ASSERT_TRUE(window->importDipFile(kAnticlineDip));
    window->mnudva_Click();
    window->mnutangent_Click();
    window->mnulongtran_Click();
    dvaform *dva = window->foldViews().dva();
    tanform *tangent = window->foldViews().tangent();
    ltplotform *lt = window->foldViews().longTrans();
    const QImage dvaBefore = dva->Picture2->surface().image().copy();
    const QSize dvaDesign = dva->size();

    // Twice as large: the same picture, twice as many pixels each way.
    for (PlotWindow *plot : std::initializer_list<PlotWindow *>{dva, tangent}) {
        const QSize design = plot->size();
        plot->resize(design * 2);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(plot->Picture2->fit(), 2.0) << plot->objectName().toStdString();
        EXPECT_EQ(plot->Picture2->surface().pixelSize(), plot->Picture2->size());
        // Wider only: the height limits the picture, which keeps its proportions.
        plot->resize(design.width() * 3, design.height());
        QApplication::processEvents();
        EXPECT_NEAR(plot->Picture2->fit(), 1.0, 0.05) << plot->objectName().toStdString();
    }
    // What the DvA plot shows lands where it did, twice as far from the corner.
    dva->resize(dvaDesign * 2);
    QApplication::processEvents();
    const QSize design = dvaBefore.size();
    const QImage dvaAfter = dva->Picture2->surface().image();
    int same = 0;
    int coloured = 0;
    for (int y = 0; y < design.height(); y += 3)
        for (int x = 0; x < design.width(); x += 3) {
            const QColor c = dvaBefore.pixelColor(x, y);
            if (c.red() == c.green() && c.green() == c.blue())
                continue;
            ++coloured;
            same += dvaAfter.pixelColor(2 * x, 2 * y) == c;
        }
    ASSERT_GT(coloured, 50);
    EXPECT_GT(same, coloured * 8 / 10);

    // Narrowed by the user, the longitudinal and transverse plot keeps its size and shrinks
    // its picture to it, so nothing is cut at the right edge.
    lt->resize(lt->width() / 2, lt->height());
    QApplication::processEvents();
    EXPECT_NEAR(lt->Picture2->fit(), 0.5, 0.05);
    window->mnureplot_Click();
    EXPECT_NEAR(lt->Picture2->fit(), 0.5, 0.05);
}

TEST_F(DesktopTest, ASmallerDepthDisplayIsNotCoveredByTheToolbarOrThePanel)
{
    start();
    ASSERT_TRUE(window->importDipFile(kAnticlineDip));
    auto *picture = window->findChild<SurfaceView *>(QStringLiteral("Picture3"));
    auto *panel = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_TRUE(picture && panel);
    // At its design size the picture fills the client area, under the toolbar and the panel,
    // whose room its margins leave.
    EXPECT_EQ(picture->y(), 0);
    EXPECT_EQ(picture->geometry().bottom(), panel->geometry().bottom());

    // Narrower, the picture is drawn smaller and moves in by the room the widgets take beyond
    // its smaller margins.
    window->resize(300, window->height());
    QApplication::processEvents();
    const double fit = picture->fit();
    ASSERT_LT(fit, 0.9);
    EXPECT_NEAR(picture->y(), 49 * (1 - fit), 1);
    EXPECT_NEAR(panel->y() + 28 * fit, picture->geometry().bottom() + 1, 1);
}

TEST_F(DesktopTest, ThePanelSaysHowManyReadingsAreShown)
{
    start();
    QLabel *count = label("ReadingsShown");
    // A stored filter that hides most of a new well says so once.
    project.filter.bounds[DataFilter::MaxDip] = QStringLiteral("10");
    ASSERT_TRUE(window->importDipFile(kAnticlineDip));
    const int total = project.data.count();
    int passing = 0;
    for (char passes : project.data.passesFilter)
        passing += passes != 0;
    ASSERT_LT(passing, total);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->text(), QStringLiteral("The filter hides %1 of %2 readings (Preferences ▸ "
                                            "Filters)")
                                 .arg(total - passing)
                                 .arg(total));
    // The next drawing gives the count.
    window->mnureplot_Click();
    EXPECT_EQ(count->text(), QStringLiteral("%1 of %2 readings shown").arg(passing).arg(total));

    // Without a filter: nothing hidden, nothing said, until the depth window or the dip limit
    // hides some.
    project.filter = DataFilter{};
    project.projectChanged = false;
    ASSERT_TRUE(window->importDipFile(kAnticlineDip));
    EXPECT_FALSE(count->isVisible());
    const DepthWindow half{project.data.depth.front(),
                           (project.data.depth.front() + project.data.depth.back()) / 2};
    project.window = half;
    window->redrawViews();
    int inWindow = 0;
    for (double depth : project.data.depth)
        inWindow += depth >= half.top && depth <= half.bottom;
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->text(), QStringLiteral("%1 of %2 readings shown").arg(inWindow).arg(total));
    window->mnufull_Click();
    EXPECT_FALSE(count->isVisible());
    project.display.dadLimit = 10;
    window->redrawViews();
    EXPECT_TRUE(count->text().endsWith(QStringLiteral(" of %1 readings shown").arg(total)));
}

} // namespace
