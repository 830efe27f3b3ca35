/*
 * Checks the project file from end to end. smallProject builds a model from small.dip with two
 * saved interpretations and three horizons, written turns it into bytes through writeProject and a
 * PrintZoneWriter, and open reads bytes back over a live project with a ListReader, readProject
 * and installProject. Most tests compare bytes written, reopened and written again, so one save of
 * any accepted project has to give a file that saves to itself. Faulty and unusual files are made
 * by replacing exact substrings of project_small.svp, and most replacements first check that their
 * text is present. A refused file must throw a std::runtime_error whose text names the reason.
 */
#include "model/dipfile.h"
#include "model/errors.h"
#include "model/interpretations.h"
#include "model/listreader.h"
#include "model/projectfile.h"
#include "projectroundtrip.h"
#include "testfiles.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

using namespace strativa;

namespace {

// Both files are read as bytes and changed in place by the tests below, so the texts they search
// for must stay in them whenever their contents change: counts with the line after them, reading
// lines and the runs of display settings.
const QString kGolden = QStringLiteral(STRATIVA_TEST_DATA "/project_small.svp");
// A file in the older layout: opening it leaves the live vertex, the four dip plot limits and the
// units in force, and its symbols are stored as sizes in twips.
const QString kOlder = QStringLiteral(STRATIVA_TEST_DATA "/project_older.svp");

// The golden file with two of its reading lines (counted from 0) swapped.
QByteArray readingsSwapped(const QByteArray &bytes, int first, int second)
{
    // The match is the last-index line " 3 " (four readings counted from 0) followed by the first
    // depth, 1200. The cut falls 6 bytes into the match.
    const qsizetype readings = bytes.indexOf("\r\n 3 \r\n 1200 ") + 6;
    // indexOf gives -1 when the pattern is missing, which the offset turns into 5, so this check
    // reports it instead of letting the cut pass silently.
    EXPECT_GT(readings, 6);
    // Splitting on '\n' alone leaves each '\r' on its piece, so swapping whole pieces and joining
    // them with '\n' rebuilds every other byte unchanged.
    QList<QByteArray> lines = bytes.mid(readings).split('\n');
    std::swap(lines[first], lines[second]);
    return bytes.left(readings) + lines.join('\n');
}

// Serializes a project as a save does; comparing these bytes is how each test checks that a round
// trip kept the file exactly.
QByteArray written(const Project &project)
{
    PrintZoneWriter out;
    writeProject(out, project);
    return out.bytes();
}

// Reads a project file over live, as Open does.
void open(Project &live, const QByteArray &bytes)
{
    // readProject is given the live project because a file in the older layout takes the values it
    // lacks from it. If the file is refused, the throw comes before installProject runs, so live
    // is left as it was.
    ListReader reader(bytes);
    installProject(live, readProject(reader, live));
}

// The zones of a fresh load: zoneCount even parts of the data range.
void splitZones(Project &project, int zoneCount)
{
    ColorZones &zones = project.zones;
    zones.zoneCount = zoneCount;
    // front and back need at least one reading, with depths in ascending order. For depths 1200 to
    // 1300 and zoneCount 3, the zoneCount + 1 boundaries are 1200, 1233.333…, 1266.667 and 1300,
    // and the file writes the second as 1233.33333333333.
    const double first = project.data.depth.front();
    const double last = project.data.depth.back();
    for (int k = 0; k <= zoneCount; ++k)
        zones.boundary[k] = first + (last - first) * k / zoneCount;
}

// The small well with its header, two interpretations (one of sixteen colour zones, one named
// with a comma), three horizons given out of depth order, and smoothed values on show.
Project smallProject()
{
    Project project;
    // Four readings from 1200 to 1300 in depth; the window, zone and reading-count checks below
    // rely on these.
    installReadings(project, readDipFile(QStringLiteral(STRATIVA_TEST_DATA "/small.dip")));
    WellInfo &well = project.well;
    well.wellName = QStringLiteral("Lewis 7-22, discovery well");
    well.text = {QStringLiteral("Scott"), QStringLiteral("Kansas"),
                 QStringLiteral("22"),    QStringLiteral("17S"),
                 QStringLiteral("32W"),   QStringLiteral("Cored, 1200-1300")};
    well.kb = 2985.5;
    well.units = Units::English;
    well.locationType = LocationType::Township;

    // The settings at this point (sixteen zones, this fold and this filter) are what
    // saveInterpretation stores as "Crest", and the round trip compares its boundaries with these.
    splitZones(project, 16);
    project.zones.zoneColor[3] = rgb(10, 20, 30);
    project.window = {1225, 1287.5};
    // The longitudinal direction is held as the text "30" while plunge and vertex are numbers, so
    // both kinds of Loose go through the writer.
    project.fold = {Loose(QStringLiteral("30")), 12.5, -4.0};
    project.display.showTadpoles = false;
    project.filter.qualityChecks = {0, 1, 1, 0, 1};
    project.filter.bounds = {QStringLiteral("2.5"), QStringLiteral("60"), QStringLiteral("-90"),
                             QStringLiteral("175")};
    saveInterpretation(project, QStringLiteral("Crest"));

    // Changed after the first save, these values become "Flank, west" and remain the live
    // settings. That is why the reopened project shows three zones, curve width 3 and a tdip limit
    // of 20.
    splitZones(project, 3);
    project.window = {1200, 1300};
    project.fold = {215.25, 8.0, 0.0};
    project.display.curveWidth = 3;
    project.display.symbolType = 5.0;
    project.display.tangentLimit = 30;
    project.display.dvaLimit = 60;
    project.display.dadLimit = 45;
    project.display.ldipLimit = 30;
    project.display.tdipLimit = 20;
    project.display.binCount = 12.0;
    saveInterpretation(project, QStringLiteral("Flank, west"));

    project.horizons = {{QStringLiteral("Lansing"), 1280.0},
                        {QStringLiteral("Heebner Shale"), 1210.0},
                        {QStringLiteral("Kansas City"), 1295.5}};
    // Given as Lansing, Heebner Shale, Kansas City; after the sort Heebner Shale at 1210 comes
    // first, as the reopened project expects.
    sortHorizonsByDepth(project.horizons);

    // Smoothing on: the displays show other values, the file keeps those of the dip file.
    project.smoothingOn = true;
    // Four shown values for the four readings. They differ from the dip file's values, so the test
    // can see that only the raw values are written.
    project.data.dipShown = {7.5, 11, 9.25, 40};
    project.data.azimuthShown = {-5, 240, 10, 175};
    return project;
}

} // namespace

