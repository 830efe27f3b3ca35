#include "preferencesio.h"

#include "model/appinfo.h"

#include <QStandardPaths>

#include <cstdio>

namespace strativa {

namespace {

const QString kGroup = QStringLiteral("Startup");

QString keyInGroup(const QString &key)
{
    return kGroup + u'/' + key;
}

} // namespace

QtSettingsStore::QtSettingsStore(const QString &fileName)
    : settings_(fileName, QSettings::IniFormat)
{}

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

void loadStoredPreferences(Project &project, const SettingsStore &store)
{
    for (const RefusedPreference &refused : loadPreferences(project, store))
        std::fprintf(stderr, "%s\n", qPrintable(refused.warning()));
}

} // namespace strativa
