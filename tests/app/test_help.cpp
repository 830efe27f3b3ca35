/*
 * Drives the Help menu, the help window, the About box, the startup search for the guide and the
 * splash screen, checking what appears on screen and what the scripted platform recorded. The
 * fixture tests press toolbar buttons and trigger menu items looked up by name, then read the help
 * window's source URL, its topic list and its Back and Forward buttons. The help window keeps a
 * history, and the topic list's current row follows whatever page is shown. The startup and splash
 * tests build their own project, platform and objects instead of using the fixture.
 */
#include "dipmainfixture.h"

#include "app/helpwindow.h"
#include "app/splash.h"
#include "dialogs/aboutbox.h"
#include "model/appinfo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>

namespace strativa {
namespace {

// Finds the browser by its object name, so tests can check the text the window shows rather than
// the URL behind it.
QString browserText(HelpWindow *help)
{
    return help->findChild<QTextBrowser *>(QStringLiteral("helpText"))->toPlainText();
}

using HelpMenuTest = DipmainTest;

TEST_F(HelpMenuTest, ContentsAndToolbarButtonOpenTopicOne)
{
    // The fixture's platform finds the guide, so there is a path to it and no warning was queued
    // at startup.
    ASSERT_FALSE(window.helpFile().isEmpty());
    EXPECT_TRUE(platform.messages.empty()) << "no warning when the guide is found";

    // A press and a release are sent separately, as a real click on the toolbar button would send
    // them.
    QTest::mousePress(tool("ToolHelp"), Qt::LeftButton);
    QTest::mouseRelease(tool("ToolHelp"), Qt::LeftButton);
    HelpWindow *help = window.helpWindow();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->source().fragment(), QStringLiteral("topic1"));
    EXPECT_EQ(help->source().toLocalFile(), window.helpFile());

