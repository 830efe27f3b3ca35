#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace strativa {

char *writeShortest(char *out, double value)
{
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
