#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace strativa {

namespace {

// Depths, dips and azimuths are nearly all decimals of a few places (1250.5, 7.25, 359.9). When
// the value times a power of ten up to a million is a whole number m below 10^15, the value lies
// within a few parts in 10^17 of m over that power, far closer than half a unit in its 15th
// digit, so m's digits with the point put in are exactly what rounding to 15 digits gives. Null
// when the value is not such a decimal, or would be written with an exponent, or is zero (whose
// sign the general path keeps).
char *writeShortDecimal(char *out, double value)
{
    static constexpr double kScales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) // below 1e-4 takes an exponent
        return nullptr;
    int decimals = 0;
    double scaled = magnitude;
    while (scaled != std::floor(scaled)) {
        if (++decimals == int(std::size(kScales)))
            return nullptr;
        scaled = magnitude * kScales[decimals];
    }
    if (!(scaled < 1e15))
        return nullptr;
    auto digits = std::uint64_t(scaled);
    for (; decimals > 0 && digits % 10 == 0; --decimals)
        digits /= 10;

    char text[24];
    char *const textEnd = text + sizeof text;
    char *p = textEnd;
    for (int place = 0; digits != 0 || place <= decimals; ++place) {
        if (place == decimals && decimals > 0)
            *--p = '.';
        // No zero before the point: the integer part of .5 is left out.
        if (digits == 0 && place >= decimals && place > 0)
            break;
        *--p = char('0' + digits % 10);
        digits /= 10;
    }
    if (value < 0)
        *out++ = '-';
    std::memcpy(out, p, std::size_t(textEnd - p));
    return out + (textEnd - p);
}

// The decimal that reads back as the single with the fewest digits, as the double nearest to it.
// It has at most nine significant digits, which the fifteen of writeShortest show unchanged.
double shortestDecimal(float value)
{
    if (!std::isfinite(value))
        return value;
    char text[32];
    const char *const end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    double decimal = value;
    std::from_chars(text, end, decimal);
    return decimal;
}

} // namespace

char *writeShortest(char *out, double value)
{
    if (char *const end = writeShortDecimal(out, value))
        return end;
    // std::to_chars rounds exactly as %.15G does and drops trailing zeros the same way, but
    // without printf's format parsing and locale look-ups, which took most of a text export.
    char *end =
        std::to_chars(out, out + kShortestMaxChars, value, std::chars_format::general, 15).ptr;
    // The files spell the exponent and the odd infinity in capitals, as %G does ("1E+20",
    // "1E-05", "-INF", "NAN"); the exponent has two digits at least in both.
    for (char *c = out; c != end; ++c) {
        if (*c >= 'a' && *c <= 'z')
            *c = char(*c - 'a' + 'A');
    }
    // The files have always dropped the zero before the point.
    char *zero = out + (*out == '-');
    if (end - zero > 1 && zero[0] == '0' && zero[1] == '.') {
        std::memmove(zero, zero + 1, std::size_t(end - zero - 1));
        --end;
    }
    return end;
}

QString formatShortest(double value)
{
    char buffer[kShortestMaxChars];
    const char *end = writeShortest(buffer, value);
    return QString::fromLatin1(buffer, end - buffer);
}

char *writePrinted(char *out, double value)
{
    if (!(value < 0))
        *out++ = ' ';
    char *end = writeShortest(out, value);
    *end++ = ' ';
    return end;
}

QString formatPrinted(double value)
{
    char buffer[kPrintedMaxChars];
    const char *end = writePrinted(buffer, value);
    return QString::fromLatin1(buffer, end - buffer);
}

char *writeShortestSingle(char *out, float value)
{
    return writeShortest(out, shortestDecimal(value));
}

QString formatShortestSingle(float value)
{
    return formatShortest(shortestDecimal(value));
}

char *writePrintedSingle(char *out, float value)
{
    return writePrinted(out, shortestDecimal(value));
}

QString formatPattern(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const QStringView integerPart = point < 0 ? pattern : pattern.left(point);
    const bool zeroDigit = integerPart.endsWith(u'0');

    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * scale); // halves away from zero
    const bool negative = value < 0 && rounded != 0;
    const double whole = std::floor(rounded / scale);
    const double fraction = rounded - whole * scale;

    QString text;
    if (negative)
        text += u'-';
    if (whole != 0 || zeroDigit)
        text += QString::number(whole, 'f', 0);
    if (decimals > 0)
        text += u'.' + QString::number(fraction, 'f', 0).rightJustified(decimals, u'0');
    return text;
}

} // namespace strativa
