/*
 * Tests the dip file reader, which takes text through a ListReader into readDipReadings and gets
 * back a DipDataSet of parallel columns sorted by depth: depth, raw and shown dip and azimuth,
 * quality and pole vectors. The helpers build the input text and turn qualities into strings, so a
 * whole column can be compared with one EXPECT_EQ. The cases cover header and trailing lines, and
 * the heapsort order of equal depths, checked against sortReadingsByDepth on the same keys. They
 * also cover quality scales, the pole vector formula, limits on count, depth range and angles,
 * underflow, empty fields and a byte order mark. installReadings is checked for resetting a
 * Project to the new readings.
 */
#include "model/dipfile.h"
#include "model/errors.h"
#include "model/listreader.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using namespace strativa;

namespace {

// Parses text as a dip file; any exception from readDipReadings reaches the calling test, which
// the refusal tests rely on.
DipDataSet read(const QByteArray &text)
{
    ListReader reader(text);
    return readDipReadings(reader);
}

// Turns each Loose quality into its string, so a quality column compares as a QStringList.
QStringList qualities(const DipDataSet &data)
{
    QStringList result;
    for (const Loose &q : data.quality)
        result << q.toString();
    return result;
}

// Writes one reading per quality with depths 1000, 1001 and so on, and with dip 10 and azimuth 20,
// so that only the quality column varies. For example, {"4", "3"} gives "1000 10 20 4\r\n1001 10
// 20 3\r\n". The depths rise, so the output keeps the given order.
QByteArray readingsWithQualities(std::initializer_list<const char *> qualities)
{
    QByteArray text;
    int depth = 1000;
    for (const char *q : qualities)
        text += QByteArray::number(depth++) + " 10 20 " + q + "\r\n";
    return text;
}

} // namespace

TEST(DipFile, HeaderLineIsSkipped)
{
    const QByteArray body = "1000 5 90 A\r\n1001 6 91 B\r\n";
    const DipDataSet plain = read(body);
    // A first line of words is taken as a header whether or not commas separate them; the readings
    // match the file without it.
    const DipDataSet headed = read("Depth Dip Azimuth Quality\r\n" + body);
    const DipDataSet commaHeaded = read("Depth, Dip, Azimuth, Quality\r\n" + body);
    EXPECT_EQ(headed.depth, plain.depth);
    EXPECT_EQ(headed.dipRaw, plain.dipRaw);
    EXPECT_EQ(commaHeaded.azimuthRaw, plain.azimuthRaw);
    EXPECT_EQ(qualities(headed), qualities(plain));

    // The same readings with numbers in forms that take the long way, in every column.
    const DipDataSet spelled = read("Depth\r\n1.0e3 5.0 9e1 A\r\n+1001 0.6e1 +91 \"B\"");
    // Here the header is a single word, the last line has no line ending and the quality is
    // quoted, and all of it still reads as the plain body.
    EXPECT_EQ(spelled.depth, plain.depth);
    EXPECT_EQ(spelled.dipRaw, plain.dipRaw);
    EXPECT_EQ(spelled.azimuthRaw, plain.azimuthRaw);
    EXPECT_EQ(qualities(spelled), qualities(plain));
}

