// The import of a LAS file of picks, on bytes of any kind: the table read, then guessed,
// counted, tallied and imported into a project as the import dialog does it.

#include "logtablecheck.h"

#include <QBuffer>

using namespace strativa;

namespace {

// The lines of a text, ended by LF, CRLF or CR.
QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' || text[i] == u'\r') {
            lines << text.sliced(start, i - start);
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    lines << text.sliced(start);
    return lines;
}

// The values of the ~ASCII sections, counted apart from the reader: an accepted table has a
// cell for each of them, no more and no fewer. A value in double quotes is one, whatever it
// holds; the others are the words between commas and white space.
qint64 dataValues(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    qint64 values = 0;
    bool data = false;
    for (QStringView line : linesOf(text)) {
        line = line.trimmed();
        if (line.startsWith(u'~')) {
            data = line.size() > 1 && line[1].toUpper() == u'A';
            continue;
        }
        if (!data || line.startsWith(u'#'))
            continue;
        bool quoted = false;
        bool inValue = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted) {
                if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
                    ++i;
                else if (c == u'"')
                    quoted = false;
            } else if (c == u',' || c.isSpace()) {
                inValue = false;
            } else if (!inValue) {
                inValue = true;
                ++values;
                quoted = c == u'"';
            }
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
        // A value of the ~ASCII section ends at a blank, tab or comma, or is a text in double
        // quotes, which may be empty or hold them; no value runs over a line end.
        const bool quotes = bytes.contains('"');
        fuzz::checkCells(table, bytes.size(), [quotes](QStringView cell) {
            const bool plain =
                !cell.isEmpty() && !cell.contains(u',') &&
                std::none_of(cell.begin(), cell.end(), [](QChar c) { return c.isSpace(); });
            return (plain || quotes) && !cell.contains(u'\n') && !cell.contains(u'\r');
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
