/*
 * Builds printed output in a byte buffer: numbers go in with a blank or minus before them and a
 * blank after, texts as UTF-8, and nextZone pads with blanks to the next zone counted from the
 * line's start. flush writes the buffer to a device in one call, then starts afresh.
 */
#include "printzonewriter.h"

#include "errors.h"
#include "numberformat.h"

#include <QIODevice>

namespace strativa {

void PrintZoneWriter::number(double value)
{
    char buffer[kPrintedMaxChars];
    const char *end = writePrinted(buffer, value);
    out_.append(buffer, end - buffer);
}

void PrintZoneWriter::text(const QString &value)
{
    // Nearly every text written is a quality letter, which goes in without a conversion.
    if (value.size() == 1 && value.front().unicode() < 128) {
        out_ += char(value.front().unicode());
        return;
    }
    out_ += value.toUtf8();
}

void PrintZoneWriter::value(const Loose &value)
{
    if (value.isNumber())
        number(value.toDouble());
    else
        text(value.text());
}

void PrintZoneWriter::nextZone()
{
    static constexpr char kBlanks[kZoneWidth + 1] = "              ";
    const qsizetype column = out_.size() - lineStart_;
    // A column already on a zone boundary gets a full zone of blanks, never none.
    out_.append(kBlanks, kZoneWidth - column % kZoneWidth);
}

void PrintZoneWriter::raw(QByteArrayView bytes)
{
    out_ += bytes;
}

void PrintZoneWriter::endLine()
{
    out_ += "\r\n";
    // Zone columns count from here, so each new line starts at column zero.
    lineStart_ = out_.size();
}

void PrintZoneWriter::flush(QIODevice &device)
{
    if (device.write(out_) != out_.size())
        throw IoError("cannot write: " + device.errorString().toStdString());
    out_.clear();
    lineStart_ = 0;
}

} // namespace strativa
