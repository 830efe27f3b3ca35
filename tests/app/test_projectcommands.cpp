/*
 * Drives the main window's project commands through a fake platform whose queued message and file
 * answers stand in for the user, then checks the files on disk, the project in memory and the
 * window title. A parameterised suite crosses four commands with six replies to the
 * unsaved-changes question, checking which dialogs appear, in what order, and what gets written.
 * The other tests cover Save and Save As, failed and half-written saves, opening good and spoiled
 * project files, and saving, deleting and retrieving interpretations through the interpretations
 * form. Answers are queued before the menu item is triggered, because the command consumes them in
 * order while it runs.
 */
#include "dipmainfixture.h"
#include "filesizelimit.h"
#include "testfiles.h"

#include "app/projectio.h"
#include "dialogs/filtersform.h"
#include "dialogs/intform.h"
#include "dialogs/limitsform.h"
#include "model/interpretations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace strativa;

namespace {

// The Save As dialog is recognised by this title: the prompt test expects it first among the
// requested dialogs, and another test checks that it never appears.
const QString kSaveAsTitle = QStringLiteral("Save Strativa Project File As");
// The filter is compared whole against the Save As request, so any change to its label, pattern or
// separators must be made here too.
const QString kProjectFilter = QStringLiteral("Project Files (*.svp)|*.svp|All Files (*.*)|*.*");

// Lists of names as standard strings, which a failed comparison prints readably.
using Names = std::vector<std::string>;

// Names are taken in stored order, so comparing against a list checks order as well as content.
// For example, deleting the middle of "First", "Second", "Third" must give {"Second", "Third"}
// exactly.
Names interpretationNames(const Project &project)
{
    Names names;
    for (const Interpretation &interpretation : project.interpretations)
        names.push_back(interpretation.name.toStdString());
    return names;
}

// Reads what the form's list shows, row by row from the top, independently of the project. Tests
// compare this with interpretationNames to catch a list that was not refreshed.
Names listedNames(const Intform *form)
{
    Names names;
    for (int row = 0; row < form->IntList->count(); ++row)
        names.push_back(form->IntList->item(row)->text().toStdString());
    return names;
}

// Each test gets a fresh temporary folder, and path() joins a bare name onto it.
class ProjectCommandsTest : public DipmainTest
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // Only plain files are listed, so a folder that a save failed to reach would not appear. They
    // are sorted by name, so expected lists are written alphabetically, as in {"other.svp",
    // "well.dip", "well.svp"}.
    Names filesInDir() const
    {
        Names names;
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files, QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }

    // New from a copy of a dip file named well.dip in the temporary folder: Save writes
    // well.svp beside it.
    QString newWell(const QString &source = kSmall)
    {
        // The copy lives in the test's own folder, so Save writes well.svp where filesInDir looks.
        // EXPECT rather than ASSERT lets a failed copy be reported while newProject still runs.
        const QString dip = path(QStringLiteral("well.dip"));
        // QFile::copy refuses to overwrite, so this helper is meant to be called once per test
        // folder.
        EXPECT_TRUE(QFile::copy(source, dip));
        newProject(dip);
        return dip;
    }
    // Queues the Save As answer before triggering mnusaveproj. std::nullopt stands for a cancelled
    // dialog.
    void saveAs(const std::optional<QString> &answer)
    {
        platform.fileAnswers.push_back(answer);
        item("mnusaveproj")->trigger();
    }

    // QTemporaryDir removes the folder and its contents when the fixture is destroyed, so every
    // test starts from an empty folder.
    QTemporaryDir dir;
};

// caseName indexes its name arrays by these enumerators' integer values, so the order here and
// there must match.
enum class Command { New, Open, Exit, Close };
// Unchanged: the project has no unsaved changes, so nothing is asked.
enum class Reply { Unchanged, Yes, YesDialogCancelled, YesSaveFails, No, Cancel };

// One combination of the command that is run and the reply given to the question it raises.
struct PromptCase
{
    Command command;
    Reply reply;
};

// Builds the test-name suffix, such as "Open_YesSaveFails". Gtest only accepts letters, digits and
// underscores in these names.
std::string caseName(const testing::TestParamInfo<PromptCase> &info)
{
    static const char *const commands[] = {"New", "Open", "Exit", "Close"};
    static const char *const replies[] = {"Unchanged",    "Yes", "YesDialogCancelled",
                                          "YesSaveFails", "No",  "Cancel"};
    return std::string(commands[int(info.param.command)]) + "_" + replies[int(info.param.reply)];
}

// Produces 4 × 6 = 24 cases, grouped by command, with the replies varying fastest.
std::vector<PromptCase> allPromptCases()
{
    std::vector<PromptCase> cases;
    for (Command command : {Command::New, Command::Open, Command::Exit, Command::Close})
        for (Reply reply : {Reply::Unchanged, Reply::Yes, Reply::YesDialogCancelled,
                            Reply::YesSaveFails, Reply::No, Reply::Cancel})
            cases.push_back({command, reply});
    return cases;
}

