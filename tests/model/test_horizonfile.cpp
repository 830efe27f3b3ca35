#include "model/errors.h"
#include "model/horizonfile.h"
#include "model/listreader.h"
#include "model/numberformat.h"
#include "model/printzonewriter.h"
#include "model/projectfile.h"
#include "testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace strativa;

namespace {

const QString kGolden = QStringLiteral(STRATIVA_TEST_DATA "/horizons.hor");

QByteArray written(const std::vector<Horizon> &horizons)
{
    PrintZoneWriter out;
    writeHorizonFile(out, horizons);
    return out.bytes();
}

std::vector<Horizon> read(const QByteArray &bytes)
{
    ListReader reader(bytes);
    return readHorizonFile(reader);
}

// Horizons as "name@depth" texts, which a failed comparison prints readably.
std::vector<std::string> described(const std::vector<Horizon> &horizons)
{
    std::vector<std::string> texts;
    for (const Horizon &horizon : horizons)
        texts.push_back(horizon.name.toString().toStdString() + "@" +
                        horizon.depth.toString().toStdString());
    return texts;
}

double single(double value)
{
    return double(float(value));
}

// Horizons as the editor commits them: depths as singles, sorted by depth. Among them a depth
// with a fraction, one that rounds half away from zero, one above the datum, a name that
// begins with a digit and one that is not ASCII.
std::vector<Horizon> committedHorizons()
{
    std::vector<Horizon> horizons = {
        {QStringLiteral("Heebner Shale"), single(1210)},
        {QStringLiteral("Shallow marker"), single(12.7)},
        {QStringLiteral("Lansing, upper"), single(1280.5)},
        {QStringLiteral("Kelly bushing datum"), single(-3.2)},
        {QStringLiteral("3rd sand"), single(12345)},
        {QStringLiteral("Grès d'Annot"), single(2400.25)},
    };
    sortHorizonsByDepth(horizons);
    return horizons;
}

} // namespace

