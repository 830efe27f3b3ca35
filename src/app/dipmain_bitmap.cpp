// The main window's Save Bitmap: each plot's picture as a bitmap file.

#include "dipmain.h"

#include "dvaform.h"
#include "foldviews.h"
#include "ltplotform.h"
#include "platform.h"
#include "projectio.h"
#include "stereonetform.h"
#include "tanform.h"

#include "plots/imagesurface.h"

#include <QFileInfo>

namespace strativa {

namespace {

// The name a bitmap is proposed under: the dip file's, less its extension, and the plot's
// suffix ("C:/DATA/WELL7.DIP" gives "C:/DATA/WELL7 Dip-Azimuth vs Depth.bmp"). A project
// opened from its file has no dip file of this run; its own name stands in.
QString proposedBitmapName(const Project &project, const QString &suffix)
{
    const QString &source =
        project.dipFileName.isEmpty() ? project.projectFileName : project.dipFileName;
    const QString extension = QFileInfo(source).suffix();
    const QString base =
        extension.isEmpty() ? source : source.left(source.size() - extension.size() - 1);
    return base + suffix + QStringLiteral(".bmp");
}

} // namespace

void Dipmain::saveBitmap(const QImage &image, const QString &title, const QString &suffix)
{
    const std::optional<QString> path =
        platform_.saveFileName({title, tr("Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*"),
                                QStringLiteral("bmp"), proposedBitmapName(project_, suffix)});
    if (!path)
        return;
    writeOrReport(*path, title, tr("The bitmap could not be saved to %1."),
                  [&] { saveFile(*path, bmpBytes(image)); });
}

void Dipmain::mnugdad_Click()
{
    saveBitmap(dadSurface().image(), tr("Save Dip and Azimuth vs Depth as Bitmap"),
               QStringLiteral(" Dip-Azimuth vs Depth"));
}

void Dipmain::mnugdva_Click()
{
    if (foldViews_->dvaOpen())
        saveBitmap(foldViews_->dva()->shownImage(), tr("Save Dip vs Azimuth as Bitmap"),
                   QStringLiteral(" Dip vs Azimuth"));
}

void Dipmain::mnugtan_Click()
{
    if (foldViews_->tangentOpen())
        saveBitmap(foldViews_->tangent()->shownImage(), tr("Save Tangent Plot as Bitmap"),
                   QStringLiteral(" Tangent"));
}

void Dipmain::mnugstereo_Click()
{
    if (foldViews_->stereonetOpen())
        saveBitmap(foldViews_->stereonet()->shownImage(), tr("Save Stereonet as Bitmap"),
                   QStringLiteral(" Stereonet"));
}

void Dipmain::mnuglt_Click()
{
    if (foldViews_->longTransOpen())
        saveBitmap(foldViews_->longTrans()->shownImage(),
                   tr("Save Longitudinal and Transverse Dip vs Depth as Bitmap"),
                   QStringLiteral(" Long-Tran Dip vs Depth"));
}

} // namespace strativa
