#include "projectio.h"

#include "analysis/datafilter.h"
#include "model/dipfile.h"
#include "model/errors.h"
#include "model/horizonfile.h"
#include "model/interpretations.h"
#include "model/listreader.h"
#include "model/projectfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace strativa {

namespace {

constexpr char16_t kFirstEscape = 0xDC80; // stands for the byte 0x80
constexpr char16_t kLastEscape = 0xDCFF;  // stands for the byte 0xFF

// The length of the UTF-8 character at bytes[at], 0 when the bytes there are none.
qsizetype utf8CharacterLength(const QByteArray &bytes, qsizetype at)
{
    const uchar lead = uchar(bytes[at]);
    const qsizetype length = lead < 0x80   ? 1
                             : lead < 0xC0 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                                           : 4;
    if (length == 0 || at + length > bytes.size())
        return 0;
    // What Qt reads back as the same bytes is a character; an overlong form, a surrogate or a
    // sequence cut short comes back as the replacement character.
    const QByteArray character = bytes.sliced(at, length);
    return QString::fromUtf8(character).toUtf8() == character ? length : 0;
}

bool isEscape(const QString &name, qsizetype at)
{
    const char16_t unit = name[at].unicode();
    return unit >= kFirstEscape && unit <= kLastEscape &&
           (at == 0 || !name[at - 1].isHighSurrogate());
}

[[noreturn]] void throwSystemError(int error)
{
    throw IoError(std::strerror(error));
}

// The bytes written in place into a device, FIFO or socket at name.
void writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file;
    openNativeFile(file, path, QIODevice::WriteOnly);
    writeWhole(file, bytes);
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw IoError(file.errorString().toStdString());
}

// The save of QSaveFile for a name that Qt cannot spell: the new file is made beside the old one
// under a name of its own, written in full, and takes the old one's place in one rename.
void saveUnderNativeName(const QByteArray &path, const QByteArray &bytes)
{
    // A save through a link replaces the file it leads to and keeps the link, as QSaveFile does.
    QByteArray name = path;
    if (char *resolved = ::realpath(path.constData(), nullptr)) {
        name = resolved;
        std::free(resolved);
    }
    QByteArray temporary = name + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        throwSystemError(errno);
    auto removeTemporary = qScopeGuard([&] { ::unlink(temporary.constData()); });
    // The permissions of the file replaced, or those a new file gets.
    struct stat old;
    mode_t mode = 0;
    if (::stat(name.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(descriptor, mode);
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw IoError(file.errorString().toStdString());
    }
    writeWhole(file, bytes);
    if (::fsync(descriptor) != 0)
        throwSystemError(errno);
    file.close();
    if (::rename(temporary.constData(), name.constData()) != 0)
        throwSystemError(errno);
    removeTemporary.dismiss();
}

} // namespace

QString fileNameFromNative(const QByteArray &bytes)
{
    const QString decoded = QFile::decodeName(bytes);
    if (QFile::encodeName(decoded) == bytes)
        return decoded;
    QString name;
    for (qsizetype at = 0; at < bytes.size();) {
        if (const qsizetype length = utf8CharacterLength(bytes, at)) {
            name += QString::fromUtf8(bytes.sliced(at, length));
            at += length;
        } else {
            name += QChar(char16_t(kFirstEscape + uchar(bytes[at]) - 0x80));
            ++at;
        }
    }
    return name;
}

QByteArray nativeFileName(const QString &name)
{
    QByteArray bytes;
    qsizetype start = 0; // of the characters not yet encoded
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (!isEscape(name, at))
            continue;
        bytes += QFile::encodeName(name.sliced(start, at - start));
        bytes += char(name[at].unicode() - kFirstEscape + 0x80);
        start = at + 1;
    }
    return bytes + QFile::encodeName(name.sliced(start));
}

void openNativeFile(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
    const bool writing = mode & QIODevice::WriteOnly;
    const int descriptor = ::open(nativeFileName(path).constData(),
                                  (writing ? O_WRONLY : O_RDONLY) | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        throwSystemError(errno);
    struct stat status;
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        throwSystemError(EISDIR);
    }
    if (!file.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw IoError(file.errorString().toStdString());
    }
}

void makeFolders(const QString &path)
{
    const QByteArray name = nativeFileName(path);
    for (qsizetype end = name.indexOf('/', 1);; end = name.indexOf('/', end + 1)) {
        const QByteArray folder = end < 0 ? name : name.first(end);
        if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
            throwSystemError(errno);
        if (end < 0)
            break;
    }
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        throwSystemError(errno);
    if (!S_ISDIR(status.st_mode))
        throwSystemError(ENOTDIR);
}

QByteArray readWholeFile(const QString &path)
{
    QFile file;
    openNativeFile(file, path, QIODevice::ReadOnly);
    return readWholeDevice(file);
}

