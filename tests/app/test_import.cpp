// Import Dips from the File menu: the file dialog, the import dialog with its column choosers
// and pick types, and the project built from the rows chosen.

#include "dipmainfixture.h"

#include "dialogs/importdialog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace strativa {
namespace {

// Two columns that both look like the dip, a NULL row, a fracture and a cross-bedding pick.
const QByteArray kPicks = "~Version\n"
                          " VERS.  2.0 : LAS 2.0\n"
                          " WRAP.  NO  :\n"
                          "~Well\n"
                          " NULL.  -999.25 :\n"
                          " WELL.  ACME RIVER 7-22 : WELL\n"
                          " UWI .  100072209208W400 :\n"
                          " PROV.  ALBERTA :\n"
                          " EKB .M 656.5 :\n"
                          "~Curve\n"
                          " DEPT.M  :\n"
                          " DIP .DEG : Apparent dip\n"
                          " DPTR.DEG : True dip\n"
                          " DPAZ.DEG :\n"
                          " ICCO.    :\n"
                          " DIPTYPE. :\n"
                          "~A\n"
                          "120.5  3.0  4.0  35.0  4  BEDDING\n"
                          "119.0  2.0  5.5  40.0  3  BEDDING\n"
                          "121.0  9.0  60.0 200.0 2  FRACTURE\n"
                          "122.5  1.0  -999.25 45.0 4 BEDDING\n"
                          "123.0  4.0  12.0 50.0  1  CROSS_BEDDING\n";

// Each test starts with river.las holding kPicks in its own temporary folder. Tests then import it
// through the menu and drive the dialog from a callback.
class ImportTest : public DipmainTest
{
protected:
    ImportTest()
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when the constructor returns, so the data is on disk before any test
        // imports it.
        file.write(kPicks);
    }

    // Import Dips of file, with the dialog handled by handle while it is up.
    void importWith(const QString &file, std::function<void(ImportDialog &)> handle)
    {
        // The path answers the file dialog. The zero-delay timer fires once an event loop runs
        // while the import command is busy, so handle works on the live dialog.
        platform.fileAnswers.push_back(file);
        QTimer::singleShot(0, &window, [this, handle] { handle(*window.importDialog()); });
        item("mnuimport")->trigger();
    }

    static QListWidgetItem *typeItem(ImportDialog &dialog, const QString &type)
    {
        for (int i = 0; i < dialog.TypeList->count(); ++i)
            if (dialog.TypeList->item(i)->data(Qt::UserRole).toString() == type)
                return dialog.TypeList->item(i);
        // Records a non-fatal failure and returns null when the type is not listed.
        ADD_FAILURE() << "no type " << type.toStdString();
        return nullptr;
    }

    QTemporaryDir dir;
    // The path is taken from dir, so dir must be declared before it: members are initialised in
    // declaration order.
    const QString path = dir.filePath(QStringLiteral("river.las"));
};