// Adds the parameter to the fixture and nothing else, so each case gets its own folder and window.
class SavePromptTest : public ProjectCommandsTest, public testing::WithParamInterface<PromptCase>
{
};

} // namespace

// --- the question about unsaved changes ------------------------------------------------------

TEST_P(SavePromptTest, GuardsTheCommand)
{
    const auto [command, reply] = GetParam();
    // A project for Open to open, in a folder of its own so that this one shows what was saved.
    QTemporaryDir elsewhere;
    // This project is saved in a separate temporary folder, so it never appears in filesInDir.
    // Only files the prompt itself wrote show up there.
    const QString otherProject = elsewhere.filePath(QStringLiteral("anticline.svp"));
    {
        // A separate Project object is built and saved, so the window's project is untouched. It
        // goes out of scope before newWell runs.
        Project other;
        loadDipFile(other, kAnticline);
        saveProjectFile(other, otherProject);
    }
    newWell();
    // The small file holds 4 readings. A later count of 344 is how the test knows New or Open
    // loaded the anticline instead.
    ASSERT_EQ(project.data.count(), 4);
    // Forgets the dip-file dialog that newWell answered, so only dialogs raised by the command
    // under test are counted.
    platform.fileRequests.clear();
    // A freshly created project counts as changed. Clearing the flag makes the command go on
    // without asking anything.
    if (reply == Reply::Unchanged)
        project.projectChanged = false;

    // No code creates the "missing" subfolder, so a save there must fail.
    const QString saved = reply == Reply::YesSaveFails ? path(QStringLiteral("missing/saved.svp"))
                                                       : path(QStringLiteral("saved.svp"));
    // Answers are queued in the order they are consumed: the reply to the question first, then the
    // Save As file, then, further down, the command's own file.
    switch (reply) {
    case Reply::Unchanged:
        break;
    case Reply::Yes:
    case Reply::YesSaveFails:
        platform.messageAnswers.push_back(Answer::Yes);
        platform.fileAnswers.push_back(saved);
        break;
    case Reply::YesDialogCancelled:
        platform.messageAnswers.push_back(Answer::Yes);
        // std::nullopt cancels the Save As dialog after Yes. The command must then stop, just as
        // it does for Cancel.
        platform.fileAnswers.push_back(std::nullopt);
        break;
    case Reply::No:
        platform.messageAnswers.push_back(Answer::No);
        break;
    case Reply::Cancel:
        platform.messageAnswers.push_back(Answer::Cancel);
        break;
    }
    // A cancelled or failed save stops the command just like Cancel. Only Unchanged, Yes and No
    // let it go on.
    const bool goesOn = reply == Reply::Unchanged || reply == Reply::Yes || reply == Reply::No;
    // saves means the Save As dialog was shown, whether or not anything got written.
    const bool saves =
        reply == Reply::Yes || reply == Reply::YesDialogCancelled || reply == Reply::YesSaveFails;
    Names expectedDialogs;
    if (saves)
        expectedDialogs.push_back(kSaveAsTitle.toStdString());
    // window.close() returns false when the close event is ignored, which is how a stopped Close
    // is detected.
    bool closed = false;
    switch (command) {
    case Command::New:
        if (goesOn) {
            // The dip file for New is queued after any Save As answer, because New asks for it
            // only after the question has been settled.
            platform.fileAnswers.push_back(kAnticline);
            expectedDialogs.push_back("Open Dip File");
        }
        item("mnunewproj")->trigger();
        break;
    case Command::Open:
        if (goesOn) {
            platform.fileAnswers.push_back(otherProject);
            expectedDialogs.push_back("Open Project File");
        }
        item("mnuopenproj")->trigger();
        break;
    case Command::Exit:
        item("mnuexit")->trigger();
        break;
    case Command::Close:
        closed = window.close();
        break;
    }

    // The question, when there was something to save.
    const size_t questions = reply == Reply::Unchanged ? 0 : 1;
    // A failed save adds its own report after the question, so YesSaveFails expects two messages
    // and every other asked reply expects one.
    ASSERT_EQ(platform.messages.size(), questions + (reply == Reply::YesSaveFails ? 1 : 0));
    if (questions) {
        const MessageRequest &question = platform.messages[0];
        EXPECT_EQ(question.title, QStringLiteral("Warning"));
        EXPECT_EQ(question.text, QStringLiteral("Project information has changed.\nSave changes?"));
        EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(question.icon, MessageIcon::Exclamation);
        EXPECT_EQ(question.defaultAnswer, Answer::No);
    }

    // Save As first, when asked for, then the command's own dialog if it went on.
    Names dialogs;
    for (const FileDialogRequest &request : platform.fileRequests)
        dialogs.push_back(request.title.toStdString());
    EXPECT_EQ(dialogs, expectedDialogs);
    if (saves) {
        // Save As comes first, and it proposes well.svp in the dip file's folder: the dip file's
        // name with the project extension.
        const FileDialogRequest &request = platform.fileRequests[0];
        EXPECT_EQ(request.filter, kProjectFilter);
        EXPECT_EQ(request.defaultExtension, QStringLiteral("svp"));
        EXPECT_EQ(request.proposedName, path(QStringLiteral("well.svp")));
    }
    if (reply == Reply::YesSaveFails) {
        EXPECT_EQ(platform.messages[1].title, QStringLiteral("Save Project"));
        // The failure report names the path with native separators, so the check converts the
        // expected path the same way.
        EXPECT_TRUE(platform.messages[1].text.contains(QDir::toNativeSeparators(saved)))
            << platform.messages[1].text.toStdString();
    }

    // Only Yes with a save that went through writes anything, and it writes the open well.
    Names expectedFiles{"well.dip"};
    // Only Yes writes a file. "saved.svp" sorts before "well.dip", so it goes at the front of the
    // expected list.
    if (reply == Reply::Yes) {
        expectedFiles.insert(expectedFiles.begin(), "saved.svp");
        Project reread;
        // Rereading must give 4 readings: the small well that was open when the question was
        // asked, not the anticline loaded afterwards.
        openProjectFile(reread, saved);
        EXPECT_EQ(reread.data.count(), 4);
    }
    EXPECT_EQ(filesInDir(), expectedFiles);

    // The command itself.
    switch (command) {
    case Command::New:
        // 344 means the command went on and loaded the anticline; 4 means the small well is still
        // open.
        EXPECT_EQ(project.data.count(), goesOn ? 344 : 4);
        break;
    case Command::Open:
        EXPECT_EQ(project.data.count(), goesOn ? 344 : 4);
        // The open project's file name changes only when Open went on.
        EXPECT_EQ(project.projectFileName == otherProject, goesOn);
        break;
    case Command::Exit:
        // Exit hides the window only when it goes on.
        EXPECT_EQ(window.isVisible(), !goesOn);
        break;
    case Command::Close:
        EXPECT_EQ(closed, goesOn);
        EXPECT_EQ(window.isVisible(), !goesOn);
        break;
    }
    // A command that stopped kept the unsaved changes marked.
    EXPECT_TRUE(goesOn || project.projectChanged);
    // A busy depth of zero shows that every busy state was ended, on the paths that stop as well
    // as on those that go on.
    EXPECT_EQ(platform.busyDepth, 0);
}

