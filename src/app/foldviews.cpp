/*
 * Owns the plot windows beside the main window and keeps them in step with project_.fold. Each
 * window is made on first request and parented to the main window. The *Open checks treat a window
 * never made as closed. A model change goes through setFoldModel (the dialog) or foldDraggedOn (a
 * drag): the DvA overlay comes off, the model is written, foldChanged fires, and the open plots
 * redraw their curves. Placement works out positions from the main window's frame and the other
 * open windows. The shared state also holds the vertex-drag start, an armed double click and the
 * fitted fold, which is cleared through an event filter on the fit dialog.
 */
#include "foldviews.h"

#include "dvaform.h"
#include "ltplotform.h"
#include "platform.h"
#include "plotwindow.h"
#include "stereonetform.h"
#include "tanform.h"
#include "windowplaces.h"

#include "analysis/smoothing.h"
#include "dialogs/ltvalueform.h"
#include "model/project.h"

#include <QEvent>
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
        // The lambda runs for every foldChanged, but redraws only when the plot is open.
        if (longTransOpen())
            longTrans_->drawLtPlot();
    });
}

// The windows and the dialog are Qt children of mainWindow_, so they are deleted with it, not
// here.
FoldViews::~FoldViews() = default;

dvaform *FoldViews::dva()
{
    // Kept once made; closing a window does not drop it, so later calls reuse it.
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
        // The plot's zoom drags surface as this object's own signal, for the main window.
        connect(longTrans_, &ltplotform::zoomDragged, this, &FoldViews::zoomDragged);
    }
    return longTrans_;
}

stereonetform *FoldViews::stereonet()
{
    if (!stereonet_)
        stereonet_ = new stereonetform(*this, mainWindow_);
    return stereonet_;
}