    // A topic from the list, then Contents from the menu, then Back to the topic.
    auto *topics = help->findChild<QListWidget *>(QStringLiteral("helpTopics"));
    // More than ten rows, so the row 3 clicked below exists.
    ASSERT_GT(topics->count(), 10);
    EXPECT_EQ(topics->currentRow(), 0);
    // Emitting itemClicked runs the window's handler as a mouse click would. Row 3 counts from
    // zero, so it opens topic4: the row number is one less than the topic number.
    emit topics->itemClicked(topics->item(3));
    EXPECT_EQ(help->source().fragment(), QStringLiteral("topic4"));
    EXPECT_EQ(topics->currentRow(), 3);
    // Contents from the main menu goes back to topic1 in the same window, and the list's current
    // row follows it back to 0.
    item("mnucontents")->trigger();
    EXPECT_EQ(help->source().fragment(), QStringLiteral("topic1"));
    EXPECT_EQ(topics->currentRow(), 0);
    auto *back = help->findChild<QPushButton *>(QStringLiteral("helpBack"));
    // The history now holds topic1, topic4, topic1, so Back has a page to return to.
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(help->source().fragment(), QStringLiteral("topic4"));
    EXPECT_EQ(topics->currentRow(), 3);
}

TEST_F(HelpMenuTest, HelpOnHelpShowsHowToUseTheWindowAndBackReturns)
{
    // Contents comes first so that Help on Help has a page before it in the history.
    item("mnucontents")->trigger();
    item("mnuhoh")->trigger();
    HelpWindow *help = window.helpWindow();
    ASSERT_TRUE(help->isVisible());
    // Help on Help opens a fixed URL given by a static function, not a fragment of the guide file.
    EXPECT_EQ(help->source(), HelpWindow::helpOnHelpUrl());
    EXPECT_TRUE(browserText(help).contains(QStringLiteral("Using the help window")));
    help->findChild<QPushButton *>(QStringLiteral("helpBack"))->click();
    EXPECT_EQ(help->source().fragment(), QStringLiteral("topic1"));
    // Forward after Back returns to Help on Help, so going back keeps the page that was left in
    // the history.
    help->findChild<QPushButton *>(QStringLiteral("helpForward"))->click();
    EXPECT_EQ(help->source(), HelpWindow::helpOnHelpUrl());
}

// Every link inside the guide leads to a topic it holds, and the topics are numbered 1, 2, ...
// without gaps, so the contents list and the topic numbers agree.
TEST_F(HelpMenuTest, GuideLinksAndTopicNumbersAreWhole)
{
    QFile file(window.helpFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QStringList ids;
    // The word boundary stops a match inside a longer attribute name that ends in "id".
    static const QRegularExpression id(QStringLiteral(R"re(\bid="([^"]+)")re"));
    for (auto it = id.globalMatch(text); it.hasNext();)
        ids << it.next().captured(1);
    // Only links within the page (starting with #) are checked against the ids.
    static const QRegularExpression link(QStringLiteral(R"re(href="#([^"]+)")re"));
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        EXPECT_TRUE(ids.contains(target)) << "broken link #" << target.toStdString();
    }
    // Counts the ids of exactly the form topic<digits>. With a count of n, each of topic1 to
    // topicn must exist. For example, topic1, topic2 and topic4 give a count of 3, and the missing
    // topic3 fails the test.
    const int topicCount =
        int(ids.filter(QRegularExpression(QStringLiteral("^topic\\d+$"))).size());
    for (int n = 1; n <= topicCount; ++n)
        EXPECT_TRUE(ids.contains(QStringLiteral("topic%1").arg(n))) << "no topic " << n;

    item("mnucontents")->trigger();
    // The contents list has one row per numbered topic.
    EXPECT_EQ(window.helpWindow()->findChild<QListWidget *>(QStringLiteral("helpTopics"))->count(),
              topicCount);
}

TEST_F(HelpMenuTest, AboutShowsVersionAndNoticeModally)
{
    // While the About box is up, the menu command does not return. The zero-delay timer therefore
    // fires inside the box's own event loop, checks the box and closes it with OK.
    bool checked = false;
    QTimer::singleShot(0, &window, [&] {
        AboutBox *box = window.aboutBox();
        checked = true;
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->isModal());
        EXPECT_EQ(box->windowTitle(), QStringLiteral("About Strativa"));
        box->findChild<QPushButton *>(QStringLiteral("Cmd_OK"))->click();
    });
    item("mnuabout")->trigger();
    // The flag shows that the timer ran before trigger() returned, that is, while the box was up.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(window.aboutBox()->isVisible());
}

// Where the guide is looked for, and the one warning when it is nowhere.
TEST(HelpStartup, WarnsOnceOnlyWhenTheGuideIsNowhere)
{
    // An empty temporary folder stands for a place that does not hold the guide.
    QTemporaryDir empty;
    // The build supplies the folder where the guide lies.
    const QString build = QStringLiteral(STRATIVA_HELP_FOLDER);
    struct Case
    {
        const char *what;
        // An empty optional means the run does not look for help at all. Otherwise the first
        // string is the program folder and the second a PATH-style list joined with the platform's
        // separator.
        std::optional<HelpSearchPlaces> places;
        bool warns;
    } cases[] = {
        {"found along PATH",
         HelpSearchPlaces{empty.path(), empty.path() + QDir::listSeparator() + build}, false},
        {"empty PATH, not in the program folder", HelpSearchPlaces{empty.path(), QString()}, true},
        {"a run that wants no help", std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Project project;
        ScriptedPlatform platform;
        platform.helpPlaces = c.places;
        Dipmain window(project, platform, QSize(1280, 1024));
        // The path to the guide is empty when no search was made or when the search failed. So the
        // run that wants no help has no guide and still gives no warning.
        EXPECT_EQ(window.helpFile().isEmpty(), c.places == std::nullopt || c.warns);
        if (!c.warns) {
            EXPECT_TRUE(platform.messages.empty());
            continue;
        }
        // Exactly one message, so a failed search warns once and not once per place searched.
        ASSERT_EQ(platform.messages.size(), 1u);
        const MessageRequest &m = platform.messages.front();
        EXPECT_EQ(m.title, QStringLiteral("Strativa help not available"));
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
        // The warning text breaks its lines with \r\n.
        EXPECT_EQ(m.text,
                  QStringLiteral("STRV20.HLP not found in your path.\r\n\r\nWindows searches your "
                                 "PATH environment variable for help files, so you need to copy "
                                 "STRV20.HLP to a directory included in your PATH or into the "
                                 "directory that contains STRATIVA.EXE if you wish to obtain "
                                 "help while running Strativa."));
        // The program goes on; Contents then says where the guide belongs.
        window.mnucontents_Click();
        EXPECT_TRUE(browserText(window.helpWindow()).contains(QStringLiteral("PATH")));
    }
}

// The splash is up with the hourglass as soon as it is made, and takes the pointer back with it
// (the wait of finishWhenReady is left to the program).
TEST(SplashWindow, ShowsNoticeAtItsSizeWhileBusy)
{
    {
        // Building the splash shows it and sets the wait cursor. Leaving the block destroys it.
        Splash splash;
        EXPECT_TRUE(splash.isVisible());
        EXPECT_EQ(splash.objectName(), QStringLiteral("logo"));
        // The splash is shown at a fixed size.
        EXPECT_EQ(splash.size(), QSize(275, 329));
        EXPECT_EQ(splash.findChild<QLabel *>()->text(), QString::fromLatin1(kNoticeLine));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // With the splash gone no override cursor is left, so it removed the one it set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace strativa
