#include "inifile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace strativa {

namespace {

// The escapes of a value that stand for one character each: control characters, quote marks and
// the backslash.
constexpr char kNamedEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                     {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                     {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};

bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// A line of the file, as the reader cuts it: from pos, leading blanks and whole-line comments
// skipped, carried on past a line end inside quotes or after a backslash, a comment after an
// unquoted ';' left off. equals is the place of the first '=' outside quotes in the line, or -1.
bool nextLine(QByteArrayView data, qsizetype &pos, QByteArrayView &line, qsizetype &equals)
{
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && isLineSpace(data[start]))
        ++start;
    equals = -1;
    bool inQuotes = false;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size &&
                    ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isLineSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = data.sliced(start, i - start);
    if (equals != -1)
        equals -= start;
    return !line.isEmpty();
}

// A section or key name: '\' is the separator of groups, %XX and %UXXXX are characters.
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    QString result;
    result.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = first + digits <= decoded.size();
        const ushort code = ok ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// A value as its items: quotes, backslash escapes (named, \xHH, octal), and a comma outside
// quotes that makes the value a list. Blanks around an unquoted item are not part of it.
QStringList unescapedValue(QByteArrayView value, bool &isList)
{
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QStringList items;
    QString current;
    isList = false;
    bool inQuotes = false;
    bool quoted = false;
    // A value that ends inside an escape keeps its trailing blanks.
    bool chopAtEnd = true;
    const qsizetype size = value.size();
    qsizetype i = 0;
    // Blanks before this length are kept: they came from escapes or quotes.
    qsizetype chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < size && (value[i] == ' ' || value[i] == '\t'))
            ++i;
        chopLimit = current.size();
    };
    const auto chopBlanks = [&] {
        while (current.size() > chopLimit && (current.back() == u' ' || current.back() == u'\t'))
            current.chop(1);
    };
    // The digits of an escape in base from i: the character is their value, modulo 2^16.
    const auto numeric = [&](int base, char16_t code) {
        int digit = 0;
        while (i < size && (digit = digitValue(value[i], base)) != -1) {
            code = char16_t(code * base + digit);
            ++i;
        }
        current += QChar(code);
        if (i >= size)
            chopAtEnd = false;
        chopLimit = current.size();
    };

    skipBlanks();
    while (i < size && chopAtEnd) {
        const char c = value[i];
        if (c == '\\') {
            if (++i >= size) {
                chopAtEnd = false;
                break;
            }
            const char escaped = value[i++];
            const auto *named =
                std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
                             [escaped](const char(&pair)[2]) { return pair[0] == escaped; });
            if (named != std::end(kNamedEscapes)) {
                current += QLatin1Char((*named)[1]);
                chopLimit = current.size();
            } else if (escaped == 'x') {
                if (i >= size)
                    chopAtEnd = false;
                else if (digitValue(value[i], 16) != -1)
                    numeric(16, 0);
                else
                    chopLimit = current.size();
            } else if (digitValue(escaped, 8) != -1) {
                numeric(8, char16_t(escaped - '0'));
            } else {
                // A line carried on, or a character that is left out.
                if ((escaped == '\n' || escaped == '\r') && i < size &&
                    (value[i] == '\n' || value[i] == '\r') && value[i] != escaped)
                    ++i;
                chopLimit = current.size();
            }
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks();
            isList = true;
            items.append(current);
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < size && value[j] != '\\' && value[j] != '"' && value[j] != ',')
                ++j;
            current += fromUtf8(value.sliced(i, j - i));
            i = j;
        }
    }
    if (chopAtEnd && !quoted)
        chopBlanks();
    items.append(current);
    return items;
}

// What an item of a value stands for. Besides plain text, Qt's writer spells a few kinds of
// value with a leading '@': bytes, a value that is none, a text holding a NUL or beginning with
// '@' itself, a rectangle, size or point (kept here as Qt spells them again), and objects in
// binary form, which are kept as the text that spells them.
struct Item
{
    enum class Kind { Text, Bytes, Invalid, Geometry, Object } kind = Kind::Text;
    QString text;
};

