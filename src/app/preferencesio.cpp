#include "preferencesio.h"

#include "projectio.h"

#include "model/appinfo.h"
#include "model/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdio>

namespace strativa {

namespace {

// How long a save waits for another copy of the program to finish saving the same file.
constexpr int kLockWaitMs = 5000;

// The file's bytes, none when there is no file.
QByteArray readSettingsFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return {};
    return readWholeFile(fileName);
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString &fileName, const QString &group)
    : fileName_(fileName), group_(group)
{
    // A file that cannot be read is taken for empty: every preference takes its default, and
    // a save says why the file cannot be used.
    try {
        file_ = IniFile::parse(readSettingsFile(fileName_));
    } catch (const std::exception &) {
    }
}

QString IniSettingsStore::keyInGroup(const QString &key) const
{
    return group_.isEmpty() ? key : group_ + u'/' + key;
}

QString IniSettingsStore::stateFileName()
{
    const QString app = QString::fromUtf8(kAppName);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + app +
           QStringLiteral("/State.conf");
}

QString IniSettingsStore::userFileName()
{
    // Named as the desktop's own settings files are, and in INI form on every system, so that
    // it reads and edits the same wherever the program runs.
    const QString app = QString::fromUtf8(kAppName);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + app +
           u'/' + app + QStringLiteral(".conf");
}

std::optional<QString> IniSettingsStore::value(const QString &key) const
{
    const QString path = keyInGroup(key);
    const auto changed = changed_.constFind(path);
    if (changed != changed_.cend())
        return *changed;
    return file_.text(path);
}

void IniSettingsStore::setValue(const QString &key, const QString &value)
{
    changed_.insert(keyInGroup(key), value);
}

bool IniSettingsStore::merge(IniFile &merged)
{
    bool wellFormed = true;
    try {
        merged = IniFile::parse(readSettingsFile(fileName_), &wellFormed);
    } catch (const std::exception &error) {
        error_ = QString::fromUtf8(error.what());
        return false;
    }
    // Lines that are no settings mean a file of another kind, or one damaged: it is left as it
    // is rather than rewritten without them.
    if (!wellFormed) {
        error_ = QStringLiteral("The file is not a settings file in INI form.");
        return false;
    }
    for (auto it = changed_.cbegin(); it != changed_.cend(); ++it)
        merged.setText(it.key(), it.value());
    return true;
}

bool IniSettingsStore::sync()
{
    if (changed_.isEmpty())
        return true;
    error_.clear();
    const QString folder = QFileInfo(fileName_).absolutePath();
    try {
        makeFolders(folder);
    } catch (const IoError &) {
        error_ =
            QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Two copies of the program saving at once would each write the file as it read it, and
    // the second would drop what the first wrote.
    QLockFile lock(fileName_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError) {
        error_ = QStringLiteral("Another copy of the program is saving the file.");
        return false;
    }
    IniFile merged;
    if (!merge(merged))
        return false;
    try {
        saveFile(fileName_, merged.bytes());
    } catch (const IoError &error) {
        error_ = QString::fromUtf8(error.what());
        return false;
    }
    file_ = std::move(merged);
    changed_.clear();
    return true;
}

void loadStoredPreferences(Project &project, const SettingsStore &store)
{
    for (const RefusedPreference &refused : loadPreferences(project, store))
        std::fprintf(stderr, "%s\n", qPrintable(refused.warning()));
}

} // namespace strativa
