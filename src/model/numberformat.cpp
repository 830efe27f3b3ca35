#include "numberformat.h"

#include <cmath>
#include <cstdio>

namespace strativa {

QString formatShortest(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    QString text = QString::fromLatin1(buffer);
    // The files have always dropped the zero before the point.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    // %G pads the exponent to two digits already ("1E+20", "1E-05"), as the files expect.
    return text;
}

QString formatPrinted(double value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + formatShortest(value) + u' ';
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