// tests/data/project_small.svp holds the exact bytes of smallProject(). After an intended change
// of the layout, regenerate it by running this test with STRATIVA_WRITE_GOLDEN=1 in the
// environment, and read the difference before committing it.
TEST(ProjectFile, WritesTheExpectedFileAndReadsItBackUnchanged)
{
    const Project project = smallProject();
    const QByteArray bytes = written(project);
    // With the variable set, the file is rewritten before the comparison, so the comparison below
    // matches the bytes against themselves; it guards only runs without the variable.
    if (qEnvironmentVariableIsSet("STRATIVA_WRITE_GOLDEN")) {
        QFile file(kGolden);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EXPECT_EQ(bytes, fileBytes(kGolden));

    Project reopened;
    open(reopened, bytes);
    // The reopened project must write the same bytes, so reading loses nothing the writer puts
    // out.
    EXPECT_EQ(written(reopened), bytes);

    EXPECT_EQ(reopened.well.wellName, project.well.wellName);
    EXPECT_EQ(reopened.well.text, project.well.text);
    EXPECT_EQ(reopened.well.gl, Loose(QString())); // an empty line reads as an empty value
    EXPECT_EQ(reopened.data.dipRaw, project.data.dipRaw);
    EXPECT_EQ(reopened.data.dipShown, project.data.dipRaw); // the smoothed values are not kept
    EXPECT_EQ(reopened.data.azimuthShown, project.data.azimuthRaw);
    ASSERT_EQ(reopened.interpretationCount(), 2);
    const Interpretation &crest = reopened.interpretations[0];
    EXPECT_EQ(crest.name, QStringLiteral("Crest"));
    EXPECT_EQ(crest.zoneCount, Loose(16.0));
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(crest.boundary[k], project.interpretations[0].boundary[k]) << k;
    EXPECT_EQ(reopened.interpretations[1].name, QStringLiteral("Flank, west"));
    EXPECT_EQ(reopened.horizonCount(), 3);
    EXPECT_EQ(reopened.horizons.front().name, Loose(QStringLiteral("Heebner Shale")));

    // The live settings are in force, the window spans the readings and the first zone
    // starts at the first reading.
    EXPECT_EQ(reopened.display.curveWidth, 3);
    EXPECT_EQ(reopened.display.tdipLimit, 20);
    EXPECT_EQ(reopened.zones.zoneCount, 3);
    EXPECT_EQ(reopened.zones.boundary[0], 1200);
    EXPECT_EQ(reopened.window.top, 1200);
    EXPECT_EQ(reopened.window.bottom, 1300);
    EXPECT_EQ(reopened.fold.longitudinal, Loose(215.25));
    EXPECT_EQ(reopened.filter.bounds[DataFilter::MinDip], QStringLiteral("2.5"));
}

TEST(ProjectFile, OlderLayoutKeepsTheLiveVertexAndPlotLimits)
{
    Project live;
    // Each live value set here differs from what the older file gives, so a value the reader
    // replaced would show in the checks below.
    live.fold.vertex = 7.0;
    live.display.dvaLimit = 60;
    live.display.dadLimit = 70;
    live.display.ldipLimit = 80;
    live.display.tdipLimit = 85;
    live.well.units = Units::Metric; // the file sets neither unit: the live one stays
    open(live, fileBytes(kOlder));

    EXPECT_EQ(live.fold.longitudinal, Loose(40.0));
    EXPECT_EQ(live.fold.plunge, Loose(15.0));
    EXPECT_EQ(live.fold.vertex, Loose(7.0));
    // Unlike the four other limits, the tangent limit does come from the older file.
    EXPECT_EQ(live.display.tangentLimit, 60);
    EXPECT_EQ(live.display.dvaLimit, 60);
    EXPECT_EQ(live.display.dadLimit, 70);
    EXPECT_EQ(live.display.ldipLimit, 80);
    EXPECT_EQ(live.display.tdipLimit, 85);
    EXPECT_EQ(live.well.units, Units::Metric);
    EXPECT_EQ(live.well.locationType, LocationType::General);
    // A symbol stored as a size in twips becomes the type of that many pixels.
    EXPECT_EQ(live.display.symbolType, Loose(1.0));
    ASSERT_EQ(live.interpretationCount(), 1);
    const Interpretation &old = live.interpretations[0];
    // The interpretation saved in the older file also takes the live vertex and dip limit, while
    // its symbol type of 3 differs from the live 1.
    EXPECT_EQ(old.fold.vertex, Loose(7.0));
    EXPECT_EQ(old.dadLimit, Loose(70));
    EXPECT_EQ(old.symbolType, Loose(3.0));
    // Numeric qualities of the older files are classed as a dip file's are.
    EXPECT_EQ(live.data.quality[0], Loose(QStringLiteral("A")));

    // Written again, it takes the current layout with the values now in force.
    EXPECT_TRUE(written(live).startsWith("STRATIVAV2\r\n"));
}

TEST(ProjectFile, TwentyHorizonsSurviveSortedByDepth)
{
    Project project = smallProject();
    project.horizons.clear();
    // order holds 0 to kMaxHorizons - 1, shuffled with a fixed seed so every run pushes the same
    // order. The depth 1200 + 5i ranks each horizon by i, so after the sort the horizon at index i
    // must be "Top i, member", whose comma also puts name quoting to the test.
    std::vector<int> order(kMaxHorizons);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int i : order)
        project.horizons.push_back({QStringLiteral("Top %1, member").arg(i), 1200.0 + 5 * i});

    Project reopened;
    open(reopened, written(project));
    ASSERT_EQ(reopened.horizonCount(), kMaxHorizons);
    for (int i = 0; i < kMaxHorizons; ++i) {
        EXPECT_EQ(reopened.horizons[i].name, Loose(QStringLiteral("Top %1, member").arg(i)));
        EXPECT_EQ(reopened.horizons[i].depth, Loose(1200.0 + 5 * i));
    }
}

