#include "model/numberformat.h"
#include "model/printzonewriter.h"

#include <gtest/gtest.h>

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
