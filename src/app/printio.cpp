#include "printio.h"

#include "projectio.h"

#include "model/appinfo.h"
#include "model/errors.h"

#include <QBuffer>
#include <QPdfWriter>

namespace strativa {

void savePdf(const QString &path, const Project &project, const PrintJob &job,
             const QPageLayout &layout, int resolution)
{
    saveFile(path, pdfBytes(project, job, layout, resolution));
}

QByteArray pdfBytes(const Project &project, const PrintJob &job, const QPageLayout &layout,
                    int resolution)
{
    // The pages are drawn in memory and written in one piece by the same careful save as every
    // other file, so that a short write on a full disk is noticed before the file is put in
    // place. The five pages of a full well of 25000 readings come to some 2 MB.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromUtf8(kAppTitle));
        writer.setTitle(project.well.wellName);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        if (!printPages(writer, project, job))
            throw IoError("The pages could not be drawn as a PDF.");
    }
    return bytes;
}

} // namespace strativa