TEST(ProjectFile, NamesComeBackWhole)
{
    Project project = smallProject();
    project.interpretations.clear();
    // The names are plain words, a name with a comma, and names that begin with a digit, blanks, a
    // minus or a point, the way a number or a padded field begins.
    const QString names[] = {QStringLiteral("plain name"), QStringLiteral("Crest, north"),
                             QStringLiteral("2 ways"),     QStringLiteral("   indented"),
                             QStringLiteral("-5 deg"),     QStringLiteral(".5 off")};
    for (const QString &name : names)
        saveInterpretation(project, name);
    const QByteArray bytes = written(project);
    // Names that read back whole stay as they always were written.
    EXPECT_TRUE(bytes.contains("\r\nplain name\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n\"Crest, north\"\r\n"));

    Project reopened;
    open(reopened, bytes);
    ASSERT_EQ(reopened.interpretationCount(), int(std::size(names)));
    for (int i = 0; i < int(std::size(names)); ++i)
        EXPECT_EQ(reopened.interpretations[i].name, names[i]);
}

TEST(ProjectFile, RefusesFilesThatCannotBeRead)
{
    const QByteArray good = fileBytes(kGolden);
    const auto replaced = [&good](const char *from, const char *to) {
        QByteArray bytes = good;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    // The line holding a count, found by what follows it.
    const auto count = [&](const char *line, const char *value) { return replaced(line, value); };
    QByteArray fiftyOne = good;
    // The loop inserts 49 whole records, for i from 2 to 50, before the horizon count. Each one
    // ends with the text it replaced, so the next replacement finds it again. With the 2 records
    // already there that gives 51, and only the count rule is left to refuse the file.
    fiftyOne.replace("\r\n 2 \r\nCrest\r\n", "\r\n 51 \r\nCrest\r\n");
    for (int i = 2; i < 51; ++i)
        fiftyOne.replace("\r\n 3 \r\nHeebner",
                         "\r\nExtra\r\n 1200  1300  0  10  0 -1 -1 \r\n 1 0 0 0 0 \r\n 0 90 -180 "
                         "180 \r\n-1 2 2 45 90 90 90 90 18 1 \r\n 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                         "\r\n 1300 \r\n 3 \r\nHeebner");
    QByteArray binary = good;
    // A NUL byte at offset 40 must make the reader refuse the file as binary instead of reading
    // on.
    binary[40] = '\0';
    // Each refusal for its own reason, named in the error's text.
    const struct
    {
        const char *name;
        // Some bytes pass one rule only to fail another. A last index of 24999 is accepted and the
        // file ends first. With 50 interpretations but two present, the reader takes what follows
        // as a third, where a field is not a number.
        QByteArray bytes;
        // A substring the error text must contain, so a file refused for some other cause still
        // fails its case.
        const char *reason;
    } cases[] = {
        {"truncated", good.left(good.size() / 2), "past end"},
        {"cut in the last reading", good.left(good.size() - 6), "past end"},
        {"51 interpretations", fiftyOne, "interpretation count"},
        {"21 horizons", count("\r\n 3 \r\nHeebner", "\r\n 21 \r\nHeebner"), "horizon count"},
        {"last index 25000", count("\r\n 3 \r\n 1200 ", "\r\n 25000 \r\n 1200 "), "last index"},
        {"text for a depth", replaced(" 1275          .5", "abc           .5"), "not a number"},
        {"text for a count", count("\r\n 3 \r\nHeebner", "\r\nthree\r\nHeebner"), "not a number"},
        {"binary data", binary, "binary"},
        {"17 colour zones", replaced(" 12            3 \r\n", " 12            17 \r\n"),
         "zone count"},
        {"no colour zones", replaced(" 12            3 \r\n", " 12            0 \r\n"),
         "zone count"},
        {"dip limit 0",
         replaced(" 60            45            30", " 0             45            30"),
         "dip limit"},
        {"tangent limit 90",
         replaced(" 5             30            60", " 5             90            60"),
         "tangent limit"},
        {"no bins", replaced(" 20            12            3 ", " 20            0             3 "),
         "bin count"},
        {"curve width beyond 16 bits",
         replaced("-1             3             5", "-1             40000         5"), "16-bit"},
        {"a bound that is no number", replaced(" 2.5           60", "\"x\"           60"),
         "not a number"},
        {"an empty interpretation name", replaced("\r\nCrest\r\n", "\r\n\"\"\r\n"),
         "without a name"},
        {"empty file", QByteArray(), "past end"},
        {"last index 24999 and four readings", count("\r\n 3 \r\n 1200 ", "\r\n 24999 \r\n 1200 "),
         "past end"},
        {"50 interpretations and two", replaced("\r\n 2 \r\nCrest\r\n", "\r\n 50 \r\nCrest\r\n"),
         "not a number"},
        {"a depth mistyped far off",
         replaced(" 1300          45            180", " 1e12          45            180"),
         "depth range"},
        {"a dip beyond any angle", replaced(" 1275          .5", " 1275          1e308"),
         "pole vector"},
        {"a horizon depth beyond any double",
         replaced("Heebner Shale\r\n 1210 ", "Heebner Shale\r\n 1e999 "), "not a number"},
        {"an interpretation window beyond any well",
         replaced(" 1200          1300          215.25", " 1200          1e300         215.25"),
         "interpretation window"},
    };
    // Each case reads into a fresh project. A read that returns counts as a failure, and an
    // exception other than std::runtime_error is not caught here.
    for (const auto &c : cases) {
        Project project;
        ListReader reader(c.bytes);
        try {
            (void)readProject(reader, project);
            ADD_FAILURE() << c.name << ": read";
        } catch (const std::runtime_error &error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.reason)) << c.name;
        }
    }
}

