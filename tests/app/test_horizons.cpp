/*
 * Tests the horizon editor (Form5), horizon files (.hor) and the way horizons pass between the
 * editor, the project, the displays and project files. Each HorizonsTest copies the anticline well
 * into a fresh temporary folder, starts a new project from it and clears the recorded file
 * requests, so request indexes start at 0. File dialogs are answered by queuing a path, or nothing
 * for Cancel, on the scripted platform before the button or menu item is clicked. On the editor,
 * Command1 is OK, Command3 opens a horizon file and Command4 saves one. A horizon file holds one
 * line per horizon, the depth then the name, ended by \r\n.
 */
#include "dipmainfixture.h"
#include "filesizelimit.h"
#include "testfiles.h"

#include "app/foldviews.h"
#include "app/ltplotform.h"
#include "app/projectio.h"
#include "app/surfaceview.h"
#include "dialogs/form5.h"
#include "model/errors.h"
#include "model/horizonfile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace strativa;

namespace {

// Description and pattern pairs separated by |, in the form the platform's file dialog request
// records.
const QString kHorizonFilter = QStringLiteral("Horizon Files (*.hor)|*.hor|All Files (*.*)|*.*");
const QString kNotAHorizonFile = QStringLiteral("This is not a valid Strativa horizon file.");

// A horizon file of count horizons, Top 0 the deepest.
QByteArray horizonLines(int count)
{
    // Line i has depth 4300 - 10*i. So Top 0 is at 4300 (the deepest) and Top 19 at 4110.
    // Twenty-one lines are one more than the editor's rows.
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text +=
            QByteArray::number(4300 - 10 * i) + "          Top " + QByteArray::number(i) + "\r\n";
    return text;
}

using Texts = std::vector<std::string>;

// Turns each horizon into name@depth, using the program's own depth formatting: 4050.5 stays
// 4050.5 and 4050.0 becomes 4050.
Texts described(const std::vector<Horizon> &horizons)
{
    Texts texts;
    for (const Horizon &horizon : horizons)
        texts.push_back(horizon.name.toString().toStdString() + "@" +
                        horizonDepthText(horizon.depth).toStdString());
    return texts;
}

// The anticline well, from about 4000 to 4350 ft, copied to well.dip in a folder of its own.
class HorizonsTest : public DipmainTest
{
protected:
    HorizonsTest()
    {
        // QFile::copy will not overwrite, so the fresh temporary folder is needed for the copy to
        // succeed.
        EXPECT_TRUE(QFile::copy(kAnticline, path(QStringLiteral("well.dip"))));
        newProject(path(QStringLiteral("well.dip")));
        // Drops the request left by the New Project dialog, so a test's own requests start at
        // index 0.
        platform.fileRequests.clear();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    Form5 &openEditor()
    {
        // The menu opens the editor, and the window keeps it and returns the same instance.
        item("mnutopedit")->trigger();
        return *window.horizonsForm();
    }
    // Types the horizons into the rows given, the others left as they are.
    void type(Form5 &form, const std::vector<std::tuple<int, const char *, const char *>> &rows)
    {
        // Each entry is (row, name, depth). Names are read as UTF-8 and depths as Latin-1. Rows
        // not listed keep their text.
        for (const auto &[row, name, depth] : rows) {
            form.Text1[row]->setText(QString::fromUtf8(name));
            form.Text2[row]->setText(QString::fromLatin1(depth));
        }
    }
    Texts grid(const Form5 &form) const
    {
        Texts rows;
        for (int i = 0; i < Form5::kRows; ++i)
            rows.push_back((form.Text1[i]->text() + u'@' + form.Text2[i]->text()).toStdString());
        // Only the empty rows ("@") at the end are dropped. An empty row between two filled ones
        // is kept, so rows 0 and 2 filled give three entries.
        while (!rows.empty() && rows.back() == "@")
            rows.pop_back();
        return rows;
    }
    void openFile(Form5 &form, const std::optional<QString> &answer)
    {
        // The answer is queued before the click because the click asks the dialog at once. An
        // empty optional stands for Cancel.
        platform.fileAnswers.push_back(answer);
        form.Command3->click();
    }
    void saveFile(Form5 &form, const std::optional<QString> &answer)
    {
        platform.fileAnswers.push_back(answer);
        form.Command4->click();
    }

    // How many pixels of the row of a depth, between the tracks' left edge and the name, are the
    // blue of a horizon mark.
    static int bluePixels(const QImage &image, double yTwips)
    {
        // The depth's twip position is rounded to a pixel row. Along that row, only exact pure
        // blue between the left edge of the tracks and the name is counted.
        const int y = int(std::lround(yTwips / kTwipsPerPixel));
        int count = 0;
        for (int x = 795 / kTwipsPerPixel; x < 4250 / kTwipsPerPixel; ++x)
            count += image.pixelColor(x, y) == QColor(0, 0, 255);
        return count;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(HorizonsTest, MenuOpensOneModelessEditor)
{
    Form5 &form = openEditor();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    EXPECT_TRUE(window.isEnabled());
    item("mnutopedit")->trigger();
    // A second trigger reuses the open editor instead of making another.
    EXPECT_EQ(window.findChildren<Form5 *>().size(), 1);
}

TEST_F(HorizonsTest, OkKeepsTheHorizonsSortedAndDrawsThemWhileShown)
{
    ASSERT_TRUE(project.display.showHorizons);
    ltplotform *lt = nullptr;
    item("mnulongtran")->trigger();
    lt = window.foldViews().longTrans();
    ASSERT_TRUE(lt && lt->isVisible());
    // The flag is cleared so that only the editor's OK can set it again.
    project.projectChanged = false;

    Form5 &form = openEditor();
    // Rows 2 and 6 are filled and the others left empty. OK drops the empty rows and sorts by
    // depth, so Heebner Shale at 4050.5 comes before Lansing at 4200.
    type(form, {{2, "Lansing", "4200"}, {6, "Heebner Shale", "4050.5"}});
    form.Command1->click();

    EXPECT_EQ(described(project.horizons), (Texts{"Heebner Shale@4050.5", "Lansing@4200"}));
    EXPECT_TRUE(project.projectChanged);
    EXPECT_TRUE(window.isWindowModified());
    // Drawn across the depth display and the plot of longitudinal and transverse dips, where
    // the depth lies 255 twips lower.
    const double y = window.depthAxis().y(4200);
    // More than 100 blue pixels in the row of 4200 shows the mark is drawn across the depth
    // display.
    EXPECT_GT(bluePixels(window.dadSurface().image(), y), 100);
    EXPECT_GT(bluePixels(lt->Picture2->surface().image(), y + 255), 100);

    // With Show Horizons off, OK changes the horizons and leaves the displays without marks.
    item("mnuplottops")->trigger();
    ASSERT_FALSE(project.display.showHorizons);
    Form5 &again = openEditor();
    // The reopened editor lists the sorted horizons, Heebner Shale in row 0 and Lansing in row 1.
    // Typing into row 1 therefore moves Lansing to 4250.
    type(again, {{1, "Lansing", "4250"}});
    again.Command1->click();
    EXPECT_EQ(described(project.horizons), (Texts{"Heebner Shale@4050.5", "Lansing@4250"}));
    // No blue at Lansing's new depth: with Show Horizons off, OK draws no marks.
    EXPECT_EQ(bluePixels(window.dadSurface().image(), window.depthAxis().y(4250)), 0);
    // Every busy state begun during the edits was ended.
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(HorizonsTest, OpenFileFillsTheGridAndRefusesWhatIsNoHorizonFile)
{
    project.horizons = {{QStringLiteral("Kept"), 4100.0}};
    Form5 &form = openEditor();
    // Cleared after opening the editor, to show that reading a file into the grid does not by
    // itself change the project.
    project.projectChanged = false;

    // Twenty horizons fill every row, in the file's order; the project takes them on OK.
    const QString twenty = path(QStringLiteral("twenty.hor"));
    writeFile(twenty, horizonLines(20));
    openFile(form, twenty);
    ASSERT_EQ(platform.fileRequests.size(), 1u);
    EXPECT_EQ(platform.fileRequests[0].title, QStringLiteral("Open Horizon File"));
    EXPECT_EQ(platform.fileRequests[0].filter, kHorizonFilter);
    // The Open dialog proposes the pattern *.hor as the file name.
    EXPECT_EQ(platform.fileRequests[0].proposedName, QStringLiteral("*.hor"));
    const Texts rows = grid(form);
    ASSERT_EQ(rows.size(), 20u);
    // The grid keeps the file's order, deepest first, and does not sort it.
    EXPECT_EQ(rows.front(), "Top 0@4300");
    EXPECT_EQ(rows.back(), "Top 19@4110");
    EXPECT_EQ(described(project.horizons), (Texts{"Kept@4100"}));
    EXPECT_FALSE(project.projectChanged);

    // Refused files leave the grid as it was; a cancelled dialog does nothing.
    const std::pair<const char *, QByteArray> refused[] = {
        {"too many.hor", horizonLines(21)},
        {"word.hor", "4100  Top A\r\ndeep  Top B\r\n"},
        {"binary.hor", QByteArray("4100  Top A\r\n\0\0\0", 16)},
    };
    for (const auto &[name, bytes] : refused) {
        SCOPED_TRACE(name);
        platform.messages.clear();
        writeFile(path(QString::fromLatin1(name)), bytes);
        openFile(form, path(QString::fromLatin1(name)));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("Open Horizon File"));
        EXPECT_EQ(platform.messages[0].text, kNotAHorizonFile);
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
        // The grid still shows the twenty rows read before.
        EXPECT_EQ(grid(form), rows);
    }
    platform.messages.clear();
    // A missing file is reported with one message. Its text is not checked here.
    openFile(form, path(QStringLiteral("missing.hor")));
    EXPECT_EQ(platform.messages.size(), 1u);
    platform.messages.clear();
    openFile(form, std::nullopt);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(grid(form), rows);
    // Neither the refused files nor the cancelled dialog beeped.
    EXPECT_EQ(platform.beeps, 0);

    form.Command1->click();
    ASSERT_EQ(project.horizonCount(), 20);
    // OK sorts the twenty rows by depth, shallowest first, so Top 19 at 4110 leads.
    EXPECT_EQ(described(project.horizons).front(), "Top 19@4110"); // sorted by depth
    EXPECT_TRUE(project.projectChanged);
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(HorizonsTest, SaveFileWritesTheGridInDepthOrder)
{
    Form5 &form = openEditor();
    project.projectChanged = false;
    // Row 5 has a name but no depth and is left out of the file.
    type(form, {{0, "Lansing", "4200"}, {3, "Shallow marker", "4012.7"}, {5, "Ignored", ""}});
    const QString target = path(QStringLiteral("tops.hor"));
    saveFile(form, target);

    ASSERT_EQ(platform.fileRequests.size(), 1u);
    const FileDialogRequest &request = platform.fileRequests[0];
    EXPECT_EQ(request.title, QStringLiteral("Save Horizon File"));
    EXPECT_EQ(request.filter, kHorizonFilter);
    EXPECT_EQ(request.defaultExtension, QStringLiteral("hor"));
    // The proposed name is the project's file with the extension hor, in the same folder: well.dip
    // gives well.hor.
    EXPECT_EQ(request.proposedName, path(QStringLiteral("well.hor")));
    EXPECT_TRUE(platform.messages.empty());
    // Lines are in depth order, and 4012.7 is written as the whole number 4013.
    EXPECT_EQ(fileBytes(target), QByteArray("4013          Shallow marker\r\n"
                                            "4200          Lansing\r\n"));
    // The project holds what the file holds, and knows it has changed.
    EXPECT_EQ(described(project.horizons), (Texts{"Shallow marker@4012.7", "Lansing@4200"}));
    EXPECT_TRUE(project.projectChanged);
    EXPECT_TRUE(form.isVisible());

    // Read back, the depth is the whole number written.
    openFile(form, target);
    // Read back from the file, the depth is 4013, not 4012.7.
    EXPECT_EQ(grid(form), (Texts{"Shallow marker@4013", "Lansing@4200"}));

    // A cancelled dialog writes nothing.
    saveFile(form, std::nullopt);
    // After the cancelled save, only the file written earlier exists.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.hor")}), QStringList{"tops.hor"});
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(HorizonsTest, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    Form5 &form = openEditor();
    type(form, {{0, "Lansing", "4200"}});
    const QString target = path(QStringLiteral("tops.hor"));
    saveFile(form, target);
    // The first save leaves a file whose bytes the failed save must not change.
    const QByteArray before = fileBytes(target);
    ASSERT_FALSE(before.isEmpty());

    // Twenty horizons do not fit in a file allowed only a little more than the old one.
    for (int row = 0; row < Form5::kRows; ++row)
        type(form, {{row, "A rather long horizon name", "4300"}});
    {
        // The size limit holds only inside this block. It allows 10 bytes more than the old file,
        // and twenty long lines need more than that, so the write fails.
        const FileSizeLimit limit(rlim_t(before.size() + 10));
        saveFile(form, target);
    }
    // The old contents survive the failed save byte for byte.
    EXPECT_EQ(fileBytes(target), before);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Save Horizon File"));
    // The message names the file with the platform's native separators.
    EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(target)))
        << platform.messages[0].text.toStdString();
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"tops.hor", "well.dip"}));

