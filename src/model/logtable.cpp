#include "logtable.h"

#include "errors.h"
#include "listreader.h"
#include "loose.h"

#include <QByteArrayView>
#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace strativa {

namespace {

QString textOf(const QByteArray &bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    return QString::fromUtf8(data);
}

// Where a line of text ends: at LF, CRLF or a lone CR (the line ends of old Macintosh files).
// The next LF and CR are looked for once each and kept until the lines pass them, so that a file
// of CR ends alone is not searched to its end for an LF at every line.
template <typename View> class Lines
{
public:
    explicit Lines(View text) : text_(text) {}

    // The next line, without its line end; false after the last.
    bool next(View &line)
    {
        if (start_ > text_.size())
            return false;
        if (lineFeed_ < start_)
            lineFeed_ = find('\n');
        if (carriageReturn_ < start_)
            carriageReturn_ = find('\r');
        const qsizetype end = std::min(lineFeed_, carriageReturn_);
        line = text_.sliced(start_, end - start_);
        start_ = end + (end == carriageReturn_ && lineFeed_ == end + 1 ? 2 : 1);
        ++number_;
        return true;
    }
    // The number of the line next gave last, from 0.
    qsizetype number() const { return number_; }

private:
    qsizetype find(char c) const
    {
        qsizetype at;
        if constexpr (std::is_same_v<View, QStringView>)
            at = text_.indexOf(QLatin1Char(c), start_);
        else
            at = text_.indexOf(c, start_);
        return at < 0 ? text_.size() : at;
    }

    View text_;
    qsizetype start_ = 0;
    qsizetype number_ = -1;
    qsizetype lineFeed_ = -1;
    qsizetype carriageReturn_ = -1;
};

std::string lineError(qsizetype line, const QString &what)
{
    return "line " + std::to_string(line + 1) + ": " + what.toStdString();
}

// Appends the words of a line, the runs of characters between separators, to words.
template <typename Separator>
void appendWords(QStringView line, Separator separator, std::vector<QStringView> &words)
{
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (i < size) {
        while (i < size && separator(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < size && !separator(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.sliced(start, i - start));
    }
}

// Appends the values of a line of the ~ASCII section (line n of the file) to the table and gives
// their number. Values are separated by blanks, tabs or commas; a value that begins with a double
// quote is a text up to the next one, which may hold them ("Resistive Nodular Event"), two double
// quotes inside standing for one. Throws FormatError for a quote without its closing one.
qsizetype appendDataValues(QStringView line, qsizetype n, LogTable &table, QString &quoted)
{
    // QChar::isSpace, asked only beyond ASCII.
    const auto separator = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u' ' || u == u',' || (u >= u'\t' && u <= u'\r') || (u > 127 && c.isSpace());
    };
    qsizetype values = 0;
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (true) {
        while (i < size && separator(line[i]))
            ++i;
        if (i == size)
            return values;
        const qsizetype start = i;
        if (line[i] != u'"') {
            while (i < size && !separator(line[i]))
                ++i;
            table.appendCell(line.sliced(start, i - start));
        } else {
            quoted.clear();
            for (++i;; ++i) {
                if (i == size)
                    throw FormatError(lineError(n, QStringLiteral("a double quote not closed")));
                if (line[i] == u'"' && i + 1 < size && line[i + 1] == u'"')
                    ++i;
                else if (line[i] == u'"')
                    break;
                quoted += line[i];
            }
            // What follows the closing quote up to a separator belongs to the same value.
            for (++i; i < size && !separator(line[i]); ++i)
                quoted += line[i];
            table.appendCell(QStringView(quoted).trimmed());
        }
        ++values;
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

void LogTable::reserveCells(qsizetype characters)
{
    // The cells are parts of the text, so it bounds what they hold; a cell and its separator
    // take two characters at the least, but for the empty fields of delimited text. Pages
    // reserved but never written cost nothing, while growing by doubling would copy the cells
    // again and again.
    cellText_.reserve(characters);
    cellEnds_.reserve(std::size_t(characters / 2 + 1));
}

void LogTable::appendRow(const QStringView *cells)
{
    for (std::size_t column = 0; column < columns.size(); ++column)
        appendCell(cells[column]);
}

void LogTable::appendCell(QStringView cell)
{
    cellText_.append(cell);
    cellEnds_.push_back(quint32(cellText_.size()));
}

void LogTable::appendLatin1Cells(QByteArrayView text,
                                 const std::vector<std::pair<qsizetype, qsizetype>> &cells)
{
    qsizetype length = 0;
    for (const auto &[start, size] : cells)
        length += size;
    qsizetype end = cellText_.size();
    cellText_.resize(end + length);
    char16_t *const out = reinterpret_cast<char16_t *>(cellText_.data());
    for (const auto &[start, size] : cells) {
        for (qsizetype i = 0; i < size; ++i)
            out[end + i] = uchar(text[start + i]);
        end += size;
        cellEnds_.push_back(quint32(end));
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

namespace {

// What a byte of a line of the ~ASCII section is to the fast reading of its values.
enum ByteKind : unsigned char { Value, Separator, Other };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (int c = 0; c < 256; ++c)
        kinds[std::size_t(c)] = c >= 0x80 || c == '"'                              ? Other
                                : c == ' ' || c == ',' || (c >= '\t' && c <= '\r') ? Separator
                                                                                   : Value;
    return kinds;
}();

// Appends the values of a line of the ~ASCII section to the table straight from the file's
// bytes, when the line is plain ASCII and holds values alone, none in double quotes, and gives
// their number; nothing, with nothing appended, for any other line (a blank line, a comment, a
// section line, one with a quoted text or one that needs decoding). The data of a log, nearly all
// of a file, need not be decoded into a text of its own first. The separators are those of
// appendDataValues. The values' starts and lengths are found first, into spans, so that their text
// goes into the table in one piece.
std::optional<qsizetype> appendAsciiValues(QByteArrayView line, LogTable &table,
                                           std::vector<std::pair<qsizetype, qsizetype>> &spans)
{
    spans.clear();
    const auto kind = [&line](qsizetype i) { return kByteKinds[uchar(line[i])]; };
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (i < size) {
        while (i < size && kind(i) == Separator)
            ++i;
        const qsizetype start = i;
        while (i < size && kind(i) == Value)
            ++i;
        if (i < size && kind(i) == Other)
            return std::nullopt;
        if (i > start)
            spans.emplace_back(start, i - start);
    }
    if (spans.empty() || line[spans.front().first] == '~' || line[spans.front().first] == '#')
        return std::nullopt;
    table.appendLatin1Cells(line, spans);
    return qsizetype(spans.size());
}

// Refuses the versions of LAS whose data sections this reader does not know. LAS 3.0 keeps
// dips in sections of their own (~Dip_Definition, ~Dip_Data) with declared delimiters and
// formats, which a reader of LAS 2.0 would take for curves or skip without a word.
void checkVersion(const QString &value)
{
    bool number = false;
    const double version = QStringView(value).split(u' ').front().toDouble(&number);
    if (number && version >= 3)
        throw FormatError(QStringLiteral("LAS %1 files are not supported")
                              .arg(version < 4 ? QStringLiteral("3.0") : QString::number(version))
                              .toStdString());
}

} // namespace

LogTable readLasTable(const QByteArray &bytes)
{
    LogTable table;
    table.kind = LogTable::Kind::Las;
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // A character of the text takes a byte of the file at the least.
    table.reserveCells(data.size());
    QChar section;
    bool wrapped = false;
    bool sawVersion = false;
    qsizetype cells = 0;   // the values of the ~ASCII section so far
    qsizetype pending = 0; // of them, those of a wrapped row not yet complete
    qsizetype pendingLine = 0;
    // Line by line, a byte order mark is a character like any other: only the file's first
    // is none.
    QStringDecoder toText(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom);
    QString decoded;
    QString quoted;
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    Lines<QByteArrayView> lines(data);
    QByteArrayView raw;
    while (lines.next(raw)) {
        const qsizetype n = lines.number();

        std::optional<qsizetype> lineValues;
        if (section == u'A')
            lineValues = appendAsciiValues(raw, table, spans);
        if (!lineValues) {
            decoded = toText(raw);
            const QStringView trimmed = QStringView(decoded).trimmed();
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
                if (section == u'V' && item.mnemonic == u"VERS")
                    checkVersion(item.value);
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
                continue;
            }
            if (section == u'C') {
                // The rows so far are as wide as the curves were: a curve after them would
                // leave them a cell short.
                if (cells > 0)
                    throw FormatError(
                        lineError(n, QStringLiteral("a curve after the ~ASCII data")));
                QString description;
                const LogTable::WellItem item = parseItem(trimmed, &description);
                if (item.mnemonic.isEmpty())
                    throw FormatError(lineError(n, QStringLiteral("a curve without a mnemonic")));
                if (table.columns.size() == std::size_t(kMaxTableColumns))
                    throw FormatError(
                        lineError(n, QStringLiteral("more than %1 curves").arg(kMaxTableColumns)));
                table.columns.push_back({item.mnemonic, item.unit, description});
                continue;
            }
            if (section != u'A')
                continue; // ~Other holds free text
            lineValues = appendDataValues(trimmed, n, table, quoted);
        }

        // Wrapped, a row runs over several lines (a new one starts with its depth alone on a
        // line); unwrapped, every line is a row.
        const qsizetype width = qsizetype(table.columns.size());
        if (pending == 0)
            pendingLine = n;
        pending += *lineValues;
        cells += *lineValues;
        if (pending > width || (!wrapped && pending < width))
            throw FormatError(lineError(
                pendingLine,
                wrapped ? QStringLiteral("a wrapped row of more than %1 values").arg(width)
                        : QStringLiteral("%1 values for %2 curves").arg(pending).arg(width)));
        if (pending == width)
            pending = 0;
    }
    if (pending != 0)
        throw FormatError(lineError(pendingLine, QStringLiteral("a wrapped row cut short")));
    if (!sawVersion || table.columns.empty())
        throw FormatError("no ~Version or no ~Curve section: not a LAS file");
    return table;
}

namespace {

// A field with a double quote in it, from start to the delimiter after it outside the quotes
// (or the line end): a field that begins with a double quote, after blanks, is quoted up to the
// next one, and two double quotes inside stand for one; a quote after other characters is one
// of them. Gives the field without its quotes and outer blanks, and where it ends.
QString quotedField(QStringView line, qsizetype start, QChar delimiter, qsizetype &end)
{
    QString field;
    bool quoted = false;
    qsizetype i = start;
    for (; i < line.size(); ++i) {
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
            break;
        } else {
            field += c;
        }
    }
    end = i;
    return field.trimmed();
}

// The fields of a delimited line, into fields: views into the line, or into quoted for fields
// whose quotes are taken off. Fields separated by blanks end at ASCII white space only.
void delimitedFields(QStringView line, QChar delimiter, std::vector<QStringView> &fields,
                     std::vector<QString> &quoted)
{
    fields.clear();
    quoted.clear();
    const qsizetype size = line.size();
    if (delimiter == u' ') {
        const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
        appendWords(line, blank, fields);
        return;
    }
    // A field without a double quote ends at the next delimiter; one with a double quote may
    // hold the delimiter.
    for (qsizetype start = 0;;) {
        qsizetype end = start;
        bool quote = false;
        for (; end < size && line[end] != delimiter; ++end)
            quote = quote || line[end] == u'"';
        if (quote) {
            // A QString's text stays where it is when the vector moves the string.
            quoted.push_back(quotedField(line, start, delimiter, end));
            fields.push_back(quoted.back());
        } else {
            fields.push_back(line.sliced(start, end - start).trimmed());
        }
        if (end >= size)
            return;
        start = end + 1;
    }
}

// A number with a decimal comma, "-12,5": as the regular expression ^[-+]?[0-9]+,[0-9]+$.
bool hasDecimalComma(QStringView field)
{
    qsizetype i = field.startsWith(u'-') || field.startsWith(u'+') ? 1 : 0;
    const auto digits = [&field, &i] {
        const qsizetype start = i;
        while (i < field.size() && field[i] >= u'0' && field[i] <= u'9')
            ++i;
        return i > start;
    };
    if (!digits() || i >= field.size() || field[i] != u',')
        return false;
    ++i;
    return digits() && i == field.size();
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
    // A table declares no null value; the one of well logs is what exports of them write where
    // a pick has no value, and no dip, azimuth or depth is ever -999.25.
    table.nullValue = kLogNullValue;
    const QString text = textOf(bytes);
    table.reserveCells(text.size());
    Lines<QStringView> lines(text);
    QChar delimiter;
    std::vector<QStringView> fields;
    std::vector<QString> quoted;
    QStringView line;
    while (lines.next(line)) {
        const qsizetype n = lines.number();
        if (line.trimmed().isEmpty())
            continue;
        if (table.columns.empty())
            delimiter = delimiterOf(line);
        delimitedFields(line, delimiter, fields, quoted);
        if (table.columns.empty()) {
            // Refused before anything is made of them: a header of millions of columns would
            // take the import dialog minutes and gigabytes to lay out.
            if (fields.size() > std::size_t(kMaxTableColumns))
                throw FormatError(lineError(n, QStringLiteral("%1 columns, more than %2")
                                                   .arg(fields.size())
                                                   .arg(kMaxTableColumns)));
            // A number is no column's name: a first line that holds one is the first row of a
            // table without a header (a dip file, say), whose columns are numbered.
            table.headerless = std::any_of(fields.begin(), fields.end(), [](QStringView field) {
                bool number = false;
                parseNumber(field, &number);
                return number;
            });
            for (std::size_t i = 0; i < fields.size(); ++i)
                table.columns.push_back(
                    {table.headerless ? QStringLiteral("Column %1").arg(i + 1) : fields[i].toString(),
                     {},
                     {}});
            if (!table.headerless)
                continue;
        }
        if (delimiter != u',')
            for (QStringView field : fields)
                if (hasDecimalComma(field))
                    throw FormatError(lineError(
                        n, QStringLiteral("%1 is written with a decimal comma").arg(field)));
        const qsizetype width = qsizetype(table.columns.size());
        if (qsizetype(fields.size()) != width)
            throw FormatError(lineError(
                n, QStringLiteral("%1 fields for %2 columns").arg(fields.size()).arg(width)));
        table.appendRow(fields.data());
    }
    if (table.columns.empty())
        throw FormatError("no header row");
    return table;
}

LogTable readLogTable(QIODevice &device)
{
    const QByteArray bytes = readWholeDevice(device);
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // The first line that is neither blank nor a comment decides.
    Lines<QByteArrayView> lines(data);
    QByteArrayView line;
    while (lines.next(line)) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            return line.startsWith('~') ? readLasTable(bytes) : readDelimitedTable(bytes);
    }
    throw FormatError("an empty file");
}

} // namespace strativa