// caseName turns each PromptCase into a readable name in the test list.
INSTANTIATE_TEST_SUITE_P(CommandsAndReplies, SavePromptTest, testing::ValuesIn(allPromptCases()),
                         caseName);

// --- Save and Save As -------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, SaveWritesBesideTheDipFileAndSaveAsWhereChosen)
{
    newWell();
    // The "[*]" in the title is Qt's placeholder; it shows a mark only while the window is flagged
    // modified.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Strativa SCAT Analysis - well.dip[*]"));
    EXPECT_TRUE(window.isWindowModified());
    platform.fileRequests.clear();

    // With no project file yet, Save writes beside the dip file without asking: well.dip becomes
    // well.svp.
    item("mnusproj")->trigger();
    EXPECT_TRUE(platform.fileRequests.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(filesInDir(), (Names{"well.dip", "well.svp"}));
    EXPECT_FALSE(project.projectChanged);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Strativa SCAT Analysis - well.svp[*]"));
    EXPECT_FALSE(window.isWindowModified());
    Project reread;
    openProjectFile(reread, path(QStringLiteral("well.svp")));
    EXPECT_EQ(reread.data.depth, project.data.depth);
    EXPECT_EQ(reread.data.dipRaw, project.data.dipRaw);

    // A change, then Save As under another name: the title follows the new name.
    item("mnucurves")->trigger();
    EXPECT_TRUE(window.isWindowModified());
    const QString other = path(QStringLiteral("other.svp"));
    // Save As proposes the current project file, well.svp, but the answer "other.svp" is what gets
    // used.
    saveAs(other);
    ASSERT_EQ(platform.fileRequests.size(), 1u);
    EXPECT_EQ(platform.fileRequests[0].proposedName, path(QStringLiteral("well.svp")));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(filesInDir(), (Names{"other.svp", "well.dip", "well.svp"}));
    EXPECT_EQ(project.projectFileName, other);
    EXPECT_FALSE(project.projectChanged);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Strativa SCAT Analysis - other.svp[*]"));
    EXPECT_FALSE(window.isWindowModified());
    // The later Save goes to the chosen file.
    item("mnucurves")->trigger();
    // The later Save writes to other.svp without any dialog. Reading showCurves back from that
    // file proves the toggled value went there.
    item("mnusproj")->trigger();
    Project rereadOther;
    openProjectFile(rereadOther, other);
    EXPECT_EQ(rereadOther.display.showCurves, project.display.showCurves);
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(ProjectCommandsTest, SaveAsWithoutAProjectWritesNothing)
{
    // The check mark alone marks the project changed, so New asks before there is a project.
    item("mnucurves")->trigger();
    // Toggling a check mark marks the project changed even though no project exists, yet Save As
    // stays disabled.
    ASSERT_TRUE(project.projectChanged);
    ASSERT_FALSE(item("mnusaveproj")->isEnabled());
    // Yes to the question, then std::nullopt for New's own dip-file dialog. The save cannot run,
    // so a warning appears instead of a Save As dialog.
    platform.messageAnswers.push_back(Answer::Yes);
    platform.fileAnswers.push_back(std::nullopt); // New's own dialog
    item("mnunewproj")->trigger();

    // Two messages are expected: the question first, then the refusal to save.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].title, QStringLiteral("Warning"));
    EXPECT_EQ(platform.messages[1].text,
              QStringLiteral("Data entry is not complete.\nProject cannot be saved."));
    for (const FileDialogRequest &request : platform.fileRequests)
        EXPECT_NE(request.title, kSaveAsTitle);
    // Nothing was saved, so the project is still marked changed.
    EXPECT_TRUE(project.projectChanged);
}

TEST_F(ProjectCommandsTest, FailedSaveIsReportedAndTheProjectStaysChanged)
{
    // Two ways to reach a folder that does not exist: choose one in Save As, or delete the dip
    // file's folder before a plain Save.
    struct Case
    {
        const char *what;
        bool saveAs;
    };
    for (const Case &c : {Case{"Save As into a missing folder", true},
                          Case{"Save after the dip file's folder went away", false}}) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, with the well kept in a "sub" folder. Deleting that
        // subfolder leaves the temporary folder itself in place.
        QTemporaryDir wellDir;
        const QString sub = wellDir.filePath(QStringLiteral("sub"));
        ASSERT_TRUE(QDir().mkpath(sub));
        ASSERT_TRUE(QFile::copy(kSmall, sub + QStringLiteral("/well.dip")));
        newProject(sub + QStringLiteral("/well.dip"));
        // Drops the question that the second case's newProject asks about the still-changed first
        // project.
        platform.messages.clear();
        QString target = sub + QStringLiteral("/well.svp");
        if (c.saveAs) {
            target = wellDir.filePath(QStringLiteral("missing/well.svp"));
            saveAs(target);
        } else {
            // After its folder is removed, a plain Save still targets well.svp beside the dip
            // file, and that write must fail.
            ASSERT_TRUE(QDir(sub).removeRecursively());
            item("mnusproj")->trigger();
        }
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("Save Project"));
        EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(target)))
            << platform.messages[0].text.toStdString();
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_TRUE(project.projectChanged);
        EXPECT_TRUE(window.isWindowModified());
        // The failed save leaves the project changed, so the next iteration's newProject asks the
        // question; this queued No answers it.
        platform.messageAnswers.push_back(Answer::No); // the next New's question
    }
    // The No queued in the last iteration is never consumed, so it is dropped here.
    platform.messageAnswers.clear();
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(ProjectCommandsTest, SaveThatFailsMidWriteKeepsTheOldFile)
{
    newWell(kAnticline);
    item("mnusproj")->trigger();
    const QString target = path(QStringLiteral("well.svp"));
    const QByteArray before = fileBytes(target);
    ASSERT_FALSE(before.isEmpty());

    // The new file is longer than the old by the interpretation it adds.
    saveInterpretationAs(QStringLiteral("Crest"));
    ASSERT_TRUE(project.projectChanged);
    // The new contents are written to a separate folder only to learn their size; the real target
    // is not touched.
    QTemporaryDir probeDir;
    const QString probe = probeDir.filePath(QStringLiteral("probe.svp"));
    saveProjectFile(project, probe);
    const qint64 newSize = QFileInfo(probe).size();
    // The new file must be over 500 bytes longer than the old. A limit 300 below the new size then
    // lies above the old size. For example, with an old size of 2000 and a new size of 2600, the
    // limit is 2300: the new write is cut short while the old file is left as it was.
    ASSERT_GT(newSize, before.size() + 500);
    {
        // The braces bound the limit object's lifetime to this one Save.
        const FileSizeLimit limit(rlim_t(newSize - 300));
        item("mnusproj")->trigger();
    }
    // The old bytes must remain intact, so the save must not truncate and overwrite the target in
    // place before the new contents are complete.
    EXPECT_EQ(fileBytes(target), before);
    EXPECT_TRUE(project.projectChanged);
    EXPECT_TRUE(window.isWindowModified());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Save Project"));
    EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(target)));
    // Nothing half-written is left beside it.
    EXPECT_EQ(filesInDir(), (Names{"well.dip", "well.svp"}));
    EXPECT_EQ(platform.busyDepth, 0);
}

