#pragma once

#include "model/project.h"

namespace strativa {

// Builds the project from a dip file: the readings replace the old well's, the data filter in
// force is applied to them and the window becomes their depth range. Throws when the file is
// refused, leaving the project untouched.
void loadDipFile(Project &project, const QString &path);

// Whether path names a project file rather than a dip file: its first field is the tag of the
// current layout, or its extension is "svp" (older project files carry no such tag).
bool isProjectFile(const QString &path);

// Opens a project file in place of the open project: its well, settings, interpretations,
// horizons and readings, with its filter applied and smoothing off. The whole file is read
// and checked first; when it is refused (throws), the project is untouched.
void openProjectFile(Project &project, const QString &path);

// Writes the project to path. The old file is replaced only once the new one is complete: a
// save that fails (throws IoError with the system's reason) leaves it as it was.
void saveProjectFile(const Project &project, const QString &path);

} // namespace strativa
