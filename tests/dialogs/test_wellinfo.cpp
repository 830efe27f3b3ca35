/*
 * Tests the non-modal Wellinfo dialog, which edits a WellInfo header. Its boxes are Text1[0] for
 * the well name, 1 to 6 for the location text and 7 and 8 for KB and GL. units[0]/units[1] pick
 * metric or English, and locationtype[0]/[1] pick a general or a township location. Switching
 * units changes only the captions and the decimals shown, and elevations are written back as given
 * or typed, never from the rounded text. OK writes the well and emits wellChanged, while Cancel or
 * Escape restores everything from that showing.
 */
#include "dialogs/wellinfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace strativa;

namespace {

class WellInfoForm : public testing::Test
{
protected:
    WellInfoForm()
    {
        well.wellName = QStringLiteral("Lewis 7-22");
        well.text = {QStringLiteral("Scott"), QStringLiteral("Kansas"), QStringLiteral("22"),
                     QStringLiteral("17S"),   QStringLiteral("32W"),    QStringLiteral("Cored")};
        // kb is given as a number and gl as text, so both kinds of elevation pass through the
        // display and OK.
        well.kb = 1234.0;
        well.gl = QStringLiteral("1220.6");
        // The well is filled before the dialog is made, so the first showing displays these
        // values.
        dialog = std::make_unique<Wellinfo>(well);
        dialog->show();
    }

    QStringList texts() const
    {
        QStringList result;
        for (QLineEdit *box : dialog->Text1)
            result << box->text();
        return result;
    }
    // The captions in sight for the fields 1 to 8.
    QStringList captions() const
    {
        QStringList result;
        for (int i = 1; i < Wellinfo::kFieldCount; ++i) {
            QString caption;
            // Label2 may be null for a field, hence the check. A field's caption is its visible
            // labels joined, and mid(6) picks fields 7 and 8, KB and GL.
            for (QLabel *label : {dialog->Label1[i], dialog->Label2[i]})
                if (label && label->isVisible())
                    caption += label->text();
            result << caption;
        }
        return result;
    }
    std::vector<bool> boxesShown() const
    {
        std::vector<bool> shown;
        for (QLineEdit *box : dialog->Text1)
            shown.push_back(box->isVisible());
        return shown;
    }

    WellInfo well;
    std::unique_ptr<Wellinfo> dialog;
};

} // namespace

TEST_F(WellInfoForm, UnitsChangeTheCaptionsAndTheDecimalsOnly)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Well Information"));
    EXPECT_FALSE(dialog->isModal());
    // English at first: whole feet, no conversion.
    EXPECT_EQ(texts().mid(7), (QStringList{"1234", "1221"}));
    EXPECT_EQ(captions().mid(6), (QStringList{"KB (feet):", "GL (feet):"}));

    QTest::mouseClick(dialog->units[0], Qt::LeftButton);
    EXPECT_EQ(well.units, Units::Metric);
    // From the values behind the boxes, not from the whole feet shown a moment ago.
    EXPECT_EQ(texts().mid(7), (QStringList{"1234.0", "1220.6"}));
    EXPECT_EQ(captions().mid(6), (QStringList{"KB (m):", "GL (m):"}));

    QTest::mouseClick(dialog->units[1], Qt::LeftButton);
    EXPECT_EQ(texts().mid(7), (QStringList{"1234", "1221"}));
    EXPECT_EQ(captions().mid(6), (QStringList{"KB (feet):", "GL (feet):"}));
}

TEST_F(WellInfoForm, GeneralFormatHidesTheSurveyFieldsAndKeepsThem)
{
    EXPECT_EQ(captions().mid(0, 5),
              (QStringList{"County:", "State:", "Section:", "Township:", "Range:"}));
    QTest::mouseClick(dialog->locationtype[0], Qt::LeftButton);
    EXPECT_EQ(well.locationType, LocationType::General);
    // General location captions fields 1 and 2 "Location:" and hides boxes 3 to 5 with their
    // labels.
    EXPECT_EQ(captions().mid(0, 5), (QStringList{"Location:", "Location:", "", "", ""}));
    EXPECT_EQ(boxesShown(),
              (std::vector<bool>{true, true, true, false, false, false, true, true, true}));
    // The two location lines run across the dialog, one under the other.
    EXPECT_GT(dialog->Text1[2]->y(), dialog->Text1[1]->y());
    EXPECT_GT(dialog->Text1[1]->width(), dialog->width() / 2);

    QTest::mouseClick(dialog->locationtype[1], Qt::LeftButton);
    EXPECT_EQ(boxesShown(), std::vector<bool>(Wellinfo::kFieldCount, true));
    // Back in township form, the hidden section, township and range boxes still hold their values.
    EXPECT_EQ(texts().mid(3, 3), (QStringList{"22", "17S", "32W"}));
    EXPECT_EQ(dialog->Text1[2]->y(), dialog->Text1[1]->y());
}

