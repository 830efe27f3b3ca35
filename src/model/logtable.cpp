#include "logtable.h"

#include "errors.h"
#include "listreader.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace strativa {

namespace {

QString textOf(const QByteArray &bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    return QString::fromUtf8(data);
}

std::string lineError(qsizetype line, const QString &what)
{
    return "line " + std::to_string(line + 1) + ": " + what.toStdString();
}

// Appends the blank-, tab- or comma-separated values of a line of the ~ASCII section to values.
void appendDataValues(QStringView line, std::vector<QStringView> &values)
{
    const auto separator = [](QChar c) { return c == u',' || c.isSpace(); };
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (i < size) {
        while (i < size && separator(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < size && !separator(line[i]))
            ++i;
        if (i > start)
            values.push_back(line.mid(start, i - start));
    }
}

// "MNEM.UNIT  VALUE : DESCRIPTION": the mnemonic up to the first dot, the unit up to the first
// blank after it, the value up to the last colon.
LogTable::WellItem parseItem(QStringView line, QString *description)
{
    const qsizetype dot = line.indexOf(u'.');
    if (dot < 0)
        return {};
    LogTable::WellItem item;
    item.mnemonic = line.left(dot).trimmed().toString().toUpper();
    QStringView rest = line.mid(dot + 1);
    qsizetype unitEnd = 0;
    while (unitEnd < rest.size() && !rest[unitEnd].isSpace() && rest[unitEnd] != u':')
        ++unitEnd;
    item.unit = rest.left(unitEnd).toString();
    rest = rest.mid(unitEnd);
    const qsizetype colon = rest.lastIndexOf(u':');
    item.value = (colon < 0 ? rest : rest.left(colon)).trimmed().toString();
    if (description)
        *description = colon < 0 ? QString() : rest.mid(colon + 1).trimmed().toString();
    return item;
}

} // namespace

int LogTable::rowCount() const
{
    return columns.empty() ? 0 : int(cellEnds_.size() / columns.size());
}

QStringView LogTable::cell(int row, int column) const
{
    const std::size_t index = std::size_t(row) * columns.size() + std::size_t(column);
    const quint32 start = index == 0 ? 0 : cellEnds_[index - 1];
    return QStringView(cellText_).mid(start, cellEnds_[index] - start);
}

std::vector<QString> LogTable::row(int row) const
{
    std::vector<QString> cells;
    for (int column = 0; column < int(columns.size()); ++column)
        cells.push_back(cell(row, column).toString());
    return cells;
}

void LogTable::appendRow(const QStringView *cells)
{
    for (std::size_t column = 0; column < columns.size(); ++column) {
        cellText_ += cells[column];
        cellEnds_.push_back(quint32(cellText_.size()));
    }
}

std::optional<QString> LogTable::wellValue(QStringView mnemonic) const
{
    for (const WellItem &item : well)
        if (item.mnemonic.compare(mnemonic, Qt::CaseInsensitive) == 0)
            return item.value;
    return std::nullopt;
}

QString LogTable::wellUnit(QStringView mnemonic) const
{
    for (const WellItem &item : well)
        if (item.mnemonic.compare(mnemonic, Qt::CaseInsensitive) == 0)
            return item.unit;
    return {};
}

bool LogTable::isNull(QStringView cell) const
{
    if (cell.trimmed().isEmpty())
        return true;
    if (!nullValue)
        return false;
    bool number = false;
    const double value = cell.toDouble(&number);
    return number && value == *nullValue;
}

LogTable readLasTable(const QByteArray &bytes)
{
    LogTable table;
    table.kind = LogTable::Kind::Las;
    const QString text = textOf(bytes);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    QChar section;
    bool wrapped = false;
    bool sawVersion = false;
    std::vector<QStringView> pending; // the values of a wrapped row so far
    qsizetype pendingLine = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'~')) {
            section = trimmed.size() > 1 ? trimmed[1].toUpper() : QChar();
            sawVersion = sawVersion || section == u'V';
            if (section == u'A' && table.columns.empty())
                throw FormatError(lineError(n, QStringLiteral("~ASCII before any curve")));
            continue;
        }
        if (section.isNull())
            throw FormatError(lineError(n, QStringLiteral("text before the first section")));
        if (section == u'V' || section == u'W' || section == u'P') {
            const LogTable::WellItem item = parseItem(trimmed, nullptr);
            if (section == u'V' && item.mnemonic == u"WRAP")
                wrapped = item.value.startsWith(QStringLiteral("YES"), Qt::CaseInsensitive);
            if (section == u'W') {
                if (item.mnemonic == u"NULL") {
                    bool number = false;
                    const double value = item.value.toDouble(&number);
                    if (number)
                        table.nullValue = value;
                }
                if (!item.mnemonic.isEmpty())
                    table.well.push_back(item);
            }
        } else if (section == u'C') {
            QString description;
            const LogTable::WellItem item = parseItem(trimmed, &description);
            if (item.mnemonic.isEmpty())
                throw FormatError(lineError(n, QStringLiteral("a curve without a mnemonic")));
            table.columns.push_back({item.mnemonic, item.unit, description});
        } else if (section == u'A') {
            const qsizetype width = qsizetype(table.columns.size());
            if (pending.empty())
                pendingLine = n;
            appendDataValues(trimmed, pending);
            // Wrapped, a row runs over several lines (a new one starts with its depth alone on
            // a line); unwrapped, every line is a row.
            if (qsizetype(pending.size()) > width || (!wrapped && qsizetype(pending.size()) < width))
                throw FormatError(lineError(
                    pendingLine, wrapped ? QStringLiteral("a wrapped row of more than %1 values")
                                               .arg(width)
                                         : QStringLiteral("%1 values for %2 curves")
                                               .arg(pending.size())
                                               .arg(width)));
            if (qsizetype(pending.size()) == width) {
                table.appendRow(pending.data());
                pending.clear();
            }
        }
        // ~Other holds free text.
    }
    if (!pending.empty())
        throw FormatError(lineError(pendingLine, QStringLiteral("a wrapped row cut short")));
    if (!sawVersion || table.columns.empty())
        throw FormatError("no ~Version or no ~Curve section: not a LAS file");
    return table;
}

