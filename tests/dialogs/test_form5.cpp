/*
 * Drives the horizon grid dialog Form5 against a Project with three depth readings, using QTest
 * clicks and keys on its Text1 name boxes, Text2 depth boxes and Command buttons. Results are read
 * back in two ways: grid() gives what the boxes show, and horizons() gives what the project holds.
 * Comparing the two separates what is only on screen from what OK, commitGrid or showHorizons has
 * written. Focus-out and key tests call showActive first, because focus changes and key handling
 * need an active window.
 */
#include "dialogs/form5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using namespace strativa;

namespace {

class Form5Test : public testing::Test
{
protected:
    Form5Test()
    {
        // Readings from 4000.2 to 4350.7: the depth check keeps horizons within them.
        project.data.resize(3);
        // These three depths are the bounds the focus-out and Enter tests use: 3990 falls above
        // the first reading and 4400 below the last.
        project.data.depth = {4000.2, 4100, 4350.7};
    }

    // The grid as "name@depth" per row, with the empty rows at the end left off.
    std::vector<std::string> grid() const
    {
        std::vector<std::string> rows;
        for (int i = 0; i < Form5::kRows; ++i)
            rows.push_back((form.Text1[i]->text() + u'@' + form.Text2[i]->text()).toStdString());
        // A row with both boxes empty concatenates to exactly "@". Only trailing ones are dropped,
        // so a blank row between two filled rows stays in the list as "@" and breaks the
        // comparison.
        while (!rows.empty() && rows.back() == "@")
            rows.pop_back();
        return rows;
    }
    // Reads the committed horizons from the project rather than from the boxes, in the same
    // "name@depth" form as grid(), so the two can be compared directly.
    std::vector<std::string> horizons() const
    {
        std::vector<std::string> texts;
        for (const Horizon &horizon : project.horizons)
            texts.push_back(horizon.name.toString().toStdString() + "@" +
                            horizon.depth.toString().toStdString());
        return texts;
    }
    // setText moves no focus, so no focus-out depth check runs on rows filled here. Such rows are
    // judged later, at OK or by commitGrid.
    void fill(int row, const QString &name, const QString &depth)
    {
        form.Text1[row]->setText(name);
        form.Text2[row]->setText(depth);
    }
    void showActive()
    {
        form.show();
        form.activateWindow();
        // An ASSERT in a void helper returns from the helper, not from the test. A failure here is
        // reported, but the caller goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // project must stay declared above form: members are built in declaration order, so the
    // project exists before Form5 is constructed from it.
    Project project;
    Form5 form{project};
};

} // namespace

TEST_F(Form5Test, TwentyRowsWithTheirNamesAndCaptions)
{
    EXPECT_EQ(form.windowTitle(), "Define Horizons and Formation Tops");
    EXPECT_FALSE(form.isModal());
    for (int i = 0; i < Form5::kRows; ++i) {
        const QString index = QString::number(i);
        EXPECT_EQ(form.findChild<QLabel *>("Label3_" + index), form.Label3[i]);
        // Captions are one-based: row 0 is labelled "1" and row 19 is labelled "20".
        EXPECT_EQ(form.Label3[i]->text(), QString::number(i + 1));
        EXPECT_EQ(form.findChild<QLineEdit *>("Text1_" + index), form.Text1[i]);
        EXPECT_EQ(form.findChild<QLineEdit *>("Text2_" + index), form.Text2[i]);
    }
    QStringList labels;
    for (const QLabel *label : form.findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Horizon"));
    EXPECT_TRUE(labels.contains("Depth"));
    QStringList buttons;
    for (const QPushButton *button : {form.Command1, form.Command2, form.Command3, form.Command4})
        buttons << button->objectName() + "=" + button->text();
    EXPECT_EQ(buttons, (QStringList{"Command1=OK", "Command2=Cancel", "Command3=Open File",
                                    "Command4=Save File"}));
}

TEST_F(Form5Test, OpensWithTheProjectsHorizonsDepthsInTheirOwnDigits)
{
    // double(4010.1f) is not the double 4010.1, yet the box must show "4010.1". The depth is
    // written with the digits of its single-precision value, not all the digits of the widened
    // double.
    project.horizons = {{QStringLiteral("Heebner Shale"), double(4010.1f)},
                        {QStringLiteral("Lansing"), 4200.0}};
    form.show();
    EXPECT_EQ(grid(), (std::vector<std::string>{"Heebner Shale@4010.1", "Lansing@4200"}));
    // On opening, the first row's boxes come up with their text selected, ready to be typed over.
    EXPECT_EQ(form.Text1[0]->selectedText(), "Heebner Shale");
    EXPECT_EQ(form.Text2[0]->selectedText(), "4010.1");
}

TEST_F(Form5Test, OkCommitsTheNamedRowsSortedByDepth)
{
    form.show();
    QSignalSpy accepted(&form, &QDialog::accepted);
    // Rows are filled out of depth order and with gaps between them. The commit is expected to
    // pack them and sort by depth: Heebner Shale at 4010.1 comes before Lansing at 4200.
    fill(2, QStringLiteral("Lansing"), QStringLiteral("4200"));
    fill(6, QStringLiteral("Heebner Shale"), QStringLiteral("4010.1"));
    // Left out: a depth without a name, a name of blanks, names without a usable depth.
    fill(9, QString(), QStringLiteral("4150"));
    fill(11, QStringLiteral("   "), QStringLiteral("4160"));
    fill(13, QStringLiteral("Kansas City"), QString());
    fill(15, QStringLiteral("Marmaton"), QStringLiteral("deep"));
    QTest::mouseClick(form.Command1, Qt::LeftButton);

    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(project.horizonCount(), 2);
    EXPECT_EQ(project.horizons[0].name, Loose(QStringLiteral("Heebner Shale")));
    EXPECT_EQ(project.horizons[0].depth, Loose(double(4010.1f))); // a single, as typed
    EXPECT_EQ(project.horizons[1].name, Loose(QStringLiteral("Lansing")));
    EXPECT_EQ(project.horizons[1].depth, Loose(4200.0));

    // Opened again, the grid shows them as committed.
    form.show();
    EXPECT_EQ(grid(), (std::vector<std::string>{"Heebner Shale@4010.1", "Lansing@4200"}));
    // Committing what is there changes nothing.
    EXPECT_FALSE(form.commitGrid());
    form.Text1[1]->setText(QStringLiteral("Lansing-Kansas City"));
    // A rename of row 1 makes the grid differ from the project, so this commit reports true where
    // the previous one reported false.
    EXPECT_TRUE(form.commitGrid());
}

TEST_F(Form5Test, ADepthOutsideTheReadingsOrNoNumberGoesWhenItsBoxLosesTheFocus)
{
    const struct
    {
        const char *depth;
        bool kept;
    } cases[] = {
        {"3990", false},  // above the first reading
        {"4400", false},  // below the last
        {"abc", false},   // no number: refused now rather than at OK
        {"1e39", false},  // beyond any single
        {"4000.2", true}, // the first reading's depth as typed, though its single is smaller
        {"4350.7", true},
        {"4100", true},
        // An empty depth is left to be typed later.
        {"", true},
    };
    // The window must be active so that clicking Text1[5] really takes the focus away from the
    // depth box.
    showActive();
    for (const auto &c : cases) {
        // Row 4 is refilled on every pass because a refused depth empties both of its boxes.
        fill(4, QStringLiteral("Top"), QString());
        form.Text2[4]->setFocus();
        QTest::keyClicks(form.Text2[4], QString::fromLatin1(c.depth));
        // Still in the box: nothing is checked yet.
        EXPECT_EQ(form.Text2[4]->text(), QString::fromLatin1(c.depth));
        // Moving the focus to the next row's name box is what triggers the depth check on
        // Text2[4].
        QTest::mouseClick(form.Text1[5], Qt::LeftButton);
        ASSERT_TRUE(form.Text1[5]->hasFocus());
        // A refused depth takes the name with it, leaving a blank row rather than a name without a
        // depth.
        EXPECT_EQ(form.Text1[4]->text(), c.kept ? "Top" : "") << c.depth;
        EXPECT_EQ(form.Text2[4]->text(), c.kept ? c.depth : "") << c.depth;
    }
}

TEST_F(Form5Test, EnterInADepthBoxChecksItBeforeOk)
{
    showActive();
    fill(0, QStringLiteral("Heebner Shale"), QStringLiteral("4010"));
    fill(1, QStringLiteral("Lansing"), QString());
    form.Text2[1]->setFocus();
    QTest::keyClicks(form.Text2[1], QStringLiteral("3990")); // above the first reading
    // Return runs the depth check and then acts as OK. 3990 lies above the first reading, so row 1
    // is cleared and only Heebner Shale is committed.
    QTest::keyClick(form.Text2[1], Qt::Key_Return);

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(horizons(), (std::vector<std::string>{"Heebner Shale@4010"}));
}

TEST_F(Form5Test, CancelAndEscapePutTheProjectsHorizonsBack)
{
    project.horizons = {{QStringLiteral("Heebner Shale"), 4010.0}};
    // Both passes share one fixture. The second pass starts from the state the first rejection
    // left behind, so it also checks that rejecting resets the grid.
    for (const bool escape : {false, true}) {
        showActive();
        QSignalSpy rejected(&form, &QDialog::rejected);
        fill(0, QStringLiteral("Renamed"), QStringLiteral("4020"));
        fill(3, QStringLiteral("Added"), QStringLiteral("4100"));
        if (escape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            QTest::mouseClick(form.Command2, Qt::LeftButton);

        EXPECT_EQ(rejected.count(), 1);
        EXPECT_FALSE(form.isVisible());
        // The rename of row 0 and the row added at 3 are both discarded, both in the project and
        // in the reopened grid.
        EXPECT_EQ(horizons(), (std::vector<std::string>{"Heebner Shale@4010"}));
        EXPECT_EQ(grid(), (std::vector<std::string>{"Heebner Shale@4010"}));
    }
}

TEST_F(Form5Test, FileButtonsOnlyAskTheOwner)
{
    project.horizons = {{QStringLiteral("Heebner Shale"), 4010.0}};
    form.show();
    QSignalSpy open(&form, &Form5::openFileRequested);
    QSignalSpy save(&form, &Form5::saveFileRequested);
    fill(1, QStringLiteral("Lansing"), QStringLiteral("4200"));
    // The file buttons only emit their request signals; the dialog stays up, and the Lansing row
    // typed at 1 is not committed.
    QTest::mouseClick(form.Command3, Qt::LeftButton);
    QTest::mouseClick(form.Command4, Qt::LeftButton);
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(save.count(), 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(horizons(), (std::vector<std::string>{"Heebner Shale@4010"}));

    // A file read fills the grid from the top and empties the other rows; the project keeps its
    // horizons until OK.
    fill(7, QStringLiteral("Stray"), QStringLiteral("4300"));
    // Marmaton at 13 lies far outside the readings yet is shown, because filling the grid this way
    // applies no depth check. The Stray row typed at 7 is emptied.
    form.showHorizons({{QStringLiteral("Lansing"), 4200.0}, {QStringLiteral("Marmaton"), 13.0}});
    EXPECT_EQ(grid(), (std::vector<std::string>{"Lansing@4200", "Marmaton@13"}));
    EXPECT_EQ(horizons(), (std::vector<std::string>{"Heebner Shale@4010"}));
}
