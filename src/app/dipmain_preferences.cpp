// The main window's preferences: loaded at start-up, saved by Save Preferences only.

#include "dipmain.h"

#include "platform.h"

#include "model/errors.h"
#include "model/preferences.h"

namespace strativa {

void Dipmain::mnusaveini_Click()
{
    // Nothing else writes the store: projects carry their own copy of these settings, and
    // leaving the program keeps the preferences the user saved last.
    SettingsStore &store = platform_.settings();
    writeOrReport(store.location(), tr("Save Preferences"),
                  tr("The preferences could not be saved to %1."), [&] {
                      savePreferences(project_, store);
                      if (!store.sync())
                          throw IoError(store.errorString().toStdString());
                  });
}

} // namespace strativa