ltvalueform *FoldViews::foldDialog()
{
    if (!dialog_) {
        dialog_ = new ltvalueform(mainWindow_);
        connect(dialog_, &ltvalueform::okClicked, this, &FoldViews::applyFoldModel);
        dialog_->adjustSize();
        // Placed once, when made: 35 pixels right of the main window's left edge, 75 down.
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

bool FoldViews::stereonetOpen() const
{
    return stereonet_ && stereonet_->isOpen();
}

bool FoldViews::longTransOpen() const
{
    return longTrans_ && longTrans_->isOpen();
}

// Choosing a plot opens it, or brings it to the front when it is open already but hidden by
// other windows.
void FoldViews::mnudva_Click()
{
    {
        // The busy pointer is scoped to the drawing, so it is gone before the window is raised.
        const BusyPointer busy(platform_);
        dva()->drawDvaPlot();
    }
    dva_->bringToFront();
}

void FoldViews::mnutangent_Click()
{
    tangent()->drawTangentPlot();
    tangent_->bringToFront();
}

void FoldViews::mnulongtran_Click()
{
    longTrans()->drawLtPlot();
    longTrans_->bringToFront();
}

void FoldViews::mnustereonet_Click()
{
    stereonet()->drawStereonetPlot();
    stereonet_->bringToFront();
}

QRect FoldViews::screenArea() const
{
    // Falls back to the whole screen size at the origin when the platform reports no available
    // area.
    return platform_.availableScreenArea().value_or(QRect(QPoint(0, 0), screenSize_));
}

QMargins FoldViews::frameMargins() const
{
    const QRect mainFrame = mainWindow_->frameGeometry();
    const QRect mainInner = mainWindow_->geometry();
    // Each side is the gap between the outer frame and the client area. For example, a frame left
    // of 100 and an inner left of 108 give a left margin of 8.
    return {mainInner.left() - mainFrame.left(), mainInner.top() - mainFrame.top(),
            mainFrame.right() - mainInner.right(), mainFrame.bottom() - mainInner.bottom()};
}

QRect FoldViews::restoredPlace(QRect remembered) const
{
    return fitIntoArea(remembered, frameMargins(), screenArea());
}

void FoldViews::rememberPlaces()
{
    // Windows never made are null and skipped.
    for (PlotWindow *window :
         {static_cast<PlotWindow *>(dva_), static_cast<PlotWindow *>(tangent_),
          static_cast<PlotWindow *>(longTrans_), static_cast<PlotWindow *>(stereonet_)})
        if (window)
            window->rememberPlace();
}

QRect FoldViews::placeFor(const PlotWindow *window, QSize size) const
{
    const QRect area = screenArea();
    const QRect mainFrame = mainWindow_->frameGeometry();
    const QMargins frame = frameMargins();
    std::vector<std::pair<int, int>> open;
    for (const PlotWindow *other :
         {static_cast<const PlotWindow *>(dva_), static_cast<const PlotWindow *>(tangent_),
          static_cast<const PlotWindow *>(longTrans_),
          static_cast<const PlotWindow *>(stereonet_)}) {
        // Only the other windows that take up screen space count: open, visible and not minimized.
        if (other && other != window && other->isOpen() && other->isVisible() &&
            !other->isMinimized()) {
            const QRect r = other->frameGeometry();
            // QRect::right is inclusive, so +1 makes an exclusive end, as is also passed for the
            // main window and the area.
            open.emplace_back(r.left(), r.right() + 1);
        }
    }
    // plotWindowLeft works in outer-frame widths. For example, a client width of 600 with side
    // margins of 8 makes 616. Its result is the frame's left, so frame.left() is added to reach
    // the client position.
    const int left = plotWindowLeft(mainFrame.right() + 1, area.left(), area.right() + 1,
                                    size.width() + frame.left() + frame.right(), open);
    return {QPoint(left + frame.left(), area.top() + frame.top()), size};
}

void FoldViews::redrawOpen()
{
    // The longitudinal-and-transverse plot is redrawn first, then the plots with fold curves.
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
    if (stereonetOpen())
        stereonet_->drawStereonetPlot();
}

void FoldViews::redrawHistogram()
{
    if (dvaOpen())
        dva_->drawHistogram();
}

void FoldViews::mnucurves_Click()
{
    project_.display.showCurves = !project_.display.showCurves;
    // The project is marked changed before the redraw, so the step is recorded whatever the
    // drawing does.
    markChanged(tr("Show Fold Curves"));
    // Both plots are drawn anew: the curve, its read-out and the caption rows below it all
    // change places.
    redrawFoldPlots();
}

void FoldViews::showFoldInDialog()
{
    ltvalueform *dialog = foldDialog();
    const FoldModel &fold = project_.fold;
    // Text1 holds L, Text2 the vertex and Text3 the plunge, which differs from the order of the
    // model's fields.
    dialog->Text1->setText(fold.longitudinal.toString());
    dialog->Text2->setText(fold.vertex.toString());
    dialog->Text3->setText(fold.plunge.toString());
}

bool FoldViews::foldDialogOpen() const
{
    return dialog_ && dialog_->isVisible();
}

void FoldViews::mnuLTPlunge_Click()
{
    // The boxes are refilled from the model each time the dialog is shown, replacing earlier
    // typing.
    showFoldInDialog();
    ltvalueform *dialog = foldDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

bool FoldViews::applyFoldModel()
{
    ltvalueform *dialog = foldDialog();
    // Beyond these the fold has no meaning and its curve degenerates: L is an azimuth, the
    // plunge a dip, and a vertex angle of 180 closes the cone on its axis.
    const struct
    {
        QLineEdit *box;
        QString name;
        bool (*inRange)(double);
        QString range;
    } fields[] = {
        {dialog->Text1, tr("Longitudinal Direction"), [](double v) { return v >= 0 && v <= 360; },
         tr("%1 must be from 0 to 360.")},
        {dialog->Text3, tr("Plunge"), [](double v) { return v >= 0 && v <= 90; },
         tr("%1 must be from 0 to 90.")},
        {dialog->Text2, tr("Vertex Angle"), [](double v) { return std::abs(v) < 180; },
         tr("%1 must be greater than -180 and less than 180.")},
    };
    // The fields are checked in the order L, plunge, vertex, and the first refusal stops the
    // check. For example, "abc" in the plunge box gives "Plunge must be a number."; "95" gives
    // "Plunge must be from 0 to 90.".
    for (const auto &field : fields) {
        const Loose value(field.box->text());
        const QString refusal = !value.isNumeric() ? tr("%1 must be a number.").arg(field.name)
                                : !field.inRange(value.toDouble()) ? field.range.arg(field.name)
                                                                   : QString();
        if (!refusal.isEmpty()) {
            platform_.message(
                {tr("Define L, Plunge and Vertex"), refusal, MessageIcon::Exclamation});
            // Focus and selection go to the refused box, so typing replaces its text.
            field.box->setFocus();
            field.box->selectAll();
            return false;
        }
    }

    // The texts are stored as typed, not as parsed numbers, in the order longitudinal, plunge,
    // vertex.
    setFoldModel({dialog->Text1->text(), dialog->Text3->text(), dialog->Text2->text()});
    dialog->hide();
    return true;
}

void FoldViews::setFoldModel(const FoldModel &model, const QString &step)
{
    const bool curves = project_.display.showCurves;
    // The DvA and tangent curves change only while curves are shown; the stereonet redraws its
    // curves regardless.
    if (curves && dvaOpen()) {
        const BusyPointer busy(platform_);
        dva_->takeOverlayOff();
    }
    project_.fold = model;
    // Emitted after the write, so the longitudinal-and-transverse plot redraws from the new model.
    emit foldChanged();
    if (curves && dvaOpen()) {
        const BusyPointer busy(platform_);
        dva_->drawDvaCurves(curveTemplate());
    }
    if (curves && tangentOpen())
        tangent_->redrawCurves();
    if (stereonetOpen())
        stereonet_->redrawCurves();
    markChanged(step);
}

void FoldViews::markChanged(const QString &step)
{
    // The flag is set before the signals, so their receivers see the project as changed.
    project_.projectChanged = true;
    emit projectModified();
    emit changeCommitted(step);
}

CurveTemplate FoldViews::curveTemplate() const
{
    // Only the leading number of each text is used.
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
    // A double click with no project loaded arms nothing.
    if (project_.loaded)
        doubleClicked_ = true;
}

bool FoldViews::takeDoubleClick()
{
    // Reads and clears the flag, so one double click opens the dialog at most once.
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
    // The whole drag is one step: the model at the press to the model at the release.
    markChanged(tr("Fold Curve Drag"));
    // The source drew its own curves while dragging, so only the other plots redraw. The
    // longitudinal-and-transverse plot follows through foldChanged.
    emit foldChanged();
    if (source != tangent_ && tangentOpen())
        tangent_->redrawCurves();
    if (source != dva_ && dvaOpen()) {
        const BusyPointer busy(platform_);
        dva_->takeOverlayOff();
        dva_->drawDvaCurves(curveTemplate());
    }
    if (source != stereonet_ && stereonetOpen())
        stereonet_->redrawCurves();
}

void FoldViews::setFittedFold(const std::optional<FoldModel> &model)
{
    // All three texts are compared, so the stereonet redraws only when the fitted fold appears,
    // disappears or differs.
    const bool same = model.has_value() == fittedFold_.has_value() &&
                      (!model || (model->longitudinal.toString() ==
                                      fittedFold_->longitudinal.toString() &&
                                  model->plunge.toString() == fittedFold_->plunge.toString() &&
                                  model->vertex.toString() == fittedFold_->vertex.toString()));
    fittedFold_ = model;
    if (!same && stereonetOpen())
        stereonet_->drawStereonetPlot();
}

void FoldViews::watchFitDialog(QWidget *dialog)
{
    fitDialog_ = dialog;
    dialog->installEventFilter(this);
}

bool FoldViews::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on to the base filter, so the dialog still receives its hide.
    if (watched == fitDialog_ && event->type() == QEvent::Hide)
        setFittedFold(std::nullopt);
    return QObject::eventFilter(watched, event);
}

} // namespace strativa