// The numbers of "@Rect(1 2 3 4)", "@Size(1 2)" or "@Point(1 2)" from the '(' at open, read as Qt
// reads them: split at blanks, a ')' ending an item without starting the next.
QStringList geometryArguments(const QString &spelled, qsizetype open)
{
    QStringList arguments;
    QString argument;
    for (qsizetype i = open + 1; i < spelled.size(); ++i) {
        const QChar c = spelled[i];
        if (c == u')') {
            arguments.append(argument);
        } else if (c == u' ') {
            arguments.append(argument);
            argument.clear();
        } else {
            argument += c;
        }
    }
    return arguments;
}

// A rectangle, size or point with the given name and number of arguments, spelled again as
// Qt's writer spells it; nothing when spelled is no such value.
std::optional<QString> geometry(const QString &spelled, QLatin1String name, int count)
{
    if (!spelled.startsWith(name))
        return std::nullopt;
    const QStringList arguments = geometryArguments(spelled, name.size() - 1);
    if (arguments.size() != count)
        return std::nullopt;
    QStringList numbers;
    for (const QString &argument : arguments)
        numbers.append(QString::number(argument.toInt()));
    return name + numbers.join(u' ') + u')';
}

Item decodedItem(const QString &spelled)
{
    if (spelled.startsWith(u'@')) {
        if (spelled.endsWith(u')')) {
            for (const auto &[name, count] :
                 {std::pair{QLatin1String("@Rect("), 4}, std::pair{QLatin1String("@Size("), 2},
                  std::pair{QLatin1String("@Point("), 2}}) {
                if (const std::optional<QString> respelled = geometry(spelled, name, count))
                    return {Item::Kind::Geometry, *respelled};
            }
            if (spelled.startsWith(QLatin1String("@ByteArray(")))
                return {Item::Kind::Bytes,
                        QString::fromLatin1(QStringView(spelled).sliced(11).chopped(1).toLatin1())};
            if (spelled.startsWith(QLatin1String("@String(")))
                return {Item::Kind::Text, spelled.sliced(8).chopped(1)};
            if (spelled.startsWith(QLatin1String("@Variant(")) ||
                spelled.startsWith(QLatin1String("@DateTime(")))
                return {Item::Kind::Object, spelled};
            if (spelled == QLatin1String("@Invalid()"))
                return {Item::Kind::Invalid, {}};
        }
        if (spelled.startsWith(QLatin1String("@@")))
            return {Item::Kind::Text, spelled.sliced(1)};
    }
    return {Item::Kind::Text, spelled};
}

QString spelledItem(const Item &item)
{
    switch (item.kind) {
    case Item::Kind::Bytes:
        return QStringLiteral("@ByteArray(") + item.text + u')';
    case Item::Kind::Invalid:
        return QStringLiteral("@Invalid()");
    case Item::Kind::Geometry:
    case Item::Kind::Object:
        return item.text;
    case Item::Kind::Text:
        break;
    }
    if (item.text.contains(QChar::Null))
        return QStringLiteral("@String(") + item.text + u')';
    if (item.text.startsWith(u'@'))
        return u'@' + item.text;
    return item.text;
}

// The text the program reads from an item: a rectangle, size or point is no text.
QString itemText(const QString &spelled)
{
    const Item item = decodedItem(spelled);
    switch (item.kind) {
    case Item::Kind::Bytes:
        return QString::fromUtf8(item.text.toLatin1());
    case Item::Kind::Geometry:
        return {};
    default:
        return item.text;
    }
}

bool isAsciiLetterOrDigit(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void appendEscapedKey(QByteArray &out, const QString &key)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (isAsciiLetterOrDigit(c) || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xff) {
            out += '%';
            out += kHex[c / 16];
            out += kHex[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(c >> shift) & 0xf];
        }
    }
}

bool isHexDigit(char16_t c)
{
    return c < 0x80 && digitValue(char(c), 16) != -1;
}

