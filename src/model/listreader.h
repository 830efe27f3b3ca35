#pragma once

#include "loose.h"

#include <QByteArray>

#include <optional>

class QIODevice;

namespace strativa {

// Reads the free-format text of dip, project and horizon files as a stream of fields.
// Fields are separated by commas, blanks, tabs or line ends; the line structure matters only
// to whole-line reads and to text fields:
// - a field that begins like a number (digit, sign or decimal point) ends at the next blank,
//   tab, comma or line end, and is a number when all of it reads as one;
// - a field in double quotes is the text between the quotes;
// - any other field is text up to the next comma or line end, without its outer blanks.
class ListReader
{
public:
    explicit ListReader(QByteArray data);
    // Reads the device to its end; throws IoError when it cannot be read.
    static ListReader fromDevice(QIODevice &device);

    // True when nothing but blanks and line ends is left.
    bool atEnd();
    // The next field; throws FormatError when the input has ended.
    Loose readField();
    // The next field as a number; throws ConversionError when it is text that is no number.
    double readNumber();
    // The next field as a number when it is numeric (Loose::isNumeric), else nullopt.
    std::optional<double> readNumericField();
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
        double number = 0;
    };
    Field scanField();
    static const char *scanNumber(const char *p, const char *end, Field &field);
    void skipSeparatorsBeforeField();
    static QString decode(const char *begin, const char *end);

    const QByteArray data_; // const: indexing never checks for a detach
    qsizetype pos_ = 0;
};

} // namespace strativa
