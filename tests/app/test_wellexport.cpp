/*
 * Tests the Export Data command and the Well Information form of the main window, on a project
 * loaded from kSmall. exportAs queues the file path that the platform object hands back when a
 * file is asked for. It then arms a zero-delay timer whose lambda sets the export dialog's options
 * and presses OK while the menu trigger waits in that dialog. Results are checked through the
 * bytes written into a temporary directory and through the file requests, messages and busy depth
 * that the platform object records.
 */
#include "dipmainfixture.h"
#include "testfiles.h"

#include "dialogs/exportdialog.h"
#include "dialogs/filtersform.h"
#include "dialogs/wellinfo.h"
#include "model/numberformat.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace strativa;

namespace {

class WellExportTest : public DipmainTest
{
protected:
    // Every test starts from the same loaded small project.
    WellExportTest() { newProject(kSmall); }

    // Export Data with the dialog's choices made as a user makes them, into path.
    void exportAs(bool filtered, bool comma, const QString &path)
    {
        // The answer must be queued before the menu is triggered, because the file dialog is asked
        // for inside trigger(), after the export dialog closes.
        platform.fileAnswers.push_back(path);
        // A zero-delay timer only fires once an event loop runs, and the export dialog's own loop
        // inside trigger() is that loop, so the lambda finds the dialog open.
        QTimer::singleShot(0, &window, [this, filtered, comma] {
            ExportDialog *dialog = window.exportDialog();
            // Each time it opens it starts from All Data and Space.
            EXPECT_TRUE(dialog->Option1[0]->isChecked());
            EXPECT_TRUE(dialog->Option2[0]->isChecked());
            // The bools index the radio groups: false picks button 0 (All Data, Space) and true
            // picks button 1 (Filtered Data, Comma).
            dialog->Option1[filtered]->click();
            dialog->Option2[comma]->click();
            dialog->OKButton->click();
        });
        item("mnuexport")->trigger();
    }

    // Holds every exported file, and is removed with its contents when the test object is
    // destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(WellExportTest, ExportWritesTheChosenReadingsInTheChosenLayout)
{
    // Smoothing on: All Data keeps the values of the file, Filtered Data shows the smoothed ones.
    window.findChild<QRadioButton *>(QStringLiteral("Option1_1"))->click();
    // Without smoothing, dipShown would equal dipRaw and the All against Filtered comparisons
    // below would prove nothing.
    ASSERT_TRUE(project.smoothingOn);
    ASSERT_NE(project.data.dipShown, project.data.dipRaw);

    const QString all = dir.filePath(QStringLiteral("all.txt"));
    exportAs(false, false, all);
    EXPECT_EQ(fileBytes(all), fileBytes(QStringLiteral(STRATIVA_TEST_DATA "/export_small.txt")));
    // back() is the request made by the export just run.
    const FileDialogRequest &request = platform.fileRequests.back();
    EXPECT_EQ(request.title, QStringLiteral("Export Active Data as Text"));
    EXPECT_EQ(request.filter, QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("txt"));
    EXPECT_EQ(request.proposedName, QStringLiteral(STRATIVA_TEST_DATA "/small.txt"));

    const QString comma = dir.filePath(QStringLiteral("comma.txt"));
    exportAs(false, true, comma);
    // The comma layout still starts with an empty line, then pads each value with spaces around
    // the commas, for example " 1250.5 , 12 , 245 ,A".
    EXPECT_TRUE(fileBytes(comma).startsWith("\r\ndepth,dip,azimuth,quality\r\n"));
    EXPECT_TRUE(fileBytes(comma).contains("\r\n 1250.5 , 12 , 245 ,A\r\n"));

    const QString filtered = dir.filePath(QStringLiteral("filtered.txt"));
    exportAs(true, false, filtered);
    const QByteArray shown = fileBytes(filtered);
    // Each reading ends in CRLF, plus the empty first line and the header line, so N readings give
    // N + 2; no filter has been set yet, so every reading passes.
    EXPECT_EQ(shown.count("\r\n"), 2 + project.data.count());
    EXPECT_NE(shown, fileBytes(all));
    // The filtered export prints the smoothed dip, formatted as formatPrinted does.
    EXPECT_TRUE(shown.contains(formatPrinted(project.data.dipShown[1]).toLatin1()));

    // A filter that passes nothing leaves the two header lines.
    filtersform *filters = window.filtersForm();
    filters->show();
    // A minimum dip of 89 excludes every reading of this well; Command1_Click applies it as OK
    // would.
    filters->Text1[DataFilter::MinDip]->setText(QStringLiteral("89"));
    filters->Command1_Click();
    const QString none = dir.filePath(QStringLiteral("none.txt"));
    exportAs(true, true, none);
    // Only the empty first line and the comma header remain.
    EXPECT_EQ(fileBytes(none), QByteArray("\r\ndepth,dip,azimuth,quality\r\n"));
}

TEST_F(WellExportTest, ExportThatCannotBeWrittenSaysSoAndCancelWritesNothing)
{
    // The "gone" folder does not exist, so the file cannot be opened for writing.
    const QString target = dir.filePath(QStringLiteral("gone/out.txt"));
    exportAs(false, false, target);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().title, QStringLiteral("Export Data"));
    EXPECT_TRUE(platform.messages.back().text.contains(target));
    // A busy depth of 0 means every busy state started for the export was ended on the failure
    // path too.
    EXPECT_EQ(platform.busyDepth, 0);

