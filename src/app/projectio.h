#pragma once

#include "model/project.h"

namespace strativa {

// Builds the project from a dip file: the readings replace the old well's, the data filter in
// force is applied to them and the window becomes their depth range. Throws when the file is
// refused, leaving the project untouched.
void loadDipFile(Project &project, const QString &path);

} // namespace strativa
