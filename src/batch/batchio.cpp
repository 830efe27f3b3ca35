/*
 * Reads each batch input whole and writes each output, where "-" stands for standard input or
 * standard output rather than a file. Any std::exception thrown while reading or writing is caught
 * and reported as one line on standard error that names the stream or path and the reason.
 * readInput then gives nothing, and writeOutput gives exit status 1.
 */
#include "batchio.h"

#include "app/projectio.h"
#include "model/errors.h"
#include "model/listreader.h"

#include <QFile>

#include <cstdio>
#include <exception>

#include <unistd.h>

namespace strativa {

void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", nativeFileName(message).constData());
}

std::optional<QByteArray> readInput(const QString &path)
{
    // Catches the exception that readWholeFile throws, as well as the one thrown below for
    // standard input.
    try {
        if (path != kStandardStream)
            return readWholeFile(path);
        QFile in;
        // DontCloseHandle leaves descriptor 0 open when the QFile goes out of scope, so only the
        // bytes are taken.
        if (!in.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            throw IoError(in.errorString().toStdString());
        return readWholeDevice(in);
    } catch (const std::exception &error) {
        const QString name = path == kStandardStream ? QStringLiteral("standard input") : path;
        fail(QStringLiteral("Cannot read %1: %2").arg(name, QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

// Gives 0 when write returns normally and 1 when it throws a std::exception; an exception of any
// other type is not caught here.
int writeOutput(const QString &out, const std::function<void()> &write)
{
    try {
        write();
    } catch (const std::exception &error) {
        const QString name = out == kStandardStream ? QStringLiteral("standard output") : out;
        fail(QStringLiteral("Cannot write %1: %2").arg(name, QString::fromStdString(error.what())));
        return 1;
    }
    return 0;
}

// Unlike readInput, this throws on failure, so it must run inside writeOutput or another handler.
void writeBytes(const QString &out, const QByteArray &bytes)
{
    if (out != kStandardStream) {
        saveFile(out, bytes);
        return;
    }
    QFile file;
    // On the descriptor itself, so that a write that fails (a full disk) is seen here.
    if (!file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle))
        throw IoError(file.errorString().toStdString());
    // QIODevice::Unbuffered and the raw descriptor mean no bytes stay pending in a buffer after
    // this returns.
    writeWhole(file, bytes);
}

int writeOutput(const QString &out, const QByteArray &bytes)
{
    return writeOutput(out, [&] { writeBytes(out, bytes); });
}

} // namespace strativa
