#pragma once

#include <QString>

#include <charconv>
#include <variant>

namespace strativa {

// A value as the user or a file gave it: a number, or a text kept verbatim (a horizon name, a
// filter bound typed into a box, a fold-model value restored from the settings store). Numeric
// text converts to a number where the value is used.
class Loose
{
public:
    Loose() : value_(QString()) {}
    Loose(double number) : value_(number) {}
    Loose(int number) : value_(double(number)) {}
    Loose(const QString &text) : value_(text) {}
    Loose(const char *text) : value_(QString::fromUtf8(text)) {}

    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return !isNumber(); }
    // True for a number and for text that converts to one in full ("12.5", " -3 ").
    bool isNumeric() const;

    // The number, or the text converted in full; throws ConversionError for text that is not
    // a number (an empty text included).
    double toDouble() const;
    // The number, or the number that the text begins with, 0 when it begins with none.
    double leadingNumber() const;
    // The text, or the number in its shortest written form ("12.5", ".5", "-3").
    QString toString() const;

    // The held text, or an empty string for a number.
    const QString &text() const;

    // Exact comparison: a number equals only the same number, a text only the same text.
    bool operator==(const Loose &other) const = default;

private:
    std::variant<double, QString> value_;
};

// Converts text in full to a finite number; nullopt-like failure is reported through ok.
double parseNumber(QStringView text, bool *ok);

// std::from_chars for a decimal numeral, except that a value too small for a double reads as
// zero of its sign, as a typed 1e-400 is a number, not a word. Only a value too large for a
// double stays out of range.
std::from_chars_result decimalFromChars(const char *first, const char *last, double &value);

// A value typed into a box or kept on a line of its own: the number when the text is numeric,
// otherwise the text itself.
Loose looseFromText(const QString &text);

// The value as a 16-bit integer, rounded to the nearest with halves to the even neighbour, as
// the settings of the menus have always been converted. Throws ConversionError for text that
// is not a number and for a value outside -32768 to 32767.
int toInt16(const Loose &value);

} // namespace strativa
