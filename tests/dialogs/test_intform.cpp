/*
 * Tests the non-modal Intform, which lists interpretation names and lets the user save, retrieve
 * or delete one. The dialog only emits saveRequested, retrieveRequested, deleteRequested or
 * refused and stays open; acting on a request, and hiding the dialog after a save, is the owner's
 * job. Each test opens the dialog through open(), which mirrors the owner's showNames-then-show
 * sequence. Rows are chosen by real mouse clicks or arrow keys, so selection goes through the
 * list's own signals.
 */
#include "dialogs/intform.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace strativa;

namespace {

class IntformTest : public testing::Test
{
protected:
    // Built with no arguments and reused across reopenings inside a test, so each opening has to
    // clear what the last one left.
    Intform dialog;

    // The owner's way of opening the dialog.
    void open(const QStringList &names)
    {
        // Names are passed before showing. The reset checked in the first test (empty Text1, no
        // selection, buttons off) follows this pair of calls.
        dialog.showNames(names);
        dialog.show();
    }
    QStringList listed() const
    {
        QStringList result;
        for (int i = 0; i < dialog.IntList->count(); ++i)
            result << dialog.IntList->item(i)->text();
        return result;
    }
    // Retrieve, Delete enabled.
    std::vector<bool> listButtons() const
    {
        return {dialog.InterpRetrieve->isEnabled(), dialog.InterpDelete->isEnabled()};
    }
    void clickRow(int row)
    {
        QListWidget *list = dialog.IntList;
        // Clicks the centre of the row's rectangle in viewport coordinates. This selects through
        // the mouse path rather than through setCurrentRow, so the enabling of the buttons is
        // exercised.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

} // namespace

TEST_F(IntformTest, EachOpeningStartsAfreshWithTheNamesInOrder)
{
    EXPECT_EQ(dialog.windowTitle(), "Save and Retrieve Interpretations");
    EXPECT_FALSE(dialog.isModal());
    QStringList frames;
    for (const QGroupBox *frame : dialog.findChildren<QGroupBox *>())
        frames << frame->title();
    // Both lists are compared in the order findChildren returns the widgets, so the order of the
    // frames and of the buttons is part of what is checked.
    EXPECT_EQ(frames, (QStringList{"Save Interpretation", "Select Interpretation to Retrieve"}));
    QStringList buttons;
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        buttons << button->text() + "=" + button->objectName();
    EXPECT_EQ(buttons, (QStringList{"Save=InterpSave", "Retrieve=InterpRetrieve",
                                    "Delete=InterpDelete", "Dismiss=InterpDismiss"}));

    // What the last round left behind: a name typed and a row selected.
    open({"Old"});
    QTest::keyClicks(dialog.Text1, "Unsaved");
    dialog.IntList->setCurrentRow(0);
    ASSERT_TRUE(dialog.InterpSave->isEnabled());
    ASSERT_EQ(listButtons(), (std::vector<bool>{true, true}));
    dialog.hide();

    // Names keep their leading blanks; the empty slots at the end are not listed.
    open({"Base case", "  Indented", "Anticline, north flank", "", ""});
    EXPECT_EQ(listed(), (QStringList{"Base case", "  Indented", "Anticline, north flank"}));
    EXPECT_TRUE(dialog.Text1->text().isEmpty());
    EXPECT_EQ(dialog.focusWidget(), dialog.Text1);
    EXPECT_FALSE(dialog.InterpSave->isEnabled());
    EXPECT_EQ(listButtons(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(dialog.IntList->selectedItems().isEmpty());
    EXPECT_TRUE(dialog.InterpDismiss->isEnabled());

    open({});
    EXPECT_EQ(dialog.IntList->count(), 0);
}

TEST_F(IntformTest, SaveIsThereOnlyWithANameAndEnterSaves)
{
    open({"Base case"});
    // Save is not the default button until a name is typed, so at first Enter in Text1 has no
    // button to press.
    EXPECT_FALSE(dialog.InterpSave->isDefault());
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy saved(&dialog, &Intform::saveRequested);
    // The focus passing through another button, which takes the default while it has it.
    const auto visitDismiss = [this] {
        dialog.InterpDismiss->setFocus();
        dialog.Text1->setFocus();
    };

    // Enter with no name does nothing.
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_EQ(saved.count(), 0);

    QTest::keyClicks(dialog.Text1, "F");
    EXPECT_TRUE(dialog.InterpSave->isEnabled());
    EXPECT_TRUE(dialog.InterpSave->isDefault());
    QTest::keyClicks(dialog.Text1, "old");
    visitDismiss();
    // "F" followed by "old" is sent as the single name "Fold", even after the focus has passed
    // through Dismiss.
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved[0][0].toString(), "Fold");

    dialog.Text1->selectAll();
    QTest::keyClick(dialog.Text1, Qt::Key_Backspace);
    EXPECT_FALSE(dialog.InterpSave->isEnabled());
    EXPECT_FALSE(dialog.InterpSave->isDefault());
    visitDismiss();
    EXPECT_FALSE(dialog.InterpSave->isDefault());
    // With the name cleared, Save stays off and is not the default even after the Dismiss visit.
    // Return is ignored, and the count stays at 1.
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_EQ(saved.count(), 1);
    // The dialog stays up: hiding it is the owner's, after the save.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(IntformTest, SaveSendsTheNameAsTypedUnlessItHasAQuote)
{
    const struct
    {
        const char *name;
        bool refused;
    } cases[] = {
        {"  Indented", false}, {"Fold, 2 deg plunge", false}, {"The \"best\" fit", true},
        {"\"", true},          {"Ends in \"", true},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // Reopening empties Text1 before each case is typed, and fresh spies count only that
        // case's signals.
        open({"Base case"});
        QSignalSpy saved(&dialog, &Intform::saveRequested);
        QSignalSpy refused(&dialog, &Intform::refused);
        QTest::keyClicks(dialog.Text1, name);
        QTest::mouseClick(dialog.InterpSave, Qt::LeftButton);

        if (c.refused) {
            EXPECT_EQ(saved.count(), 0) << c.name;
            ASSERT_EQ(refused.count(), 1) << c.name;
            // refused carries the dialog title and the message as its two arguments, for the owner
            // to show.
            EXPECT_EQ(refused[0][0].toString(), "Save and Retrieve Interpretations");
            EXPECT_EQ(refused[0][1].toString(),
                      "An interpretation name cannot contain a double quote.");
        } else {
            EXPECT_EQ(refused.count(), 0) << c.name;
            ASSERT_EQ(saved.count(), 1) << c.name;
            EXPECT_EQ(saved[0][0].toString(), name);
        }
        EXPECT_TRUE(dialog.isVisible()) << c.name;
        // The typed name is left in the box whether it is saved or refused.
        EXPECT_EQ(dialog.Text1->text(), name);
        dialog.hide();
    }
}

TEST_F(IntformTest, ASelectedRowIsTheSlotToRetrieveOrDelete)
{
    open({"Base case", "  Indented", "Anticline"});
    QSignalSpy retrieved(&dialog, &Intform::retrieveRequested);
    QSignalSpy deleted(&dialog, &Intform::deleteRequested);

    // Nothing selected: the buttons are off, and their handlers ignore a call.
    dialog.InterpRetrieve_Click();
    dialog.InterpDelete_Click();
    EXPECT_EQ(retrieved.count() + deleted.count(), 0);

    clickRow(1);
    EXPECT_EQ(listButtons(), (std::vector<bool>{true, true}));
    QTest::mouseClick(dialog.InterpRetrieve, Qt::LeftButton);
    ASSERT_EQ(retrieved.count(), 1);
    // The signal carries the row index, not the name: row 1 is "  Indented".
    EXPECT_EQ(retrieved[0][0].toInt(), 1);

    clickRow(2);
    QTest::mouseClick(dialog.InterpDelete, Qt::LeftButton);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted[0][0].toInt(), 2);
    EXPECT_TRUE(dialog.isVisible());

    // A choice made with the keys counts as a click.
    open({"Base case", "  Indented", "Anticline"});
    dialog.IntList->setFocus();
    QTest::keyClick(dialog.IntList, Qt::Key_Down);
    QTest::keyClick(dialog.IntList, Qt::Key_Down);
    ASSERT_EQ(dialog.IntList->selectedItems().size(), 1);
    EXPECT_EQ(listButtons(), (std::vector<bool>{true, true}));
    QTest::mouseClick(dialog.InterpRetrieve, Qt::LeftButton);
    ASSERT_EQ(retrieved.count(), 2);
    EXPECT_EQ(retrieved[1][0].toInt(), dialog.IntList->currentRow());
}

TEST_F(IntformTest, DismissAndTheTitleBarCloseHideTheDialog)
{
    for (const bool titleBar : {false, true}) {
        open({"Base case"});
        QSignalSpy saved(&dialog, &Intform::saveRequested);
        QTest::keyClicks(dialog.Text1, "Typed");
        if (titleBar)
            dialog.close();
        else
            QTest::mouseClick(dialog.InterpDismiss, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << titleBar;
        EXPECT_EQ(saved.count(), 0) << titleBar;
    }
}