// --- Open -------------------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, OpenRestoresASavedProject)
{
    newProject(kAnticline);
    // A copy taken before smoothing, so that after opening the shown values can be checked against
    // the plain file values.
    const DipDataSet fileValues = project.data;
    saveInterpretationAs(QStringLiteral("Whole well"));
    project.window = {4100, 4200};
    window.redrawViews();
    saveInterpretationAs(QStringLiteral("Crest, upper"));
    // Choosing the second option turns smoothing on, which changes dipShown; the assertion below
    // confirms it.
    option1(1)->click();
    ASSERT_TRUE(project.smoothingOn);
    ASSERT_NE(project.data.dipShown, fileValues.dipShown);
    const QString saved = path(QStringLiteral("anticline.svp"));
    saveAs(saved);
    ASSERT_TRUE(platform.messages.empty());

    // Another well, then a dip file that is refused: the other well stays open.
    newProject(kSmall);
    platform.messageAnswers.push_back(Answer::No);
    // The words file is refused, so the small well with its 4 readings stays open. The queued No
    // answered the question about the anticline's unsaved changes.
    newProject(kWords);
    ASSERT_TRUE(projectCommandsEnabled());
    ASSERT_EQ(project.data.count(), 4);
    platform.messages.clear();
    // No answers the question about the small well before the saved file is opened.
    platform.messageAnswers.push_back(Answer::No);
    platform.fileAnswers.push_back(saved);
    item("mnuopenproj")->trigger();

    EXPECT_EQ(platform.messages.size(), 1u); // the question only
    EXPECT_EQ(project.data.depth, fileValues.depth);
    EXPECT_EQ(project.data.dipRaw, fileValues.dipRaw);
    EXPECT_EQ(project.data.dipShown, fileValues.dipShown);
    EXPECT_EQ(project.data.azimuthShown, fileValues.azimuthShown);
    EXPECT_EQ(interpretationNames(project), (Names{"Whole well", "Crest, upper"}));
    // After opening, smoothing is off and the first option is checked, so the shown values match
    // the file's own.
    EXPECT_FALSE(project.smoothingOn);
    EXPECT_TRUE(option1(0)->isChecked());
    EXPECT_FALSE(option1(1)->isChecked());
    // The opened project counts as changed, even though it comes straight from a file.
    EXPECT_TRUE(project.projectChanged);
    EXPECT_TRUE(projectCommandsEnabled());
    EXPECT_EQ(project.projectFileName, saved);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Strativa SCAT Analysis - anticline.svp[*]"));
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(ProjectCommandsTest, RefusedProjectFileLeavesTheOpenProjectAsItWas)
{
    // A good file to spoil, with one interpretation.
    newProject(kAnticline);
    saveInterpretationAs(QStringLiteral("Only"));
    const QString good = path(QStringLiteral("good.svp"));
    saveAs(good);
    const QByteArray text = fileBytes(good);
    QList<QByteArray> lines = text.split('\n');
    // Line 18 counts the interpretations; each takes a name line and six lines of settings.
    ASSERT_EQ(lines[17].trimmed(), QByteArray("1"));

    // Line 14 holds the bounds of the filter in force, which the open project would take on.
    // Commas keep the word to its own field: before a blank it would run on to the line's end.
    QList<QByteArray> wordForBound = lines;
    // Index 13 is the fourteenth line of the file, because the split list counts from zero.
    wordForBound[13] = "\"steep\",90,-180,180";
    QByteArray binary = text;
    // A NUL byte in the middle of otherwise valid text must be enough for the file to be refused.
    binary[binary.size() / 2] = '\0';
    QList<QByteArray> wordForNumber = lines;
    // Trailing empty lines are dropped, so back() is the last real line. Its leading fields are
    // replaced by the word "deep", and only its final field is kept.
    while (wordForNumber.back().trimmed().isEmpty())
        wordForNumber.removeLast();
    wordForNumber.back() = "deep " + wordForNumber.back().trimmed().split(' ').last();
    // Copies the first 17 lines, then a count of 51, then 51 copies of the seven lines of the one
    // saved interpretation (indices 18 to 24), then the rest. That is one more than the 50
    // allowed.
    QList<QByteArray> tooMany = lines.mid(0, 17);
    tooMany << "51";
    for (int copy = 0; copy < 51; ++copy)
        tooMany << lines.mid(18, 7);
    tooMany << lines.mid(25);
    const std::pair<const char *, QByteArray> badFiles[] = {
        {"truncated", text.left(text.size() / 2)},
        {"binary", binary},
        {"text for a number", wordForNumber.join('\n')},
        {"text for a filter bound", wordForBound.join('\n')},
        {"51 interpretations", tooMany.join('\n')},
    };

    // The project that must survive: another well, zoomed, with an interpretation of its own.
    newWell();
    project.window = {1210, 1280};
    window.redrawViews();
    saveInterpretationAs(QStringLiteral("Kept"));
    // Clearing the flag lets each refused open prove that it left the project unmarked.
    project.projectChanged = false;
    const DipDataSet data = project.data;
    const QString fileName = project.projectFileName;
    // A pixel image of the display, so any redraw caused by a refused file would show up as a
    // difference.
    const QImage shown = display();
    platform.messages.clear();

    // Every refused file must beep exactly once, so the expected count is raised by one per case.
    int beeps = platform.beeps;
    for (const auto &[what, bytes] : badFiles) {
        SCOPED_TRACE(what);
        const QString bad = path(QStringLiteral("bad.svp"));
        // Removing the old file first guarantees each case reads only its own bytes.
        QFile::remove(bad);
        writeFile(bad, bytes);
        platform.fileAnswers.push_back(bad);
        item("mnuopenproj")->trigger();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("Open Project"));
        EXPECT_EQ(platform.messages[0].text,
                  QStringLiteral("This is not a valid Strativa project file."));
        EXPECT_EQ(platform.beeps, ++beeps);
        platform.messages.clear();

        EXPECT_EQ(project.data.depth, data.depth);
        EXPECT_EQ(project.data.dipShown, data.dipShown);
        EXPECT_EQ(project.data.passesFilter, data.passesFilter);
        EXPECT_EQ(interpretationNames(project), Names{"Kept"});
        EXPECT_EQ(project.window.top, 1210);
        EXPECT_EQ(project.window.bottom, 1280);
        EXPECT_EQ(project.projectFileName, fileName);
        EXPECT_FALSE(project.projectChanged);
        EXPECT_TRUE(projectCommandsEnabled());
        EXPECT_EQ(display(), shown);
    }

    // The good file itself opens: the spoiling, not the file, was refused.
    platform.fileAnswers.push_back(good);
    // The unspoiled file opens without a message and brings its one interpretation, "Only".
    item("mnuopenproj")->trigger();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(interpretationNames(project), Names{"Only"});

    // A cancelled dialog beeps and changes nothing.
    project.projectChanged = false;
    const QImage opened = display();
    platform.fileAnswers.push_back(std::nullopt);
    // A cancelled dialog beeps but leaves the file name, the changed flag and the display as they
    // were.
    item("mnuopenproj")->trigger();
    EXPECT_EQ(platform.beeps, beeps + 1);
    EXPECT_EQ(project.projectFileName, good);
    EXPECT_FALSE(project.projectChanged);
    EXPECT_EQ(display(), opened);
    EXPECT_EQ(platform.busyDepth, 0);
}

