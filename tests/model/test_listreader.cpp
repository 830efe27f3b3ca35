#include "model/errors.h"
#include "model/listreader.h"
#include "patterndevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <string>

using namespace strativa;
using strativa::test::PatternDevice;

namespace {

std::vector<Loose> allFields(const QByteArray &text)
{
    ListReader reader(text);
    std::vector<Loose> fields;
    while (!reader.atEnd())
        fields.push_back(reader.readField());
    return fields;
}

struct FieldCase
{
    const char *input;
    Loose expected;
};
const FieldCase kFieldCases[] = {
    {"12.5", 12.5},
    {"-3", -3.0},
    {"+4", 4.0},
    {".5", 0.5},
    {"1e3", 1000.0},
    {"A", "A"},
    {"\"quoted, text\"", "quoted, text"},
    {"\"42\"", "42"},                                 // quoted digits stay text, but numeric text
    {"words and more words", "words and more words"}, // text runs to the line end
    {"12abc", "12abc"},                               // begins like a number, is not one
    {"-", "-"},
    {"+-5", "+-5"},
    {"1.2.3", "1.2.3"},
    {"5.", 5.0},
    {"-0.25", -0.25},
    {"4000.35", 4000.35},
    {"12345678901234567890", 12345678901234567890.0},
    {"-inf", "-inf"},
    {"  A  ", "A"},
    {"+.5", 0.5},
    {"-.5", -0.5},
    {".", "."},
    {"5.5.", "5.5."},
    {"1.5e", "1.5e"},
    {"1234567", 1234567.0},
    {"12345678", 12345678.0},
    {"123456.7", 123456.7},
    {".1234567", 0.1234567},
    {"1234567.", 1234567.0},
    {"12345.678", 12345.678},
    {"12.5\"", "12.5\""},
    // Too small for a double: zero, as typed. Too large for one: no number.
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"123.5e-999", 0.0},
    {"0.00001e-99999999999999999999", 0.0},
    {"1e400", "1e400"},
    {"1000e306", "1000e306"},
    {".001e311", 1e308},
};

// Each field at the very end of the input and with more input after it: numbers are read
// eight bytes at a time where eight bytes are left, and a letter alone before a comma or a
// line end takes a short path.
std::vector<std::string> inputsOf(const FieldCase &c)
{
    return {c.input, c.input + std::string("\t \r\n   "), c.input + std::string(","),
            c.input + std::string("\r\n")};
}

} // namespace

