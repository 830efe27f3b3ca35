#include "model/numberformat.h"
#include "model/printzonewriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace strativa;

TEST(NumberFormat, Patterns)
{
    struct Case
    {
        double value;
        const char16_t *pattern;
        const char *expected;
    };
    const Case cases[] = {
        {4150, u"#####", "4150"},    {0, u"#####", ""},           {0.4, u"#####", ""},
        {2.5, u"#####", "3"},        {-2.5, u"####0", "-3"},      {0, u"####0", "0"},
        {12.34, u"####0.0", "12.3"}, {12.35, u"####0.0", "12.4"}, {0.04, u"####0.0", "0.0"},
        {-15, u"##0", "-15"},        {359.6, u"####0", "360"},    {-0.3, u"####0", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatPattern(c.value, c.pattern), QString::fromLatin1(c.expected))
            << c.value << " " << QString::fromUtf16(c.pattern).toStdString();
}

TEST(NumberFormat, ShortestForm)
{
    struct Case
    {
        double value;
        const char *expected;
    };
    const Case cases[] = {{1250.5, "1250.5"},
                          {12, "12"},
                          {0.5, ".5"},
                          {-0.25, "-.25"},
                          {0, "0"},
                          {0.1, ".1"},
                          {1e20, "1E+20"},
                          {1e-5, "1E-05"},
                          {123456789012345, "123456789012345"},
                          {1.0 / 3, ".333333333333333"}};
    for (const Case &c : cases)
        EXPECT_EQ(formatShortest(c.value), QString::fromLatin1(c.expected)) << c.value;
}

namespace {

// The form the files have always had: printf's "%.15G" in the C locale without the zero
// before the point.
std::string referenceShortest(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    const std::size_t zero = text.starts_with('-') ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0)
        text.erase(zero, 1);
    return text;
}

double parsed(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

// Every number in the project and export files goes through the formatter, so it has to give
// the bytes of the printf-based form it replaced, to the last digit and rounding, for any
// double: the values are checked with both signs, through formatShortest and the writer.
TEST(NumberFormat, ShortestFormIsThatOfPrintf)
{
    std::mt19937_64 random(19870412u);
    std::deque<std::pair<const char *, std::vector<double>>> groups; // keeps references
    const auto group = [&](const char *name) -> std::vector<double> & {
        return groups.emplace_back(name, std::vector<double>()).second;
    };

    auto &bits = group("random bit patterns"); // every exponent, subnormals, odd NaNs
    for (int i = 0; i < 30000; ++i)
        bits.push_back(std::bit_cast<double>(std::uint64_t(random())));

    // Depths, dips and azimuths as read from a file: a few digits and one to six decimals.
    auto &decimals = group("decimals");
    for (int i = 0; i < 30000; ++i) {
        const int places = 1 + int(random() % 6);
        const std::uint64_t digits = random() % std::uint64_t(std::pow(10.0, 1 + random() % 9));
        decimals.push_back(double(digits) / std::pow(10.0, places));
    }

    // Whole numbers and halves of every length around the 15 digits shown, among them exact
    // ties in the sixteenth digit that round to even ("1000000000000005" to "1E+15").
    auto &whole = group("integers and halves");
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t n = random() >> (random() % 64);
        whole.push_back(double(n));
        whole.push_back(double(n) + 0.5);
    }
    for (double n : {999999999999999.0, 1e15, 1000000000000005.0, 1000000000000015.0,
                     4503599627370495.0, 9007199254740992.0, 99999999999999.5, 100000000000000.5})
        for (double step : {-2.0, -1.0, -0.5, 0.0, 0.5, 1.0, 2.0})
            whole.push_back(n + step);

    // Around the powers of ten the digits, and at 1E-05 and 1E+15 the form, change; the
    // numbers just below round up to the next power or stay at fifteen nines.
    auto &powers = group("near powers of ten");
    for (int e = -324; e <= 308; ++e) {
        for (const char *mantissa : {"1", "9.99999999999999", "9.999999999999995"}) {
            double value = parsed(std::string(mantissa) + "e" + std::to_string(e));
            for (int ulp = 0; ulp < 3; ++ulp)
                value = std::nextafter(value, 0.0);
            for (int ulp = 0; ulp < 7; ++ulp) {
                powers.push_back(value);
                value = std::nextafter(value, std::numeric_limits<double>::infinity());
            }
        }
    }

    // Sixteen digits ending in 5: the doubles nearest the halfway points, where a rounding off
    // by one in the last place shows.
    auto &halfway = group("near halfway in the sixteenth digit");
    for (int i = 0; i < 10000; ++i) {
        const std::uint64_t digits = 100000000000000 + random() % 900000000000000;
        const int e = int(random() % 600) - 300;
        const double value = parsed(std::to_string(digits) + "5e" + std::to_string(e - 15));
        for (double neighbour : {std::nextafter(value, 0.0), value,
                                 std::nextafter(value, std::numeric_limits<double>::infinity())})
            halfway.push_back(neighbour);
    }

    using Limits = std::numeric_limits<double>;
    group("extremes and specials") = {0.0,
                                      Limits::denorm_min(),
                                      Limits::min(),
                                      std::nextafter(Limits::min(), 0.0),
                                      Limits::max(),
                                      Limits::epsilon(),
                                      1e-300,
                                      1e300,
                                      Limits::infinity(),
                                      Limits::quiet_NaN()};

    for (const auto &[name, values] : groups) {
        int mismatches = 0;
        std::string examples;
        for (double value : values) {
            for (double number : {value, -value}) {
                const std::string expected = referenceShortest(number);
                const std::string printed = (number < 0 ? "" : " ") + expected + " ";
                PrintZoneWriter out;
                out.number(number);
                const std::string shortest = formatShortest(number).toStdString();
                if (shortest == expected && out.bytes().toStdString() == printed &&
                    formatPrinted(number).toStdString() == printed)
                    continue;
                if (++mismatches <= 5)
                    examples += "\n  " + expected + " written as \"" + shortest + "\", \"" +
                                out.bytes().toStdString() + "\"";
            }
        }
        EXPECT_EQ(mismatches, 0) << name << ":" << examples;
    }
}

TEST(PrintZoneWriter, ZonesAndNumbers)
{
    PrintZoneWriter out;
    out.number(12);
    out.nextZone();
    out.number(-3.5);
    out.nextZone();
    out.text(QStringLiteral("A value of exactly 14"));
    out.nextZone(); // a value past a zone boundary moves on to the next boundary beyond it
    out.text(QStringLiteral("x"));
    out.endLine();
    const QByteArray expected = QByteArray(" 12 ") + QByteArray(10, ' ') + "-3.5 " +
                                QByteArray(9, ' ') + "A value of exactly 14" + QByteArray(7, ' ') +
                                "x\r\n";
    EXPECT_EQ(out.bytes(), expected);
}

namespace {

// The digits of a number's text without the zeros that only place it ("100", ".0012", "1E+20"
// have one each).
int significantDigits(const std::string &text)
{
    std::string digits;
    for (char c : text.substr(0, text.find_first_of("eE")))
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 1;
    return int(digits.find_last_not_of('0') - first + 1);
}

} // namespace

// Horizon depths are singles: written from the single's own shortest digits in the layout of
// the files, never from the longer digits of the double it widens to.
TEST(NumberFormat, SingleInItsOwnShortestForm)
{
    const std::pair<float, const char *> cases[] = {
        {1234.1f, " 1234.1 "},
        {1295.5f, " 1295.5 "},
        {0.1f, " .1 "},
        {-2.3f, "-2.3 "},
        {16777217.0f, " 16777216 "},
        {1e20f, " 1E+20 "},
        {1e-5f, " 1E-05 "},
        {0.0f, " 0 "},
        {3.4028235e38f, " 3.4028235E+38 "},
    };
    for (const auto &[value, expected] : cases) {
        char buffer[kPrintedMaxChars];
        char *end = writePrintedSingle(buffer, value);
        EXPECT_EQ(std::string(buffer, end), expected) << value;
    }
    EXPECT_EQ(formatShortestSingle(1234.1f), QStringLiteral("1234.1"));

    // Any single: the text reads back as that single, with no more digits than the shortest
    // text that does.
    std::mt19937 random(20240611u);
    int mismatches = 0;
    for (int i = 0; i < 100000; ++i) {
        const float value = std::bit_cast<float>(std::uint32_t(random()));
        if (!std::isfinite(value))
            continue;
        const std::string text = formatShortestSingle(value).toStdString();
        char shortest[32];
        char *shortestEnd = std::to_chars(shortest, shortest + sizeof shortest, value,
                                          std::chars_format::scientific)
                                .ptr;
        if (std::strtof(text.c_str(), nullptr) != value ||
            significantDigits(text) > significantDigits(std::string(shortest, shortestEnd))) {
            if (++mismatches <= 5)
                ADD_FAILURE() << text << " for " << std::string(shortest, shortestEnd);
        }
    }
    EXPECT_EQ(mismatches, 0);
}