TEST_F(ImportTest, ChosenColumnsAndTypesBecomeTheProject)
{
    // Import Dips is enabled even with no project open.
    ASSERT_TRUE(item("mnuimport")->isEnabled()); // with no project, too
    importWith(path, [](ImportDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Dips"));
        // Five data rows and six curves from the ~A and ~Curve sections.
        EXPECT_EQ(dialog.Preview->rowCount(), 5);
        EXPECT_EQ(dialog.Preview->columnCount(), 6);
        // DIP and DPTR both look like the dip: no guess, and the dialog says why.
        EXPECT_EQ(dialog.Column[int(ImportRole::Depth)]->currentText(), QStringLiteral("DEPT"));
        // Index 0 is the entry with no column chosen.
        EXPECT_EQ(dialog.Column[int(ImportRole::Dip)]->currentIndex(), 0);
        EXPECT_EQ(dialog.Column[int(ImportRole::Azimuth)]->currentText(), QStringLiteral("DPAZ"));
        EXPECT_EQ(dialog.Column[int(ImportRole::Type)]->currentText(), QStringLiteral("DIPTYPE"));
        EXPECT_EQ(dialog.GuessLabel->text(),
                  QStringLiteral("Two columns look like the dip: DIP, DPTR; choose one."));
        EXPECT_EQ(dialog.Summary->text(), QStringLiteral("Choose the dip column."));
        // OK stays disabled until a dip column is chosen.
        EXPECT_FALSE(dialog.OKButton->isEnabled());
        EXPECT_EQ(dialog.TypeList->item(0)->text(), QStringLiteral("BEDDING (3)"));

        // Each column's index is its curve's position plus one: DEPT 1, DIP 2, DPTR 3.
        dialog.Column[int(ImportRole::Dip)]->setCurrentIndex(3); // DPTR
        // DPTR is -999.25, the NULL value, at 122.5, so that row is skipped. The ICCO values 4, 3,
        // 2 and 1 of the rows read fall into classes A, B, C and D, one each.
        EXPECT_EQ(dialog.Summary->text(),
                  QStringLiteral("4 rows will be read, 1 skipped (1 with null values). Quality "
                                 "classes: A 1, B 1, C 1, D 1."));
        // Unchecking FRACTURE also drops the row at 121.0, whose ICCO of 2 was the only class C.
        typeItem(dialog, QStringLiteral("FRACTURE"))->setCheckState(Qt::Unchecked);
        EXPECT_EQ(dialog.Summary->text(),
                  QStringLiteral("3 rows will be read, 2 skipped (1 with null values, 1 of "
                                 "unchecked types). Quality classes: A 1, B 1, C 0, D 1."));
        // The preview greys the rows it will skip: the fracture and the null row.
        for (int row = 0; row < dialog.Preview->rowCount(); ++row)
            for (int column = 0; column < dialog.Preview->columnCount(); ++column) {
                // A row counts as greyed when its cells have a foreground brush set.
                const bool greyed =
                    dialog.Preview->item(row, column)->foreground().style() != Qt::NoBrush;
                EXPECT_EQ(greyed, row == 2 || row == 3) << row << " " << column;
            }
        EXPECT_TRUE(dialog.OKButton->isEnabled());
        dialog.OKButton->click();
    });

    const FileDialogRequest &request = platform.fileRequests.back();
    EXPECT_EQ(request.title, QStringLiteral("Import Dips"));
    EXPECT_EQ(request.filter, QStringLiteral("Log ASCII and CSV Files (*.las *.csv *.txt)|*.las;"
                                             "*.csv;*.txt|All Files (*.*)|*.*"));
    // Rows are stored in depth order, not file order: 119.0 comes before 120.5. Dips and azimuths
    // follow the same order.
    EXPECT_EQ(project.data.depth, (std::vector<double>{119.0, 120.5, 123.0}));
    EXPECT_EQ(project.data.dipRaw, (std::vector<double>{5.5, 4.0, 12.0}));
    EXPECT_EQ(project.data.azimuthRaw, (std::vector<double>{40.0, 35.0, 50.0}));
    // The first row by depth has an ICCO of 3, which is class B.
    EXPECT_EQ(project.data.quality[0], Loose(QStringLiteral("B")));
    EXPECT_EQ(project.well.wellName, QStringLiteral("ACME RIVER 7-22"));
    // The UWI is kept in the County field.
    EXPECT_EQ(project.well.text[WellInfo::County], QStringLiteral("100072209208W400"));
    // The metre units of the curves make the project metric.
    EXPECT_EQ(project.well.units, Units::Metric);
    EXPECT_EQ(project.projectFileName, path);
    EXPECT_TRUE(project.projectChanged);
    EXPECT_TRUE(projectCommandsEnabled());
    // The title shows the imported file's name, and [*] marks unsaved changes.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Strativa SCAT Analysis - river.las[*]"));
    EXPECT_GT(colouredPixels(), 0);

    // The next import asks about the unsaved project first, then starts again from the file's
    // own columns and every type.
    platform.messageAnswers.push_back(Answer::No);
    importWith(path, [](ImportDialog &dialog) {
        EXPECT_EQ(dialog.Column[int(ImportRole::Dip)]->currentIndex(), 0);
        for (int i = 0; i < dialog.TypeList->count(); ++i)
            EXPECT_EQ(dialog.TypeList->item(i)->checkState(), Qt::Checked);
        // Bedding Only keeps the bedding, not the cross-bedding, which would scatter a fold.
        dialog.BeddingButton->click();
        EXPECT_EQ(typeItem(dialog, QStringLiteral("FRACTURE"))->checkState(), Qt::Unchecked);
        EXPECT_EQ(typeItem(dialog, QStringLiteral("CROSS_BEDDING"))->checkState(), Qt::Unchecked);
        EXPECT_EQ(typeItem(dialog, QStringLiteral("BEDDING"))->checkState(), Qt::Checked);
        // Without a quality column every reading is of class A, and there is no scale to read.
        dialog.Column[int(ImportRole::Dip)]->setCurrentIndex(2); // DIP
        dialog.Column[int(ImportRole::Quality)]->setCurrentIndex(0);
        EXPECT_FALSE(dialog.QualityScaleBox->isEnabled());
        EXPECT_EQ(dialog.Summary->text(),
                  QStringLiteral("3 rows will be read, 2 skipped (2 of unchecked types). Quality "
                                 "classes: A 3, B 0, C 0, D 0."));
        dialog.OKButton->click();
    });
    EXPECT_EQ(platform.messages.back().text,
              QStringLiteral("Project information has changed.\nSave changes?"));
    // DIP values in depth order: 119.0 has 2.0, 120.5 has 3.0 and 122.5 has 1.0.
    EXPECT_EQ(project.data.dipRaw, (std::vector<double>{2.0, 3.0, 1.0}));
    EXPECT_EQ(project.data.quality[2], Loose(QStringLiteral("A")));
}