TEST(ProjectFile, HorizonsFarFromTheReadingsLeaveTheDepthRangeAlone)
{
    // Only the readings' depths set the range the displays tick; a horizon far off is simply
    // not drawn.
    Project project = smallProject();
    // Depths of 1e300 and -1e12 lie far outside 1200 to 1300; the reopened window still spans the
    // readings alone.
    project.horizons = {{QStringLiteral("Far below"), 1e300},
                        {QStringLiteral("Far above"), -1e12},
                        {QStringLiteral("Underflow"), 0.0}};
    QByteArray bytes = written(project);
    ASSERT_TRUE(bytes.contains("\r\nUnderflow\r\n 0 \r\n")) << bytes.toStdString();
    // The writer puts the 0 depth as " 0 ". Replaced by 1e-400, which underflows, it reads as 0
    // instead of being refused like 1e999. Sorted, the depths come back as -1e12, 0 and 1e300.
    bytes.replace("\r\nUnderflow\r\n 0 \r\n", "\r\nUnderflow\r\n 1e-400 \r\n");
    Project reopened;
    open(reopened, bytes);
    EXPECT_EQ(reopened.window.top, 1200);
    EXPECT_EQ(reopened.window.bottom, 1300);
    ASSERT_EQ(reopened.horizonCount(), 3);
    EXPECT_EQ(reopened.horizons[0].depth, Loose(-1e12));
    EXPECT_EQ(reopened.horizons[1].depth, Loose(0.0));
    EXPECT_EQ(reopened.horizons[2].depth, Loose(1e300));
}

