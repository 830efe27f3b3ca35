/*
 * Tests SmoothDialog, which edits a SmoothingParams held by the fixture: mean or median, a point
 * or depth window, and a window length kept as text. Radio clicks and Text1 change only the dialog
 * until OK. OK then validates the length against the chosen window type and either writes params
 * and closes, or emits refused(title, message) and stays open. Cancel and Escape restore the
 * controls from params.
 */
#include "dialogs/smoothdialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace strativa;

namespace {

class SmoothDialogTest : public testing::Test
{
protected:
    SmoothingParams params; // the start-up values: median, depth window, 10
    // Declared after params so that params already exists when the dialog is built from it.
    SmoothDialog dialog{params};

    // "Mean"/"Median", "Point Smooth"/"Depth Smooth", the length and its label as shown.
    QStringList shown() const
    {
        // Only the first radio of each pair is read; the pairs are taken to be exclusive, so an
        // unchecked first radio means the second.
        return {dialog.OptionMM[0]->isChecked() ? "Mean" : "Median",
                dialog.OptionPD[0]->isChecked() ? "Point Smooth" : "Depth Smooth",
                dialog.Text1->text(), dialog.Label1->text()};
    }
};

} // namespace

TEST_F(SmoothDialogTest, ShowsTheParametersInForceWithItsCaptions)
{
    dialog.show();
    // With the defaults (median, depth window, 10), the label reads "Depth Interval".
    EXPECT_EQ(shown(), (QStringList{"Median", "Depth Smooth", "10", "Depth Interval"}));
    EXPECT_EQ(dialog.windowTitle(), "Smoothing Parameters");
    QStringList captions;
    for (const QGroupBox *frame : dialog.findChildren<QGroupBox *>())
        captions << frame->title();
    for (const auto *option :
         {dialog.OptionMM[0], dialog.OptionMM[1], dialog.OptionPD[0], dialog.OptionPD[1]})
        captions << option->text() + "=" + option->objectName();
    captions << dialog.OKButton->text() << dialog.CancelButton->text();
    EXPECT_EQ(captions,
              (QStringList{"Average Type", "Window Type", "Mean=OptionMM_0", "Median=OptionMM_1",
                           "Point Smooth=OptionPD_0", "Depth Smooth=OptionPD_1", "OK", "Cancel"}));
}

TEST_F(SmoothDialogTest, TheLabelFollowsTheWindowType)
{
    dialog.show();
    QTest::mouseClick(dialog.OptionPD[0], Qt::LeftButton);
    EXPECT_EQ(dialog.Label1->text(), "Number Of Points");
    QTest::mouseClick(dialog.OptionPD[1], Qt::LeftButton);
    EXPECT_EQ(dialog.Label1->text(), "Depth Interval");
}

TEST_F(SmoothDialogTest, OkWritesTheParameters)
{
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.OptionMM[0], Qt::LeftButton);
    QTest::mouseClick(dialog.OptionPD[0], Qt::LeftButton);
    dialog.Text1->setText(QStringLiteral("5"));
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(params.median);
    EXPECT_FALSE(params.depthWindow);
    // The length is stored as the text typed, "5", not as a number.
    EXPECT_EQ(params.windowLength, "5");
}

TEST_F(SmoothDialogTest, OkRefusesALengthThatIsNotAPositiveNumber)
{
    for (const char *length : {"abc", "", "0", "-4"}) {
        dialog.show();
        QTest::mouseClick(dialog.OptionPD[0], Qt::LeftButton);
        dialog.Text1->setText(QString::fromLatin1(length));
        QSignalSpy refused(&dialog, &SmoothDialog::refused);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

        ASSERT_EQ(refused.count(), 1) << length;
        EXPECT_EQ(refused[0][0].toString(), "Smoothing Parameters");
        // In point mode the message names the field by its current label, "Number Of Points".
        EXPECT_EQ(refused[0][1].toString(), "Number Of Points must be a positive number.");
        EXPECT_TRUE(dialog.isVisible());
        // The point-window click was not committed: params keep the depth window and length "10".
        EXPECT_TRUE(params.depthWindow);
        EXPECT_EQ(params.windowLength, "10");
        // Closes the dialog so the next length starts from a fresh showing.
        dialog.reject();
    }
}

TEST_F(SmoothDialogTest, OkRefusesAPointWindowTooLongToSmoothWith)
{
    // Smoothing stops on such a window: taken, it would leave the captions naming a smoothing
    // that is not in force. As a depth interval the same length is taken.
    for (const char *length : {"65536", "1e300"}) {
        dialog.show();
        QTest::mouseClick(dialog.OptionPD[0], Qt::LeftButton);
        dialog.Text1->setText(QString::fromLatin1(length));
        QSignalSpy refused(&dialog, &SmoothDialog::refused);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

        ASSERT_EQ(refused.count(), 1) << length;
        // 65536 is one above the 65535 limit, and 1e300 is far beyond it; both are refused in
        // point mode.
        EXPECT_EQ(refused[0][1].toString(), "Number Of Points must not be greater than 65535.");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(params.windowLength, "10");
        EXPECT_TRUE(params.depthWindow);

        QTest::mouseClick(dialog.OptionPD[1], Qt::LeftButton);
        // The same text is accepted once the depth window is chosen, so the limit applies to point
        // windows only. The refused count stays at 1.
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        EXPECT_EQ(refused.count(), 1) << length;
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(params.windowLength, QString::fromLatin1(length));
        // Puts the length back so the next pass again checks that a refusal leaves "10".
        params.windowLength = QStringLiteral("10");
    }
    dialog.show();
    QTest::mouseClick(dialog.OptionPD[0], Qt::LeftButton);
    // 65535 is the largest point window OK accepts.
    dialog.Text1->setText(QStringLiteral("65535"));
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(params.windowLength, "65535");
}

TEST_F(SmoothDialogTest, CancelPutsBackWhatTheDialogOpenedWith)
{
    // Set before the first show, so the dialog opens with Mean, Point Smooth and 7; the field
    // order follows from what shown() expects.
    params = {false, false, QStringLiteral("7")};
    for (const bool escape : {false, true}) {
        dialog.show();
        QTest::mouseClick(dialog.OptionMM[1], Qt::LeftButton);
        QTest::mouseClick(dialog.OptionPD[1], Qt::LeftButton);
        dialog.Text1->setText(QStringLiteral("20"));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(params.windowLength, "7");
        EXPECT_FALSE(params.median);
        // After Cancel or Escape, the controls show params again: Mean, Point Smooth, 7 and the
        // matching label, not the Median, Depth and 20 clicked in.
        EXPECT_EQ(shown(), (QStringList{"Mean", "Point Smooth", "7", "Number Of Points"}));
    }
}
