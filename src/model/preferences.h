#pragma once

#include "project.h"

#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace strativa {

// The user's own store of preferred settings: texts by key, all in one group. The program keeps
// them in the per-user settings file; tests use a store in memory.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored text, or nothing when the key has never been stored.
    virtual std::optional<QString> value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;
    // Makes what was set lasting; false when the store could not be written.
    virtual bool sync() { return true; }
    // Where the store keeps the values, for a message about it; empty when nowhere on disk.
    virtual QString location() const { return {}; }
    // Why the last sync failed, in a sentence.
    virtual QString errorString() const { return {}; }
};

// A store that lives as long as the object: the tests' stand-in for the settings file.
class MemorySettingsStore : public SettingsStore
{
public:
    QMap<QString, QString> values;

    std::optional<QString> value(const QString &key) const override
    {
        const auto found = values.constFind(key);
        return found == values.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    void setValue(const QString &key, const QString &value) override { values[key] = value; }
};

// A stored value that could not be used: its key took the default instead.
struct RefusedPreference
{
    QString key;
    QString stored;
    QString fallback;

    // "Preference "Limit of DvA" = "0" cannot be used; the default 90 is used instead."
    QString warning() const;
};

// Puts the stored preferences into force: the smoothing parameters, the well's units and
// location format, the fold model, the check marks, the data filter, the display settings and
// the colour zones. A key never stored takes its default; so does a stored value that the
// settings cannot take (text where a number belongs, a limit, bin or zone count or colour out
// of its range), and it is returned so that the caller can say so. Every other key is used.
std::vector<RefusedPreference> loadPreferences(Project &project, const SettingsStore &store);

// Writes every preference from the settings in force, each as the text its load reads back.
void savePreferences(const Project &project, SettingsStore &store);

} // namespace strativa
