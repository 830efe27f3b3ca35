#include "loose.h"

#include "errors.h"
#include "numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace strativa {

namespace {

// Whether a numeral that from_chars found out of range lies below the smallest double rather
// than above the largest. Out of range, the two lie hundreds of powers of ten apart, so the
// power of ten of the first significant digit tells them apart.
bool belowOne(const char *p, const char *end)
{
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    long long integerDigits = 0; // significant digits before the point
    long long leadingZeros = 0;  // zeros after the point before the first significant digit
    bool significant = false;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        significant = significant || *p != '0';
        integerDigits += significant;
    }
    if (p < end && *p == '.') {
        for (++p; p < end && *p >= '0' && *p <= '9'; ++p) {
            significant = significant || *p != '0';
            leadingZeros += !significant;
        }
    }
    long long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        // Beyond a billion the sign alone decides, whatever the digits before it.
        for (; p < end && *p >= '0' && *p <= '9'; ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1'000'000'000LL);
        if (negative)
            exponent = -exponent;
    }
    const long long order = integerDigits > 0 ? integerDigits - 1 : -(leadingZeros + 1);
    return order + exponent < 0;
}

// Length of the longest prefix of text (after leading blanks) that reads as a number,
// and that number. Accepts an optional sign, digits with an optional decimal point and
// an optional exponent.
qsizetype numericPrefix(QStringView text, qsizetype start, double *number)
{
    // Only the characters numbers are written with: the number ends at the first other one, and
    // a long text after it is not copied for nothing.
    QByteArray latin;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' ||
              c == u'E'))
            break;
        latin += char(c);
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
    const auto result = decimalFromChars(parseFrom, mantissaEnd, value);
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

std::from_chars_result decimalFromChars(const char *first, const char *last, double &value)
{
    std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range && belowOne(first, result.ptr)) {
        value = first < last && *first == '-' ? -0.0 : 0.0;
        result.ec = std::errc();
    }
    return result;
}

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
        throw ConversionError("not a number: " + std::get<QString>(value_).left(60).toStdString());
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
