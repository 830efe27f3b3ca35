// The main window's Save Bitmap and Save as SVG: each plot's picture as a PNG or BMP file, or
// drawn anew as an SVG drawing that a report or a slide can scale.

#include "dipmain.h"

#include "dvaform.h"
#include "foldviews.h"
#include "ltplotform.h"
#include "platform.h"
#include "projectio.h"
#include "stereonetform.h"
#include "tanform.h"

#include "plots/imagesurface.h"
#include "plots/svgsurface.h"

#include <QFileInfo>

namespace strativa {

namespace {

// The name a picture is proposed under: the dip file's, less its extension, and the plot's
// suffix ("C:/DATA/WELL7.DIP" gives "C:/DATA/WELL7 Dip-Azimuth vs Depth.png"). A project
// opened from its file has no dip file of this run; its own name stands in.
QString proposedName(const Project &project, const QString &suffix, const QString &extension)
{
    const QString &source =
        project.dipFileName.isEmpty() ? project.projectFileName : project.dipFileName;
    const QString sourceExtension = QFileInfo(source).suffix();
    const QString base = sourceExtension.isEmpty()
                             ? source
                             : source.left(source.size() - sourceExtension.size() - 1);
    return base + suffix + u'.' + extension;
}

Dipmain::ShownDisplay plotDisplay(const char *name, PlotWindow *window)
{
    return {QString::fromLatin1(name), window->shownImage(),
            [window](Surface &surface) { window->drawOn(surface); }};
}

} // namespace

std::vector<Dipmain::ShownDisplay> Dipmain::shownDisplays()
{
    std::vector<ShownDisplay> displays{{QStringLiteral("dad"), dadSurface().image(),
                                        [this](Surface &surface) { drawDepthDisplay(surface); }}};
    if (foldViews_->dvaOpen())
        displays.push_back(plotDisplay("dva", foldViews_->dva()));
    if (foldViews_->tangentOpen())
        displays.push_back(plotDisplay("tangent", foldViews_->tangent()));
    if (foldViews_->longTransOpen())
        displays.push_back(plotDisplay("lt", foldViews_->longTrans()));
    if (foldViews_->stereonetOpen())
        displays.push_back(plotDisplay("stereonet", foldViews_->stereonet()));
    return displays;
}

void Dipmain::saveBitmap(const QImage &image, const QString &title, const QString &suffix)
{
    // PNG first: smaller, and what reports and slides take; BMP as the earlier versions wrote.
    const std::optional<QString> path = platform_.saveFileName(
        {title, tr("PNG Images (*.png)|*.png|Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*"),
         QStringLiteral("png"), proposedName(project_, suffix, QStringLiteral("png"))});
    if (!path)
        return;
    // The name chosen says the format: a bitmap for ".bmp", a PNG image for anything else.
    const bool bitmap = QFileInfo(*path).suffix().compare(u"bmp", Qt::CaseInsensitive) == 0;
    writeOrReport(*path, title, tr("The bitmap could not be saved to %1."),
                  [&] { saveFile(*path, imageFileBytes(image, bitmap ? "BMP" : "PNG")); });
}

void Dipmain::saveDrawing(const QString &name, const QString &title, const QString &suffix)
{
    for (const ShownDisplay &display : shownDisplays()) {
        if (display.name != name)
            continue;
        const std::optional<QString> path = platform_.saveFileName(
            {title, tr("SVG Drawings (*.svg)|*.svg|All Files (*.*)|*.*"), QStringLiteral("svg"),
             proposedName(project_, suffix, QStringLiteral("svg"))});
        if (!path)
            return;
        const BusyPointer busy(platform_);
        writeOrReport(*path, title, tr("The drawing could not be saved to %1."), [&] {
            saveFile(*path, svgBytes(display.image.size(), title, display.draw));
        });
        return;
    }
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

void Dipmain::mnuvdad_Click()
{
    saveDrawing(QStringLiteral("dad"), tr("Save Dip and Azimuth vs Depth as SVG"),
                QStringLiteral(" Dip-Azimuth vs Depth"));
}

void Dipmain::mnuvdva_Click()
{
    saveDrawing(QStringLiteral("dva"), tr("Save Dip vs Azimuth as SVG"),
                QStringLiteral(" Dip vs Azimuth"));
}

void Dipmain::mnuvtan_Click()
{
    saveDrawing(QStringLiteral("tangent"), tr("Save Tangent Plot as SVG"),
                QStringLiteral(" Tangent"));
}

void Dipmain::mnuvlt_Click()
{
    saveDrawing(QStringLiteral("lt"), tr("Save Longitudinal and Transverse Dip vs Depth as SVG"),
                QStringLiteral(" Long-Tran Dip vs Depth"));
}

void Dipmain::mnuvstereo_Click()
{
    saveDrawing(QStringLiteral("stereonet"), tr("Save Stereonet as SVG"),
                QStringLiteral(" Stereonet"));
}

} // namespace strativa