// --- interpretations --------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, SaveAddsAnInterpretationUpToFifty)
{
    newProject(kSmall);
    project.projectChanged = false;
    // The display without an interpretation name, so a name shown at its head makes the image
    // differ.
    const QImage unnamed = display();

    Intform *form = openInterpretations();
    EXPECT_TRUE(form->isVisible());
    form->Text1->setText(QStringLiteral("Lower limb"));
    // Saving under the typed name also closes the form.
    form->InterpSave->click();
    EXPECT_EQ(interpretationNames(project), Names{"Lower limb"});
    EXPECT_EQ(project.shownInterpretationName, QStringLiteral("Lower limb"));
    EXPECT_NE(display(), unnamed); // the name heads the depth display
    EXPECT_TRUE(project.projectChanged);
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(platform.messages.empty());

    // Opened again: the names in order and an empty name to save under.
    saveInterpretationAs(QStringLiteral("Upper limb"));
    form = openInterpretations();
    EXPECT_EQ(listedNames(form), (Names{"Lower limb", "Upper limb"}));
    // On reopening, the name field is empty and the list shows names in saved order.
    EXPECT_TRUE(form->Text1->text().isEmpty());

    // Fills the rest directly, "I2" to "I49", so with the two already saved the project holds
    // exactly kMaxInterpretations, that is 50.
    for (int i = 2; i < kMaxInterpretations; ++i)
        ASSERT_TRUE(saveInterpretation(project, QStringLiteral("I%1").arg(i)));
    // Cleared so the test can show that a refused fifty-first save leaves the project unmarked.
    project.projectChanged = false;
    saveInterpretationAs(QStringLiteral("One too many"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("\nOnly 50 interpretations\n     can be saved."));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    // The count stays at 50 and the last entry is still "I49", so nothing was replaced.
    EXPECT_EQ(project.interpretationCount(), kMaxInterpretations);
    EXPECT_EQ(project.interpretations.back().name, QStringLiteral("I49"));
    EXPECT_FALSE(project.projectChanged);
}

TEST_F(ProjectCommandsTest, DeleteMovesTheLaterInterpretationsUp)
{
    newProject(kSmall);
    for (const char *name : {"First", "Second", "Third"})
        saveInterpretationAs(QString::fromLatin1(name));
    project.projectChanged = false;

    // Asked first: No keeps it.
    Intform *form = openInterpretations();
    // Row 0 is "First". Answering No must leave all three interpretations and the changed flag
    // untouched.
    form->IntList->setCurrentRow(0);
    platform.messageAnswers.push_back(Answer::No);
    form->InterpDelete->click();
    EXPECT_EQ(project.interpretationCount(), 3);
    EXPECT_FALSE(project.projectChanged);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Delete Interpretation"));
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Delete the interpretation \"First\"?"));
    EXPECT_EQ(platform.messages[0].defaultAnswer, Answer::No);

    platform.messageAnswers.push_back(Answer::Yes);
    // The same row is still selected. Yes deletes "First" and the later entries move up one place.
    form->InterpDelete->click();
    EXPECT_EQ(project.interpretationCount(), 2);
    EXPECT_EQ(interpretationNames(project), (Names{"Second", "Third"}));
    EXPECT_TRUE(project.projectChanged);
    // A completed delete closes the form.
    EXPECT_FALSE(form->isVisible());

    form = openInterpretations();
    EXPECT_EQ(listedNames(form), (Names{"Second", "Third"}));
    EXPECT_TRUE(form->Text1->text().isEmpty());
}

