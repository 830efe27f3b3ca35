#pragma once

#include <QString>

namespace strativa {

// The longest text writeShortest produces ("-1.23456789012345E-308"), and writePrinted with
// its two blanks.
inline constexpr int kShortestMaxChars = 22;
inline constexpr int kPrintedMaxChars = kShortestMaxChars + 2;

// A number in the shortest form the project and export files use: up to 15 significant
// digits, no leading zero before the decimal point (".5", "-.25"), exponent form "1E+20"
// outside the range that plain digits show. No blanks of its own.
// Writes it to out, which has room for kShortestMaxChars, and returns the end of what it wrote.
// The text is that of "%.15G" in the C locale, whatever locale the program runs in.
char *writeShortest(char *out, double value);
QString formatShortest(double value);

// A number as Print shows it: the shortest form with a blank before it in place of a plus
// sign and a blank after it (" 30 ", "-2.5 ").
// writePrinted needs room for kPrintedMaxChars.
char *writePrinted(char *out, double value);
QString formatPrinted(double value);

// A single-precision value, as horizon depths are kept, in the shortest form that reads back as
// that single, laid out as writeShortest lays out a double: 1234.1f is "1234.1", where the double
// it widens to would show as "1234.09997558594". writeShortestSingle and writePrintedSingle need
// the room of their double counterparts.
char *writeShortestSingle(char *out, float value);
QString formatShortestSingle(float value);
char *writePrintedSingle(char *out, float value);

// A number through a digit pattern of the read-outs and labels: "#####", "####0",
// "####0.0", "##0". The value is rounded to the pattern's decimals, halves away from zero;
// a '#' prints nothing for a zero integer part, so 0 through "#####" is an empty text.
QString formatPattern(double value, QStringView pattern);

} // namespace strativa
