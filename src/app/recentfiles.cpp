/*
 * Holds the recent-files list in memory and mirrors it into the settings store under the keys
 * Recent/File1 to Recent/File8. The constructor reads those keys once, skipping empty and repeated
 * entries. add, remove, removeMissing and clear each edit the list, then call store, which
 * rewrites every key and syncs.
 */
#include "recentfiles.h"

#include "model/preferences.h"

#include <QFileInfo>

namespace strativa {

namespace {

QString fileKey(int index)
{
    // Keys count from 1: index 0 is Recent/File1 and index 7 is Recent/File8.
    return QStringLiteral("Recent/File%1").arg(index + 1);
}

// One spelling per file, so that the same file opened by two paths is listed once.
QString normalPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

RecentFiles::RecentFiles(SettingsStore *store) : store_(store)
{
    if (!store_)
        return;
    for (int i = 0; i < kMaxFiles; ++i) {
        const std::optional<QString> path = store_->value(fileKey(i));
        if (path && !path->isEmpty() && !paths_.contains(*path))
            paths_ << *path;
    }
}

void RecentFiles::add(const QString &path)
{
    const QString normal = normalPath(path);
    paths_.removeAll(normal);
    paths_.prepend(normal);
    while (paths_.size() > kMaxFiles)
        paths_.removeLast();
    store();
}

void RecentFiles::remove(const QString &path)
{
    // Matches path as given, unnormalised, so it must be spelled as the list holds it.
    paths_.removeAll(path);
    store();
}

void RecentFiles::removeMissing()
{
    paths_.removeIf([](const QString &path) { return !QFileInfo::exists(path); });
    store();
}

bool RecentFiles::anyMissing() const
{
    return std::any_of(paths_.cbegin(), paths_.cend(),
                       [](const QString &path) { return !QFileInfo::exists(path); });
}

void RecentFiles::clear()
{
    paths_.clear();
    store();
}

void RecentFiles::store()
{
    if (!store_)
        return;
    // All eight keys are written each time, so a shorter list blanks the rest, and the constructor
    // skips those blanks as empty.
    for (int i = 0; i < kMaxFiles; ++i)
        store_->setValue(fileKey(i), i < paths_.size() ? paths_[i] : QString());
    store_->sync();
}

} // namespace strativa
