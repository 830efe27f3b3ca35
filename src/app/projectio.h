#pragma once

#include "model/dipimport.h"
#include "model/project.h"

#include <QIODevice>

class QFile;
class QSaveFile;

namespace strativa {

// File names as the system keeps them are bytes, which need not be UTF-8 text (a name written
// on an older system in Latin-1). A QString cannot hold such bytes as characters, so each byte
// that is no part of a UTF-8 character is kept as one of the code units U+DC80 to U+DCFF, which
// no valid text contains on its own: the name is given back byte for byte. Every name the
// program takes from the command line is read with fileNameFromNative, and every file the
// functions here open is opened by the bytes of nativeFileName.
QString fileNameFromNative(const QByteArray &bytes);
QByteArray nativeFileName(const QString &name);

// Opens file, which is not open, on the file at path, by its bytes: ReadOnly, or WriteOnly on a
// file that is there, written in place from its start. Throws IoError with the system's reason
// when it cannot be opened; a folder opened for reading is refused as the system refuses it
// for writing.
void openNativeFile(QFile &file, const QString &path, QIODevice::OpenMode mode);

// Makes the folder at path, and the folders above it that are missing. Throws IoError with the
// system's reason when one cannot be made or something other than a folder is in the way.
void makeFolders(const QString &path);

// The whole of the file at path, read once from its start to its end: a pipe, a FIFO or a
// terminal gives its bytes only once. Throws IoError with the system's reason when it cannot be
// opened or read, and FormatError when it holds more than a reader takes.
QByteArray readWholeFile(const QString &path);

// Builds the project from a dip file: the readings replace the old well's, the data filter in
// force is applied to them and the window becomes their depth range. Throws when the file is
// refused, leaving the project untouched.
void loadDipFile(Project &project, const QString &path);
// The same from the bytes of a dip file read before.
void loadDipContents(Project &project, const QByteArray &contents);

// Builds the project from the rows of a log table that choice reads, as loadDipFile does from a
// dip file; a LAS file's ~Well section then fills the well header (applyLasWell). Throws when
// the readings are refused, leaving the project untouched.
void importLogTable(Project &project, const LogTable &table, const ImportChoice &choice);

// Whether path names a project file rather than a dip file: its first field is the tag of the
// current layout, or its extension is "svp" (older project files carry no such tag).
bool isProjectFile(const QString &path);
// The same for a file whose bytes have been read: path for its extension only.
bool isProjectFile(const QString &path, const QByteArray &contents);

// Opens a project file in place of the open project: its well, settings, interpretations,
// horizons and readings, with its filter applied and smoothing off. The whole file is read
// and checked first; when it is refused (throws), the project is untouched.
void openProjectFile(Project &project, const QString &path);
// The same from the bytes of a project file read before.
void openProjectContents(Project &project, const QByteArray &contents);

// Writes the project to path, as saveFile does.
void saveProjectFile(const Project &project, const QString &path);

// Writes bytes to path. A file there is replaced only once the new one is complete: a write
// that fails (throws IoError with the system's reason) leaves it as it was. Something there that
// is no file but a device, a FIFO or a socket is written to as it is, never replaced: a save to
// /dev/null leaves the device in place, and the reader of a FIFO gets the bytes. A folder, or a
// link that leads nowhere, is refused.
void saveFile(const QString &path, const QByteArray &bytes);

// The same save through file, a save file not yet opened: it is committed, and the file at its
// path replaced, only when every byte went in.
void saveFile(QSaveFile &file, const QByteArray &bytes);

// Writes bytes into device, open for writing, and throws IoError with the reason when the
// device takes fewer than all of them: a write cut short, as on a full disk, stops the save
// before anything is put in place. A full disk is named as such ("the disk is full").
void writeWhole(QIODevice &device, const QByteArray &bytes);

inline constexpr char kDiskFull[] = "the disk is full";

// Reads the horizon file at path, as the horizon editor's Open File does. Throws when the file
// cannot be read or is refused (more than 20 horizons, a depth that is no number, binary data).
std::vector<Horizon> openHorizonFile(const QString &path);
// The same from the bytes of a horizon file read before.
std::vector<Horizon> readHorizonContents(const QByteArray &contents);

// Puts the horizons of the file at path into the project, as Open File followed by OK in the
// horizon editor does: depths as singles, sorted by depth, the project marked changed. When the
// file is refused (throws), the project's horizons stay as they were.
void loadHorizonFile(Project &project, const QString &path);
// The same from the bytes of a horizon file read before.
void loadHorizonContents(Project &project, const QByteArray &contents);

// Writes the horizons to path as a horizon file, as saveFile does.
void saveHorizonFile(const std::vector<Horizon> &horizons, const QString &path);

} // namespace strativa
