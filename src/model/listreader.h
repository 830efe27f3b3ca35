#pragma once

#include "loose.h"

#include <QByteArray>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

class QIODevice;

namespace strativa {

// Reads the free-format text of dip, project and horizon files as a stream of fields.
// Fields are separated by commas, blanks, tabs or line ends; the line structure matters only
// to whole-line reads and to text fields:
// - a field that begins like a number (digit, sign or decimal point) ends at the next blank,
//   tab, comma or line end, and is a number when all of it reads as one;
// - a field in double quotes is the text between the quotes;
// - any other field is text up to the next comma or line end, without its outer blanks;
// - a comma with nothing but blanks before the next comma or the line end leaves an empty field
//   there: "1000,10,45," ends in an empty quality, not in the depth of the next line.
// A UTF-8 byte-order mark at the start of the data, which some editors write, is no field.
class ListReader;

// The bytes of a device from where it stands to its end, read in pieces; throws IoError when it
// cannot be opened or read and FormatError when it holds more than maxBytes (by default
// ListReader::kMaxFileBytes), without reading much further.
QByteArray readWholeDevice(QIODevice &device, qsizetype maxBytes);
QByteArray readWholeDevice(QIODevice &device);

class ListReader
{
public:
    explicit ListReader(QByteArray data);
    // Reads the device to its end; throws IoError when it cannot be read and FormatError when it
    // holds more than kMaxFileBytes, without reading much further.
    static ListReader fromDevice(QIODevice &device);
    // Reads the whole file at path; throws IoError when it cannot be opened or read and
    // FormatError when it is larger than kMaxFileBytes.
    static ListReader fromFile(const QString &path);

    // The largest file the readers take. A well of 25000 readings is some 2 MB of text, and the
    // largest project file the program can write (every text box filled to its limit) some
    // 16 MB; a larger file is no file of ours, and reading it whole would let the file decide
    // how much memory the program takes.
    static constexpr qsizetype kMaxFileBytes = 32 * 1024 * 1024;

    // True when nothing but blanks and line ends is left. The empty field of a comma at the end
    // of the data is no field here (the last reading of a file may end in a comma), though
    // readField still gives it.
    bool atEnd();
    // The next field; throws FormatError when the input has ended.
    Loose readField();
    // The next field as a number; throws ConversionError when it is text that is no number.
    double readNumber();
    // Reads the next field; true, with its value in number, when it is numeric
    // (Loose::isNumeric).
    bool readNumericField(double &number);
    // Reads up to count fields into values while they are plain decimals of at most eight
    // bytes, each past its separator, and gives the number read; of the field that stops it
    // only the separators before it are read. It stops early within the last eight bytes of
    // the text; readNumber and readNumericField read any field. These three are inline, so
    // that a file's reading loop keeps its place in the text in a register. (A count or a bool
    // and out values, not an optional: GCC copies an optional through the stack in halves that
    // the processor cannot forward, which cost a tenth of a dip file's import.)
    int readPlainNumbers(double *values, int count);
    // The rest of the current line, without its line end; throws FormatError at the end.
    QString readLine();

    // The size of the data in bytes.
    qsizetype size() const { return data_.size(); }

    // Text files never hold NUL bytes; a file that does is some binary file.
    bool looksBinary() const { return data_.contains('\0'); }

private:
    // One field as it stands in the data, read past its separator.
    struct Field
    {
        const char *begin = nullptr;
        const char *end = nullptr;
        bool isNumber = false; // unquoted and a number in full
        bool quoted = false;
        double number = 0;
    };
    Field scanField();
    static const char *scanNumber(const char *p, const char *end, Field &field);
    // readNumber and readNumericField for a field of any kind.
    double readNumberInFull();
    bool readNumericFieldInFull(double &number);
    void skipSeparatorsBeforeField();
    static QString decode(const char *begin, const char *end);