// A spelled item as the file holds it: control characters escaped, quotes around a text that
// has a ';', ',' or '=', or a blank at either end.
void appendEscapedItem(QByteArray &out, const QString &text)
{
    // Binary spellings keep every character in one byte or an escape, as Qt writes them.
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) ||
                        text.startsWith(QLatin1String("@Variant(")) ||
                        text.startsWith(QLatin1String("@DateTime(")));
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        // A digit right after a numeric escape would be read as part of it.
        if (escapeNextIfDigit && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case u'\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1f || (c >= 0x7f && !utf8)) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfDigit = true;
            } else if (utf8) {
                out += toUtf8(QStringView(&qc, 1));
            } else {
                out += char(c);
            }
        }
    }
    if (needsQuotes ||
        (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

} // namespace

IniFile IniFile::parse(QByteArrayView data, bool *wellFormed)
{
    // First the file is cut into sections, the text of a section named twice joined into one.
    // A byte order mark is passed over in finding them, but stays with the keys before the first
    // section, where a line of nothing else is no setting (and one before a key is dropped with
    // the key's decoding), as Qt has it.
    QMap<QString, QByteArray> sections;
    QString current;
    qsizetype sectionStart = 0;
    const auto endSection = [&](qsizetype end) {
        QByteArray &text = sections[current];
        if (!text.isEmpty())
            text += '\n';
        text += data.sliced(sectionStart, end - sectionStart);
    };
    bool formed = true;
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QByteArrayView line;
    qsizetype equals = -1;
    while (nextLine(data, pos, line, equals)) {
        if (!line.startsWith('['))
            continue;
        endSection(line.data() - data.data());
        qsizetype end = line.indexOf(']');
        if (end < 0) {
            end = line.size();
            formed = false;
        }
        const QByteArrayView name = line.sliced(1, end - 1).trimmed();
        if (name.compare("general", Qt::CaseInsensitive) == 0)
            current.clear();
        else if (name.compare("%general", Qt::CaseInsensitive) == 0)
            current = QString::fromLatin1(name.sliced(1)) + u'/';
        else
            current = unescapedKey(name) + u'/';
        sectionStart = pos;
    }
    endSection(data.size());

    // Then the sections in the order of their names, so that of a key given twice (as "[A]"
    // "B\x=" and "[A\B]" "x=") the value read last counts, as it does for Qt.
    IniFile file;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        const QByteArrayView text = *section;
        for (pos = 0; nextLine(text, pos, line, equals);) {
            if (equals == -1) {
                formed = false;
                continue;
            }
            Entry &entry =
                file.entries_[section.key() + unescapedKey(line.first(equals).trimmed())];
            entry.items = unescapedValue(line.sliced(equals + 1), entry.isList);
        }
    }
    if (wellFormed)
        *wellFormed = formed;
    return file;
}

std::optional<QString> IniFile::text(const QString &key) const
{
    const auto found = entries_.constFind(key);
    if (found == entries_.cend())
        return std::nullopt;
    QStringList texts;
    for (const QString &item : found->items)
        texts.append(itemText(item));
    return texts.join(u',');
}

void IniFile::setText(const QString &key, const QString &text)
{
    Entry &entry = entries_[key];
    entry.items = {spelledItem({Item::Kind::Text, text})};
    entry.isList = false;
}

QByteArray IniFile::bytes() const
{
    // The keys by section, the name before the first '/' (none for the others), both in the
    // order of their names.
    QMap<QString, QMap<QString, const Entry *>> sections;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            sections[QString()].insert(it.key(), &it.value());
        else
            sections[it.key().first(slash)].insert(it.key().sliced(slash + 1), &it.value());
    }

    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (section != sections.cbegin())
            out += '\n';
        QByteArray header;
        appendEscapedKey(header, section.key());
        if (header.isEmpty())
            out += "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]";
        else
            out += '[' + header + ']';
        out += '\n';
        for (auto key = section->cbegin(); key != section->cend(); ++key) {
            appendEscapedKey(out, key.key());
            out += '=';
            const QStringList &items = (*key)->items;
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (i > 0)
                    out += ", ";
                appendEscapedItem(out, spelledItem(decodedItem(items[i])));
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace strativa