    platform.messages.clear();
    // A folder that does not exist also makes the save fail with a message.
    saveFile(form, path(QStringLiteral("missing/tops.hor")));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Save Horizon File"));
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(HorizonsTest, ProjectToHorizonFileToProjectKeepsNamesAndOrder)
{
    Form5 &form = openEditor();
    // Four horizons typed out of depth order. OK stores them sorted.
    type(form, {{0, "Lansing", "4200"},
                {1, "Heebner Shale", "4050"},
                {2, "Kansas City, upper", "4275"},
                {3, "Marmaton", "4330"}});
    form.Command1->click();
    const QString first = path(QStringLiteral("first.svp"));
    // The path answers the Save Project dialog opened by the menu item.
    platform.fileAnswers.push_back(first);
    item("mnusaveproj")->trigger();
    Project saved;
    // Reads the saved file into a separate project, so the check covers what reached the disk.
    openProjectFile(saved, first);
    const Texts expected = described(saved.horizons);
    ASSERT_EQ(expected, (Texts{"Heebner Shale@4050", "Lansing@4200", "Kansas City, upper@4275",
                               "Marmaton@4330"}));

    const QString tops = path(QStringLiteral("tops.hor"));
    saveFile(openEditor(), tops);
    window.horizonsForm()->Command2->click();

    // The same well started afresh has no horizons until the file is read into it.
    platform.messageAnswers.push_back(Answer::No);
    newProject(path(QStringLiteral("well.dip")));
    ASSERT_EQ(project.horizonCount(), 0);
    Form5 &fresh = openEditor();
    // The fresh project has no horizons, so the editor shows an empty grid.
    EXPECT_TRUE(grid(fresh).empty());
    openFile(fresh, tops);
    fresh.Command1->click();
    const QString second = path(QStringLiteral("second.svp"));
    platform.fileAnswers.push_back(second);
    item("mnusaveproj")->trigger();
    Project reread;
    openProjectFile(reread, second);
    // The same names, depths and order come back after passing through the horizon file. The
    // depths are whole numbers, so the rounding on save changes none of them.
    EXPECT_EQ(described(reread.horizons), expected);
}

TEST_F(HorizonsTest, ALoadRefillsTheEditorLeftOpen)
{
    Form5 &form = openEditor();
    type(form, {{0, "Lansing", "4200"}});
    form.Command1->click();
    // The editor is already open, so this returns the same form. The row typed afterwards is not
    // applied with OK.
    openEditor();
    type(form, {{1, "Typed, not kept", "4250"}});

    // Left open over New, it shows the new well's horizons: none. OK would otherwise give the
    // new well the old one's.
    platform.messageAnswers.push_back(Answer::No);
    // New with the editor still open must refill it from the new project.
    newProject(path(QStringLiteral("well.dip")));
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(grid(form).empty());

    // Over Open, the opened project's.
    project.horizons = {{QStringLiteral("Heebner Shale"), 4050.0}};
    const QString saved = path(QStringLiteral("well.svp"));
    saveProjectFile(project, saved);
    project.horizons.clear();
    // No declines saving the current project, and the path answers the Open dialog.
    platform.messageAnswers.push_back(Answer::No);
    platform.fileAnswers.push_back(saved);
    item("mnuopenproj")->trigger();
    EXPECT_EQ(grid(form), (Texts{"Heebner Shale@4050"}));
}

TEST(HorizonFileLoad, PutsTheHorizonsIntoTheProjectAsOkWould)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tops.hor"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The third line has a depth but no name. It is dropped without refusing the file, and
        // 4200.1 keeps its decimal.
        out.write("4200.1        Lansing\r\n4050          Heebner Shale\r\n4300\r\n");
    }
    Project project;
    loadHorizonFile(project, file);
    EXPECT_EQ(described(project.horizons), (Texts{"Heebner Shale@4050", "Lansing@4200.1"}));
    EXPECT_TRUE(project.projectChanged);

    const QString refused = dir.filePath(QStringLiteral("bad.hor"));
    {
        QFile out(refused);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(horizonLines(21));
    }
    // Twenty-one horizons throw FormatError and leave the two horizons loaded before.
    EXPECT_THROW(loadHorizonFile(project, refused), FormatError);
    EXPECT_EQ(project.horizonCount(), 2);
}