TEST(DipFile, ReadingsComeOutInDepthOrder)
{
    // STRATIVA_TEST_DATA names the test data folder; the file is read from a device rather than
    // from a byte array.
    QFile file(QStringLiteral(STRATIVA_TEST_DATA "/small.dip"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ListReader reader = ListReader::fromDevice(file);
    const DipDataSet data = readDipReadings(reader);
    EXPECT_EQ(data.depth, (std::vector<double>{1200, 1250.5, 1275, 1300}));
    EXPECT_EQ(data.dipRaw, (std::vector<double>{7.25, 12, 0.5, 45}));
    EXPECT_EQ(data.azimuthRaw, (std::vector<double>{-10, 245, 359.9, 180}));
    EXPECT_EQ(qualities(data), (QStringList{"B", "A", "D", "C"}));
    // Shown dips and azimuths start out as copies of the raw ones.
    EXPECT_EQ(data.dipShown, data.dipRaw);
    EXPECT_EQ(data.azimuthShown, data.azimuthRaw);

    Project project;
    project.horizons.push_back({"Top", 1000.0});
    project.well.wellName = QStringLiteral("Old well");
    // installReadings sets the depth window to the first and last depth, 1200 and 1300 here, and
    // clears the horizons and the well name it was given.
    installReadings(project, data);
    EXPECT_EQ(project.window.top, 1200);
    EXPECT_EQ(project.window.bottom, 1300);
    EXPECT_TRUE(project.horizons.empty());
    EXPECT_TRUE(project.well.wellName.isEmpty());
}

TEST(DipFile, EqualDepthsLandWhereTheHeapsortPutsThem)
{
    // Three readings at one depth, dips 1, 2, 3 in file order: the heapsort leaves 2, 3, 1.
    const DipDataSet data = read("1000 1 0 A\n1000 2 0 A\n1000 3 0 A\n");
    EXPECT_EQ(data.dipRaw, (std::vector<double>{2, 3, 1}));

    // Slot 0 is left unused because sortReadingsByDepth sorts positions 1 to n. Each pushed key
    // gets its row number 0 to 6 in the order of the depth list.
    std::vector<DepthKey> keys(1);
    for (double depth : {5.0, 3.0, 9.0, 1.0, 3.0, 7.0, 2.0})
        keys.push_back({depth, int(keys.size()) - 1});
    sortReadingsByDepth(7, keys);
    std::vector<int> rows;
    for (int i = 1; i <= 7; ++i)
        rows.push_back(keys[i].row);
    // The sorted depths are 1, 2, 3, 3, 5, 7, 9. The two 3s keep file order here (rows 1 then 4),
    // but the three equal depths above did not. The test therefore pins the exact heapsort order
    // rather than a stable one.
    EXPECT_EQ(rows, (std::vector<int>{3, 6, 1, 4, 0, 5, 2}));
}

TEST(DipFile, EachReadingMovesWithItsDepthIntoTheHeapsortOrder)
{
    // Files nearly in depth order, in none, and with many repeated depths take different ways
    // through the sort; each must come out as the heapsort of the file orders it, with every
    // dip, azimuth and quality still beside its own depth.
    const int n = 3000;
    // A fixed seed makes the shuffled and repeated depths the same on every run.
    std::mt19937 random(11);
    std::vector<double> distinct(n);
    // Depths run from 1000 to 1749.75 in steps of 0.25; these are exact in binary, so every depth
    // is distinct.
    for (int row = 0; row < n; ++row)
        distinct[row] = 1000 + row * 0.25;
    std::shuffle(distinct.begin(), distinct.end(), random);
    // Each row's depth is its number, except that row 2 becomes -1 and rows where row % 50 == 7
    // are pushed 1.5 deeper. Row 7, for example, becomes 8.5 and lands between rows 8 and 9.
    const auto nearlyInOrder = [](int row) {
        return row == 2 ? -1.0 : row + ((row % 50 == 7) ? 1.5 : 0.0); // the third goes first
    };
    const auto shuffled = [&](int row) { return distinct[row]; };
    // Integer depths 0 to 299 drawn from the shared generator, so 3000 rows put about ten readings
    // on each depth.
    const auto repeated = [&](int) { return double(random() % 300); };
    const std::pair<const char *, std::function<double(int)>> cases[] = {
        {"nearly in order", nearlyInOrder}, {"shuffled", shuffled}, {"repeated", repeated}};
    for (const auto &[name, depthOf] : cases) {
        QByteArray text;
        std::vector<DepthKey> keys(1);
        for (int row = 0; row < n; ++row) {
            const double depth = depthOf(row);
            keys.push_back({depth, row});
            // 17 significant digits make the depth read back as the same double. The line mixes a
            // space, a comma and a tab as separators, and the quality letter cycles through A to D
            // with the row.
            text += QByteArray::number(depth, 'g', 17) + ' ' + QByteArray::number(row % 90) + ", " +
                    QByteArray::number(row * 0.1, 'f', 1) + '\t' + "ABCD"[row % 4] + "\r\n";
        }
        // The expected order comes from running the same sort on the same keys.
        sortReadingsByDepth(n, keys);

        const DipDataSet data = read(text);
        ASSERT_EQ(data.count(), n) << name;
        for (int i = 0; i < n; ++i) {
            // The row that landed at position i fixes the dip, azimuth and quality that must sit
            // beside that depth.
            const int row = keys[i + 1].row;
            ASSERT_EQ(data.depth[i], keys[i + 1].depth) << name << " " << i;
            ASSERT_EQ(data.dipRaw[i], row % 90) << name << " " << i;
            // The expected azimuth is parsed from the one-decimal text, because the reader sees
            // the printed value and not row * 0.1.
            ASSERT_EQ(data.azimuthRaw[i], QByteArray::number(row * 0.1, 'f', 1).toDouble())
                << name << " " << i;
            ASSERT_EQ(data.quality[i], Loose(QString(QChar(u"ABCD"[row % 4])))) << name << " " << i;
        }
    }
}

TEST(DipFile, QualityScales)
{
    // A case is the qualities in file order and the strings they should come out as.
    struct Case
    {
        std::initializer_list<const char *> given;
        QStringList expected;
    };
    const Case cases[] = {
        {{"90", "60", "30", "10"}, {"A", "B", "C", "D"}}, // 0-100 scale
        {{"4", "3", "2", "1"}, {"A", "B", "C", "D"}},     // 0-4 scale: r = 1, .75, .5, .25
        {{"40", "30"}, {"40", "30"}},                     // 5 < largest <= 50: no scale
        {{"100", "75", "0"}, {"A", "B", "D"}},            // 75 is not above three quarters
        {{"5", "4"}, {"5", "A"}},                         // r above 1 stays as it is
        {{"A", "7", "b"}, {"A", "7", "b"}},               // letters: not scanned further
        {{"3", "A", "1"}, {"3", "A", "1"}},               // text among numbers: left alone
    };
    for (const Case &c : cases)
        EXPECT_EQ(qualities(read(readingsWithQualities(c.given))), c.expected)
            << c.expected.join(u',').toStdString();
}

TEST(DipFile, PoleVectors)
{
    const DipDataSet data = read("1000 30 90 A\n1001 30 0 A\n1002 0 123 A\n");
    // The pole of a plane dipping d toward azimuth a is (sin a sin d, cos a sin d, cos d) with x
    // east and y north; dip 30 toward 90 gives (0.5, 0, sqrt(3)/2).
    EXPECT_NEAR(data.poleVector[0].x, 0.5, 1e-12); // dipping east: pole leans east
    EXPECT_NEAR(data.poleVector[0].y, 0, 1e-12);
    EXPECT_NEAR(data.poleVector[0].z, std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(data.poleVector[1].y, 0.5, 1e-12);
    EXPECT_NEAR(data.poleVector[2].z, 1, 1e-12);
    EXPECT_GT(data.poleVector[1].x, 0); // due north keeps a trace of east from pi cut short

    // A well longer than the blocks the vectors are computed in, against the plain formula.
    constexpr double kPi = 3.14159265358979;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> angle(0, 360);
    QByteArray text;
    // 700 readings at depths 0 to 699, already in order, with dips 0 to 90 and azimuths 0 to 360
    // written with four decimals.
    for (int i = 0; i < 700; ++i)
        text += QByteArray::number(i) + ' ' + QByteArray::number(angle(random) / 4, 'f', 4) + ' ' +
                QByteArray::number(angle(random), 'f', 4) + " A\n";
    const DipDataSet well = read(text);
    for (int i = 0; i < well.count(); ++i) {
        const double dip = well.dipRaw[i] * kPi / 180;
        const double azimuth = well.azimuthRaw[i] * kPi / 180;
        EXPECT_NEAR(well.poleVector[i].x, std::cos(kPi / 2 - azimuth) * std::sin(dip), 1e-15);
        EXPECT_NEAR(well.poleVector[i].y, std::cos(azimuth) * std::sin(dip), 1e-15);
        EXPECT_NEAR(well.poleVector[i].z, std::cos(dip), 1e-15);
    }
}

TEST(DipFile, RefusedInput)
{
    QByteArray tooMany;
    // kMaxReadings + 1 readings, one more than the capacity.
    for (int i = 0; i <= kMaxReadings; ++i)
        tooMany += QByteArray::number(i) + " 1 2 A\n";
    const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR 12 13 14 15 16 17 18";
    // The string holds zero bytes, so the length is given explicitly; the minus one drops the
    // terminator.
    const QByteArray binary(png, sizeof png - 1);

    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", ""},
        {"words only", "Depth Dip Azimuth Quality\r\n"},
        {"one reading", "1000 5 90 A\r\n"},
        {"cut short", "1000 5 90 A\r\n1001 6 91\r\n"},
        {"25001 readings", tooMany},
        {"dip not a number", "1000 5 90 A\r\n1001 steep, 91, A\r\n"},
        {"azimuth not a number", "1000 5 90 A\r\n1001 5 \"north\" A\r\n"},
        {"binary", binary},
    };
    // At least two readings are needed: an empty file, a header alone and a single reading are all
    // refused.
    for (const auto &[name, text] : cases)
        EXPECT_ANY_THROW(read(text)) << name;
    // A path that cannot be opened raises IoError rather than a format error.
    EXPECT_THROW(readDipFile(QStringLiteral("/no/such/file.dip")), IoError);
}

TEST(DipFile, ExactlyTheCapacityIsAccepted)
{
    QByteArray text;
    // Depths are written from kMaxReadings down to 1, so the sort reverses them.
    for (int i = 0; i < kMaxReadings; ++i)
        text += QByteArray::number(kMaxReadings - i) + " 1 2 A\n";
    const DipDataSet data = read(text);
    EXPECT_EQ(data.count(), kMaxReadings);
    EXPECT_EQ(data.depth.front(), 1);
    EXPECT_EQ(data.depth.back(), kMaxReadings);

    // Words after the last reading are no readings, so none is one too many.
    for (const char *closing : {"END\r\n", "End of data, no more readings\r\n", "\"END\""})
        EXPECT_EQ(read(text + closing).count(), kMaxReadings) << closing;
    // One more real reading past the capacity is refused as a FormatError.
    EXPECT_THROW(read(text + "25001 1 2 A\n"), FormatError);
}

TEST(DipFile, RefusesDepthsTheDisplaysCannotMark)
{
    // The displays tick the depth range at 2000 at the most: 10,000 ticks, from 0 to 19,998,000,
    // are the most a well may need.
    const std::pair<const char *, QByteArray> refused[] = {
        {"a depth mistyped as 1e12", "1000 5 90 A\r\n1e12 6 91 B\r\n1002 7 92 C\r\n"},
        {"a depth of -1e300", "-1e300 5 90 A\r\n1001 6 91 B\r\n"},
        {"both ends of the doubles", "-1.7e308 5 90 A\r\n1.7e308 6 91 B\r\n"},
        {"10,001 ticks", "0 5 90 A\r\n19998001 6 91 B\r\n"},
        {"10,001 ticks off the step", "-1 5 90 A\r\n19998000 6 91 B\r\n"},
    };
    for (const auto &[what, text] : refused)
        EXPECT_THROW(read(text), FormatError) << what;

    // A span of exactly 19,998,000, given deeper reading first, is accepted and sorted.
    const DipDataSet widest = read("19998000 6 91 B\r\n0 5 90 A\r\n");
    EXPECT_EQ(widest.depth, (std::vector<double>{0, 19998000}));
    // Far down, but over a few feet: the range is what counts.
    EXPECT_EQ(read("1e12 5 90 A\r\n1000000000010 6 91 B\r\n").count(), 2);
}

TEST(DipFile, RefusesDipsAndAzimuthsWithoutAPoleVector)
{
    // Finite numbers, but beyond any angle: their sines and cosines are not numbers, which
    // smoothing and the plots would carry on.
    const std::pair<const char *, QByteArray> refused[] = {
        {"dip", "1000 1e308 90 A\r\n1001 6 91 B\r\n"},
        {"azimuth", "1000 5 90 A\r\n1001 6 -1.5e308 B\r\n"},
    };
    for (const auto &[what, text] : refused)
        EXPECT_THROW(read(text), FormatError) << what;
    // Large, but still angles.
    const DipDataSet data = read("1000 1e300 90 A\r\n1001 6 1e200 B\r\n");
    for (const PoleVector &pole : data.poleVector)
        EXPECT_TRUE(std::isfinite(pole.x) && std::isfinite(pole.y) && std::isfinite(pole.z));
}

TEST(DipFile, NumbersTooSmallForADoubleAreZeroInEveryColumn)
{
    // 1e-400 underflows to 0 in every column. In the quality column it then scales with the 4
    // below on the 0 to 4 scale, so 0 becomes D and 4 becomes A.
    const DipDataSet data = read("Depth Dip Azimuth Quality\r\n"
                                 "1e-400 1e-400 1e-400 1e-400\r\n"
                                 "1 4 90 4\r\n");
    EXPECT_EQ(data.depth, (std::vector<double>{0, 1}));
    EXPECT_EQ(data.dipRaw, (std::vector<double>{0, 4}));
    EXPECT_EQ(data.azimuthRaw, (std::vector<double>{0, 90}));
    EXPECT_EQ(qualities(data), (QStringList{"D", "A"}));
}

TEST(DipFile, AnEmptyFieldAtTheLineEndIsAnEmptyQuality)
{
    // A trailing comma leaves an empty last field, which becomes an empty quality string.
    const DipDataSet data = read("1000,10,45,\r\n1001,11,46,B\r\n1002,12,47,\r\n");
    EXPECT_EQ(data.depth, (std::vector<double>{1000, 1001, 1002}));
    EXPECT_EQ(data.dipRaw, (std::vector<double>{10, 11, 12}));
    EXPECT_EQ(data.azimuthRaw, (std::vector<double>{45, 46, 47}));
    EXPECT_EQ(qualities(data), (QStringList{"", "B", ""}));
    // An empty dip is no number.
    EXPECT_THROW(read("1000,,45,A\r\n1001,11,46,B\r\n"), ConversionError);
    // A bare comma before the line break likewise leaves an empty dip, which cannot be converted.
    EXPECT_THROW(read("1000,\r\n10,45,A\r\n1001,11,46,B\r\n"), ConversionError);
}

TEST(DipFile, AByteOrderMarkIsSkipped)
{
    const QByteArray body = "Depth Dip Azimuth Quality\r\n1000 5 90 A\r\n1001 6 91 B\r\n";
    // The UTF-8 byte order mark.
    const QByteArray bom = "\xEF\xBB\xBF";
    // The mark is tested both before a header and directly before the first number.
    for (const QByteArray &text : {body, body.mid(body.indexOf('\n') + 1)}) {
        const DipDataSet plain = read(text);
        const DipDataSet marked = read(bom + text);
        EXPECT_EQ(marked.depth, plain.depth);
        EXPECT_EQ(marked.dipRaw, plain.dipRaw);
        EXPECT_EQ(qualities(marked), qualities(plain));
    }
}
