#pragma once

#include "plotwindow.h"

#include "plots/dvaplot.h"

namespace strativa {

// "Dip versus Azimuth": the DvA plot with its histogram and fold curve. Dragging with the
// left button over the plot sets L and P to the point under the pointer, dragging with the
// right button turns the vertex angle, one degree for 2.5 degrees of azimuth.
class dvaform : public PlotWindow
{
    Q_OBJECT
public:
    dvaform(FoldViews &views, QWidget *parent);

    // The whole plot, opening the window when it is closed.
    void drawDvaPlot();
    // The fold curve and its read-out from the template, for the current model.
    void drawDvaCurves(const CurveTemplate &curve);
    // The histogram alone, after its number of bins changed.
    void drawHistogram();
    DrawnOverlay drawOn(Surface &surface) override;

    QLabel *Label1 = nullptr; // the vertex tag that follows the pointer
    QLabel *Label6 = nullptr; // hint

    void Picture2_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Picture2_MouseUp(Qt::MouseButton button, double x, double y);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    bool inLimitsStrip(double x, double y) const;

    DvaFrame frame_;
};

} // namespace strativa