    const QByteArray data_; // const: indexing never checks for a detach
    qsizetype pos_ = 0;
    // The last field ended at a comma: blanks up to a line end or the end of the data are then
    // an empty field, not a separator.
    bool afterComma_ = false;
};

// The reading of plain decimals, nearly every field of a dip file, is inline: where a field
// begins depends on where the one before it ended, and a call per field would put its place
// in the text through memory on that path.
namespace listinput {

// What each byte is to the list input, looked up once per byte while scanning.
enum ByteClass : std::uint8_t {
    kBlank = 1,   // blank or tab
    kLineEnd = 2, // CR or LF
    kComma = 4,
    kNumberStart = 8, // digit, sign or decimal point
};
inline constexpr std::uint8_t kSeparator = kBlank | kLineEnd;          // skipped before a field
inline constexpr std::uint8_t kNumberEnd = kBlank | kLineEnd | kComma; // ends a number field

inline constexpr auto kByteClasses = [] {
    std::array<std::uint8_t, 256> table{};
    table[' '] = table['\t'] = kBlank;
    table['\r'] = table['\n'] = kLineEnd;
    table[','] = kComma;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = kNumberStart;
    table['-'] = table['+'] = table['.'] = kNumberStart;
    return table;
}();

inline std::uint8_t classOf(char c)
{
    return kByteClasses[std::uint8_t(c)];
}

inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Up to where the next field begins. After a comma only blanks are skipped: a line end there
// stands for the empty field the comma leaves.
inline const char *skipSeparators(const char *p, const char *end, bool afterComma)
{
    const std::uint8_t skipped = afterComma ? std::uint8_t(kBlank) : kSeparator;
    while (p < end && (classOf(*p) & skipped))
        ++p;
    return p;
}

// One line end (CRLF, LF or CR), if there is one.
inline const char *skipLineEnd(const char *p, const char *end)
{
    if (p < end && *p == '\r')
        ++p;
    if (p < end && *p == '\n')
        ++p;
    return p;
}

// After a field: blanks, then at most one comma or one line end belong to it; afterComma tells
// which.
inline const char *skipFieldEnd(const char *p, const char *end, bool *afterComma)
{
    while (p < end && (classOf(*p) & kBlank))
        ++p;
    *afterComma = p < end && *p == ',';
    if (*afterComma)
        return p + 1;
    return skipLineEnd(p, end);
}

// A plain decimal of at most eight bytes, digits with an optional point, read from the eight
// bytes at p without a branch per byte: a loop over the digits guesses its own end wrong on
// nearly every field, as their lengths vary from reading to reading. Needs nine readable bytes.
// False when the bytes hold no such decimal ending at a blank, tab, comma or line end; then the
// byte loop decides.
inline bool readShortDecimal(const char *p, std::uint64_t *mantissa, int *length, int *decimals)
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

// The signed short decimal at p, when there is one: its value and where it ends. Both
// operands of the division are exact doubles, so the quotient is the correctly rounded value,
// the same that from_chars gives.
inline const char *readSignedShortDecimal(const char *p, const char *end, double *value)
{
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    std::uint64_t mantissa = 0;
    int length = 0;
    int decimals = 0;
    if (end - p <= 8 || !readShortDecimal(p, &mantissa, &length, &decimals))
        return nullptr;
    const double magnitude = double(mantissa) / kPowersOfTen[decimals];
    *value = negative ? -magnitude : magnitude;
    return p + length;
}

} // namespace listinput

inline double ListReader::readNumber()
{
    double number;
    return readPlainNumbers(&number, 1) == 1 ? number : readNumberInFull();
}

inline bool ListReader::readNumericField(double &number)
{
    return readPlainNumbers(&number, 1) == 1 || readNumericFieldInFull(number);
}

inline void ListReader::skipSeparatorsBeforeField()
{
    const char *const data = data_.constData();
    pos_ = listinput::skipSeparators(data + pos_, data + data_.size(), afterComma_) - data;
}

inline bool ListReader::atEnd()
{
    skipSeparatorsBeforeField();
    if (!afterComma_)
        return pos_ >= data_.size();
    const char *const end = data_.constData() + data_.size();
    return listinput::skipSeparators(data_.constData() + pos_, end, false) == end;
}

inline int ListReader::readPlainNumbers(double *values, int count)
{
    // The place in the text stays in a register from field to field.
    const char *const data = data_.constData();
    const char *const end = data + data_.size();
    const char *p = data + pos_;
    bool afterComma = afterComma_;
    int read = 0;
    for (; read < count; ++read) {
        p = listinput::skipSeparators(p, end, afterComma);
        const char *const fieldEnd = listinput::readSignedShortDecimal(p, end, &values[read]);
        if (!fieldEnd)
            break;
        p = listinput::skipFieldEnd(fieldEnd, end, &afterComma);
    }
    pos_ = p - data;
    afterComma_ = afterComma;
    return read;
}

} // namespace strativa
