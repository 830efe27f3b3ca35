#pragma once

#include "project.h"

namespace strativa {

// The analysis state as an interpretation keeps it: the depth window, the fold model, the
// check marks, the filter, the display settings and the colour zones. The name is left empty.
Interpretation captureInterpretation(const Project &project);

// The filter an interpretation keeps, with its bounds as texts again.
DataFilter interpretationFilter(const Interpretation &state);

// Puts an interpretation's settings into force: the fold model, the check marks, the filter,
// the display settings and the colour zones, the boundaries 1 to its zone count included. The
// depth window, the readings and their filter flags are left to the caller. The values must
// have been accepted by the project reader or taken from live settings (they are converted
// as the menus keep them).
void applyInterpretationSettings(Project &project, const Interpretation &state);

// Saves the state under name as the next interpretation, which also becomes the one shown.
// False, with nothing saved, when the table is full.
bool saveInterpretation(Project &project, const QString &name);

// Puts interpretation slot into force with its depth window; its name becomes the one shown.
// The readings' filter flags and the displays are left to the caller.
void retrieveInterpretation(Project &project, int slot);

// Removes interpretation slot; the ones after it move up.
void deleteInterpretation(Project &project, int slot);

} // namespace strativa
