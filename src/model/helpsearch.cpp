#include "helpsearch.h"

#include "listreader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace strativa {

namespace {

// The guide in one folder, whatever the letter case of its name.
QString helpFileIn(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QString name = QString::fromLatin1(kHelpFileName);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Readable | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

} // namespace

QString findHelpFile(const QString &programFolder, const QString &pathVariable)
{
    QString found = helpFileIn(programFolder);
    if (!found.isEmpty())
        return found;
    const QStringList folders = pathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        found = helpFileIn(folder);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

std::vector<HelpTopic> readHelpTopics(QIODevice &device)
{
    const QString text = QString::fromUtf8(readWholeDevice(device, kMaxHelpFileBytes));
    // <h1 id="topic1">Contents</h1>, <h2 id="topic7">Opening a project</h2>, ... Found by hand
    // rather than by one pattern over the whole text: a pattern that looks for each heading's
    // end from every heading's start takes time that grows with the square of a file of many
    // unclosed headings.
    static const QRegularExpression idFirst(QStringLiteral(R"re(\A\s+id="(topic\d+)")re"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    std::vector<HelpTopic> topics;
    bool unclosed[2] = {false, false}; // no end of a heading of that level is left in the text
    qsizetype tagEnd = -1;             // the first '>' after the heading's start
    for (qsizetype at = text.indexOf(u"<h", 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(u"<h", at, Qt::CaseInsensitive)) {
        const qsizetype start = at;
        at += 2;
        const QChar level = at < text.size() ? text[at] : QChar();
        if ((level != u'1' && level != u'2') || unclosed[level.unicode() - u'1'])
            continue;
        if (tagEnd < start)
            tagEnd = text.indexOf(u'>', start);
        if (tagEnd < 0)
            break;
        const QRegularExpressionMatch id =
            idFirst.match(QStringView(text).sliced(at + 1, tagEnd - at - 1));
        if (!id.hasMatch())
            continue;
        const QString closing = QStringLiteral("</h") + level + u'>';
        const qsizetype close = text.indexOf(closing, tagEnd + 1, Qt::CaseInsensitive);
        if (close < 0) {
            unclosed[level.unicode() - u'1'] = true;
            continue;
        }
        topics.push_back(
            {id.captured(1), text.sliced(tagEnd + 1, close - tagEnd - 1).remove(tags)});
        at = close + closing.size();
    }
    return topics;
}

} // namespace strativa