TEST_F(ProjectCommandsTest, RetrieveRestoresTheSavedStateAndRedraws)
{
    newProject(kAnticline);
    saveInterpretationAs(QStringLiteral("Whole well"));
    project.window = {4050, 4150};
    window.redrawViews();
    saveInterpretationAs(QStringLiteral("Kept"));
    // A full copy, so every field an interpretation keeps can be compared after retrieving.
    const Project kept = project;
    const QImage keptDisplay = display();

    // Change everything an interpretation keeps.
    item("mnu4")->trigger();
    project.zones.boundary[2] += 7;
    project.zones.zoneColor[1] = rgb(1, 2, 3);
    project.fold = {5.0, 20.0, 12.0};
    for (const char *name : {"mnuplottops", "mnutadpoles", "mnucurves"})
        item(name)->trigger();
    item("mnu6bin")->trigger();
    project.display.dadLimit = 60;
    project.display.dvaLimit = 45;
    project.display.ldipLimit = 30;
    project.display.tdipLimit = 20;
    // Setting the maximum dip to 5 in the filters form and applying it changes which readings pass
    // the filter.
    filtersform *filters = window.filtersForm();
    filters->show();
    filters->Text1[DataFilter::MaxDip]->setText(QStringLiteral("5"));
    filters->Command1_Click();
    project.window = {4200, 4300};
    window.redrawViews();
    ASSERT_NE(project.data.passesFilter, kept.data.passesFilter);
    ASSERT_NE(display(), keptDisplay);
    // Retrieving must not mark the project changed, so the flag is cleared first to detect that.
    project.projectChanged = false;

    Intform *form = openInterpretations();
    // Row 1 is "Kept", the second interpretation saved.
    form->IntList->setCurrentRow(1);
    form->InterpRetrieve->click();

    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(project.projectChanged);
    EXPECT_EQ(project.shownInterpretationName, QStringLiteral("Kept"));
    EXPECT_EQ(project.window.top, 4050);
    EXPECT_EQ(project.window.bottom, 4150);
    EXPECT_EQ(project.fold.longitudinal, kept.fold.longitudinal);
    EXPECT_EQ(project.fold.plunge, kept.fold.plunge);
    EXPECT_EQ(project.fold.vertex, kept.fold.vertex);
    EXPECT_EQ(project.filter.qualityChecks, kept.filter.qualityChecks);
    EXPECT_EQ(project.filter.bounds, kept.filter.bounds);
    EXPECT_EQ(project.data.passesFilter, kept.data.passesFilter);
    for (const char *name : {"mnuplottops", "mnutadpoles", "mnucurves"})
        EXPECT_TRUE(item(name)->isChecked()) << name;
    EXPECT_TRUE(project.display.showHorizons && project.display.showTadpoles &&
                project.display.showCurves);
    EXPECT_EQ(project.display.dadLimit, kept.display.dadLimit);
    EXPECT_EQ(project.display.dvaLimit, kept.display.dvaLimit);
    EXPECT_EQ(project.display.ldipLimit, kept.display.ldipLimit);
    EXPECT_EQ(project.display.tdipLimit, kept.display.tdipLimit);
    EXPECT_EQ(project.display.binCount, kept.display.binCount);
    // The bin menu mark follows the restored bin count, not only the stored value.
    EXPECT_TRUE(item("mnu18bin")->isChecked());
    EXPECT_EQ(project.zones.zoneCount, kept.zones.zoneCount);
    // The zone menu mark follows the restored zone count.
    EXPECT_TRUE(item("mnu8")->isChecked());
    EXPECT_EQ(project.zones.zoneColor, kept.zones.zoneColor);
    EXPECT_EQ(project.zones.boundary, kept.zones.boundary);
    // The retrieved state must redraw into exactly the image saved with "Kept".
    EXPECT_EQ(display(), keptDisplay);
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(ProjectCommandsTest, OpenDialogsShowTheProjectLoadedWhileTheyWereOpen)
{
    // The project to come: another well with three interpretations, saved to a file.
    newProject(kAnticline);
    for (const char *name : {"Next 0", "Next 1", "Next 2"})
        saveInterpretationAs(QString::fromLatin1(name));
    const QString next = path(QStringLiteral("next.svp"));
    // Written directly with saveProjectFile, so no dialog or message is queued or consumed.
    saveProjectFile(project, next);

    // The project in memory: two interpretations, its dialogs open, with elevations.
    platform.messageAnswers.push_back(Answer::No);
    // No answers the question about the anticline project that is still open.
    newWell();
    for (const char *name : {"Old 0", "Old 1"})
        saveInterpretationAs(QString::fromLatin1(name));
    project.well.kb = 1234.5;
    project.display.dvaLimit = 45;
    item("mnulimits")->trigger();
    Intform *form = openInterpretations();
    ASSERT_EQ(listedNames(form), (Names{"Old 0", "Old 1"}));
    // Text typed into the form must survive when another project is opened underneath it.
    form->Text1->setText(QStringLiteral("typed"));

    platform.messageAnswers.push_back(Answer::No);
    platform.fileAnswers.push_back(next);
    item("mnuopenproj")->trigger();
    ASSERT_EQ(interpretationNames(project), (Names{"Next 0", "Next 1", "Next 2"}));
    // The open form's list is refreshed to the new project's names, and no row is left selected,
    // so Delete is disabled.
    EXPECT_EQ(listedNames(form), (Names{"Next 0", "Next 1", "Next 2"}));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("typed"));
    EXPECT_FALSE(form->InterpDelete->isEnabled());
    // The limits form, left open, must show the newly opened project's limit, not the 45 set on
    // the old one.
    EXPECT_TRUE(window.limitsForm()->Option2[5]->isChecked()) << "the limit of the new project";

    // Delete removes the interpretation clicked, by its name.
    form->IntList->setCurrentRow(1);
    platform.messageAnswers.push_back(Answer::Yes);
    form->InterpDelete->click();
    // Row 1 was "Next 1", and that is the one removed.
    EXPECT_EQ(interpretationNames(project), (Names{"Next 0", "Next 2"}));

    // A row that names no slot any more reaches nothing, and the list is put right.
    form = openInterpretations();
    // Only two entries remain, so rows 2 and 7 name nothing. Both signals must leave the project
    // unchanged and the list as it was.
    emit form->retrieveRequested(2);
    emit form->deleteRequested(7);
    EXPECT_EQ(interpretationNames(project), (Names{"Next 0", "Next 2"}));
    EXPECT_EQ(listedNames(form), (Names{"Next 0", "Next 2"}));

    // The next well starts with no elevations of the last.
    EXPECT_EQ(project.well.kb, Loose());
    // No answers the question about the changed project before the next New.
    platform.messageAnswers.push_back(Answer::No);
    project.well.gl = 10.0;
    newProject(kAnticline);
    EXPECT_EQ(project.well.gl, Loose());
    // An empty queue shows the question was asked and answered.
    EXPECT_TRUE(platform.messageAnswers.empty());
}

