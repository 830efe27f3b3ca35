// The import of a LAS file of picks, on bytes of any kind: the table read, then guessed,
// counted, tallied and imported into a project as the import dialog does it.

#include "logtablecheck.h"

#include <QBuffer>

using namespace strativa;

namespace {

// The values of the ~ASCII sections, counted apart from the reader: an accepted table has a
// cell for each of them, no more and no fewer.
qint64 dataValues(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    qint64 values = 0;
    bool data = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'~'))
            data = line.size() > 1 && line[1].toUpper() == u'A';
        else if (data && !line.startsWith(u'#'))
            for (QStringView value : line.split(u',')) {
                const QString simplified = value.toString().simplified();
                values += simplified.isEmpty() ? 0 : simplified.count(u' ') + 1;
            }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::refusedOnlyByOwnErrors([&] {
        const LogTable table = readLasTable(bytes);
        fuzz::require(table.kind == LogTable::Kind::Las && !table.columns.empty(),
                      "a LAS table without curves");
        // A value of the ~ASCII section ends at a blank, tab or comma.
        fuzz::checkCells(table, bytes.size(), [](QStringView cell) {
            return !cell.isEmpty() && !cell.contains(u',') &&
                   std::none_of(cell.begin(), cell.end(), [](QChar c) { return c.isSpace(); });
        });
        fuzz::require(dataValues(bytes) == qint64(table.rowCount()) * qint64(table.columns.size()),
                      "cells other than the values of the ~ASCII data");
        fuzz::checkImport(table);
    });
    // Through the device, as the import dialog reads a file: a LAS file wherever its first line
    // begins with "~".
    fuzz::refusedOnlyByOwnErrors([&] {
        QBuffer buffer(&bytes);
        readLogTable(buffer);
    });
    return 0;
}
