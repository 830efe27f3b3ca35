#include "preferencesio.h"

#include "model/appinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>

namespace strativa {

QtSettingsStore::QtSettingsStore(const QString &fileName, const QString &group)
    : settings_(fileName, QSettings::IniFormat), group_(group)
{}

QString QtSettingsStore::keyInGroup(const QString &key) const
{
    return group_.isEmpty() ? key : group_ + u'/' + key;
}

QString QtSettingsStore::stateFileName()
{
    const QString app = QString::fromUtf8(kAppName);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + app +
           QStringLiteral("/State.conf");
}

QString QtSettingsStore::userFileName()
{
    // Named as the desktop's own settings files are, and in INI form on every system, so that
    // it reads and edits the same wherever the program runs.
    const QString app = QString::fromUtf8(kAppName);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + app +
           u'/' + app + QStringLiteral(".conf");
}

std::optional<QString> QtSettingsStore::value(const QString &key) const
{
    const QString path = keyInGroup(key);
    if (!settings_.contains(path))
        return std::nullopt;
    const QVariant value = settings_.value(path);
    // An INI value with a comma outside quotes reads as a list; the preferences are single
    // texts, so it is put back together.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

void QtSettingsStore::setValue(const QString &key, const QString &value)
{
    settings_.setValue(keyInGroup(key), value);
}

bool QtSettingsStore::sync()
{
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

QString QtSettingsStore::errorString() const
{
    if (settings_.status() == QSettings::FormatError)
        return QStringLiteral("The file is not a settings file in INI form.");
    // The settings keep no reason of their own: the system is asked again for the write that
    // failed, without changing anything. The file is replaced through a new file beside it.
    const QFileInfo file(settings_.fileName());
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return QStringLiteral("The folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(folder));
    if (file.exists()) {
        QFile existing(file.absoluteFilePath());
        if (!existing.open(QIODevice::ReadWrite))
            return existing.errorString();
    }
    QTemporaryFile beside(folder + QStringLiteral("/.XXXXXX"));
    if (!beside.open())
        return beside.errorString();
    return QStringLiteral("The settings file could not be written; the disk may be full.");
}

void loadStoredPreferences(Project &project, const SettingsStore &store)
{
    for (const RefusedPreference &refused : loadPreferences(project, store))
        std::fprintf(stderr, "%s\n", qPrintable(refused.warning()));
}

} // namespace strativa
