#pragma once

#include "plotwindow.h"

#include "plots/ltplot.h"

namespace strativa {

class DepthZoom;

// "Longitudinal and Transverse Dip": the apparent dips along and across the fold against
// depth, on the depth axis of the main window. While the main window's zoom is armed, a drag
// over the tracks chooses the new depth window; two clicks, the second released in the strip
// above the tracks, open the dip limits.
class ltplotform : public PlotWindow
{
    Q_OBJECT
public:
    ltplotform(FoldViews &views, const DepthAxis &axis, DepthZoom &zoom, QWidget *parent);

    // The whole plot, opening the window when it is closed, with the horizon marks when
    // horizons are shown.
    void drawLtPlot();
    DrawnOverlay drawOn(Surface &surface) override;

    QLabel *Label1 = nullptr; // hint above the tracks

    void Picture2_MouseDown(Qt::MouseButton button, double x, double y);
    void Picture2_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Picture2_MouseUp(Qt::MouseButton button, double x, double y);
    void Picture2_DblClick();

signals:
    // A zoom drag chose the depth window between two y positions of the main window's
    // depth display.
    void zoomDragged(double topY, double bottomY);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    // "Depth =" with the depth at y, then the dip caption and its value (none when empty).
    void showDipReadout(double y, const QString &caption, const QString &value);
    void hideHint();
    void drawZoomBox();
    // The width the plot is laid out for: as wide as the horizon names need, when shown.
    double designWidth();

    const DepthAxis &axis_;
    DepthZoom &zoom_;
    LtFrame frame_;
    bool clickSeen_ = false;
    bool doubleClicked_ = false; // the release ends a double click, which is no click
    bool zoomDragging_ = false;
    bool userSized_ = false; // the user set the width: the picture fits the names instead
    double zoomStartY_ = 0;
    double zoomEndY_ = 0;
};

} // namespace strativa
