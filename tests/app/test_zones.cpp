/*
 * Tests the Zones dialog on a synthetic well with three structures. threeStructureWell builds that
 * well as text, and openZones writes it to a temporary file, loads it as a new project and opens
 * the dialog from its menu item. The tests check the table of proposed zones, the grey bands drawn
 * beside the colour bar, the live sensitivity slider, and the actions that carry zones into the
 * project: colour zones with one undo step, a window set by clicking a row, and zones saved as
 * interpretations.
 */
#include "dipmainfixture.h"
#include "syntheticzones.h"
#include "testfiles.h"

#include "dialogs/zonesdialog.h"
#include "plots/imagesurface.h"

#include <QPushButton>
#include <QUndoStack>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace strativa;

namespace {

// Flat beds over a cylindrical fold over tilted beds, a foot a reading from 1000 ft down: the
// structure changes at 1300 and 1700 ft.
QByteArray threeStructureWell()
{
    const test::ZonedWell well = test::ZonedWell()
                                     .then(test::syntheticBeds(5, 90, 3, 3, 0, 300, 1))
                                     .then(test::syntheticFold(40, 20, 0, 3, 400, 2))
                                     .then(test::syntheticBeds(25, 200, 3, 3, 0, 300, 3));
    // The header line comes first, then one line per reading of depth, dip, azimuth and quality A,
    // each ending in CRLF.
    QByteArray text = "Depth Dip Azimuth Quality\r\n";
    for (std::size_t k = 0; k < well.dips.size(); ++k)
        text += QByteArray::number(well.depths[k]) + ' ' +
                QByteArray::number(well.dips[k], 'f', 2) + ' ' +
                QByteArray::number(well.azimuths[k], 'f', 2) + " A\r\n";
    return text;
}

class ZonesTest : public DipmainTest
{
protected:
    ZonesDialog *openZones()
    {
        const QString path = dir.filePath(QStringLiteral("zones.dip"));
        writeFile(path, threeStructureWell());
        newProject(path);
        EXPECT_TRUE(project.loaded);
        item("mnuzones")->trigger();
        // The dialog is a child of the window, so it is found there rather than through an
        // accessor.
        ZonesDialog *dialog = window.findChild<ZonesDialog *>();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ZonesTest, ListsTheZonesAndDrawsThemAsBands)
{
    ZonesDialog *dialog = openZones();
    // One row per structure: flat beds, fold and tilted beds.
    ASSERT_EQ(dialog->table->rowCount(), 3);
    EXPECT_EQ(dialog->table->item(0, ZonesDialog::Top)->text(), QStringLiteral("1000"));
    EXPECT_EQ(dialog->table->item(1, ZonesDialog::Top)->text(), QStringLiteral("1300"));
    EXPECT_EQ(dialog->table->item(1, ZonesDialog::Model)->text(), QStringLiteral("cylindrical"));
    // The last zone ends at the deepest reading, 1999 ft.
    EXPECT_EQ(dialog->table->item(2, ZonesDialog::Bottom)->text(), QStringLiteral("1999"));
    // The bands stand right of the colour bar while the dialog is open, and go with it.
    const auto bandPixel = [&] {
        // Depth 1500 lies inside the second zone; y and the x offset of 150 twips right of the
        // colour bar are converted to pixels.
        const double y = window.depthAxis().y(1500);
        return window.dadSurface().image().pixel(int((kColorBarRight + 150) / kTwipsPerPixel),
                                                 int(y / kTwipsPerPixel));
    };
    EXPECT_EQ(qRed(bandPixel()), 200); // the second zone's lighter grey
    dialog->closeButton->click();
    // Once the dialog is closed, the band pixel is no longer that zone's grey.
    EXPECT_NE(qRed(bandPixel()), 200);
}

TEST_F(ZonesTest, TheSliderProposesAgainLive)
{
    ZonesDialog *dialog = openZones();
    // Raising the sensitivity from its minimum to its maximum must not give fewer zones.
    dialog->sensitivity->setValue(dialog->sensitivity->minimum());
    const int fewest = dialog->table->rowCount();
    dialog->sensitivity->setValue(dialog->sensitivity->maximum());
    EXPECT_GE(dialog->table->rowCount(), fewest);
    EXPECT_GT(dialog->penalty(), 0);
}

TEST_F(ZonesTest, UseAsColourZonesClickAZoneAndSaveInterpretations)
{
    ZonesDialog *dialog = openZones();
    project.projectChanged = false;
    dialog->useAsColourZones->click();
    EXPECT_EQ(project.zones.zoneCount, 3);
    EXPECT_EQ(project.zones.boundary[0], 1000);
    // Inner boundaries fall halfway between the last reading of one zone and the first of the
    // next: 1299 and 1300 give 1299.5, and 1699 and 1700 give 1699.5.
    EXPECT_EQ(project.zones.boundary[1], 1299.5);
    EXPECT_EQ(project.zones.boundary[2], 1699.5);
    EXPECT_EQ(project.zones.boundary[3], 1999);
    EXPECT_TRUE(item("mnu3")->isChecked());
    EXPECT_TRUE(project.projectChanged);
    // One step of the Edit menu takes the zones back, and brings them again.
    const ColorZones proposed = project.zones;
    ASSERT_EQ(window.undoStack().undoText(), QStringLiteral("Use as Colour Zones"));
    window.undoStack().undo();
    EXPECT_NE(project.zones.zoneCount, 3);
    window.undoStack().redo();
    EXPECT_EQ(project.zones, proposed);

    // Emitting the signal stands for a click on the second row.
    emit dialog->table->cellClicked(1, 0);
    EXPECT_EQ(project.window.top, 1300);
    // The window takes the zone's first and last readings, 1300 and 1699, not its half-foot
    // boundaries.
    EXPECT_EQ(project.window.bottom, 1699);

    dialog->saveAsInterpretations->click();
    ASSERT_EQ(project.interpretationCount(), 3);
    EXPECT_EQ(window.undoStack().undoText(), QStringLiteral("Save Zones as Interpretations"));
    EXPECT_EQ(project.interpretations[1].top.toDouble(), 1300);
    EXPECT_EQ(project.interpretations[1].bottom.toDouble(), 1699);
    // The plunge is fitted from the fold readings, so it is checked within 3 degrees of 20.
    EXPECT_NEAR(project.interpretations[1].fold.plunge.toDouble(), 20, 3);
    // The window in force stays the zone the user chose.
    EXPECT_EQ(project.window.top, 1300);
}