namespace {

// The fields of a delimited line; a field in double quotes may hold the delimiter, and two
// double quotes inside it stand for one.
QStringList delimitedFields(QStringView line, QChar delimiter)
{
    QStringList fields;
    if (delimiter == u' ') {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        return line.toString().split(blanks, Qt::SkipEmptyParts);
    }
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else if (c == delimiter) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field.trimmed();
    return fields;
}

QChar delimiterOf(QStringView header)
{
    const QChar candidates[] = {u'\t', u';', u','};
    QChar best = u' ';
    qsizetype most = 0;
    for (QChar c : candidates) {
        const qsizetype count = header.count(c);
        if (count > most) {
            most = count;
            best = c;
        }
    }
    return best;
}

} // namespace

LogTable readDelimitedTable(const QByteArray &bytes)
{
    LogTable table;
    table.kind = LogTable::Kind::Delimited;
    const QString text = textOf(bytes);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    static const QRegularExpression decimalComma(QStringLiteral("^[-+]?[0-9]+,[0-9]+$"));
    QChar delimiter;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (table.columns.empty()) {
            delimiter = delimiterOf(line);
            for (const QString &name : delimitedFields(line, delimiter))
                table.columns.push_back({name, {}, {}});
            continue;
        }
        QStringList fields = delimitedFields(line, delimiter);
        if (delimiter != u',')
            for (const QString &field : fields)
                if (decimalComma.match(field).hasMatch())
                    throw FormatError(lineError(
                        n, QStringLiteral("%1 is written with a decimal comma").arg(field)));
        const qsizetype width = qsizetype(table.columns.size());
        if (fields.size() != width)
            throw FormatError(lineError(
                n, QStringLiteral("%1 fields for %2 columns").arg(fields.size()).arg(width)));
        const std::vector<QStringView> cells(fields.begin(), fields.end());
        table.appendRow(cells.data());
    }
    if (table.columns.empty())
        throw FormatError("no header row");
    return table;
}

LogTable readLogTable(QIODevice &device)
{
    const QByteArray bytes = readWholeDevice(device);
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The first line that is neither blank nor a comment decides.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArray line = bytes.mid(start, end - start).trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            return line.startsWith('~') ? readLasTable(bytes) : readDelimitedTable(bytes);
        start = end + 1;
    }
    throw FormatError("an empty file");
}

} // namespace strativa