TEST(ProjectFile, AByteOrderMarkIsSkipped)
{
    for (const QString &path : {kGolden, kOlder}) {
        const QByteArray bytes = fileBytes(path);
        Project plain;
        open(plain, bytes);
        Project marked;
        // EF BB BF is the UTF-8 byte order mark. A marked file must read exactly as the plain one,
        // which the test checks by comparing what each of them writes.
        open(marked, "\xEF\xBB\xBF" + bytes);
        EXPECT_EQ(written(marked), written(plain)) << path.toStdString();
    }
}

TEST(ProjectFile, PathsTakeTheExtensionOfTheirFile)
{
    // Only the last extension of the file name is replaced. "/data.d/well" has its point in a
    // directory name, so ".svp" is appended, and "WELL.SVP" keeps its case.
    const std::pair<const char *, const char *> cases[] = {
        {"/data/well.dip", "/data/well.svp"}, {"/data/well.txt", "/data/well.svp"},
        {"/data/well.svp", "/data/well.svp"}, {"/data/WELL.SVP", "/data/WELL.SVP"},
        {"/data.d/well", "/data.d/well.svp"}, {"/data/well.dipmeter", "/data/well.svp"},
    };
    for (const auto &[path, expected] : cases)
        EXPECT_EQ(pathWithExtension(QString::fromLatin1(path), QStringLiteral("svp")),
                  QString::fromLatin1(expected))
            << path;
    EXPECT_EQ(pathWithExtension(QStringLiteral("/data/well.svp"), QStringLiteral("txt")),
              QStringLiteral("/data/well.txt"));
}

