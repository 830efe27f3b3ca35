#pragma once

#include "batchoptions.h"

#include "model/project.h"

#include <QString>

#include <optional>

namespace strativa {

// IN, and how to read it: a log table with --import, a dip or project file otherwise.
struct BatchInput
{
    QString path;
    std::optional<ImportOptions> import;
};

// The stored preferences, put into force as the window does at start-up, so that IN is
// filtered, coloured and saved as it would be there.
void loadBatchPreferences(Project &project);

// Opens IN as the program does: a project file as read, a dip file as New leaves it, a log
// table with --import as imported. IN is read once, whatever it is. False when it is refused
// (the message has been written).
bool openInput(Project &project, const BatchInput &in);

// Puts the options into force over the settings IN gave: each replaces only what it names (a
// horizon file replaces IN's horizons), then the filter is applied and the readings smoothed.
// False when a horizon file could not be read or was refused, or smoothing stopped on a fault
// (the message has been written).
bool applyState(Project &project, const BatchState &state);

} // namespace strativa
