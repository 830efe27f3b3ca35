#pragma once

#include "plotwindow.h"

#include "plots/tangentplot.h"

namespace strativa {

// "Tangent Plot": the readings and the fold curve on the tangent projection. Dragging works as
// on the DvA plot; the right button turns the vertex one degree for every 50 twips.
class tanform : public PlotWindow
{
    Q_OBJECT
public:
    tanform(FoldViews &views, QWidget *parent);

    void drawTangentPlot();
    // The fold curve for the current model, when its plunge is below the tangent limit.
    void drawTangentCurves(const CurveTemplate &curve);
    // Takes the overlay off and draws the current model's, as after a change made elsewhere.
    void redrawCurves();
    DrawnOverlay drawOn(Surface &surface) override;

    QLabel *Label1 = nullptr; // hint
    QLabel *Label6 = nullptr; // the vertex tag that follows the pointer

    void Picture2_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Picture2_MouseUp(Qt::MouseButton button, double x, double y);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    bool outsideCircle(double x, double y) const;

    TangentFrame frame_;
};

} // namespace strativa
