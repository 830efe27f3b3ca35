#pragma once

#include "loose.h"

#include <QByteArray>

class QIODevice;

namespace strativa {

// Writes lines in the layout of the project and export files: values placed in print zones
// of 14 columns, numbers in their shortest form with a leading blank when not negative and a
// trailing blank, text as it is, lines ending in carriage return and line feed.
// Output is collected and written to the device by flush().
class PrintZoneWriter
{
public:
    static constexpr int kZoneWidth = 14;

    void number(double value);
    void text(const QString &value);
    void value(const Loose &value);
    // Blanks up to the next zone boundary beyond the current column.
    void nextZone();
    void raw(QByteArrayView bytes);
    void endLine();

    // Room for size bytes in all, so that a long file is not copied as it grows.
    void reserve(qsizetype size) { out_.reserve(size); }

    const QByteArray &bytes() const { return out_; }
    // Writes everything collected; throws IoError when the device refuses it.
    void flush(QIODevice &device);

private:
    QByteArray out_;
    qsizetype lineStart_ = 0;
};

} // namespace strativa
