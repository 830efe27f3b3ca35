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

namespace strativa {

void loadDipFile(Project &project, const QString &path)
{
    DipDataSet readings = readDipFile(path);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The tag stands alone on the first line.
    ListReader reader(file.read(256));
    if (reader.atEnd())
        return false;
    const Loose first = reader.readField();
    return first.isText() && first.text() == QLatin1String(kProjectTag);
}

void openProjectFile(Project &project, const QString &path)
{
    ListReader reader = ListReader::fromFile(path);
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
    QSaveFile file(path);
    saveFile(file, bytes);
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
    const qint64 written = device.write(bytes);
    if (written == bytes.size())
        return;
    // A write that stops part way is seldom an error of the device's own: its count says
    // what happened.
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    const bool reported = written < 0 || (file && file->error() != QFileDevice::NoError);
    const QString reason = reported ? device.errorString()
                                    : QStringLiteral("Only %1 of %2 bytes could be written.")
                                          .arg(written)
                                          .arg(bytes.size());
    throw IoError(reason.toStdString());
}

std::vector<Horizon> openHorizonFile(const QString &path)
{
    ListReader reader = ListReader::fromFile(path);
    return readHorizonFile(reader);
}

void loadHorizonFile(Project &project, const QString &path)
{
    std::vector<Horizon> horizons = openHorizonFile(path);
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
