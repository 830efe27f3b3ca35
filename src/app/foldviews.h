#pragma once

#include "analysis/foldgeometry.h"
#include "model/loose.h"
#include "model/project.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>

namespace strativa {

class DepthZoom;
class Platform;
class PlotWindow;
class dvaform;
class ltplotform;
class ltvalueform;
class stereonetform;
class tanform;
struct DepthAxis;
struct Project;

// The views beside the main window that follow the fold model: the DvA, tangent, stereonet and
// longitudinal-and-transverse windows, the dialog that types L, P and V, and what keeps them
// in step. A change made in one place takes the old curve off every open plot and draws the
// new one; the windows are made when first opened.
class FoldViews : public QObject
{
    Q_OBJECT
public:
    // The longitudinal and transverse plot shares the main window's depth axis and zoom.
    // The windows are laid out for the screen the main window was laid out for.
    FoldViews(Project &project, Platform &platform, const DepthAxis &axis, DepthZoom &zoom,
              QSize screenSize, QWidget *mainWindow);
    ~FoldViews() override;

    Project &project() { return project_; }
    QSize screenSize() const { return screenSize_; }
    Platform &platform() { return platform_; }

    dvaform *dva();
    tanform *tangent();
    ltplotform *longTrans();
    stereonetform *stereonet();
    ltvalueform *foldDialog();
    // "Define L, Plunge and Vertex" shows the fold model in force in its boxes.
    void showFoldInDialog();
    bool foldDialogOpen() const;
    bool dvaOpen() const;
    bool tangentOpen() const;
    bool longTransOpen() const;
    bool stereonetOpen() const;

    // The menu commands and toolbar buttons.
    void mnudva_Click();
    void mnutangent_Click();
    void mnucurves_Click();
    void mnuLTPlunge_Click();
    void mnulongtran_Click();
    void mnustereonet_Click();

    // Redraws the open plot windows: the longitudinal and transverse plot, the DvA plot, the
    // tangent plot, the stereonet; closed ones are skipped.
    void redrawOpen();
    // Redraws the open plots that show the fold curves.
    void redrawFoldPlots();
    // Redraws the histogram of the DvA window when it is open.
    void redrawHistogram();

    // The OK of the fold dialog: refuses a value that is not a number or lies outside its
    // range (L 0 to 360, plunge 0 to 90, vertex angle between -180 and 180), naming it, and
    // keeps the dialog open; otherwise applies the model to every open plot. True when applied.
    bool applyFoldModel();
    // Puts a fold model in force: the old curves come off the open plots and the new ones are
    // drawn, the views that follow the model catch up, and the project is changed; step names
    // the change in the Edit menu.
    void setFoldModel(const FoldModel &model, const QString &step = tr("Fold Model"));

    // The template for the model's plunge and vertex.
    CurveTemplate curveTemplate() const;
    // The fold that Fit Fold proposes while its dialog is open, which the stereonet draws
    // dashed; nothing while it is closed. Whoever shows the dialog sets it, and hiding the
    // watched dialog clears it.
    const std::optional<FoldModel> &fittedFold() const { return fittedFold_; }
    void setFittedFold(const std::optional<FoldModel> &model);
    void watchFitDialog(QWidget *dialog);

    // The caption the plots print while smoothing is on; empty while it is off.
    QString smoothingCaption() const;

    // The vertex drag shared by both plots: where the right button went down and the vertex
    // then, and the vertex after a move of the given number of degrees.
    void rememberVertexDragStart(double x);
    double vertexDragX() const { return dragStartX_; }
    Loose draggedVertex(double degrees) const;

    // A double click on a plot arms the dip-limits dialog for the next release outside the
    // plot (only while a project is loaded).
    void noteDoubleClick();
    bool takeDoubleClick();
    void openDipLimits();

    // A drag on one plot changed the model: the other plot and the views that follow the
    // model catch up.
    void foldDraggedOn(PlotWindow *source);

    void setBitmapItem(const QString &name, bool enabled) { emit bitmapItemEnabled(name, enabled); }

    // The geometry a plot window of the given size opens with: at the top of the screen area,
    // beside the main window and the other plot windows open (see plotWindowLeft), framed as
    // the window system framed the main window.
    QRect placeFor(const PlotWindow *window, QSize size) const;
    // A place remembered from the last run, brought into the screen area of this one.
    QRect restoredPlace(QRect remembered) const;
    // Keeps the places of the plot windows open now for the next run.
    void rememberPlaces();

signals:
    void bitmapItemEnabled(const QString &name, bool enabled);
    // The model changed: the longitudinal and transverse plot and the horizon marks follow.
    void foldChanged();
    void dipLimitsRequested();
    // The project now differs from its file.
    void projectModified();
    // A change of the model or of the curves is complete (a drag at its release): one step of
    // the Edit menu's history, named step.
    void changeCommitted(const QString &step);
    // A drag on the longitudinal and transverse plot chose a depth window (y positions of
    // the main window's depth display).
    void zoomDragged(double topY, double bottomY);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markChanged(const QString &step);
    QRect screenArea() const;
    // The window system's frame around the main window, which the plot windows get as well.
    QMargins frameMargins() const;

    Project &project_;
    Platform &platform_;
    const DepthAxis &axis_;
    DepthZoom &zoom_;
    QSize screenSize_;
    QWidget *mainWindow_;
    dvaform *dva_ = nullptr;
    tanform *tangent_ = nullptr;
    ltplotform *longTrans_ = nullptr;
    stereonetform *stereonet_ = nullptr;
    ltvalueform *dialog_ = nullptr;
    QWidget *fitDialog_ = nullptr;
    std::optional<FoldModel> fittedFold_;
    double dragStartX_ = 0;
    Loose dragStartVertex_;
    bool doubleClicked_ = false;
};

} // namespace strativa