TEST_F(ProjectCommandsTest, YesSavesAProjectToItsOwnFileWithoutAskingWhere)
{
    newWell();
    // Save As sets the project's own file, which a later Yes to the question reuses.
    saveAs(path(QStringLiteral("own.svp")));
    ASSERT_EQ(project.projectFileName, path(QStringLiteral("own.svp")));
    saveInterpretationAs(QStringLiteral("Unsaved"));
    // Counts the file dialogs so far, so the next check can confirm that only one more was added.
    const std::size_t asked = platform.fileRequests.size();

    // Yes to the question saves to own.svp without asking where, then New asks only for the dip
    // file.
    platform.messageAnswers.push_back(Answer::Yes);
    newProject(kAnticline);
    // Only the dip file was asked for: the project went back to its own file.
    ASSERT_EQ(platform.fileRequests.size(), asked + 1);
    EXPECT_EQ(platform.fileRequests.back().title, QStringLiteral("Open Dip File"));
    Project reread;
    openProjectFile(reread, path(QStringLiteral("own.svp")));
    // The reread file contains "Unsaved", so the save after Yes really went to the project's own
    // file.
    EXPECT_EQ(interpretationNames(reread), Names{"Unsaved"});
    // More than 4 readings means New went on and loaded the anticline.
    EXPECT_GT(project.data.count(), 4);
}

