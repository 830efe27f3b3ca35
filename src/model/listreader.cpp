#include "listreader.h"

#include "errors.h"

#include <QIODevice>
#include <QStringDecoder>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace strativa {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}
bool beginsNumber(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// The common case of a dip file's numbers, an optional minus sign and at most 15 digits with
// an optional decimal point, as one exact division: both operands are exact doubles, so the
// quotient is the correctly rounded value, the same that from_chars gives.
bool readPlainDecimal(const char *from, const char *to, double *value)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = from < to && *from == '-';
    if (negative)
        ++from;
    std::int64_t mantissa = 0;
    int digits = 0;
    int decimals = -1; // digits after the point; -1 before a point is seen
    for (; from < to; ++from) {
        const char c = *from;
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return false;
            mantissa = mantissa * 10 + (c - '0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    const double magnitude = double(mantissa) / kPowersOfTen[std::max(decimals, 0)];
    *value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

ListReader::ListReader(QByteArray data) : data_(std::move(data)) {}

ListReader ListReader::fromDevice(QIODevice &device)
{
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        throw IoError("cannot open: " + device.errorString().toStdString());
    return ListReader(device.readAll());
}

bool ListReader::atEnd()
{
    skipSeparatorsBeforeField();
    return pos_ >= data_.size();
}

void ListReader::skipSeparatorsBeforeField()
{
    const char *p = data_.constData() + pos_;
    const char *const end = data_.constData() + data_.size();
    while (p < end && (isBlank(*p) || isLineEnd(*p)))
        ++p;
    pos_ = p - data_.constData();
}

QString ListReader::decode(const char *begin, const char *end)
{
    const QByteArrayView bytes(begin, end - begin);
    // Quality letters are one character each. Strings over static characters are shared
    // without reference counting, which keeps an import of many thousands of readings free of
    // an allocation or an atomic count per reading.
    if (bytes.size() == 1 && uchar(bytes[0]) < 128) {
        static constexpr auto characters = [] {
            std::array<char16_t, 128> table{};
            for (int c = 0; c < 128; ++c)
                table[c] = char16_t(c);
            return table;
        }();
        return QString::fromRawData(reinterpret_cast<const QChar *>(&characters[uchar(bytes[0])]),
                                    1);
    }
    // Files from older systems carry Windows code-page text; anything that is not valid
    // UTF-8 is taken as Latin-1 rather than mangled.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

ListReader::Field ListReader::scanField()
{
    const char *const data = data_.constData();
    const char *const end = data + data_.size();
    const char *p = data + pos_;
    while (p < end && (isBlank(*p) || isLineEnd(*p)))
        ++p;
    if (p >= end)
        throw FormatError("input past end of file");

    Field field;
    field.begin = p;
    if (*p == '"') {
        field.begin = ++p;
        while (p < end && *p != '"' && !isLineEnd(*p))
            ++p;
        field.end = p;
        if (p < end && *p == '"')
            ++p;
        // Anything between the closing quote and the separator is dropped.
        while (p < end && *p != ',' && !isLineEnd(*p))
            ++p;
    } else if (beginsNumber(*p)) {
        while (p < end && !isBlank(*p) && *p != ',' && !isLineEnd(*p))
            ++p;
        field.end = p;
        const char *digits = field.begin;
        if (*digits == '+') // from_chars takes a minus sign but no plus sign
            ++digits;
        if (digits < p && *digits != '+' && !(digits > field.begin && *digits == '-')) {
            field.isNumber = readPlainDecimal(digits, p, &field.number);
            if (!field.isNumber) {
                const auto result = std::from_chars(digits, p, field.number);
                field.isNumber =
                    result.ec == std::errc() && result.ptr == p && std::isfinite(field.number);
            }
        }
    } else {
        while (p < end && *p != ',' && !isLineEnd(*p))
            ++p;
        field.end = p;
        while (field.end > field.begin && isBlank(field.end[-1]))
            --field.end;
    }

    // After the field: blanks, then at most one comma or one line end belong to it.
    while (p < end && isBlank(*p))
        ++p;
    if (p < end && *p == ',') {
        ++p;
    } else {
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
    }
    pos_ = p - data;
    return field;
}

Loose ListReader::readField()
{
    const Field field = scanField();
    if (field.isNumber)
        return Loose(field.number);
    return Loose(decode(field.begin, field.end));
}

double ListReader::readNumber()
{
    const Field field = scanField();
    if (field.isNumber)
        return field.number;
    return Loose(decode(field.begin, field.end)).toDouble();
}

std::optional<double> ListReader::readNumericField()
{
    const Field field = scanField();
    if (field.isNumber)
        return field.number;
    bool ok = false;
    const double number = parseNumber(decode(field.begin, field.end), &ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

QString ListReader::readLine()
{
    const char *const data = data_.constData();
    const char *const end = data + data_.size();
    const char *p = data + pos_;
    if (p >= end)
        throw FormatError("input past end of file");
    const char *const begin = p;
    while (p < end && !isLineEnd(*p))
        ++p;
    const char *const lineEnd = p;
    if (p < end && *p == '\r')
        ++p;
    if (p < end && *p == '\n')
        ++p;
    pos_ = p - data;
    return decode(begin, lineEnd);
}

} // namespace strativa