TEST(ListReader, SeparatorsAndLineStructure)
{
    // Commas, blanks, tabs and line ends all separate; blank lines and CRLF do not matter.
    const auto fields = allFields("1,2 3\t4\r\n\r\n5\n6\r7");
    ASSERT_EQ(fields.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(fields[i], Loose(double(i + 1)));
}

TEST(ListReader, FieldKinds)
{
    for (const FieldCase &c : kFieldCases) {
        for (const std::string &input : inputsOf(c)) {
            const auto fields = allFields(input.c_str());
            ASSERT_EQ(fields.size(), 1u) << input;
            EXPECT_EQ(fields[0], c.expected) << input;
        }
    }
}

TEST(ListReader, NumberReadsAgreeWithTheField)
{
    for (const FieldCase &c : kFieldCases) {
        for (const std::string &input : inputsOf(c)) {
            const QByteArray bytes(input.c_str());
            double number = -1;
            ListReader plain(bytes);
            if (plain.readPlainNumbers(&number, 2) == 1) {
                EXPECT_EQ(Loose(number), c.expected) << input;
                EXPECT_TRUE(plain.atEnd()) << input;
            } else {
                EXPECT_EQ(plain.readField(), c.expected) << input; // the field is still there
            }

            ListReader numeric(bytes);
            EXPECT_EQ(numeric.readNumericField(number), c.expected.isNumeric()) << input;
            if (c.expected.isNumeric()) {
                EXPECT_EQ(number, c.expected.toDouble()) << input;
            }
            EXPECT_TRUE(numeric.atEnd()) << input;
        }
    }
    // Plain numbers are read until the first field that is not one (the last few bytes of a
    // text always go the long way).
    ListReader reader{QByteArray("1.5, -2\r\n 3 4e1 5\n\n\n\n\n\n\n\n\n\n")};
    double numbers[4] = {};
    EXPECT_EQ(reader.readPlainNumbers(numbers, 4), 3);
    EXPECT_EQ(numbers[2], 3);
    EXPECT_EQ(reader.readNumber(), 40);
    EXPECT_EQ(reader.readPlainNumbers(numbers, 4), 1);
    EXPECT_TRUE(reader.atEnd());
}

TEST(ListReader, DecimalsReadExactlyAsTheStandardParserReadsThem)
{
    // Plain decimals take short paths of their own, one for the few digits of a typical reading
    // and one for up to 15; both must round exactly like from_chars and end each number at
    // whichever separator follows it.
    const char *const separators[] = {"\n", " ", ",", "\t", "\r\n", " ,\t", "  \r\n\r\n"};
    std::string text;
    std::vector<double> expected;
    for (std::uint64_t k = 0; k < 20000; ++k) {
        std::uint64_t limit = 10; // 1 to 15 digits
        for (std::uint64_t d = 0; d < k % 15; ++d)
            limit *= 10;
        const std::uint64_t mantissa = (k * 2654435761u) % limit;
        const int decimals = int(k % 7 == 0 ? k % 16 : k % 5);
        std::string digits = std::to_string(mantissa);
        if (decimals > 0) {
            digits.insert(0, std::max<int>(0, decimals + 1 - int(digits.size())), '0');
            digits.insert(digits.size() - decimals, ".");
        }
        if (k % 3 == 0)
            digits.insert(0, "-");
        double value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        expected.push_back(value);
        text += digits + separators[k % std::size(separators)];
    }
    const auto fields = allFields(text.c_str());
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        ASSERT_EQ(fields[i], Loose(expected[i])) << i;
}

TEST(ListReader, ACommaLeavesAnEmptyFieldBeforeTheNextCommaOrTheLineEnd)
{
    const struct
    {
        const char *input;
        std::vector<Loose> expected;
    } cases[] = {
        {"1000,10,45,\r\n1001,11,46,B", {1000.0, 10.0, 45.0, "", 1001.0, 11.0, 46.0, "B"}},
        {"1000,10,45,\n1001", {1000.0, 10.0, 45.0, "", 1001.0}},
        {"A,  \t\r\nB", {"A", "", "B"}},
        {"\"q\" ,\rB", {"q", "", "B"}},
        {"1,,2", {1.0, "", 2.0}},
        {"1, ,2", {1.0, "", 2.0}},
        {",1", {"", 1.0}},
        {"1,\r\n,\r\n2", {1.0, "", "", "", 2.0}},
        // The empty field takes one line end; blank lines after it still only separate.
        {"1 ,\r\n\r\n\r\n2", {1.0, "", 2.0}},
        // Without a comma before it, a line end separates as a blank does.
        {"1, 2\r\n3 ,4\r\n\r\n5", {1.0, 2.0, 3.0, 4.0, 5.0}},
        {"1\r\n,2", {1.0, "", 2.0}},
        // A comma that ends the data leaves no field that atEnd counts.
        {"A,B,\r\n \r\n", {"A", "B"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(allFields(c.input), c.expected) << c.input;

        // The number reads keep to the same fields.
        ListReader numeric{QByteArray(c.input)};
        ListReader plain{QByteArray(c.input)};
        for (const Loose &expected : c.expected) {
            ASSERT_FALSE(numeric.atEnd()) << c.input;
            double number = -1;
            EXPECT_EQ(numeric.readNumericField(number), expected.isNumeric()) << c.input;
            if (plain.readPlainNumbers(&number, 1) == 1)
                EXPECT_EQ(Loose(number), expected) << c.input;
            else
                EXPECT_EQ(plain.readField(), expected) << c.input;
        }
        EXPECT_TRUE(numeric.atEnd()) << c.input;
        EXPECT_TRUE(plain.atEnd()) << c.input;
    }

    // The empty field of a comma at the end is still there for a read that wants a field,
    // once.
    ListReader reader{QByteArray("1000,10,45,")};
    for (double expected : {1000, 10, 45})
        EXPECT_EQ(reader.readNumber(), expected);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readField(), Loose(""));
    EXPECT_THROW(reader.readField(), FormatError);
}

TEST(ListReader, AByteOrderMarkAtTheStartIsNoPartOfTheText)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    EXPECT_EQ(allFields(mark + "Depth, 12"), (std::vector<Loose>{"Depth", 12.0}));
    EXPECT_EQ(allFields(mark + "12 A"), (std::vector<Loose>{12.0, "A"}));
    EXPECT_TRUE(allFields(mark + "\r\n").empty());
    ListReader lines(mark + "STRATIVAV2\r\nwell");
    EXPECT_EQ(lines.readLine(), QStringLiteral("STRATIVAV2"));
    // Within the text it is a character of the text.
    EXPECT_EQ(allFields("A" + mark), (std::vector<Loose>{QStringLiteral("A\uFEFF")}));
}

TEST(ListReader, TextEndsAtCommaNumberAtBlank)
{
    const auto fields = allFields("Depth Dip, Azimuth\n100 2");
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], Loose("Depth Dip"));
    EXPECT_EQ(fields[1], Loose("Azimuth"));
    EXPECT_EQ(fields[2], Loose(100.0));
}