// tests/data/horizons.hor holds the exact bytes of committedHorizons(). After an intended change
// of the layout, regenerate it by running this test with STRATIVA_WRITE_GOLDEN=1 in the
// environment, and read the difference before committing it.
TEST(HorizonFile, WritesTheExpectedFileAndReadsBackWholeDepths)
{
    const std::vector<Horizon> horizons = committedHorizons();
    const QByteArray bytes = written(horizons);
    if (qEnvironmentVariableIsSet("STRATIVA_WRITE_GOLDEN")) {
        QFile file(kGolden);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EXPECT_EQ(bytes, fileBytes(kGolden));
    // The layout, spelled out for one line: the depth without a blank before it, blanks to
    // column 15, the name, CRLF.
    EXPECT_TRUE(bytes.contains("\r\n13            Shallow marker\r\n")) << bytes.toStdString();

    // The names come back as they were, in depth order; the depths as whole numbers.
    EXPECT_EQ(described(read(bytes)),
              (std::vector<std::string>{"Kelly bushing datum@-3", "Shallow marker@13",
                                        "Heebner Shale@1210", "Lansing, upper@1281",
                                        "Grès d'Annot@2400", "3rd sand@12345"}));
}

TEST(HorizonFile, ReadsLinesOfDepthAndName)
{
    const struct
    {
        const char *what;
        QByteArray text;
        std::vector<std::string> expected;
    } cases[] = {
        {"the written layout",
         "1210          Heebner Shale\r\n1280          Lansing\r\n",
         {"Heebner Shale@1210", "Lansing@1280"}},
        {"in the file's order, not sorted",
         "1280  Lansing\r\n1210  Heebner\r\n",
         {"Lansing@1280", "Heebner@1210"}},
        {"a last line with only a depth", "1210  Heebner\r\n1280\r\n", {"Heebner@1210"}},
        {"a last depth without a line end", "1210  Heebner\r\n1280", {"Heebner@1210"}},
        {"a depth alone in the middle is not named by the next line",
         "1210\r\n1280  Lansing\r\n",
         {"Lansing@1280"}},
        {"a comma, tabs and bare line feeds",
         "1210, Heebner\n1280\tLansing\n",
         {"Heebner@1210", "Lansing@1280"}},
        {"empty lines and blanks around a line; the name's own blanks at its end stay",
         "\r\n  1210   Heebner  \r\n\r\n   \r\n",
         {"Heebner  @1210"}},
        {"a name that begins with a digit", "1500  3rd sand, lower\r\n", {"3rd sand, lower@1500"}},
        {"a depth with a fraction, as a single",
         "1234.1  Typed by hand\r\n",
         {"Typed by hand@1234.09997558594"}},
        {"a Latin-1 name from an older system", "1500  Gr\xE8s\r\n", {"Grès@1500"}},
        {"nothing at all", "", {}},
        {"a byte-order mark before the first depth",
         "\xEF\xBB\xBF"
         "1210  Heebner\r\n1280  Lansing\r\n",
         {"Heebner@1210", "Lansing@1280"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(described(read(c.text)), c.expected) << c.what;
}

TEST(HorizonFile, TwentyHorizonsLoadAndTwentyOneAreRefused)
{
    QByteArray twenty;
    for (int i = 0; i < kMaxHorizons; ++i)
        twenty +=
            QByteArray::number(1000 + 10 * i) + "          Top " + QByteArray::number(i) + "\r\n";
    const std::vector<Horizon> horizons = read(twenty);
    ASSERT_EQ(horizons.size(), size_t(kMaxHorizons));
    EXPECT_EQ(horizons.back().name, Loose(QStringLiteral("Top 19")));
    EXPECT_EQ(horizons.back().depth, Loose(1190.0));
    // A depth alone after them is no horizon, so no 21st.
    EXPECT_EQ(read(twenty + "1200\r\n").size(), size_t(kMaxHorizons));
    EXPECT_THROW(read(twenty + "1200          Top 20\r\n"), FormatError);
}

TEST(HorizonFile, RefusesWhatIsNoHorizonFile)
{
    const std::pair<const char *, QByteArray> formatErrors[] = {
        {"binary data", QByteArray("1210  Heebner\r\n\0\x01\x02", 18)},
        {"a depth beyond the single range", "1e39  Deep\r\n"},
    };
    for (const auto &[what, text] : formatErrors)
        EXPECT_THROW(read(text), FormatError) << what;
    const std::pair<const char *, QByteArray> conversionErrors[] = {
        {"a word for the depth", "Heebner  1210\r\n"},
        {"a depth run together with a word", "1210ft  Heebner\r\n"},
        {"a line that begins with a comma", "1210  Heebner\r\n, Lansing\r\n"},
    };
    for (const auto &[what, text] : conversionErrors)
        EXPECT_THROW(read(text), ConversionError) << what;
}

TEST(HorizonDepth, TypedDepthsBecomeSingles)
{
    const std::pair<const char *, std::optional<double>> cases[] = {
        {"1234.1", single(1234.1)},
        {" 1210 ", 1210.0},
        {"-3.5", -3.5},
        {".5", 0.5},
        {"abc", std::nullopt},
        {"12 ft", std::nullopt},
        {"", std::nullopt},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseHorizonDepth(QString::fromLatin1(text)), expected) << text;
    EXPECT_EQ(horizonDepth(1e300), std::nullopt);

    // The editor shows a single by its own digits, not by those of the double it widens to.
    EXPECT_EQ(horizonDepthText(single(1234.1)), QStringLiteral("1234.1"));
    EXPECT_EQ(horizonDepthText(single(0.1)), QStringLiteral(".1"));
    EXPECT_EQ(horizonDepthText(1e300), QStringLiteral("1E+300"));
}

TEST(HorizonDepth, WithinTheReadingsInSinglePrecision)
{
    DipDataSet data;
    EXPECT_TRUE(horizonWithinData(-50, data)); // no readings yet
    data.resize(3);
    data.depth = {4000.2, 4100, 4350.7};
    // 4000.2 as a single lies just below the double 4000.2; typed, it is still the first
    // reading's depth.
    ASSERT_LT(single(4000.2), 4000.2);
    const std::pair<double, bool> cases[] = {
        {single(4000.2), true}, {single(4000.1), false}, {4100, true},
        {single(4350.7), true}, {single(4350.8), false}, {-4000.2, false},
    };
    for (const auto &[depth, inside] : cases)
        EXPECT_EQ(horizonWithinData(depth, data), inside) << depth;
}

// Any horizon file the reader takes, written and read again, gives the same horizons with their
// depths rounded as the file keeps them, and is then written as the same bytes.
TEST(HorizonFile, AnAcceptedFileWrittenReadsBackTheSame)
{
    const char *const files[] = {
        "1210          Heebner Shale\r\n1281          Lansing, upper\r\n",
        "12.7 Top\n-0.4\tBase  \r\n",
        "12,,comma first\r\n13 , \"quoted\" name\r\n",
        "\xEF\xBB\xBF"
        "1e3 exponent\r\n3.4e38 deepest\r\n",
        "100  caf\xE9 in Latin-1\r\n",
    };
    for (const char *file : files) {
        SCOPED_TRACE(file);
        const std::vector<Horizon> first = read(file);
        ASSERT_FALSE(first.empty());
        const QByteArray bytes = written(first);
        std::vector<Horizon> second;
        ASSERT_NO_THROW(second = read(bytes)) << bytes.toStdString();
        ASSERT_EQ(second.size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(second[i].name, first[i].name);
            EXPECT_EQ(second[i].depth, Loose(*parseHorizonDepth(
                                           formatPattern(first[i].depth.toDouble(), u"####0"))));
        }
        EXPECT_EQ(written(second), bytes);
    }
}