TEST(ProjectFile, HorizonDepthsAreWrittenAsTheSinglesTheyAre)
{
    Project project = smallProject();
    // 1234.1f widened to double has longer digits, yet the file must show the single's own
    // "1234.1". 1e300 has no single, and it is written as " 1E+300 ".
    project.horizons = {{QStringLiteral("Typed"), double(1234.1f)},
                        {QStringLiteral("Beyond any single"), 1e300}};
    const QByteArray bytes = written(project);
    EXPECT_TRUE(bytes.contains("\r\n 2 \r\nTyped\r\n 1234.1 \r\nBeyond any single\r\n 1E+300 \r\n"))
        << bytes.toStdString();
}

// A file edited by hand with readings out of depth order opens with them sorted, each reading
// keeping its own dip, azimuth and quality; saved, it is the file the program wrote.
TEST(ProjectFile, ReadingsOutOfDepthOrderAreSorted)
{
    const QByteArray good = fileBytes(kGolden);
    // Swaps reading pieces 0 and 2. The sort on opening must restore the readings, so that the
    // save equals the file as the program wrote it.
    const QByteArray swapped = readingsSwapped(good, 0, 2);
    ASSERT_NE(swapped, good);

    Project project;
    open(project, swapped);
    EXPECT_TRUE(std::is_sorted(project.data.depth.begin(), project.data.depth.end()));
    const Project expected = smallProject();
    EXPECT_EQ(project.data.dipRaw, expected.data.dipRaw);
    EXPECT_EQ(project.data.azimuthRaw, expected.data.azimuthRaw);
    EXPECT_EQ(project.data.quality, expected.data.quality);
    // After the sort, the window starts at the smallest depth and not at the first reading line of
    // the file.
    EXPECT_EQ(project.window.top, expected.data.depth.front());
    EXPECT_EQ(written(project), good);
}