TEST(ListReader, ReadingPastTheEndFails)
{
    ListReader reader{QByteArray("1 \r\n  ")};
    EXPECT_FALSE(reader.atEnd());
    reader.readField();
    EXPECT_TRUE(reader.atEnd());
    EXPECT_THROW(reader.readField(), FormatError);
}

TEST(ListReader, WholeLines)
{
    ListReader reader{QByteArray("first line, with comma\r\nsecond\n")};
    EXPECT_EQ(reader.readLine(), QStringLiteral("first line, with comma"));
    EXPECT_EQ(reader.readLine(), QStringLiteral("second"));
}

TEST(Loose, Conversions)
{
    EXPECT_DOUBLE_EQ(Loose(" 12.5 ").toDouble(), 12.5);
    EXPECT_THROW(Loose("abc").toDouble(), ConversionError);
    EXPECT_THROW(Loose("").toDouble(), ConversionError);
    EXPECT_DOUBLE_EQ(Loose("12abc").leadingNumber(), 12);
    EXPECT_DOUBLE_EQ(Loose("abc").leadingNumber(), 0);
    EXPECT_TRUE(Loose("-3e2").isNumeric());
    EXPECT_FALSE(Loose("3 4").isNumeric());
    EXPECT_EQ(Loose("1e-400").toDouble(), 0);
    EXPECT_EQ(Loose(" -2.5E-999 ").toDouble(), 0);
    EXPECT_FALSE(Loose("1e400").isNumeric());
    EXPECT_DOUBLE_EQ(Loose("4e-999 and more").leadingNumber(), 0);
    EXPECT_EQ(Loose(0.5).toString(), QStringLiteral(".5"));
}

TEST(ListReader, FilesBeyondTheLimitAreRefusedWithoutBeingReadWhole)
{
    constexpr qint64 kLimit = ListReader::kMaxFileBytes;
    constexpr qint64 kMegabyte = 1024 * 1024;
    const QByteArray reading = "4012.5, 12.25, 245.5, A\r\n";
    const struct
    {
        const char *what;
        QByteArray pattern;
        qint64 size;
        bool sequential;
        qint64 mostRead; // a file with a size is refused by it, unread
    } cases[] = {
        {"a dip file of 200 MB through a pipe", reading, 200 * kMegabyte, true, kLimit + kMegabyte},
        {"a dip file of 200 MB on disk", reading, 200 * kMegabyte, false, 0},
        {"a line of 50 MB without a line end", "7", 50 * kMegabyte, true, kLimit + kMegabyte},
        {"a line of 50 MB on disk", "x", 50 * kMegabyte, false, 0},
        {"one byte too many", reading, kLimit + 1, true, kLimit + 1},
    };
    for (const auto &c : cases) {
        PatternDevice device(c.pattern, c.size, c.sequential);
        EXPECT_THROW(ListReader::fromDevice(device), FormatError) << c.what;
        EXPECT_LE(device.handedOut(), c.mostRead) << c.what;
    }
    for (const bool sequential : {true, false}) {
        PatternDevice device(reading, kLimit, sequential);
        EXPECT_EQ(ListReader::fromDevice(device).size(), kLimit) << sequential;
    }
}
