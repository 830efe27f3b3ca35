#include "dipmainfixture.h"

#include "app/preferencesio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace strativa;

namespace {

// A main window started over a store that the test filled first, as a user's second run.
struct StartedWindow
{
    explicit StartedWindow(const QMap<QString, QString> &stored)
    {
        platform.store.values = stored;
        window = std::make_unique<Dipmain>(project, platform, QSize(1280, 1024));
        window->show();
        QApplication::processEvents();
    }
    QAction *item(const char *name) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }

    Project project;
    ScriptedPlatform platform;
    std::unique_ptr<Dipmain> window;
};

TEST(PreferencesWindow, StoredSettingsAreInForceAtStartUp)
{
    testing::internal::CaptureStderr();
    const StartedWindow started({{QStringLiteral("Symbol Size"), QStringLiteral("4")},
                                 {QStringLiteral("Toolbar Help"), QStringLiteral("1")},
                                 {QStringLiteral("Number of Bins"), QStringLiteral("9")},
                                 {QStringLiteral("Limit of Tangent"), QStringLiteral("0")}});
    const std::string errors = testing::internal::GetCapturedStderr();

    for (int type = 1; type <= 6; ++type)
        EXPECT_EQ(started.item(qPrintable(QStringLiteral("mnusym%1").arg(type)))->isChecked(),
                  type == 4)
            << type;
    // Type 4: the small symbol without its outline.
    EXPECT_EQ(started.project.display.symbolRadius, kTwipsPerPixel);
    EXPECT_FALSE(started.project.display.symbolOutline);
    EXPECT_TRUE(started.item("mnutoolhelp")->isChecked());
    EXPECT_TRUE(started.window->findChild<QWidget *>(QStringLiteral("Picture5"))->isVisible());
    EXPECT_TRUE(started.item("mnu9bin")->isChecked());
    EXPECT_FALSE(started.item("mnu18bin")->isChecked());
    // A limit of 0 cannot be used: the window starts all the same, with the default 45.
    EXPECT_TRUE(started.item("mnu45")->isChecked());
    EXPECT_NE(errors.find("\"Limit of Tangent\" = \"0\""), std::string::npos) << errors;
    // Reading the store wrote nothing to it.
    EXPECT_EQ(started.platform.store.values.size(), 4);
}

TEST(PreferencesWindow, SavePreferencesWritesTheSettingsInForce)
{
    const StartedWindow first({});
    for (const char *name : {"mnusym6", "mnutoolhelp", "mnu12bin", "mnu20", "mnuplottops"})
        first.item(name)->trigger();
    EXPECT_TRUE(first.platform.store.values.isEmpty()) << "saved before Save Preferences";

    first.item("mnusaveini")->trigger();
    const QMap<QString, QString> &stored = first.platform.store.values;
    EXPECT_EQ(stored.size(), 46);
    EXPECT_EQ(stored.value(QStringLiteral("Symbol Size")), QStringLiteral("6"));
    EXPECT_EQ(stored.value(QStringLiteral("Toolbar Help")), QStringLiteral("1"));
    EXPECT_EQ(stored.value(QStringLiteral("Number of Bins")), QStringLiteral("12"));
    EXPECT_EQ(stored.value(QStringLiteral("Limit of Tangent")), QStringLiteral("20"));
    EXPECT_EQ(stored.value(QStringLiteral("Plot Tops")), QStringLiteral("0"));
    EXPECT_TRUE(first.platform.messages.empty());

    // The next run starts with them.
    StartedWindow next(stored);
    for (const char *name : {"mnusym6", "mnutoolhelp", "mnu12bin", "mnu20"})
        EXPECT_TRUE(next.item(name)->isChecked()) << name;
    EXPECT_FALSE(next.item("mnuplottops")->isChecked());
    EXPECT_FALSE(next.item("mnusym2")->isChecked());

    // A store that cannot be written is reported.
    next.platform.store.writeFails = true;
    next.item("mnusaveini")->trigger();
    ASSERT_EQ(next.platform.messages.size(), 1u);
    EXPECT_EQ(next.platform.messages[0].title, QStringLiteral("Save Preferences"));
    EXPECT_EQ(next.platform.messages[0].text,
              QStringLiteral("The preferences could not be saved to /home/user/Strativa.conf.\n"
                             "No space left on device"));
}

TEST(PreferencesWindow, ProjectsLeaveTheStoreAlone)
{
    const QMap<QString, QString> stored = {
        {QStringLiteral("Number of Colors"), QStringLiteral("4")},
        {QStringLiteral("QualAll"), QStringLiteral("0")},
        {QStringLiteral("QualA"), QStringLiteral("1")}};
    StartedWindow started(stored);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("small.svp"));

    // A new well is filtered and coloured by the stored preferences.
    started.platform.fileAnswers.push_back(kSmall);
    started.item("mnunewproj")->trigger();
    ASSERT_TRUE(started.project.loaded);
    EXPECT_EQ(started.project.zones.zoneCount, 4);
    int passing = 0;
    for (char passes : started.project.data.passesFilter)
        passing += passes != 0;
    EXPECT_LT(passing, started.project.data.count());

    // Settings changed, the project saved and opened again, the window closed.
    started.item("mnusym5")->trigger();
    started.item("mnu6")->trigger();
    started.platform.fileAnswers.push_back(path);
    started.item("mnusaveproj")->trigger();
    ASSERT_TRUE(QFile::exists(path));
    started.platform.fileAnswers.push_back(path);
    started.item("mnuopenproj")->trigger();
    EXPECT_EQ(started.project.zones.zoneCount, 6);
    started.platform.messageAnswers.push_back(Answer::No);
    started.window->close();

    EXPECT_EQ(started.platform.store.values, stored);
}