void loadDipFile(Project &project, const QString &path)
{
    loadDipContents(project, readWholeFile(path));
}

void loadDipContents(Project &project, const QByteArray &contents)
{
    ListReader reader(contents);
    DipDataSet readings = readDipReadings(reader);
    applyDataFilter(readings, project.filter);
    installReadings(project, std::move(readings));
}

void importLogTable(Project &project, const LogTable &table, const ImportChoice &choice)
{
    DipDataSet readings = importReadings(table, choice);
    applyDataFilter(readings, project.filter);
    installReadings(project, std::move(readings));
    if (table.kind == LogTable::Kind::Las)
        applyLasWell(table, choice.mapping[ImportRole::Depth], project.well);
}

bool isProjectFile(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("svp"), Qt::CaseInsensitive) == 0)
        return true;
    QFile file;
    try {
        openNativeFile(file, path, QIODevice::ReadOnly);
    } catch (const IoError &) {
        return false;
    }
    return isProjectFile(path, file.read(256));
}

bool isProjectFile(const QString &path, const QByteArray &contents)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("svp"), Qt::CaseInsensitive) == 0)
        return true;
    // The tag stands alone on the first line.
    ListReader reader(contents.first(std::min<qsizetype>(contents.size(), 256)));
    if (reader.atEnd())
        return false;
    const Loose first = reader.readField();
    return first.isText() && first.text() == QLatin1String(kProjectTag);
}

void openProjectFile(Project &project, const QString &path)
{
    openProjectContents(project, readWholeFile(path));
}

void openProjectContents(Project &project, const QByteArray &bytes)
{
    ListReader reader(bytes);
    ProjectFile contents = readProject(reader, project);
    // A bound that is no number refuses the file here, before anything is put into force.
    applyDataFilter(contents.data, interpretationFilter(contents.currentState));
    installProject(project, std::move(contents));
    project.smoothingOn = false;
}

void saveProjectFile(const Project &project, const QString &path)
{
    PrintZoneWriter writer;
    writeProject(writer, project);
    saveFile(path, writer.bytes());
}

void saveFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = nativeFileName(path);
    struct stat status;
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode)) {
        // A device or a FIFO has no contents to replace: a file renamed over it would put a
        // plain file where /dev/null or a reader's pipe was.
        writeInPlace(path, bytes);
        return;
    }
    if (QFile::encodeName(path) == name) {
        QSaveFile file(path);
        saveFile(file, bytes);
        return;
    }
    saveUnderNativeName(name, bytes);
}

void saveFile(QSaveFile &file, const QByteArray &bytes)
{
    // The write's own count is checked: a write cut short (a full disk) is not always noticed
    // by the commit, which would then put the shortened file in place of the old one. Unbuffered,
    // so that the count is that of the file: a buffered write of a small file counts every byte
    // into the buffer, and the flush at the commit drops the rest of a short write unreported.
    // A save file given up uncommitted takes its temporary file with it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IoError(file.errorString().toStdString());
    writeWhole(file, bytes);
    if (!file.commit())
        throw IoError(file.errorString().toStdString());
}

void writeWhole(QIODevice &device, const QByteArray &bytes)
{
    // A write that stops part way (the disk filled up, the file reached the size limit) says
    // nothing of why: the rest is written again, and that write fails with the reason.
    qint64 written = 0;
    qint64 last = 0;
    while (written < bytes.size()) {
        last = device.write(bytes.constData() + written, bytes.size() - written);
        if (last <= 0)
            break;
        written += last;
    }
    if (written == bytes.size())
        return;
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    // Qt reports "No space left on device" as a resource error, and nothing else on a write.
    if (file && file->error() == QFileDevice::ResourceError)
        throw IoError(kDiskFull);
    const bool reported = last < 0 || (file && file->error() != QFileDevice::NoError);
    const QString reason = reported ? device.errorString()
                                    : QStringLiteral("Only %1 of %2 bytes could be written.")
                                          .arg(written)
                                          .arg(bytes.size());
    throw IoError(reason.toStdString());
}

std::vector<Horizon> openHorizonFile(const QString &path)
{
    return readHorizonContents(readWholeFile(path));
}

std::vector<Horizon> readHorizonContents(const QByteArray &contents)
{
    ListReader reader(contents);
    return readHorizonFile(reader);
}

void loadHorizonFile(Project &project, const QString &path)
{
    loadHorizonContents(project, readWholeFile(path));
}

void loadHorizonContents(Project &project, const QByteArray &contents)
{
    std::vector<Horizon> horizons = readHorizonContents(contents);
    sortHorizonsByDepth(horizons);
    project.horizons = std::move(horizons);
    project.projectChanged = true;
}

void saveHorizonFile(const std::vector<Horizon> &horizons, const QString &path)
{
    PrintZoneWriter writer;
    writeHorizonFile(writer, horizons);
    saveFile(path, writer.bytes());
}

} // namespace strativa
