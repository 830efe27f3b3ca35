#pragma once

#include "model/preferences.h"

#include <QSettings>

namespace strativa {

// A settings file in INI form, every preference in the group "Startup".
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(const QString &fileName = userFileName());

    // The user's own: $XDG_CONFIG_HOME/Strativa/Strativa.conf, ~/.config when that is not set.
    static QString userFileName();

    std::optional<QString> value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    bool sync() override;
    QString location() const override { return settings_.fileName(); }
    QString errorString() const override;

private:
    QSettings settings_;
};

// Puts the stored preferences into force at start-up. A value that cannot be used is named on
// standard error and its default taken; nothing stops the program.
void loadStoredPreferences(Project &project, const SettingsStore &store);

} // namespace strativa
