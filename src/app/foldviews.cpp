#include "foldviews.h"

#include "dvaform.h"
#include "ltplotform.h"
#include "platform.h"
#include "tanform.h"

#include "analysis/smoothing.h"
#include "dialogs/ltvalueform.h"
#include "model/project.h"

#include <QLineEdit>

#include <cmath>

namespace strativa {

FoldViews::FoldViews(Project &project, Platform &platform, const DepthAxis &axis, DepthZoom &zoom,
                     QSize screenSize, QWidget *mainWindow)
    : QObject(mainWindow), project_(project), platform_(platform), axis_(axis), zoom_(zoom),
      screenSize_(screenSize), mainWindow_(mainWindow)
{
    // The longitudinal and transverse directions follow the model.
    connect(this, &FoldViews::foldChanged, this, [this] {
        if (longTransOpen())
            longTrans_->drawLtPlot();
    });
}

FoldViews::~FoldViews() = default;

dvaform *FoldViews::dva()
{
    if (!dva_)
        dva_ = new dvaform(*this, mainWindow_);
    return dva_;
}

tanform *FoldViews::tangent()
{
    if (!tangent_)
        tangent_ = new tanform(*this, mainWindow_);
    return tangent_;
}

ltplotform *FoldViews::longTrans()
{
    if (!longTrans_) {
        longTrans_ = new ltplotform(*this, axis_, zoom_, mainWindow_);
        connect(longTrans_, &ltplotform::zoomDragged, this, &FoldViews::zoomDragged);
    }
    return longTrans_;
}

ltvalueform *FoldViews::foldDialog()
{
    if (!dialog_) {
        dialog_ = new ltvalueform(mainWindow_);
        connect(dialog_, &ltvalueform::okClicked, this, &FoldViews::applyFoldModel);
        dialog_->adjustSize();
        dialog_->move(mainWindow_->x() + 35, 75);
    }
    return dialog_;
}

bool FoldViews::dvaOpen() const
{
    return dva_ && dva_->isOpen();
}

bool FoldViews::tangentOpen() const
{
    return tangent_ && tangent_->isOpen();
}

bool FoldViews::longTransOpen() const
{
    return longTrans_ && longTrans_->isOpen();
}

void FoldViews::mnudva_Click()
{
    const BusyPointer busy(platform_);
    dva()->drawDvaPlot();
}

void FoldViews::mnutangent_Click()
{
    tangent()->drawTangentPlot();
}

void FoldViews::mnulongtran_Click()
{
    longTrans()->drawLtPlot();
}

void FoldViews::redrawOpen()
{
    if (longTransOpen())
        longTrans_->drawLtPlot();
    redrawFoldPlots();
}

void FoldViews::redrawFoldPlots()
{
    if (dvaOpen()) {
        const BusyPointer busy(platform_);
        dva_->drawDvaPlot();
    }
    if (tangentOpen())
        tangent_->drawTangentPlot();
}

void FoldViews::redrawHistogram()
{
    if (dvaOpen())
        dva_->drawHistogram();
}

void FoldViews::mnucurves_Click()
{
    project_.display.showCurves = !project_.display.showCurves;
    markChanged();
    // Both plots are drawn anew: the curve, its read-out and the caption rows below it all
    // change places.
    redrawFoldPlots();
}

void FoldViews::mnuLTPlunge_Click()
{
    ltvalueform *dialog = foldDialog();
    const FoldModel &fold = project_.fold;
    dialog->Text1->setText(fold.longitudinal.toString());
    dialog->Text2->setText(fold.vertex.toString());
    dialog->Text3->setText(fold.plunge.toString());
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

bool FoldViews::applyFoldModel()
{
    ltvalueform *dialog = foldDialog();
    const struct
    {
        QLineEdit *box;
        QString name;
    } fields[] = {{dialog->Text1, tr("Longitudinal Direction")},
                  {dialog->Text3, tr("Plunge")},
                  {dialog->Text2, tr("Vertex Angle")}};
    for (const auto &field : fields) {
        if (!Loose(field.box->text()).isNumeric()) {
            platform_.message({tr("Define L, Plunge and Vertex"),
                               tr("%1 must be a number.").arg(field.name),
                               MessageIcon::Exclamation});
            field.box->setFocus();
            field.box->selectAll();
            return false;
        }
    }

    const bool curves = project_.display.showCurves;
    if (curves && dvaOpen()) {
        const BusyPointer busy(platform_);
        dva_->takeOverlayOff();
    }
    project_.fold.longitudinal = dialog->Text1->text();
    project_.fold.plunge = dialog->Text3->text();
    project_.fold.vertex = dialog->Text2->text();
    emit foldChanged();
    if (curves && dvaOpen()) {
        const BusyPointer busy(platform_);
        dva_->drawDvaCurves(curveTemplate());
    }
    if (curves && tangentOpen())
        tangent_->redrawCurves();
    markChanged();
    dialog->hide();
    return true;
}

void FoldViews::markChanged()
{
    project_.projectChanged = true;
    emit projectModified();
}

CurveTemplate FoldViews::curveTemplate() const
{
    return computeCurveTemplate(project_.fold.plunge.leadingNumber(),
                                project_.fold.vertex.leadingNumber());
}

QString FoldViews::smoothingCaption() const
{
    return project_.smoothingOn
               ? strativa::smoothingCaption(project_.smoothing, project_.well.units)
               : QString();
}

void FoldViews::rememberVertexDragStart(double x)
{
    dragStartX_ = x;
    dragStartVertex_ = project_.fold.vertex;
}

Loose FoldViews::draggedVertex(double degrees) const
{
    // Whole degrees, halves to the even neighbour.
    return dragStartVertex_.leadingNumber() + std::nearbyint(degrees);
}

void FoldViews::noteDoubleClick()
{
    if (project_.loaded)
        doubleClicked_ = true;
}

bool FoldViews::takeDoubleClick()
{
    const bool was = doubleClicked_;
    doubleClicked_ = false;
    return was;
}

void FoldViews::openDipLimits()
{
    emit dipLimitsRequested();
}

void FoldViews::foldDraggedOn(PlotWindow *source)
{
    markChanged();
    emit foldChanged();
    if (source == dva_ && tangentOpen())
        tangent_->redrawCurves();
    if (source == tangent_ && dvaOpen()) {
        const BusyPointer busy(platform_);
        dva_->takeOverlayOff();
        dva_->drawDvaCurves(curveTemplate());
    }
}

} // namespace strativa
