#include "loose.h"

#include "errors.h"
#include "numberformat.h"

#include <charconv>
#include <cmath>

namespace strativa {

namespace {

// Length of the longest prefix of text (after leading blanks) that reads as a number,
// and that number. Accepts an optional sign, digits with an optional decimal point and
// an optional exponent.
qsizetype numericPrefix(QStringView text, qsizetype start, double *number)
{
    QByteArray latin;
    latin.reserve(text.size() - start);
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() > 127)
            break;
        latin += char(c.unicode());
    }
    const char *begin = latin.constData();
    const char *end = begin + latin.size();
    const char *p = begin;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    const char *digits = p;
    while (p < end && *p >= '0' && *p <= '9')
        ++p;
    bool any = p > digits;
    if (p < end && *p == '.') {
        ++p;
        const char *fraction = p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        any = any || p > fraction;
    }
    if (!any)
        return 0;
    const char *mantissaEnd = p;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        const char *expDigits = q;
        while (q < end && *q >= '0' && *q <= '9')
            ++q;
        if (q > expDigits)
            mantissaEnd = q;
    }
    const char *parseFrom = (*begin == '+') ? begin + 1 : begin;
    double value = 0;
    const auto result = std::from_chars(parseFrom, mantissaEnd, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    *number = value;
    return mantissaEnd - begin;
}

qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return i;
}

} // namespace

double parseNumber(QStringView text, bool *ok)
{
    double number = 0;
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype length = numericPrefix(text, start, &number);
    *ok = length > 0 && skipBlanks(text, start + length) == text.size();
    return *ok ? number : 0.0;
}

Loose looseFromText(const QString &text)
{
    bool ok = false;
    const double number = parseNumber(text, &ok);
    return ok ? Loose(number) : Loose(text);
}

int toInt16(const Loose &value)
{
    const double rounded = std::nearbyint(value.toDouble()); // halves to even
    if (!(rounded >= -32768 && rounded <= 32767))
        throw ConversionError("out of the range of a 16-bit integer: " +
                              value.toString().toStdString());
    return int(rounded);
}

bool Loose::isNumeric() const
{
    if (isNumber())
        return true;
    bool ok = false;
    parseNumber(std::get<QString>(value_), &ok);
    return ok;
}

double Loose::toDouble() const
{
    if (const double *number = std::get_if<double>(&value_))
        return *number;
    bool ok = false;
    const double number = parseNumber(std::get<QString>(value_), &ok);
    if (!ok)
        throw ConversionError("not a number: " + std::get<QString>(value_).toStdString());
    return number;
}

double Loose::leadingNumber() const
{
    if (const double *number = std::get_if<double>(&value_))
        return *number;
    const QString &text = std::get<QString>(value_);
    double number = 0;
    return numericPrefix(text, skipBlanks(text, 0), &number) > 0 ? number : 0.0;
}

QString Loose::toString() const
{
    if (const double *number = std::get_if<double>(&value_))
        return formatShortest(*number);
    return std::get<QString>(value_);
}

const QString &Loose::text() const
{
    static const QString empty;
    const QString *text = std::get_if<QString>(&value_);
    return text ? *text : empty;
}

} // namespace strativa
