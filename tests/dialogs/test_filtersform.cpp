/*
 * Tests filtersform, the modal dialog that edits a DataFilter it holds by reference. The qualchk
 * boxes stand for All and the quality classes A to D, and the Text1 edits hold the four dip and
 * azimuth bounds. The fixture's checks() and texts() read the widgets back in index order. The
 * tests cover how the filter appears on opening, the exclusion between All and the single classes,
 * OK writing the filter, OK refusing bad bounds through the refused signal, and Cancel or Escape
 * restoring the state the dialog opened with.
 */
#include "dialogs/filtersform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace strativa;

namespace {

class FiltersForm : public testing::Test
{
protected:
    DataFilter filter;
    // Declared after filter so that filter is constructed first, since members initialise in
    // declaration order and the dialog binds to it.
    filtersform dialog{filter};

    // One entry per box in qualchk order: All, A, B, C, D.
    std::vector<bool> checks() const
    {
        std::vector<bool> result;
        for (QCheckBox *box : dialog.qualchk)
            result.push_back(box->isChecked());
        return result;
    }
    QStringList texts() const
    {
        QStringList result;
        for (QLineEdit *edit : dialog.Text1)
            result << edit->text();
        return result;
    }
    void type(int bound, const QString &text) { dialog.Text1[bound]->setText(text); }
};

} // namespace

TEST_F(FiltersForm, ShowsTheFilterInForceWithItsCaptions)
{
    filter.qualityChecks = {0, 0, 1, 0, 1};
    filter.bounds[DataFilter::MaxDip] = QStringLiteral("45");
    dialog.show();
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, true, false, true}));
    // Bound order is MinDip, MaxDip, MinAzimuth, MaxAzimuth; only MaxDip was changed, and the
    // others show their defaults.
    EXPECT_EQ(texts(), (QStringList{"0", "45", "-180", "180"}));

    EXPECT_EQ(dialog.windowTitle(), "Data Filters");
    EXPECT_TRUE(dialog.isModal());
    QStringList frames;
    for (const QGroupBox *frame : dialog.findChildren<QGroupBox *>())
        frames << frame->title();
    EXPECT_EQ(frames,
              (QStringList{"Quality to Plot", "Dip Range to Plot", "Azimuth Range to Plot"}));
    QStringList boxes;
    for (QCheckBox *box : dialog.qualchk)
        boxes << box->text() + "=" + box->objectName();
    EXPECT_EQ(boxes, (QStringList{"All=qualchk_0", "A=qualchk_1", "B=qualchk_2", "C=qualchk_3",
                                  "D=qualchk_4"}));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text();
    EXPECT_EQ(labels.count("From"), 2);
    EXPECT_EQ(labels.count("To"), 2);
    EXPECT_EQ(labels.count("Degrees"), 4);
    EXPECT_EQ(dialog.Command1->text(), "OK");
    EXPECT_EQ(dialog.Command2->text(), "Cancel");
}

TEST_F(FiltersForm, AllAndTheSingleClassesExcludeEachOtherOnThePress)
{
    dialog.show();
    QCheckBox *all = dialog.qualchk[DataFilter::All];
    QCheckBox *a = dialog.qualchk[DataFilter::A];
    QCheckBox *c = dialog.qualchk[DataFilter::C];

    // The press clears "All" before the box under the mouse changes; the release toggles it.
    QTest::mousePress(a, Qt::LeftButton);
    // At this point A is not yet checked either, because only the release toggles it.
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false, false}));
    QTest::mouseRelease(a, Qt::LeftButton);
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, true, false}));

    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, false, false, false}));
    // A second click on "All" leaves every box empty: then nothing passes.
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(FiltersForm, OkWritesTheFilterAsTyped)
{
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.qualchk[DataFilter::A], Qt::LeftButton);
    QTest::mouseClick(dialog.qualchk[DataFilter::C], Qt::LeftButton);
    // The leading space is kept: the bound is stored exactly as typed.
    type(DataFilter::MinAzimuth, QStringLiteral(" -30"));
    type(DataFilter::MaxAzimuth, QStringLiteral("30"));
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);

    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    // Boxes A and C give {0, 1, 0, 1, 0} in qualchk order.
    EXPECT_EQ(filter.qualityChecks, (std::array<int, 5>{0, 1, 0, 1, 0}));
    EXPECT_EQ(filter.bounds[DataFilter::MinAzimuth], " -30");
    EXPECT_EQ(filter.bounds[DataFilter::MaxAzimuth], "30");
}

TEST_F(FiltersForm, OkRefusesABoundItCannotApply)
{
    // Each case gives the four bounds to type and the message OK must send for them.
    const struct
    {
        const char *bounds[4];
        const char *message;
    } cases[] = {
        {{"0", "steep", "-180", "180"}, "Dip To must be a number."},
        {{"0", "90", "", "180"}, "Azimuth From must be a number."},
        {{"60", "45", "-180", "180"}, "Dip From must not be greater than Dip To."},
        {{"0", "90", "150", "-150"}, "Azimuth From must not be greater than Azimuth To."},
    };
    const DataFilter before = filter;
    for (const auto &c : cases) {
        dialog.show();
        // Checking B gives each case a quality change that a refused OK must not write back.
        QTest::mouseClick(dialog.qualchk[DataFilter::B], Qt::LeftButton);
        for (int b = 0; b < DataFilter::BoundCount; ++b)
            type(b, QString::fromLatin1(c.bounds[b]));

        QSignalSpy refused(&dialog, &filtersform::refused);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        // The case's message is streamed so that a failure names the case.
        ASSERT_EQ(refused.count(), 1) << c.message;
        // The signal's arguments are the message title and then its text.
        EXPECT_EQ(refused[0][0].toString(), "Data Filters");
        EXPECT_EQ(refused[0][1].toString(), QString::fromLatin1(c.message));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(filter.qualityChecks, before.qualityChecks);
        EXPECT_EQ(filter.bounds, before.bounds);
        // Closes the dialog before the next case shows it again.
        dialog.reject();
    }
}

TEST_F(FiltersForm, CancelPutsBackWhatTheDialogOpenedWith)
{
    filter.qualityChecks = {0, 1, 0, 0, 0};
    filter.bounds[DataFilter::MinDip] = QStringLiteral("5");
    const DataFilter before = filter;
    // Both the Cancel button and the Escape key must restore the filter.
    for (const bool escape : {false, true}) {
        dialog.show();
        QTest::mouseClick(dialog.qualchk[DataFilter::All], Qt::LeftButton);
        type(DataFilter::MinDip, QStringLiteral("20"));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(filter.qualityChecks, before.qualityChecks);
        EXPECT_EQ(filter.bounds, before.bounds);
        // The widgets are reset to the filter as it was on opening, so the next show starts from
        // it.
        EXPECT_EQ(checks(), (std::vector<bool>{false, true, false, false, false}));
        EXPECT_EQ(texts(), (QStringList{"5", "90", "-180", "180"}));
    }
}
