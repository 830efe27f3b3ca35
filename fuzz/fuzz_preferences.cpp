// The preferences as start-up loads them, from a settings file of any content: read by the
// program's INI reader and decoded key by key. What is loaded must be usable, and must save as
// texts that load again without a complaint. The file the writer makes of what was read reads
// back to the same texts and is written again byte for byte.

#include "fuzzcheck.h"

#include "app/inifile.h"
#include "model/preferences.h"

#include <algorithm>
#include <cstdint>

using namespace strativa;

namespace {

// The preferences' group of a settings file, as the program's store reads it.
class StartupGroup : public SettingsStore
{
public:
    explicit StartupGroup(const IniFile &file) : file_(file) {}

    std::optional<QString> value(const QString &key) const override
    {
        return file_.text(QStringLiteral("Startup/") + key);
    }
    void setValue(const QString &, const QString &) override {}

private:
    const IniFile &file_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const IniFile file = IniFile::parse(fuzz::bytesOf(data, size));

    // Keys as the program names them: not empty, no '/' at either end or twice. Others come only
    // from a file, and a write treats them as Qt does: "A/" (from "[A\\]" with "=x") is written
    // "A\\=x", which reads as no key, and "/A" loses its first '/' to the section before it.
    const auto named = [](const QString &key) {
        return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') &&
               !key.contains(QLatin1String("//"));
    };
    const IniFile again = IniFile::parse(file.bytes());
    for (const QString &key : file.keys()) {
        // The changes a write makes to a named key, as Qt's: a section named "General" in any
        // case is written "[%General]", which reads back with a capital G; a byte order mark in
        // a value, written as it is, is dropped on reading when it comes first after escapes;
        // and half a surrogate pair (from an escape) is no character to write in UTF-8.
        const QString text = *file.text(key);
        if (named(key) && !key.startsWith(QLatin1String("general/"), Qt::CaseInsensitive) &&
            !text.contains(QChar(0xfeff)) && QStringView(text).isValidUtf16())
            fuzz::require(again.text(key) == file.text(key), "a setting changed by a write");
    }
    const QStringList keys = again.keys();
    if (std::all_of(keys.cbegin(), keys.cend(), named)) {
        const QByteArray written = again.bytes();
        fuzz::require(IniFile::parse(written).bytes() == written,
                      "a settings file written twice differs");
    }

    fuzz::refusedOnlyByOwnErrors([&] {
        Project project;
        for (const RefusedPreference &refused : loadPreferences(project, StartupGroup(file)))
            fuzz::require(!refused.warning().isEmpty(), "a refusal without a warning");
        fuzz::checkSettings(project);
        fuzz::require(Loose(project.smoothing.windowLength).toDouble() > 0, "a smoothing window");

        MemorySettingsStore saved;
        savePreferences(project, saved);
        Project reloaded;
        fuzz::require(loadPreferences(reloaded, saved).empty(), "saved preferences refused");
        MemorySettingsStore savedAgain;
        savePreferences(reloaded, savedAgain);
        fuzz::require(savedAgain.values == saved.values, "preferences changed by a save and load");
    });
    return 0;
}
