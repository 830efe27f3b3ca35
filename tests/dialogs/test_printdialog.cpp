/*
 * Checks the modal PrintDialog: six page check boxes in Check1, OK and Cancel buttons, and
 * chosenPages, which turns the checked boxes into PrintPage values in box order. Reshowing the
 * dialog must restore the standard set of pages.
 */
#include "dialogs/printdialog.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(PrintDialog, OffersEveryPageTheFiveStandardOnesCheckedWithOkAndCancel)
{
    PrintDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print"));
    EXPECT_TRUE(dialog.isModal());
    QStringList captions;
    for (std::size_t i = 0; i < dialog.Check1.size(); ++i) {
        QCheckBox *box = dialog.findChild<QCheckBox *>(QStringLiteral("Check1_%1").arg(i));
        ASSERT_EQ(box, dialog.Check1[i]);
        // The stereonet, the last, is printed when asked for.
        EXPECT_EQ(box->isChecked(), i + 1 < dialog.Check1.size());
        captions << box->text();
    }
    EXPECT_EQ(captions, (QStringList{"Montage", "Dip and Azimuth vs Depth", "Dip vs Azimuth",
                                     "Tangent", "Long and Trans Dips vs Depth", "Stereonet"}));
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 2);
    // Exactly two buttons, with OK found first and set as the default, so Enter accepts.
    EXPECT_EQ(buttons[0], dialog.OKButton);
    EXPECT_EQ(dialog.OKButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog.OKButton->isDefault());
    EXPECT_EQ(dialog.CancelButton->text(), QStringLiteral("Cancel"));

    dialog.OKButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Reshown after OK, the dialog is cancelled to check that the result switches to Rejected.
    dialog.show();
    dialog.CancelButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(PrintDialog, ChosenPagesFollowTheBoxesInPrintOrderAndResetOnShow)
{
    PrintDialog dialog;
    dialog.show();
    const std::vector<PrintPage> standard(std::begin(kStandardPrintPages),
                                          std::end(kStandardPrintPages));
    // The standard pages, in their order, are exactly what the initially checked boxes yield.
    EXPECT_EQ(dialog.chosenPages(), standard);

    // Cleared in a different order from the one the pages come out in.
    dialog.Check1[3]->click();
    dialog.Check1[0]->click();
    dialog.Check1[2]->click();
    // Clearing boxes 3, 0 and 2 leaves boxes 1 and 4, giving Dad then Lt: the order follows the
    // boxes, not the clicks.
    EXPECT_EQ(dialog.chosenPages(), (std::vector<PrintPage>{PrintPage::Dad, PrintPage::Lt}));
    for (QCheckBox *box : dialog.Check1)
        box->setChecked(false);
    EXPECT_TRUE(dialog.chosenPages().empty());

    // The next print starts from the standard pages again.
    dialog.hide();
    dialog.show();
    // Hiding and showing again re-checks the standard boxes, although every box was cleared
    // before.
    EXPECT_EQ(dialog.chosenPages(), standard);
}

} // namespace
} // namespace strativa
