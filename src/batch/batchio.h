#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <functional>
#include <optional>

namespace strativa {

// The name that stands for standard input or output where a file name is expected.
inline const QLatin1String kStandardStream("-");

// Writes message on standard error as one line. The messages name files by the very bytes they
// were given.
void fail(const QString &message);

// The bytes of the input at path, read once from start to end, so that a pipe, a FIFO or a
// process substitution reads as a file does; "-" is standard input. When it cannot be read,
// says so with the system's reason. A file that is there but is no dip, project or horizon file
// is the reader's to refuse.
std::optional<QByteArray> readInput(const QString &path);

// Runs write, which writes what a batch mode made to out; a failure is reported with its
// reason. Returns the exit status.
int writeOutput(const QString &out, const std::function<void()> &write);
// Writes bytes to out as writeBytes does.
int writeOutput(const QString &out, const QByteArray &bytes);

// Writes bytes to the file out as every save does, or to standard output when out is "-". A
// device or a FIFO named as out is written as it is (saveFile).
void writeBytes(const QString &out, const QByteArray &bytes);

} // namespace strativa