// The settings file in INI form, in a folder of the test's own.
class SettingsFileTest : public testing::Test
{
protected:
    QString fileName() const { return dir.filePath(QStringLiteral("Strativa/Strativa.conf")); }

    QTemporaryDir dir;
};

TEST_F(SettingsFileTest, KeepsThePreferencesInTheStartupGroup)
{
    {
        // The folder is made with the file.
        IniSettingsStore store(fileName());
        EXPECT_FALSE(store.value(QStringLiteral("Window Size")));
        store.setValue(QStringLiteral("Window Size"), QStringLiteral("25"));
        store.setValue(QStringLiteral("Longitudinal Direction"), QStringLiteral("N30E, about"));
        EXPECT_TRUE(store.sync());
    }
    QFile file(fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("[Startup]"));

    const IniSettingsStore again(fileName());
    EXPECT_EQ(again.value(QStringLiteral("Window Size")), QStringLiteral("25"));
    EXPECT_EQ(again.value(QStringLiteral("Longitudinal Direction")), QStringLiteral("N30E, about"));

    // A folder that cannot be made: the write fails, and says so.
    IniSettingsStore blocked(dir.filePath(QStringLiteral("Strativa/Strativa.conf/Strativa.conf")));
    blocked.setValue(QStringLiteral("Window Size"), QStringLiteral("25"));
    EXPECT_FALSE(blocked.sync());
    EXPECT_EQ(
        blocked.errorString(),
        QStringLiteral("The folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("Strativa/Strativa.conf")))));
}

TEST_F(SettingsFileTest, ReadsAFileWrittenByHand)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Strativa"))));
    QFile file(fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Startup]\nAverage Type=0\nPlunge=12,5\nColor0=255\n");
    file.close();

    const IniSettingsStore store(fileName());
    EXPECT_EQ(store.value(QStringLiteral("Average Type")), QStringLiteral("0"));
    // A comma outside quotes does not split a preference in two.
    EXPECT_EQ(store.value(QStringLiteral("Plunge")), QStringLiteral("12,5"));
    // Put back together, it is still no plunge: that key alone takes its default.
    Project project;
    const std::vector<RefusedPreference> refused = loadPreferences(project, store);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].key, QStringLiteral("Plunge"));
    EXPECT_EQ(project.fold.plunge.toDouble(), 10);
    EXPECT_FALSE(project.smoothing.median);
    EXPECT_EQ(project.zones.zoneColor[0], rgb(255, 0, 0));
}

// Qt's reader would rebuild "@Variant(...)" from binary data, and this one, found by fuzzing,
// made it reserve some 25 GB at start-up. It is read as the text it is: Vertex alone takes its
// default, with a warning, and a save keeps the value as it was.
TEST_F(SettingsFileTest, ReadsAValueInBinaryFormAsText)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Strativa"))));
    const QByteArray vertex =
        QByteArray("Vertex=@Variant(\\0\\0\\0\\v\xff\xff\xff") + "2\\0\\0\\0\\x5)\n";
    QFile file(fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Startup]\nPlunge=12\n" + vertex);
    file.close();

    IniSettingsStore store(fileName());
    Project project;
    const std::vector<RefusedPreference> refused = loadPreferences(project, store);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].key, QStringLiteral("Vertex"));
    EXPECT_FALSE(refused[0].warning().isEmpty());
    EXPECT_EQ(project.fold.vertex.toDouble(), 0);
    EXPECT_EQ(project.fold.plunge.toDouble(), 12);

    store.setValue(QStringLiteral("Plunge"), QStringLiteral("15"));
    ASSERT_TRUE(store.sync()) << store.errorString().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        file.readAll(),
        "[Startup]\nPlunge=15\nVertex=@Variant(\\0\\0\\0\\v\\xfffd\\xfffd\\xfffd\\x32\\0\\0\\0"
        "\\x5)\n");
}

// A save puts what was set over the file as it is then: what another copy of the program saved
// in between stays. A file with lines that are no settings is left as it is, and the save says
// why.
TEST_F(SettingsFileTest, SavesOverWhatIsThereAndNeverOverAnotherKindOfFile)
{
    IniSettingsStore first(fileName());
    IniSettingsStore second(fileName(), QString());
    first.setValue(QStringLiteral("Plunge"), QStringLiteral("15"));
    second.setValue(QStringLiteral("Recent/File1"), QStringLiteral("/data/well.svp"));
    ASSERT_TRUE(second.sync());
    ASSERT_TRUE(first.sync());
    // Nothing set since: nothing to write.
    EXPECT_TRUE(second.sync());
    const IniSettingsStore both(fileName(), QString());
    EXPECT_EQ(both.value(QStringLiteral("Startup/Plunge")), QStringLiteral("15"));
    EXPECT_EQ(both.value(QStringLiteral("Recent/File1")), QStringLiteral("/data/well.svp"));

    QFile file(fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Startup]\nPlunge=15\nthe notes I keep here\n");
    file.close();
    IniSettingsStore third(fileName());
    EXPECT_EQ(third.value(QStringLiteral("Plunge")), QStringLiteral("15"));
    third.setValue(QStringLiteral("Plunge"), QStringLiteral("20"));
    EXPECT_FALSE(third.sync());
    EXPECT_EQ(third.errorString(), QStringLiteral("The file is not a settings file in INI form."));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[Startup]\nPlunge=15\nthe notes I keep here\n");
}

} // namespace
