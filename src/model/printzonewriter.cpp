#include "printzonewriter.h"

#include "errors.h"
#include "numberformat.h"

#include <QIODevice>

namespace strativa {

void PrintZoneWriter::number(double value)
{
    out_ += formatPrinted(value).toLatin1();
}

void PrintZoneWriter::text(const QString &value)
{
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
    const qsizetype column = out_.size() - lineStart_;
    out_.append(kZoneWidth - column % kZoneWidth, ' ');
}

void PrintZoneWriter::raw(QByteArrayView bytes)
{
    out_ += bytes;
}

void PrintZoneWriter::endLine()
{
    out_ += "\r\n";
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
