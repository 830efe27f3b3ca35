/*
 * Draws the Dip versus Azimuth plot, its fold curves or its histogram onto Picture2's surface, and
 * turns pointer moves over it into read-outs and edits of the fold model. drawDvaPlot keeps the
 * DvaFrame of the last full drawing, and the mouse handlers use it to map x to azimuth, y to dip,
 * and to find the limits strip left of the plot. A drag writes into project_.fold and redraws the
 * curves here. The release hands over to finishDrag, or first to FoldViews for the dip-limits
 * dialog after a double click.
 */
#include "dvaform.h"

#include "foldviews.h"
#include "platform.h"

#include "model/numberformat.h"

#include <QEvent>

#include <cmath>

namespace strativa {

dvaform::dvaform(FoldViews &views, QWidget *parent)
    : PlotWindow(views, QStringLiteral("mnugdva"), parent)
{
    setObjectName(QStringLiteral("dvaform"));
    setWindowTitle(tr("Dip versus Azimuth"));
    Label1 = makeLabel(Picture2, QStringLiteral("Label1"), true);
    Label1->setAutoFillBackground(true);
    Label6 = makeLabel(Picture1, QStringLiteral("Label6"), true);

    connect(Picture2, &SurfaceView::mouseDown, this, &PlotWindow::Picture2_MouseDown);
    connect(Picture2, &SurfaceView::doubleClick, this, &PlotWindow::Picture2_DblClick);
    connect(Picture2, &SurfaceView::mouseMove, this, &dvaform::Picture2_MouseMove);
    connect(Picture2, &SurfaceView::mouseUp, this, &dvaform::Picture2_MouseUp);
}

void dvaform::Form_Load()
{
    dragging_ = false;
    // The height of five digits is the unit for the strip of text below the picture.
    const double h = Picture2->surface().textHeight(QStringLiteral("00000"));
    // The picture is the window less the strip of two text heights below it.
    setDesign(6000, h + 7225);
    showAt(6000, 3 * h + 7225);
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5})
        label->hide();
}

void dvaform::resizeEvent(QResizeEvent *)
{
    // The strip is two header heights.
    placePictures(2 * int(Picture2->surface().textHeight(QStringLiteral("00000")) /
                          kTwipsPerPixel));
    // Skipped before the window is open, because drawDvaPlot would open it through Form_Load; also
    // skipped while placing_ is set.
    if (isOpen() && !placing_)
        drawDvaPlot();
}

void dvaform::drawDvaPlot()
{
    if (!isOpen())
        Form_Load();
    // Refit first so the surface matches the picture's current size; the frame is then taken from
    // that same surface, so pointer mapping agrees with what was drawn.
    Picture2->refit();
    ImageSurface &surface = Picture2->surface();
    setOverlay(drawOn(surface));
    frame_ = dvaFrame(surface, project_.display.dvaLimit);
    refresh();
}

DrawnOverlay dvaform::drawOn(Surface &surface)
{
    return strativa::drawDvaPlot(surface, project_, views_.smoothingCaption());
}

void dvaform::drawDvaCurves(const CurveTemplate &curve)
{
    setOverlay(strativa::drawDvaCurves(Picture2->surface(), project_, curve));
    refresh();
}

void dvaform::drawHistogram()
{
    drawAzimuthHistogram(Picture2->surface(), project_);
    refresh();
}

bool dvaform::inLimitsStrip(double x, double y) const
{
    // A band 600 twips wide against the frame's left edge, from the frame's top down to the
    // dip-zero line. For example, with the left edge at 1500, x runs from 900 to 1500.
    return x >= frame_.left() - 600 && x <= frame_.left() && y <= frame_.dipZeroY &&
           y >= frame_.top();
}

void dvaform::Picture2_MouseMove(Qt::MouseButtons buttons, double x, double y)
{
    // Outside the plot, the cursor, read-outs and hint are cleared; the hint returns only over the
    // limits strip.
    if (!frame_.contains(x, y)) {
        Picture2->unsetCursor();
        hideReadouts();
        Label6->clear();
        Label6->hide();
        if (inLimitsStrip(x, y))
            showInStrip(Label6, 1290, tr(" Double Click to change dip limits "));
        return;
    }
    Picture2->setCursor(Qt::CrossCursor);
    const bool curves = project_.display.showCurves;
    if (curves)
        showInStrip(Label6, 2520, tr(" Left Button - L and P : Right Button - Vertex "));
    const double dip = frame_.dipAt(y);
    const double azimuth = frame_.azimuthAt(x);
    showReadout(dip, azimuth);
    if (!curves)
        return;

    if (buttons & Qt::LeftButton) {
        dragging_ = true;
        const BusyPointer busy(views_.platform());
        // The old curve comes off before the model changes, since the overlay was drawn from the
        // old model.
        takeOverlayOff();
        project_.fold.plunge = formatPattern(dip, u"##0");
        project_.fold.longitudinal = formatPattern(azimuth, u"##0");
        drawDvaCurves(views_.curveTemplate());
    } else if (buttons & Qt::RightButton) {
        dragging_ = true;
        // The vertex moves one degree per 2.5 degrees of azimuth from vertexDragX, counted from
        // the vertex at the press. For example, a pointer 25 degrees right of the press adds 10
        // degrees.
        project_.fold.vertex = views_.draggedVertex((x - views_.vertexDragX()) /
                                                    frame_.twipsPerAzimuthDegree / 2.5);
        showVertexTag(Label1, x, y);
        const BusyPointer busy(views_.platform());
        takeOverlayOff();
        drawDvaCurves(views_.curveTemplate());
    }
}

void dvaform::Picture2_MouseUp(Qt::MouseButton button, double x, double y)
{
    Label1->hide();
    // takeDoubleClick is reached only for a left release in the strip; any other release leaves an
    // armed double click armed.
    if (button == Qt::LeftButton && inLimitsStrip(x, y) && views_.takeDoubleClick())
        views_.openDipLimits();
    finishDrag();
}

} // namespace strativa
