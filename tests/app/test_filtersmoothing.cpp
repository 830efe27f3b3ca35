/*
 * Drives the filter form and the smoothing switch and dialog through the main window of the shared
 * fixture, each test starting from a new project on the anticline sample. Before acting, a test
 * takes copies of the pass flags, the shown dips and the displayed image. It then compares them
 * after OK, Cancel or a refused value, and reads any message from the fixture's platform.
 */
#include "dipmainfixture.h"

#include "app/foldviews.h"
#include "dialogs/filtersform.h"
#include "dialogs/smoothdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace strativa;

namespace {

class FilterSmoothingTest : public DipmainTest
{
protected:
    FilterSmoothingTest() { newProject(kAnticline); }

    std::vector<char> flags() { return project.data.passesFilter; }
    // Pixels in the dip track that are neither black, white nor grey: the readings.
    int readingPixels()
    {
        const QImage &image = window.dadSurface().image();
        int count = 0;
        // The columns run between two twip bounds converted with kTwipsPerPixel; the +1 leaves out
        // the column at the left bound itself.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 795 / kTwipsPerPixel + 1; x < 2235 / kTwipsPerPixel; ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel is black, white or grey when its three channels are equal, so the
                // comparison adds 1 only for a coloured one.
                count += c.red() != c.green() || c.green() != c.blue();
            }
        return count;
    }
};

} // namespace

TEST_F(FilterSmoothingTest, FilterOkAppliesAndReplotsCancelKeepsEverything)
{
    filtersform *form = window.filtersForm();
    const QImage full = display();
    const std::vector<char> allPass = flags();
    EXPECT_GT(readingPixels(), 1000);

    // Cancel: flags, display and the dialog's values stay as they were.
    form->show();
    form->qualchk[DataFilter::All]->setChecked(false);
    form->Text1[DataFilter::MaxDip]->setText(QStringLiteral("20"));
    // Command2 acts as Cancel: the unchecked All box and the typed 20 must reach neither the flags
    // nor the plot.
    form->Command2_Click();
    EXPECT_EQ(flags(), allPass);
    EXPECT_EQ(display(), full);
    form->show();
    // Shown again, the form has put back its values from before the cancelled edit, 90 for the
    // maximum dip included.
    EXPECT_TRUE(form->qualchk[DataFilter::All]->isChecked());
    EXPECT_EQ(form->Text1[DataFilter::MaxDip]->text(), QStringLiteral("90"));

    // No box checked: nothing passes and the tracks are empty.
    project.projectChanged = false;
    form->qualchk[DataFilter::All]->setChecked(false);
    // Command1 acts as OK; with every box off no flag is 1, and projectChanged, cleared just
    // above, proves the apply marked the project.
    form->Command1_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(std::count(project.data.passesFilter.begin(), project.data.passesFilter.end(), 1), 0);
    EXPECT_TRUE(project.projectChanged);
    EXPECT_EQ(readingPixels(), 0);

    // A bound that is not a number is refused, naming the field; the filter stays.
    form->show();
    form->qualchk[DataFilter::All]->setChecked(true);
    form->Text1[DataFilter::MinDip]->setText(QStringLiteral("ten"));
    // OK with a non-numeric minimum dip leaves the form open with one message, and the All check
    // stored by the previous OK is still 0.
    form->Command1_Click();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("number")));
    EXPECT_EQ(project.filter.qualityChecks[DataFilter::All], 0);
    form->Command2_Click();
}

TEST_F(FilterSmoothingTest, SmoothingSwitchShowsTheCaptionAndOffRestoresTheFileValues)
{
    const std::vector<double> dips = project.data.dipRaw;
    const std::vector<double> azimuths = project.data.azimuthRaw;
    const QImage raw = display();

    // Option 1 switches smoothing on and option 0 off; on replaces the shown dips with smoothed
    // ones and puts focus on Picture3.
    option1(1)->click();
    EXPECT_TRUE(project.smoothingOn);
    EXPECT_NE(project.data.dipShown, dips);
    EXPECT_NE(display(), raw);
    EXPECT_EQ(window.foldViews().smoothingCaption(), QStringLiteral("Smoothing: 10 foot median"));
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget *>(QStringLiteral("Picture3")));

    option1(0)->click();
    EXPECT_FALSE(project.smoothingOn);
    // Off makes the shown values equal to the raw ones again, so the picture matches the first one
    // pixel for pixel.
    EXPECT_EQ(project.data.dipShown, dips);
    EXPECT_EQ(project.data.azimuthShown, azimuths);
    EXPECT_EQ(display(), raw);
    EXPECT_TRUE(window.foldViews().smoothingCaption().isEmpty());
}

TEST_F(FilterSmoothingTest, SmoothingDialogResmoothsAndAFaultLeavesTheDisplays)
{
    option1(1)->click();
    const QImage tenFoot = display();
    SmoothDialog *dialog = window.smoothDialog();
    window.mnusmooth_Click();
    EXPECT_TRUE(dialog->isVisible());
    // Points rather than a depth window, so OK leaves depthWindow false, and five points draw
    // differently from ten feet.
    dialog->OptionPD[0]->setChecked(true); // points
    dialog->Text1->setText(QStringLiteral("5"));
    dialog->OKButton_Click();
    EXPECT_FALSE(project.smoothing.depthWindow);
    EXPECT_NE(display(), tenFoot);

    // A length that reaches smoothing from elsewhere and is no number: it stops silently.
    const QImage fivePoint = display();
    const std::vector<double> shown = project.data.dipShown;
    // Set directly, without the dialog's own check; switching on again must change neither the
    // shown dips nor the picture.
    project.smoothing.windowLength = QStringLiteral("abc");
    option1(1)->click();
    EXPECT_EQ(display(), fivePoint);
    EXPECT_EQ(project.data.dipShown, shown);
    EXPECT_TRUE(platform.messages.empty());
}
