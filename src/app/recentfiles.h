#pragma once

#include <QStringList>

namespace strativa {

class SettingsStore;

// The files last opened or saved, most recent first: projects, dip files and the LAS and CSV
// files imported. Kept in the program's own settings (not the preferences), so that the next
// run offers them; without a store the list lives for the run only.
class RecentFiles
{
public:
    static constexpr int kMaxFiles = 8;

    explicit RecentFiles(SettingsStore *store);

    const QStringList &paths() const { return paths_; }
    // Puts path first, once, dropping the oldest beyond the eight kept.
    void add(const QString &path);
    void remove(const QString &path);
    // Forgets the files that are no longer there.
    void removeMissing();
    bool anyMissing() const;
    void clear();

private:
    void store();

    SettingsStore *store_;
    QStringList paths_;
};

} // namespace strativa
