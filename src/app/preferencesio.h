#pragma once

#include "model/preferences.h"

#include <QSettings>

namespace strativa {

// A settings file in INI form, every preference in the group "Startup" (or the group given;
// none leaves the keys as they are).
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(const QString &fileName = userFileName(),
                             const QString &group = QStringLiteral("Startup"));

    // The user's own: $XDG_CONFIG_HOME/Strativa/Strativa.conf, ~/.config when that is not set.
    static QString userFileName();
    // Beside it, State.conf: the recent files and the windows' places, which change as the
    // program is used, while the preferences change only when the user saves them.
    static QString stateFileName();

    std::optional<QString> value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    bool sync() override;
    QString location() const override { return settings_.fileName(); }
    QString errorString() const override;

private:
    QString keyInGroup(const QString &key) const;

    QSettings settings_;
    QString group_;
};

// Puts the stored preferences into force at start-up. A value that cannot be used is named on
// standard error and its default taken; nothing stops the program.
void loadStoredPreferences(Project &project, const SettingsStore &store);

} // namespace strativa