// Picks graded by a confidence from 0 to 1, types in quotes that hold blanks, and rows whose dip
// or azimuth is no angle (a dip of 120, another program's null -999).
const QByteArray kConfidences = "~Version\n VERS. 2.0 :\n WRAP. NO :\n~Well\n NULL. -999.25 :\n"
                                "~Curve\n DEPT.M :\n DPTR.DEG :\n DPAZ.DEG :\n ICCO. :\n"
                                " DIPTYPE. :\n~A\n"
                                "100.5  4.0  35.0  1.0  BEDDING\n"
                                "101.0  5.0  40.0  1.0  \"Bed Boundary\"\n"
                                "101.5  6.0  45.0  0.4  BEDDING\n"
                                "102.0  120  50.0  1.0  BEDDING\n"
                                "102.5  7.0  -999  1.0  BEDDING\n"
                                "103.0  30.0 60.0  1.0  \"Resistive Nodular Event\"\n"
                                "103.5  12.0 70.0  1.0  CROSS_BEDDING\n";

TEST_F(ImportTest, QualityScaleChooserAndRowsOutOfRange)
{
    const QString confidences = dir.filePath(QStringLiteral("confidences.las"));
    QFile file(confidences);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kConfidences);
    file.close();

    importWith(confidences, [](ImportDialog &dialog) {
        // A quoted type containing blanks stays one field and loses its quotes.
        EXPECT_EQ(dialog.Preview->item(5, 4)->text(), QStringLiteral("Resistive Nodular Event"));
        EXPECT_EQ(typeItem(dialog, QStringLiteral("Resistive Nodular Event"))->text(),
                  QStringLiteral("Resistive Nodular Event (1)"));
        // Automatic finds the 0-1 scale: 1.0 is the best class, not the worst.
        EXPECT_TRUE(dialog.QualityScaleBox->isEnabled());
        // The confidences all lie between 0 and 1, and Automatic reports the 0-1 scale it picked.
        EXPECT_EQ(dialog.QualityScaleBox->currentText(), QStringLiteral("Automatic (0\u20131)"));
        // A dip of 120 and an azimuth of -999, which is not the file's NULL value, are out of
        // range. The rows read have confidences 1, 1, 0.4, 1 and 1, giving A 4 and C 1.
        EXPECT_EQ(dialog.Summary->text(),
                  QStringLiteral("5 rows will be read, 2 skipped (2 out of range). Quality "
                                 "classes: A 4, B 0, C 1, D 0."));
        dialog.BeddingButton->click();
        // Bedding Only keeps Bed Boundary checked but unchecks Resistive Nodular Event and
        // cross-bedding. That leaves 100.5, 101.0 and 101.5: A 2 and C 1.
        EXPECT_EQ(typeItem(dialog, QStringLiteral("Bed Boundary"))->checkState(), Qt::Checked);
        EXPECT_EQ(typeItem(dialog, QStringLiteral("Resistive Nodular Event"))->checkState(),
                  Qt::Unchecked);
        EXPECT_EQ(dialog.Summary->text(),
                  QStringLiteral("3 rows will be read, 4 skipped (2 out of range, 2 of unchecked "
                                 "types). Quality classes: A 2, B 0, C 1, D 0."));
        // On the 0-4 scale of a dip file the same numbers are the worst class.
        dialog.QualityScaleBox->setCurrentIndex(int(QualityScale::Four));
        // Once another scale is chosen, the Automatic entry loses its detected range.
        EXPECT_EQ(dialog.QualityScaleBox->itemText(0), QStringLiteral("Automatic"));
        EXPECT_EQ(dialog.Summary->text(),
                  QStringLiteral("3 rows will be read, 4 skipped (2 out of range, 2 of unchecked "
                                 "types). Quality classes: A 0, B 0, C 0, D 3."));
        // The 0-1 scale makes the imported classes A, A and C.
        dialog.QualityScaleBox->setCurrentIndex(int(QualityScale::Unit));
        dialog.OKButton->click();
    });
    EXPECT_EQ(project.data.depth, (std::vector<double>{100.5, 101.0, 101.5}));
    EXPECT_EQ(project.data.quality,
              (std::vector<Loose>{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("C")}));

    // The next file starts from Automatic again.
    platform.messageAnswers.push_back(Answer::No);
    importWith(confidences, [](ImportDialog &dialog) {
        // The scale chosen for the last file is not carried over to the next.
        EXPECT_EQ(dialog.QualityScaleBox->currentIndex(), int(QualityScale::Automatic));
        dialog.CancelButton->click();
    });
}

