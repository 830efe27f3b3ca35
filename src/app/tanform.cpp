/*
 * Runs the tangent plot window: it draws the plot and the fold curve on Picture2's surface, keeps
 * the frame that turns twips into dip and azimuth, and turns mouse drags into new plunge,
 * longitudinal and vertex values of the fold. drawTangentPlot loads the window on first use,
 * refits the surface, draws the base plot, keeps its overlay and frame, then refreshes. Each drag
 * takes the old overlay off before it draws the new curve. The mouse handlers read positions
 * through the frame of the last full draw.
 */
#include "tanform.h"

#include "foldviews.h"
#include "platform.h"

#include "model/numberformat.h"

#include <QEvent>

namespace strativa {

tanform::tanform(FoldViews &views, QWidget *parent)
    : PlotWindow(views, QStringLiteral("mnugtan"), parent)
{
    setObjectName(QStringLiteral("tanform"));
    setWindowTitle(tr("Tangent Plot"));
    Label1 = makeLabel(Picture1, QStringLiteral("Label1"), true);
    Label6 = makeLabel(Picture2, QStringLiteral("Label6"), true);
    Label6->setAutoFillBackground(true);

    // Press and double click go to PlotWindow's shared handlers; move and release go to this
    // class's own, which use the tangent frame.
    connect(Picture2, &SurfaceView::mouseDown, this, &PlotWindow::Picture2_MouseDown);
    connect(Picture2, &SurfaceView::doubleClick, this, &PlotWindow::Picture2_DblClick);
    connect(Picture2, &SurfaceView::mouseMove, this, &tanform::Picture2_MouseMove);
    connect(Picture2, &SurfaceView::mouseUp, this, &tanform::Picture2_MouseUp);
}

void tanform::Form_Load()
{
    dragging_ = false;
    setDesign(7020, 9050);
    showAt(7020, 9750);
    for (QLabel *label : {Label2, Label3, Label4, Label5, Label6})
        label->hide();
}

void tanform::resizeEvent(QResizeEvent *)
{
    // The strip above the picture gets the difference between the window's height and the
    // picture's design height, 700 twips, in pixels.
    placePictures(9750 / kTwipsPerPixel - 9050 / kTwipsPerPixel);
    // Nothing is drawn before the window is open, nor while placing_ is set.
    if (isOpen() && !placing_)
        drawTangentPlot();
}

void tanform::drawTangentPlot()
{
    const BusyPointer busy(views_.platform());
    // On the first call Form_Load clears the drag flag, sets the design and hides the labels.
    if (!isOpen())
        Form_Load();
    // Refit first: the surface may come back blank at a new size, and the plot is then drawn onto
    // it.
    Picture2->refit();
    ImageSurface &surface = Picture2->surface();
    setOverlay(drawOn(surface));
    // The frame comes from the surface just drawn; outsideCircle and the readouts depend on it.
    frame_ = tangentFrame(surface, project_.display.tangentLimit);
    refresh();
}

DrawnOverlay tanform::drawOn(Surface &surface)
{
    return strativa::drawTangentPlot(surface, project_, views_.smoothingCaption());
}

void tanform::drawTangentCurves(const CurveTemplate &curve)
{
    setOverlay(strativa::drawTangentCurves(Picture2->surface(), project_, curve,
                                           project_.fold.longitudinal.leadingNumber()));
    refresh();
}

void tanform::redrawCurves()
{
    takeOverlayOff();
    // With curves off, or a plunge at or above the limit (60 against a limit of 60), the overlay
    // stays off.
    if (project_.display.showCurves &&
        project_.fold.plunge.leadingNumber() < project_.display.tangentLimit)
        drawTangentCurves(views_.curveTemplate());
}

bool tanform::outsideCircle(double x, double y) const
{
    // A point exactly on the limit circle counts as inside.
    return frame_.tangentAt(x, y) > frame_.tanLimit;
}

void tanform::Picture2_MouseMove(Qt::MouseButtons buttons, double x, double y)
{
    if (outsideCircle(x, y)) {
        Picture2->unsetCursor();
        hideReadouts();
        showInStrip(Label1, 120, tr(" Double Click to change dip limits "), 2550);
        return;
    }
    Picture2->setCursor(Qt::CrossCursor);
    const bool curves = project_.display.showCurves;
    if (curves)
        showInStrip(Label1, 2520, tr(" Left Button - L and P : Right Button - Vertex "), 3285);
    const double dip = frame_.dipAt(x, y);
    const double azimuth = TangentFrame::azimuthAt(x - frame_.centreX, y - frame_.centreY);
    showReadout(dip, azimuth);
    if (!curves)
        return;

    if (buttons & Qt::LeftButton) {
        // A plunge at the limit would put the crest on the limit circle: no curve to show.
        const QString plunge = formatPattern(dip, u"##0");
        // The plunge is compared as the text it will be stored as, so a "60" against a limit of 60
        // draws nothing.
        if (plunge.toDouble() >= frame_.limit)
            return;
        dragging_ = true;
        const BusyPointer busy(views_.platform());
        takeOverlayOff();
        project_.fold.plunge = plunge;
        project_.fold.longitudinal = formatPattern(azimuth, u"##0");
        drawTangentCurves(views_.curveTemplate());
    } else if (buttons & Qt::RightButton) {
        dragging_ = true;
        // The horizontal distance from the drag's start is divided by 50: 100 twips to the right
        // gives draggedVertex 2.
        project_.fold.vertex = views_.draggedVertex((x - views_.vertexDragX()) / 50);
        showVertexTag(Label6, x, y);
        const BusyPointer busy(views_.platform());
        takeOverlayOff();
        drawTangentCurves(views_.curveTemplate());
    }
}

void tanform::Picture2_MouseUp(Qt::MouseButton button, double x, double y)
{
    Label6->hide();
    // A left release outside the circle opens the dip limits only when takeDoubleClick reports a
    // pending double click.
    if (button == Qt::LeftButton && outsideCircle(x, y) && views_.takeDoubleClick())
        views_.openDipLimits();
    // finishDrag runs on every release, inside the circle or not.
    finishDrag();
}

} // namespace strativa