// Whatever the model holds, the file written is one the reader takes, and every value that a
// field can carry comes back as it was.
TEST(ProjectFile, AnyValueTheProjectHoldsIsSavedSoThatItOpens)
{
    const struct
    {
        const char *name;
        // Captureless lambdas turn into these pointers. change is applied to a fresh smallProject,
        // and check looks at the reopened one.
        void (*change)(Project &);
        void (*check)(const Project &);
    } cases[] = {
        {"fold values that are no numbers",
         [](Project &p) {
             p.fold = {Loose(QStringLiteral("N45E")), Loose(QStringLiteral("10,5")),
                       Loose(QString())};
         },
         [](const Project &p) {
             EXPECT_EQ(p.fold.longitudinal, Loose(QStringLiteral("N45E")));
             EXPECT_EQ(p.fold.plunge, Loose(QStringLiteral("10,5")));
             EXPECT_EQ(p.fold.vertex, Loose(QString()));
         }},
        {"fold values with quotes, blanks and an overflow",
         [](Project &p) {
             p.fold = {Loose(QStringLiteral("5\"")), Loose(QStringLiteral("1e999")),
                       Loose(QStringLiteral(" \"a, b\" "))};
         },
         [](const Project &p) {
             EXPECT_EQ(p.fold.longitudinal, Loose(QStringLiteral("5\"")));
             EXPECT_EQ(p.fold.plunge, Loose(QStringLiteral("1e999")));
             // A quote cannot stand in a quoted field: it becomes an apostrophe.
             EXPECT_EQ(p.fold.vertex, Loose(QStringLiteral(" 'a, b' ")));
         }},
        {"settings kept as numbers, given as text",
         [](Project &p) {
             p.filter.bounds[DataFilter::MinDip] = QStringLiteral("5 deg");
             p.display.symbolType = Loose(QStringLiteral("big"));
             p.display.binCount = Loose(QStringLiteral(" 36 "));
         },
         [](const Project &p) {
             // Fields the file keeps as numbers are written from the number their text starts
             // with: "5 deg" gives 5 and " 36 " gives 36, while "big", which starts with none,
             // gives 0.
             EXPECT_EQ(p.filter.bounds[DataFilter::MinDip], QStringLiteral("5"));
             EXPECT_EQ(p.display.symbolType, Loose(0.0));
             EXPECT_EQ(p.display.binCount, Loose(36.0));
         }},
        {"texts with line ends, NULs and outer blanks",
         [](Project &p) {
             p.well.wellName = QStringLiteral("  Lewis\r\n7-22");
             p.well.text[WellInfo::Comments] = QStringLiteral("cored\nsee log") + QChar(0);
             p.well.kb = Loose(QStringLiteral("about\n2985"));
             p.horizons.front().name = QStringLiteral("Heebner\rShale ");
         },
         [](const Project &p) {
             // Each line-end character and the NUL become one blank, so "\r\n" gives two blanks,
             // and blanks at either end stay.
             EXPECT_EQ(p.well.wellName, QStringLiteral("  Lewis  7-22"));
             EXPECT_EQ(p.well.text[WellInfo::Comments], QStringLiteral("cored see log "));
             EXPECT_EQ(p.well.kb, Loose(QStringLiteral("about 2985")));
             EXPECT_EQ(p.horizons.front().name, Loose(QStringLiteral("Heebner Shale ")));
         }},
        {"names and qualities with commas and quotes",
         [](Project &p) {
             p.interpretations[0].name = QStringLiteral("\"Crest\", north");
             p.interpretations[1].name = QStringLiteral("5\" off");
             p.data.quality[0] = Loose(QStringLiteral("A, good"));
             p.data.quality[1] = Loose(QStringLiteral("-x\"y"));
         },
         [](const Project &p) {
             // Names lose their double quotes to apostrophes, while the qualities keep theirs.
             EXPECT_EQ(p.interpretations[0].name, QStringLiteral("'Crest', north"));
             EXPECT_EQ(p.interpretations[1].name, QStringLiteral("5' off"));
             EXPECT_EQ(p.data.quality[0], Loose(QStringLiteral("A, good")));
             EXPECT_EQ(p.data.quality[1], Loose(QStringLiteral("-x\"y")));
         }},
        {"a quality kept as a text that reads as a number",
         [](Project &p) { p.data.quality[2] = Loose(QStringLiteral("-1300")); },
         [](const Project &p) { EXPECT_EQ(p.data.quality[2], Loose(QStringLiteral("-1300"))); }},
        {"a boundary at the largest double",
         [](Project &p) { p.zones.boundary[3] = std::numeric_limits<double>::max(); },
         [](const Project &p) { EXPECT_EQ(p.zones.boundary[3], 1.79769313486231e308); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Project project = smallProject();
        c.change(project);
        const QByteArray bytes = written(project);
        Project reopened;
        try {
            // A refusal is reported with the written bytes, and the loop goes on so that one bad
            // case does not hide the rest.
            open(reopened, bytes);
        } catch (const std::exception &error) {
            ADD_FAILURE() << "refused: " << error.what() << "\n" << bytes.toStdString();
            continue;
        }
        c.check(reopened);
        // The reopened project must save to the very bytes it was read from.
        EXPECT_EQ(written(reopened), bytes);
    }
}

// Any file the reader takes, saved, reads back as the same project and saves as the same bytes:
// files of either layout, with values a hand or another program may have written.
TEST(ProjectFile, AnAcceptedFileSavedReadsBackTheSame)
{
    // These cases start from bytes the program would not write itself: quoted fields, commas,
    // exponents, collapsed spacing and values beyond the ranges the program writes.
    const QByteArray good = fileBytes(kGolden);
    const auto replaced = [&good](const char *from, const char *to) {
        QByteArray bytes = good;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"as the program writes it", good},
        {"older layout", fileBytes(kOlder)},
        {"fold values in quotes, then commas",
         replaced(" 215.25        8             0 ", "\"N45E\",\"10,5\"  \"\", 0 ")},
        {"a fold value that is a word", replaced(" 215.25        8", "SW,           8")},
        {"numbers as quoted texts and exponents",
         replaced(" 2.5           60", "\"2.5\",        6E1")},
        {"symbol size in twips beyond the largest symbol",
         replaced("-1             3             5", "-1             3             100")},
        {"a tangent limit with a fraction",
         replaced("-1             3             5             30", "-1 3 5 .6")},
        {"many digits", replaced(" 1275          .5", " 1275.0000000000001 .50000000000000001")},
        {"a boundary at the largest double",
         replaced(" 1233.33333333333 ", " 1.7976931348623157e308 ")},
        {"a horizon depth of many digits",
         replaced("Heebner Shale\r\n 1210 ", "Heebner Shale\r\n 1210.0001234567 ")},
        {"horizons of one depth", replaced("Heebner Shale\r\n 1210 ", "Heebner Shale\r\n 1295.5 ")},
        {"qualities in quotes and with quotes",
         replaced("245          A", "245          \"A, good\"")
             .replace("359.9        D", "359.9        -x\"y")},
        {"names with leading blanks and quotes",
         replaced("\r\nCrest\r\n", "\r\n\"  Crest\"\r\n").replace("Kansas", "  Kan\"sas")},
        {"readings out of order", readingsSwapped(good, 1, 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFile file;
        try {
            // A throw here means the input itself was refused, and it is reported apart from a
            // round trip that differs; a matching save has to give an empty difference.
            file = roundtrip::reread(c.bytes);
        } catch (const std::exception &error) {
            ADD_FAILURE() << "the case itself was refused: " << error.what();
            continue;
        }
        EXPECT_EQ(roundtrip::saveDifference(file), "");
    }
}
