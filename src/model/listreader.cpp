#include "listreader.h"

#include "errors.h"

#include <QIODevice>
#include <QStringDecoder>

#include <array>
#include <charconv>
#include <cmath>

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

bool ListReader::atLineEnd() const
{
    return pos_ < data_.size() && isLineEnd(data_[pos_]);
}

void ListReader::consumeLineEnd()
{
    if (pos_ < data_.size() && data_[pos_] == '\r')
        ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n')
        ++pos_;
}

void ListReader::skipSeparatorsBeforeField()
{
    while (pos_ < data_.size() && (isBlank(data_[pos_]) || isLineEnd(data_[pos_])))
        ++pos_;
}

// After a field: blanks, then at most one comma or one line end belong to it.
void ListReader::skipAfterField()
{
    while (pos_ < data_.size() && isBlank(data_[pos_]))
        ++pos_;
    if (pos_ < data_.size() && data_[pos_] == ',')
        ++pos_;
    else
        consumeLineEnd();
}

QString ListReader::decode(qsizetype begin, qsizetype end) const
{
    const QByteArrayView bytes(data_.constData() + begin, end - begin);
    // Quality letters are one character each; sharing one string per character keeps an
    // import of many thousands of readings free of an allocation per reading.
    if (bytes.size() == 1 && uchar(bytes[0]) < 128) {
        static const auto singles = [] {
            std::array<QString, 128> table;
            for (int c = 0; c < 128; ++c)
                table[c] = QString(QChar(c));
            return table;
        }();
        return singles[uchar(bytes[0])];
    }
    // Files from older systems carry Windows code-page text; anything that is not valid
    // UTF-8 is taken as Latin-1 rather than mangled.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

Loose ListReader::readField()
{
    skipSeparatorsBeforeField();
    if (pos_ >= data_.size())
        throw FormatError("input past end of file");

    const char first = data_[pos_];
    if (first == '"') {
        const qsizetype begin = ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '"' && !isLineEnd(data_[pos_]))
            ++pos_;
        const qsizetype end = pos_;
        if (pos_ < data_.size() && data_[pos_] == '"')
            ++pos_;
        // Anything between the closing quote and the separator is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_]))
            ++pos_;
        skipAfterField();
        return Loose(decode(begin, end));
    }

    if (beginsNumber(first)) {
        const qsizetype begin = pos_;
        while (pos_ < data_.size() && !isBlank(data_[pos_]) && data_[pos_] != ',' &&
               !isLineEnd(data_[pos_]))
            ++pos_;
        const char *digits = data_.constData() + begin;
        const char *to = data_.constData() + pos_;
        if (*digits == '+') // from_chars takes a minus sign but no plus sign
            ++digits;
        double value = 0;
        bool whole = false;
        if (digits < to && *digits != '+' &&
            !(digits > data_.constData() + begin && *digits == '-')) {
            const auto result = std::from_chars(digits, to, value);
            whole = result.ec == std::errc() && result.ptr == to && std::isfinite(value);
        }
        const qsizetype end = pos_;
        skipAfterField();
        if (whole)
            return Loose(value);
        return Loose(decode(begin, end));
    }

    const qsizetype begin = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_]))
        ++pos_;
    qsizetype end = pos_;
    while (end > begin && isBlank(data_[end - 1]))
        --end;
    skipAfterField();
    return Loose(decode(begin, end));
}

QString ListReader::readLine()
{
    if (pos_ >= data_.size())
        throw FormatError("input past end of file");
    const qsizetype begin = pos_;
    while (pos_ < data_.size() && !isLineEnd(data_[pos_]))
        ++pos_;
    const qsizetype end = pos_;
    consumeLineEnd();
    return decode(begin, end);
}

} // namespace strativa
