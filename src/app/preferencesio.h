#pragma once

#include "inifile.h"

#include "model/preferences.h"

#include <QMap>

namespace strativa {

// A settings file in INI form, every preference in the group "Startup" (or the group given;
// none leaves the keys as they are). The file is read once, when the store is made; a sync puts
// what was set since over the file as it is then, so that what another copy of the program
// wrote in between is kept.
class IniSettingsStore : public SettingsStore
{
public:
    explicit IniSettingsStore(const QString &fileName = userFileName(),
                              const QString &group = QStringLiteral("Startup"));

    // The user's own: $XDG_CONFIG_HOME/Strativa/Strativa.conf, ~/.config when that is not set.
    static QString userFileName();
    // Beside it, State.conf: the recent files and the windows' places, which change as the
    // program is used, while the preferences change only when the user saves them.
    static QString stateFileName();

    std::optional<QString> value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    bool sync() override;
    QString location() const override { return fileName_; }
    QString errorString() const override { return error_; }

private:
    QString keyInGroup(const QString &key) const;
    // Whether sync may write: the file on disk read again and what was set put over it.
    bool merge(IniFile &merged);

    QString fileName_;
    QString group_;
    IniFile file_;
    QMap<QString, QString> changed_; // set since the last write, by key in the file
    QString error_;
};

// Puts the stored preferences into force at start-up. A value that cannot be used is named on
// standard error and its default taken; nothing stops the program.
void loadStoredPreferences(Project &project, const SettingsStore &store);

} // namespace strativa
