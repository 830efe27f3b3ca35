#include "model/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

using namespace strativa;

namespace {

// Every key with the text a first run stores for it.
const std::map<std::string, std::string> kDefaults = {
    {"Average Type", "1"},
    {"Smoothing Window Type", "1"},
    {"Window Size", "10"},
    {"Measurement Units", "1"},
    {"Location Type", "1"},
    {"Toolbar Help", "0"},
    {"Longitudinal Direction", "0"},
    {"Plunge", "10"},
    {"Vertex", "0"},
    {"Plot Tops", "1"},
    {"Plot Tadpoles", "1"},
    {"QualAll", "1"},
    {"QualA", "0"},
    {"QualB", "0"},
    {"QualC", "0"},
    {"QualD", "0"},
    {"Min Dip", "0"},
    {"Max Dip", "90"},
    {"Min Azimuth", "-180"},
    {"Max Azimuth", "180"},
    {"Theoretical Curves", "1"},
    {"Curve Width", "2"},
    {"Symbol Size", "2"},
    {"Limit of Tangent", "45"},
    {"Limit of Dip vs Depth", "90"},
    {"Limit of DvA", "90"},
    {"Limit of LDip vs Depth", "90"},
    {"Limit of TDip vs Depth", "90"},
    {"Number of Bins", "18"},
    {"Number of Colors", "8"},
    {"Color0", "16711680"},
    {"Color1", "15780518"},
    {"Color2", "16776960"},
    {"Color3", "8421376"},
    {"Color4", "32768"},
    {"Color5", "65280"},
    {"Color6", "32896"},
    {"Color7", "65535"},
    {"Color8", "33023"},
    {"Color9", "255"},
    {"Color10", "128"},
    {"Color11", "8388863"},
    {"Color12", "8388736"},
    {"Color13", "16711935"},
    {"Color14", "12632256"},
    {"Color15", "8421504"},
};

std::map<std::string, std::string> contents(const MemorySettingsStore &store)
{
    std::map<std::string, std::string> values;
    for (auto it = store.values.cbegin(); it != store.values.cend(); ++it)
        values[it.key().toStdString()] = it.value().toStdString();
    return values;
}

std::map<std::string, std::string> saved(const Project &project)
{
    MemorySettingsStore store;
    savePreferences(project, store);
    return contents(store);
}

MemorySettingsStore storeOf(std::initializer_list<std::pair<const char *, const char *>> values)
{
    MemorySettingsStore store;
    for (const auto &[key, value] : values)
        store.values[QString::fromUtf8(key)] = QString::fromUtf8(value);
    return store;
}

// Not one preference at its default: the settings a user might have saved.
void changeEverySetting(Project &project)
{
    project.smoothing = {false, false, QStringLiteral("25")};
    project.well.units = Units::Metric;
    project.well.locationType = LocationType::General;
    project.fold = {30.0, 20.0, -10.0};
    DisplaySettings &display = project.display;
    display.toolbarHelp = true;
    display.showHorizons = false;
    display.showTadpoles = false;
    display.showCurves = false;
    project.filter.qualityChecks = {0, 1, 0, 1, 0};
    project.filter.bounds = {QStringLiteral("5"), QStringLiteral("60"), QStringLiteral("-90"),
                             QStringLiteral("90.5")};
    display.curveWidth = 3;
    display.symbolType = 4.0;
    display.tangentLimit = 10;
    display.dadLimit = 20;
    display.dvaLimit = 30;
    display.ldipLimit = 45;
    display.tdipLimit = 60;
    display.binCount = 9.0;
    project.zones.zoneCount = 4;
    for (int k = 0; k < kMaxZones; ++k)
        project.zones.zoneColor[k] = rgb(k, 2 * k, 255 - k);
    project.zones.zoneColor[0] = rgb(10, 20, 30);
}

TEST(Preferences, FirstRunGivesEveryDefault)
{
    // Loaded over settings that all differ, so that a key the load forgets shows.
    Project project;
    changeEverySetting(project);
    const MemorySettingsStore empty;
    EXPECT_TRUE(loadPreferences(project, empty).empty());

    EXPECT_TRUE(project.smoothing.median);
    EXPECT_TRUE(project.smoothing.depthWindow);
    EXPECT_EQ(project.smoothing.windowLength, QStringLiteral("10"));
    EXPECT_EQ(project.well.units, Units::English);
    EXPECT_EQ(project.well.locationType, LocationType::Township);
    const DisplaySettings &display = project.display;
    EXPECT_FALSE(display.toolbarHelp);
    EXPECT_EQ(project.fold.longitudinal.leadingNumber(), 0);
    EXPECT_EQ(project.fold.plunge.leadingNumber(), 10);
    EXPECT_EQ(project.fold.vertex.leadingNumber(), 0);
    EXPECT_TRUE(display.showHorizons);
    EXPECT_TRUE(display.showTadpoles);
    EXPECT_TRUE(display.showCurves);
    EXPECT_THAT(project.filter.qualityChecks, testing::ElementsAre(1, 0, 0, 0, 0));
    const std::array<QString, DataFilter::BoundCount> bounds = {
        QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("-180"), QStringLiteral("180")};
    EXPECT_EQ(project.filter.bounds, bounds);
    EXPECT_EQ(display.curveWidth, 2);
    EXPECT_EQ(display.symbolType.toDouble(), 2);
    EXPECT_EQ(display.tangentLimit, 45);
    EXPECT_EQ(display.dadLimit, 90);
    EXPECT_EQ(display.dvaLimit, 90);
    EXPECT_EQ(display.ldipLimit, 90);
    EXPECT_EQ(display.tdipLimit, 90);
    EXPECT_EQ(display.binCount.toDouble(), 18);
    EXPECT_EQ(project.zones.zoneCount, 8);
    EXPECT_EQ(project.zones.zoneColor[0], rgb(0, 0, 255));
    EXPECT_EQ(project.zones.zoneColor[15], rgb(128, 128, 128));

    // Saved at once, every key is written with its default text, and no other key.
    EXPECT_EQ(saved(project), kDefaults);
}

TEST(Preferences, SavedSettingsComeBackInAFreshProgram)
{
    Project before;
    changeEverySetting(before);
    MemorySettingsStore store;
    savePreferences(before, store);
    const auto stored = contents(store);
    EXPECT_EQ(stored.size(), kDefaults.size());
    // Numbers in their shortest decimal form, the option pairs and marks as 1 or 0.
    for (const auto &[key, text] :
         std::map<std::string, std::string>{{"Average Type", "0"},
                                            {"Smoothing Window Type", "0"},
                                            {"Window Size", "25"},
                                            {"Measurement Units", "0"},
                                            {"Location Type", "0"},
                                            {"Toolbar Help", "1"},
                                            {"Longitudinal Direction", "30"},
                                            {"Plunge", "20"},
                                            {"Vertex", "-10"},
                                            {"Plot Tops", "0"},
                                            {"QualAll", "0"},
                                            {"QualA", "1"},
                                            {"QualC", "1"},
                                            {"Max Azimuth", "90.5"},
                                            {"Curve Width", "3"},
                                            {"Symbol Size", "4"},
                                            {"Limit of Tangent", "10"},
                                            {"Limit of TDip vs Depth", "60"},
                                            {"Number of Bins", "9"},
                                            {"Number of Colors", "4"},
                                            {"Color0", "1971210"}})
        EXPECT_EQ(stored.at(key), text) << key;

    Project after;
    EXPECT_TRUE(loadPreferences(after, store).empty());
    EXPECT_FALSE(after.smoothing.median);
    EXPECT_FALSE(after.smoothing.depthWindow);
    EXPECT_EQ(after.smoothing.windowLength, QStringLiteral("25"));
    EXPECT_EQ(after.well.units, Units::Metric);
    EXPECT_EQ(after.well.locationType, LocationType::General);
    EXPECT_EQ(after.fold.longitudinal.toDouble(), 30);
    EXPECT_EQ(after.fold.plunge.toDouble(), 20);
    EXPECT_EQ(after.fold.vertex.toDouble(), -10);
    const DisplaySettings &display = after.display;
    EXPECT_TRUE(display.toolbarHelp);
    EXPECT_FALSE(display.showHorizons);
    EXPECT_FALSE(display.showTadpoles);
    EXPECT_FALSE(display.showCurves);
    EXPECT_EQ(after.filter.qualityChecks, before.filter.qualityChecks);
    EXPECT_EQ(after.filter.bounds, before.filter.bounds);
    EXPECT_EQ(display.curveWidth, 3);
    EXPECT_EQ(display.symbolType.toDouble(), 4);
    // Each limit with its own value.
    EXPECT_EQ(display.tangentLimit, 10);
    EXPECT_EQ(display.dadLimit, 20);
    EXPECT_EQ(display.dvaLimit, 30);
    EXPECT_EQ(display.ldipLimit, 45);
    EXPECT_EQ(display.tdipLimit, 60);
    EXPECT_EQ(display.binCount.toDouble(), 9);
    EXPECT_EQ(after.zones.zoneCount, 4);
    EXPECT_EQ(after.zones.zoneColor, before.zones.zoneColor);
    // What was loaded saves as it was stored.
    EXPECT_EQ(saved(after), stored);
}

TEST(Preferences, StoredTextIsReadByTheKindOfItsKey)
{
    Project project;
    const MemorySettingsStore store = storeOf({
        // An option pair chooses the second option for any value but 0, after rounding
        // halves to even.
        {"Average Type", "2"},
        {"Smoothing Window Type", "0.5"},
        {"Measurement Units", "-1"},
        {"Location Type", "1.5"},
        // A check mark is set by any number but 0, fractions included.
        {"Toolbar Help", "0.25"},
        {"Plot Tops", "0"},
        // Loose values stay the text they were stored as.
        {"Longitudinal Direction", "030"},
        {"Plunge", " 12.50"},
        {"Symbol Size", "4"},
        {"Number of Bins", "12"},
        // Texts as they are.
        {"Window Size", "2.50"},
        {"Min Dip", "05"},
        // Check boxes and widths are 16-bit integers.
        {"QualB", "2.5"},
        {"Curve Width", "3.6"},
    });
    EXPECT_TRUE(loadPreferences(project, store).empty());

    EXPECT_TRUE(project.smoothing.median);
    EXPECT_FALSE(project.smoothing.depthWindow);
    EXPECT_EQ(project.well.units, Units::English);
    EXPECT_EQ(project.well.locationType, LocationType::Township);
    EXPECT_TRUE(project.display.toolbarHelp);
    EXPECT_FALSE(project.display.showHorizons);
    EXPECT_EQ(project.fold.longitudinal, Loose(QStringLiteral("030")));
    EXPECT_EQ(project.fold.plunge, Loose(QStringLiteral(" 12.50")));
    EXPECT_EQ(project.display.symbolType, Loose(QStringLiteral("4")));
    EXPECT_EQ(project.display.binCount, Loose(QStringLiteral("12")));
    EXPECT_EQ(project.smoothing.windowLength, QStringLiteral("2.50"));
    EXPECT_EQ(project.filter.bounds[DataFilter::MinDip], QStringLiteral("05"));
    EXPECT_EQ(project.filter.qualityChecks[DataFilter::B], 2);
    EXPECT_EQ(project.display.curveWidth, 4);

    const auto again = saved(project);
    EXPECT_EQ(again.at("Longitudinal Direction"), "030");
    EXPECT_EQ(again.at("Plunge"), " 12.50");
    EXPECT_EQ(again.at("Min Dip"), "05");
    EXPECT_EQ(again.at("Smoothing Window Type"), "0");
    EXPECT_EQ(again.at("Location Type"), "1");
}

// A warning is one line of standard error: a NUL or a line end in the stored value is shown
// as its code, and a value that runs on is cut short.
TEST(Preferences, WarningShowsTheStoredValueOnOneLine)
{
    const RefusedPreference nul{QStringLiteral("Vertex"), QStringLiteral("@Variant(\0\n\x7f)"),
                                QStringLiteral("0")};
    EXPECT_EQ(nul.warning(), QStringLiteral("Preference \"Vertex\" = \"@Variant(\\x00\\x0a\\x7f)\" "
                                            "cannot be used; the default 0 is used instead."));
    const RefusedPreference longValue{QStringLiteral("Plunge"), QString(100, u'7'),
                                      QStringLiteral("10")};
    EXPECT_EQ(longValue.warning(),
              QStringLiteral("Preference \"Plunge\" = \"%1...\" cannot be used; the default 10 "
                             "is used instead.")
                  .arg(QString(80, u'7')));
}

// A stored value the settings cannot take: that key alone falls back to its default and is
// reported; the other stored key is still used.
struct BadValue
{
    const char *key;
    const char *text;
};

class RefusedPreferenceTest : public testing::TestWithParam<BadValue>
{
};

TEST_P(RefusedPreferenceTest, FallsBackToTheDefaultAndIsReported)
{
    const BadValue bad = GetParam();
    MemorySettingsStore store = storeOf({{bad.key, bad.text}});
    // A second stored setting, to show that the rest of the load goes on.
    const char *other = qstrcmp(bad.key, "Curve Width") == 0 ? "Plunge" : "Curve Width";
    store.values[QString::fromLatin1(other)] = QStringLiteral("3");
    Project project;
    changeEverySetting(project);

    const std::vector<RefusedPreference> refused = loadPreferences(project, store);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].key, QString::fromUtf8(bad.key));
    EXPECT_EQ(refused[0].stored, QString::fromUtf8(bad.text));
    const std::string fallback = kDefaults.at(bad.key);
    EXPECT_EQ(refused[0].fallback.toStdString(), fallback);
    EXPECT_EQ(refused[0].warning(),
              QStringLiteral("Preference \"%1\" = \"%2\" cannot be used; "
                             "the default %3 is used instead.")
                  .arg(QString::fromUtf8(bad.key), QString::fromUtf8(bad.text),
                       QString::fromStdString(fallback)));

    const auto after = saved(project);
    EXPECT_EQ(after.at(bad.key), fallback);
    EXPECT_EQ(after.at(other), "3");
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, RefusedPreferenceTest,
    testing::Values(
        // Option pairs and check boxes: 16-bit integers.
        BadValue{"Average Type", "Mean"}, BadValue{"Measurement Units", "70000"},
        BadValue{"QualA", "yes"}, BadValue{"QualAll", ""},
        // Check marks: numbers.
        BadValue{"Plot Tops", "on"},
        // The filter bounds must be numbers, the smoothing window a length above 0.
        BadValue{"Min Dip", "steep"}, BadValue{"Max Azimuth", "180 deg"},
        BadValue{"Window Size", "0"}, BadValue{"Window Size", "ten"},
        // Widths and limits: 16-bit integers, the limits from 1 to 90 (the tangent's to 89).
        BadValue{"Curve Width", "wide"}, BadValue{"Limit of DvA", "0"},
        BadValue{"Limit of Dip vs Depth", "91"}, BadValue{"Limit of Tangent", "90"},
        BadValue{"Limit of LDip vs Depth", "forty"},
        // The fold model: numbers in the ranges of the Define L, Plunge and Vertex dialog.
        BadValue{"Longitudinal Direction", "N45E"}, BadValue{"Longitudinal Direction", "361"},
        BadValue{"Plunge", "10,5"}, BadValue{"Plunge", "1e999"}, BadValue{"Plunge", "-1"},
        BadValue{"Vertex", ""}, BadValue{"Vertex", "12\""}, BadValue{"Vertex", "180"},
        BadValue{"Vertex", "-180"},
        // Loose values that must still be numbers: the symbol type and the bin count.
        BadValue{"Symbol Size", "big"}, BadValue{"Number of Bins", "100000"},
        BadValue{"Number of Bins", "0.5"},
        // The zone count and the colours: whole numbers in their ranges.
        BadValue{"Number of Colors", "40"}, BadValue{"Number of Colors", "4.5"},
        BadValue{"Number of Colors", "0"}, BadValue{"Color3", "-1"},
        BadValue{"Color15", "16777216"}, BadValue{"Color0", "blue"}),
    [](const testing::TestParamInfo<BadValue> &info) {
        std::string name = std::string(info.param.key) + "_" + std::to_string(info.index);
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
