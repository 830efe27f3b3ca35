#include "helpsearch.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace strativa