    // Closing the export dialog ends the command before the file dialog.
    const std::size_t asked = platform.fileRequests.size();
    // reject() closes the dialog the way Escape or the close box would.
    QTimer::singleShot(0, &window, [this] { window.exportDialog()->reject(); });
    item("mnuexport")->trigger();
    // No new file request means the command stopped at the export dialog.
    EXPECT_EQ(platform.fileRequests.size(), asked);
}

TEST_F(WellExportTest, WellInformationOkMarksTheProjectAndHeadsTheDisplay)
{
    // Cleared so that the later check can only pass if OK sets the flag.
    project.projectChanged = false;
    // copy() keeps the old pixels, so the comparison sees whether the display was redrawn.
    const QImage before = window.dadSurface().image().copy();
    item("mnuwellinfo")->trigger();
    Wellinfo *form = window.wellInfoForm();
    ASSERT_TRUE(form->isVisible());
    form->Text1[0]->setText(QStringLiteral("Lewis 7-22"));
    form->Command1->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(project.well.wellName, QStringLiteral("Lewis 7-22"));
    EXPECT_TRUE(project.projectChanged);
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_NE(window.dadSurface().image(), before);

    // A new well starts with an empty header in the dialog too.
    platform.messageAnswers.push_back(Answer::No); // the changed header is not saved
    // Opening a new project with a changed header asks whether to save, and the queued No answers
    // that question.
    newProject(kSmall);
    EXPECT_TRUE(form->Text1[0]->text().isEmpty());
}

TEST_F(WellExportTest, CsvForSpreadsheetsOfTheDepthWindowAndCancel)
{
    // Only readings from 1250 to 1280 go out when WindowOnly is checked.
    project.window = {1250, 1280};
    const QString csv = dir.filePath(QStringLiteral("small.csv"));
    platform.fileAnswers.push_back(csv);
    QTimer::singleShot(0, &window, [this] {
        ExportDialog *dialog = window.exportDialog();
        EXPECT_FALSE(dialog->WindowOnly->isChecked());
        // Option2 button 2 picks the CSV layout, which changes the file dialog's title, filter and
        // proposed name.
        dialog->Option2[2]->click();
        dialog->WindowOnly->click();
        dialog->OKButton->click();
    });
    item("mnuexport")->trigger();
    const FileDialogRequest &request = platform.fileRequests.back();
    EXPECT_EQ(request.title, QStringLiteral("Export Active Data as CSV"));
    EXPECT_EQ(request.filter, QStringLiteral("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*"));
    EXPECT_EQ(request.proposedName, QStringLiteral(STRATIVA_TEST_DATA "/small.csv"));
    // Unlike the comma layout, CSV has no empty first line and no padding, so spreadsheets read
    // the fields as they are.
    EXPECT_EQ(fileBytes(csv),
              QByteArray("depth,dip,azimuth,quality\r\n1250.5,12,245,A\r\n1275,0.5,359.9,D\r\n"));

    // Cancel asks for no file and writes nothing.
    const std::size_t asked = platform.fileRequests.size();
    // The Cancel button ends the command like reject() did in the previous test.
    QTimer::singleShot(0, &window, [this] { window.exportDialog()->CancelButton->click(); });
    item("mnuexport")->trigger();
    EXPECT_EQ(platform.fileRequests.size(), asked);
}
