#include "listreader.h"

#include "errors.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace strativa {

using namespace listinput;

namespace {

bool isBlank(char c)
{
    return classOf(c) & kBlank;
}
bool isLineEnd(char c)
{
    return classOf(c) & kLineEnd;
}

// Quality letters are one character each. Strings over static characters are shared without
// reference counting, which keeps an import of many thousands of readings free of an
// allocation or an atomic count per reading. They are made once: QString::fromRawData, a call
// into Qt, hands its result back through memory in pieces that the processor cannot forward to
// the copy that follows, a stall per reading.
const QString &asciiCharacter(char c)
{
    static constexpr auto characters = [] {
        std::array<char16_t, 128> table{};
        for (int c = 0; c < 128; ++c)
            table[c] = char16_t(c);
        return table;
    }();
    static const auto strings = [] {
        std::array<QString, 128> table;
        for (int c = 0; c < 128; ++c)
            table[c] = QString::fromRawData(reinterpret_cast<const QChar *>(&characters[c]), 1);
        return table;
    }();
    return strings[uchar(c)];
}

} // namespace

// A number field runs from its first byte to the next blank, tab, comma or line end. The
// common case of a dip file, a sign and at most 15 digits with an optional decimal point, is
// read while its end is found (eight bytes at once where it is that short) and turned into one
// exact division, which gives the value from_chars gives. Anything else (more digits, an
// exponent) goes to from_chars.
const char *ListReader::scanNumber(const char *p, const char *end, Field &field)
{
    if (const char *const shortEnd = readSignedShortDecimal(p, end, &field.number)) {
        field.end = shortEnd;
        field.isNumber = true;
        return shortEnd;
    }
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const char *const unsignedBegin = p;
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
        const auto result = decimalFromChars(from, p, field.number);
        field.isNumber = result.ec == std::errc() && result.ptr == p && std::isfinite(field.number);
    }
    return p;
}

ListReader::ListReader(QByteArray data) : data_(std::move(data))
{
    if (data_.startsWith("\xEF\xBB\xBF"))
        pos_ = 3;
}

ListReader ListReader::fromDevice(QIODevice &device)
{
    return ListReader(readWholeDevice(device));
}

QByteArray readWholeDevice(QIODevice &device)
{
    return readWholeDevice(device, ListReader::kMaxFileBytes);
}

QByteArray readWholeDevice(QIODevice &device, qsizetype maxBytes)
{
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        throw IoError("cannot open: " + device.errorString().toStdString());
    const auto tooLarge = [maxBytes] {
        return FormatError("larger than " + std::to_string(maxBytes) + " bytes");
    };
    QByteArray data;
    if (!device.isSequential()) {
        const qint64 size = device.size() - device.pos();
        if (size > maxBytes)
            throw tooLarge();
        data.reserve(qsizetype(size));
    }
    // In pieces, to one byte past the limit at most: a pipe tells its size only by ending, and a
    // file may still be growing.
    constexpr qint64 kPiece = 1024 * 1024;
    while (device.isSequential() || !device.atEnd()) {
        const qsizetype read = data.size();
        const qint64 left = device.isSequential() ? kPiece : device.size() - device.pos();
        const qint64 wanted = std::min<qint64>(std::max<qint64>(left, 1), maxBytes + 1 - read);
        if (wanted <= 0)
            break;
        data.resize(read + qsizetype(wanted));
        const qint64 got = device.read(data.data() + read, wanted);
        data.resize(read + qsizetype(std::max<qint64>(got, 0)));
        if (got < 0)
            throw IoError("cannot read: " + device.errorString().toStdString());
        if (got == 0)
            break;
    }
    if (data.size() > maxBytes)
        throw tooLarge();
    return data;
}

ListReader ListReader::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError("cannot open " + path.toStdString() + ": " +
                      file.errorString().toStdString());
    return fromDevice(file);
}

QString ListReader::decode(const char *begin, const char *end)
{
    const QByteArrayView bytes(begin, end - begin);
    if (bytes.size() == 1 && uchar(bytes[0]) < 128)
        return asciiCharacter(bytes[0]);
    // Files from older systems carry Windows code-page text; anything that is not valid
    // UTF-8 is taken as Latin-1 rather than mangled. A byte-order mark is skipped at the start
    // of the data only; within it, the character is part of the text it stands in.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

ListReader::Field ListReader::scanField()
{
    const char *const data = data_.constData();
    const char *const end = data + data_.size();
    const char *p = skipSeparators(data + pos_, end, afterComma_);
    Field field;
    if (afterComma_ && (p >= end || isLineEnd(*p))) {
        // The empty field a comma leaves before the line end, which it takes as its separator.
        field.begin = field.end = p;
        pos_ = skipLineEnd(p, end) - data;
        afterComma_ = false;
        return field;
    }
    if (p >= end)
        throw FormatError("input past end of file");

    field.begin = p;
    if (*p == '"') {
        field.quoted = true;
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

    pos_ = skipFieldEnd(p, end, &afterComma_) - data;
    return field;
}

Loose ListReader::readField()
{
    // Most text fields of a dip file are a quality letter alone before a comma or a line end.
    skipSeparatorsBeforeField();
    const char *const data = data_.constData();
    const char *const end = data + data_.size();
    const char *const p = data + pos_;
    if (end - p >= 2 && classOf(p[0]) == 0 && uchar(p[0]) < 128 && p[0] != '"' &&
        (classOf(p[1]) & (kComma | kLineEnd))) {
        pos_ = skipFieldEnd(p + 1, end, &afterComma_) - data;
        return Loose(asciiCharacter(p[0]));
    }
    const Field field = scanField();
    if (field.isNumber)
        return Loose(field.number);
    return Loose(decode(field.begin, field.end));
}

double ListReader::readNumberInFull()
{
    const Field field = scanField();
    if (field.isNumber)
        return field.number;
    if (!field.quoted) // as in readNumericFieldInFull
        throw ConversionError(
            "not a number: " +
            decode(field.begin, std::min(field.end, field.begin + 60)).toStdString());
    return Loose(decode(field.begin, field.end)).toDouble();
}

bool ListReader::readNumericFieldInFull(double &number)
{
    const Field field = scanField();
    if (field.isNumber) {
        number = field.number;
        return true;
    }
    // Unquoted, the field was read as a number if it is one; only a number in quotes is left.
    // A header word of a dip file, however long, is not copied.
    if (!field.quoted)
        return false;
    bool ok = false;
    const double parsed = parseNumber(decode(field.begin, field.end), &ok);
    if (ok)
        number = parsed;
    return ok;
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
    pos_ = skipLineEnd(p, end) - data;
    afterComma_ = false;
    return decode(begin, lineEnd);
}

} // namespace strativa
