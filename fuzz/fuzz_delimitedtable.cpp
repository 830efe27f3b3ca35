// The import of delimited text with a header row (CSV, semicolons, tabs or blanks), on bytes
// of any kind: the table read, then guessed, counted, tallied and imported into a project as
// the import dialog does it.

#include "logtablecheck.h"

#include <QBuffer>

using namespace strativa;

namespace {

// Every line with anything on it after the header is a row of the table (and the first one
// too, when it is no header).
int rowLines(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    // Lines end at LF, CRLF or CR: a CR that ends a line is one line end with the LF after it.
    QString ends = text;
    ends.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    int lines = 0;
    for (QStringView line : QStringView(ends).split(u'\n'))
        lines += line.trimmed().isEmpty() ? 0 : 1;
    return lines - 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::refusedOnlyByOwnErrors([&] {
        const LogTable table = readDelimitedTable(bytes);
        fuzz::require(table.kind == LogTable::Kind::Delimited && !table.columns.empty(),
                      "a table without a header");
        // Fields lose their outer blanks, quoted or not, and never run over a line end. (Fields
        // separated by blanks end at ASCII white space only, and may begin with other blanks.)
        fuzz::checkCells(table, bytes.size(), [](QStringView cell) {
            const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
            return !cell.contains(u'\n') && !cell.contains(u'\r') &&
                   (cell.isEmpty() || (!blank(cell.front()) && !blank(cell.back())));
        });
        fuzz::require(table.rowCount() == rowLines(bytes) + (table.headerless ? 1 : 0),
                      "rows other than the lines");
        fuzz::checkImport(table);
    });
    fuzz::refusedOnlyByOwnErrors([&] {
        QBuffer buffer(&bytes);
        readLogTable(buffer);
    });
    return 0;
}