TEST_F(ProjectCommandsTest, DoubleClickingANameRetrievesIt)
{
    newProject(kAnticline);
    saveInterpretationAs(QStringLiteral("Whole well"));
    project.window = {4100, 4150};
    window.redrawViews();
    saveInterpretationAs(QStringLiteral("Upper"));
    // After mnufull, the retrieve must bring back the saved window top of 4100.
    item("mnufull")->trigger();

    Intform *form = openInterpretations();
    // Row 1 is "Upper", the interpretation saved with the 4100 to 4150 window.
    QListWidgetItem *upper = form->IntList->item(1);
    const QRect where = form->IntList->visualItemRect(upper);
    // A double click is a press, a release and the second press of a double click.
    QTest::mouseClick(form->IntList->viewport(), Qt::LeftButton, {}, where.center());
    // mouseDClick sends only the second press of a double click, so a single click is sent first
    // to complete the sequence.
    QTest::mouseDClick(form->IntList->viewport(), Qt::LeftButton, {}, where.center());
    EXPECT_EQ(project.shownInterpretationName, QStringLiteral("Upper"));
    EXPECT_EQ(project.window.top, 4100);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProjectCommandsTest, ALogFileGivenToNewProjectPointsToImportDips)
{
    const QString las = path(QStringLiteral("picks.las"));
    // STRATIVA_TEST_DATA is concatenated with the literal at compile time to form the path of the
    // source LAS file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(STRATIVA_TEST_DATA "/picks.las"), las));
    newProject(las);
    // One message must explain the refusal and point to Import Dips.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("This is not a valid Strativa data file.\nTo read the picks of a LAS "
                             "file or a CSV table, choose File ▸ Import Dips."));
}
