#include "listreader.h"

#include "errors.h"

#include <QIODevice>
#include <QStringDecoder>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace strativa {

namespace {

// What each byte is to the list input, looked up once per byte while scanning.
enum ByteClass : std::uint8_t {
    kBlank = 1,   // blank or tab
    kLineEnd = 2, // CR or LF
    kComma = 4,
    kNumberStart = 8, // digit, sign or decimal point
};
constexpr std::uint8_t kSeparator = kBlank | kLineEnd;          // skipped before a field
constexpr std::uint8_t kNumberEnd = kBlank | kLineEnd | kComma; // ends a number field

constexpr auto kByteClasses = [] {
    std::array<std::uint8_t, 256> table{};
    table[' '] = table['\t'] = kBlank;
    table['\r'] = table['\n'] = kLineEnd;
    table[','] = kComma;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = kNumberStart;
    table['-'] = table['+'] = table['.'] = kNumberStart;
    return table;
}();

std::uint8_t classOf(char c)
{
    return kByteClasses[std::uint8_t(c)];
}
bool isBlank(char c)
{
    return classOf(c) & kBlank;
}
bool isLineEnd(char c)
{
    return classOf(c) & kLineEnd;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

const char *skipSeparators(const char *p, const char *end)
{
    while (p < end && (classOf(*p) & kSeparator))
        ++p;
    return p;
}

// A plain decimal of at most eight bytes, digits with an optional point, read from the eight
// bytes at p without a branch per byte: a loop over the digits guesses its own end wrong on
// nearly every field, as their lengths vary from reading to reading. Needs nine readable bytes.
// False when the bytes hold no such decimal ending at a blank, tab, comma or line end; then the
// byte loop decides.
bool readShortDecimal(const char *p, std::uint64_t *mantissa, int *length, int *decimals)
{
    if constexpr (std::endian::native != std::endian::little)
        return false;
    constexpr std::uint64_t kEachByte = 0x0101010101010101;
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word); // p[i] is byte i, counted from the low end
    const std::uint64_t values = word ^ (kEachByte * '0'); // a digit becomes 0..9
    // The high bit of each byte that is no digit. A byte's carry can only spoil the bytes after
    // it, and only a marked byte other than a point carries, so the marks are right up to the
    // first non-digit that is no point, which is as far as they are used.
    const std::uint64_t nonDigits = ((values + kEachByte * 0x76) | values) & (kEachByte * 0x80);
    const auto firstMarked = [](std::uint64_t marks) {
        return marks ? std::countr_zero(marks) / 8 : 8; // 8: the field runs on past the word
    };
    int end = firstMarked(nonDigits);
    int point = -1;
    if (end < 8 && p[end] == '.') {
        point = end;
        end = point < 7 ? firstMarked(nonDigits & (~std::uint64_t(0) << (8 * point + 8))) : 8;
    }
    if (!(classOf(p[end]) & kNumberEnd))
        return false;
    std::uint64_t digits = word;
    int count = end;
    if (point >= 0) { // close the gap of the point
        const std::uint64_t before = (std::uint64_t(1) << (8 * point)) - 1;
        digits = (digits & before) | ((digits >> 8) & ~before);
        --count;
    }
    if (count == 0)
        return false;
    // Shifted up so that zero bytes, taken as leading zeros, fill the places of the missing
    // digits; then pairs, fours and the eight digits are combined by three multiplications.
    digits <<= 8 * (8 - count);
    digits = ((digits & 0x0F0F0F0F0F0F0F0F) * 2561) >> 8;
    digits = ((digits & 0x00FF00FF00FF00FF) * 6553601) >> 16;
    *mantissa = ((digits & 0x0000FFFF0000FFFF) * 42949672960001) >> 32;
    *length = end;
    *decimals = point >= 0 ? end - point - 1 : 0;
    return true;
}

} // namespace

// A number field runs from its first byte to the next blank, tab, comma or line end. The
// common case of a dip file, a sign and at most 15 digits with an optional decimal point, is
// read while its end is found (eight bytes at once where it is that short) and turned into one
// exact division: both operands are exact doubles, so the quotient is the correctly rounded
// value, the same that from_chars gives. Anything else (more digits, an exponent) goes to
// from_chars.
const char *ListReader::scanNumber(const char *p, const char *end, Field &field)
{
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const char *const unsignedBegin = p;
    if (end - p > 8) {
        std::uint64_t mantissa = 0;
        int length = 0;
        int decimals = 0;
        if (readShortDecimal(p, &mantissa, &length, &decimals)) {
            const double magnitude = double(mantissa) / kPowersOfTen[decimals];
            field.end = p + length;
            field.isNumber = true;
            field.number = negative ? -magnitude : magnitude;
            return field.end;
        }
    }
    std::uint64_t mantissa = 0; // wraps harmlessly past 15 digits, which are not used
    int digits = 0;
    const char *point = nullptr;
    for (; p < end; ++p) {
        const unsigned digit = unsigned(std::uint8_t(*p)) - '0';
        if (digit < 10) {
            mantissa = mantissa * 10 + digit;
            ++digits;
        } else if (*p == '.' && !point) {
            point = p;
        } else {
            break;
        }
    }
    if (digits > 0 && digits <= 15 && (p == end || (classOf(*p) & kNumberEnd))) {
        const double magnitude =
            double(std::int64_t(mantissa)) / kPowersOfTen[point ? p - point - 1 : 0];
        field.end = p;
        field.isNumber = true;
        field.number = negative ? -magnitude : magnitude;
        return p;
    }

    while (p < end && !(classOf(*p) & kNumberEnd))
        ++p;
    field.end = p;
    // from_chars takes a minus sign but no plus sign, so a plus is skipped, and a second sign
    // after it ("+-5") makes the field text.
    const char *from = *field.begin == '+' ? unsignedBegin : field.begin;
    if (from < p && *from != '+' && !(from > field.begin && *from == '-')) {
        const auto result = std::from_chars(from, p, field.number);
        field.isNumber = result.ec == std::errc() && result.ptr == p && std::isfinite(field.number);
    }
    return p;
}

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
    const char *const data = data_.constData();
    pos_ = skipSeparators(data + pos_, data + data_.size()) - data;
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
    const char *p = skipSeparators(data + pos_, end);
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
    } else if (classOf(*p) & kNumberStart) {
        p = scanNumber(p, end, field);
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
