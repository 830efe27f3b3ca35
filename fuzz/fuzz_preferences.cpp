// The preferences as start-up loads them, from a settings file of any content: read through the
// program's own INI store (Qt's INI parser) and decoded key by key. What is loaded must be
// usable, and must save as texts that load again without a complaint.

#include "fuzzcheck.h"

#include "app/preferencesio.h"
#include "model/preferences.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace strativa;

namespace {

// A file of its own for every input: the settings files Qt has read are kept by name, and a
// file rewritten within the same moment with the same size would not be read again.
QString nextFileName()
{
    static const QTemporaryDir folder;
    static std::uint64_t count = 0;
    return folder.path() + QStringLiteral("/preferences%1.conf").arg(count++);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = nextFileName();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(fuzz::bytesOf(data, size)) != qint64(size))
            fuzz::finding("cannot write the settings file");
    }
    fuzz::refusedOnlyByOwnErrors([&] {
        Project project;
        {
            const QtSettingsStore store(path);
            for (const RefusedPreference &refused : loadPreferences(project, store))
                fuzz::require(!refused.warning().isEmpty(), "a refusal without a warning");
        }
        fuzz::checkSettings(project);
        fuzz::require(Loose(project.smoothing.windowLength).toDouble() > 0, "a smoothing window");

        MemorySettingsStore saved;
        savePreferences(project, saved);
        Project again;
        fuzz::require(loadPreferences(again, saved).empty(), "saved preferences refused");
        MemorySettingsStore savedAgain;
        savePreferences(again, savedAgain);
        fuzz::require(savedAgain.values == saved.values, "preferences changed by a save and load");
    });
    QFile::remove(path);
    return 0;
}
