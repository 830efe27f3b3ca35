#pragma once

#include "model/dipimport.h"
#include "model/project.h"

class QIODevice;
class QSaveFile;

namespace strativa {

// Builds the project from a dip file: the readings replace the old well's, the data filter in
// force is applied to them and the window becomes their depth range. Throws when the file is
// refused, leaving the project untouched.
void loadDipFile(Project &project, const QString &path);

// Builds the project from the rows of a log table that choice reads, as loadDipFile does from a
// dip file; a LAS file's ~Well section then fills the well header (applyLasWell). Throws when
// the readings are refused, leaving the project untouched.
void importLogTable(Project &project, const LogTable &table, const ImportChoice &choice);

// Whether path names a project file rather than a dip file: its first field is the tag of the
// current layout, or its extension is "svp" (older project files carry no such tag).
bool isProjectFile(const QString &path);

// Opens a project file in place of the open project: its well, settings, interpretations,
// horizons and readings, with its filter applied and smoothing off. The whole file is read
// and checked first; when it is refused (throws), the project is untouched.
void openProjectFile(Project &project, const QString &path);

// Writes the project to path, as saveFile does.
void saveProjectFile(const Project &project, const QString &path);

// Writes bytes to path. A file there is replaced only once the new one is complete: a write
// that fails (throws IoError with the system's reason) leaves it as it was.
void saveFile(const QString &path, const QByteArray &bytes);

// The same save through file, a save file not yet opened: it is committed, and the file at its
// path replaced, only when every byte went in.
void saveFile(QSaveFile &file, const QByteArray &bytes);

// Writes bytes into device, open for writing, and throws IoError with the reason when the
// device takes fewer than all of them: a write cut short, as on a full disk, stops the save
// before anything is put in place.
void writeWhole(QIODevice &device, const QByteArray &bytes);

// Reads the horizon file at path, as the horizon editor's Open File does. Throws when the file
// cannot be read or is refused (more than 20 horizons, a depth that is no number, binary data).
std::vector<Horizon> openHorizonFile(const QString &path);

// Puts the horizons of the file at path into the project, as Open File followed by OK in the
// horizon editor does: depths as singles, sorted by depth, the project marked changed. When the
// file is refused (throws), the project's horizons stay as they were.
void loadHorizonFile(Project &project, const QString &path);

// Writes the horizons to path as a horizon file, as saveFile does.
void saveHorizonFile(const std::vector<Horizon> &horizons, const QString &path);

} // namespace strativa