TEST_F(ImportTest, CancelAndRefusedFilesLeaveTheOpenProjectAsItWas)
{
    newProject(kSmall);
    project.projectChanged = false;
    const std::vector<double> depths = project.data.depth;
    const QString name = project.projectFileName;

    // Cancelling the dialog leaves the open project alone.
    importWith(path, [](ImportDialog &dialog) { dialog.CancelButton->click(); });
    // No file chosen: the beep, as with New Project.
    platform.fileAnswers.push_back(std::nullopt);
    item("mnuimport")->trigger();
    // Only the cancelled file dialog beeped, not the cancelled import dialog.
    EXPECT_EQ(platform.beeps, 1);

    const QString comma = dir.filePath(QStringLiteral("comma.csv"));
    QFile file(comma);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A header separated by semicolons and a depth written with a decimal comma.
    file.write("Depth;Dip;Azimuth\n1000,5;12;245\n");
    file.close();
    platform.fileAnswers.push_back(comma);
    item("mnuimport")->trigger(); // refused before any dialog
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Import Dips"));
    // The message names the file and the line and value that could not be read.
    EXPECT_EQ(platform.messages[0].text,
              comma + QStringLiteral(" cannot be imported: it is neither a LAS file nor a table "
                                     "with a header row.\nline 2: 1000,5 is written with a "
                                     "decimal comma"));

    // The project that was open keeps its data, its file name and its unchanged state.
    EXPECT_EQ(project.data.depth, depths);
    EXPECT_EQ(project.projectFileName, name);
    EXPECT_FALSE(project.projectChanged);
    EXPECT_TRUE(projectCommandsEnabled());
}

} // namespace
} // namespace strativa