TEST_F(WellInfoForm, OkWritesTheHeaderAndCancelPutsEverythingBack)
{
    const QStringList before = texts();
    dialog->Text1[0]->setText(QStringLiteral("Changed"));
    dialog->Text1[6]->setText(QStringLiteral("Not kept"));
    QTest::mouseClick(dialog->units[0], Qt::LeftButton);
    QTest::mouseClick(dialog->locationtype[0], Qt::LeftButton);
    // Cancel after typing and clicking both radios leaves the well untouched and sets the radios
    // back to English and Township.
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(well.wellName, QStringLiteral("Lewis 7-22"));
    EXPECT_EQ(well.units, Units::English);
    EXPECT_EQ(well.locationType, LocationType::Township);
    EXPECT_TRUE(dialog->units[1]->isChecked());
    EXPECT_TRUE(dialog->locationtype[1]->isChecked());
    dialog->show();
    // Reshown, the typed name and the "Not kept" field have been replaced by the well's own text.
    EXPECT_EQ(texts().mid(0, 7), before.mid(0, 7));
    EXPECT_EQ(captions().mid(0, 3), (QStringList{"County:", "State:", "Section:"}));

    QSignalSpy changed(dialog.get(), &Wellinfo::wellChanged);
    dialog->Text1[0]->setText(QStringLiteral("Lewis 7-22A"));
    dialog->Text1[7]->setText(QStringLiteral("1250.5"));
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(well.wellName, QStringLiteral("Lewis 7-22A"));
    // KB is stored from the text as typed, "1250.5".
    EXPECT_EQ(well.kb, Loose(QStringLiteral("1250.5"))); // as typed

    // Escape is Cancel too.
    dialog->show();
    dialog->Text1[0]->setText(QStringLiteral("Typed"));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Escape reverts the name to the last value committed by OK, "Lewis 7-22A".
    EXPECT_EQ(dialog->Text1[0]->text(), QStringLiteral("Lewis 7-22A"));
}

TEST_F(WellInfoForm, LookingAtTheElevationsLeavesThemAsTheyWere)
{
    well.kb = 656.5;
    // initWell reloads the boxes from the changed well: 656.5 shows as "657".
    dialog->initWell();
    // Shown rounded to whole feet, kept as given through OK and through switching the units.
    EXPECT_EQ(texts().mid(7), (QStringList{"657", "1221"}));
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    // OK does not write back the rounded "657"; kb stays 656.5.
    EXPECT_EQ(well.kb, Loose(656.5));
    EXPECT_EQ(well.gl, Loose(QStringLiteral("1220.6")));

    dialog->show();
    QTest::mouseClick(dialog->units[0], Qt::LeftButton);
    EXPECT_EQ(texts().mid(7), (QStringList{"656.5", "1220.6"}));
    QTest::mouseClick(dialog->units[1], Qt::LeftButton);
    QTest::mouseClick(dialog->units[0], Qt::LeftButton);
    // Switching to English and back still shows 656.5 rather than the rounded 657.
    EXPECT_EQ(texts().mid(7), (QStringList{"656.5", "1220.6"}));
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    EXPECT_EQ(well.kb, Loose(656.5));
    EXPECT_EQ(well.gl, Loose(QStringLiteral("1220.6")));

    // A typed value is kept as typed, whatever the box shows after a switch of units.
    dialog->show();
    // Ctrl+A selects the box's text, so the typed digits replace it.
    QTest::keyClick(dialog->Text1[8], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dialog->Text1[8], QStringLiteral("1221.26"));
    QTest::mouseClick(dialog->units[1], Qt::LeftButton);
    EXPECT_EQ(dialog->Text1[8]->text(), QStringLiteral("1221"));
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    // The typed 1221.26 is kept although the box now shows "1221".
    EXPECT_EQ(well.gl, Loose(QStringLiteral("1221.26")));

    // No elevation stays no elevation, not a zero.
    well.kb = Loose();
    dialog->initWell();
    // An empty elevation shows an empty box, and OK keeps it empty rather than storing zero.
    EXPECT_EQ(dialog->Text1[7]->text(), QString());
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    EXPECT_EQ(well.kb, Loose());
}

TEST_F(WellInfoForm, CancelPutsBackTheChoicesOfThisShowing)
{
    // Metric confirmed by OK, then English clicked and cancelled: Metric stays.
    QTest::mouseClick(dialog->units[0], Qt::LeftButton);
    QTest::mouseClick(dialog->locationtype[0], Qt::LeftButton);
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    dialog->show();
    QTest::mouseClick(dialog->units[1], Qt::LeftButton);
    QTest::mouseClick(dialog->locationtype[1], Qt::LeftButton);
    // Cancel returns to the choices in force at this showing (Metric and General, set by the
    // earlier OK), not to those the dialog was built with.
    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    EXPECT_EQ(well.units, Units::Metric);
    EXPECT_EQ(well.locationType, LocationType::General);
    EXPECT_TRUE(dialog->units[0]->isChecked());
    dialog->show();
    EXPECT_EQ(captions().mid(6), (QStringList{"KB (m):", "GL (m):"}));
    EXPECT_EQ(texts().mid(7), (QStringList{"1234.0", "1220.6"}));
}
