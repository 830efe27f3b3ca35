#pragma once

#include "plots/imagesurface.h"

#include <QWidget>

#include <functional>

namespace strativa {

// How much larger than its design a picture of the given size in pixels is drawn: as large as
// both its width and its height allow, so that it keeps its proportions. The design is in
// twips; a fit of 1 is the design's own 15 twips to the pixel.
double pictureFit(QSize pixels, double designWidth, double designHeight);

// Shows an ImageSurface and reports the mouse in twips: the picture areas of the main window
// and the plot windows. Resizing the widget gives the surface a blank image of the new size;
// the owner redraws it. The picture scales with the widget by the owner's fit rule, and is
// drawn with the screen's own pixels (two to the pixel on a screen at 200 %), so it stays sharp.
class SurfaceView : public QWidget
{
    Q_OBJECT
public:
    explicit SurfaceView(QWidget *parent = nullptr);

    ImageSurface &surface() { return surface_; }

    // The picture's fit for a size of the widget; none keeps the design's size.
    void setFitRule(std::function<double(QSize)> rule) { fitRule_ = std::move(rule); }
    double fitFor(QSize size) const { return fitRule_ ? fitRule_(size) : 1.0; }
    double fit() const { return fit_; }
    // Brings the surface to the widget's size and fit; true when it was made anew, blank.
    bool refit();
    // Twips on the picture to pixels of the widget, for what stands on it.
    QPoint toWidget(double x, double y) const;

signals:
    // button is Qt::LeftButton or Qt::RightButton (the button that changed, or for moves the
    // buttons held); x and y in twips.
    void mouseDown(Qt::MouseButton button, double x, double y);
    void mouseMove(Qt::MouseButtons buttons, double x, double y);
    void mouseUp(Qt::MouseButton button, double x, double y);
    // A double click of the left button.
    void doubleClick(double x, double y);
    // The mouse wheel turned by whole notches (positive away from the user) over y, in twips.
    void wheel(int notches, Qt::KeyboardModifiers modifiers, double y);
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointF toTwips(const QPointF &position) const;

    ImageSurface surface_;
    std::function<double(QSize)> fitRule_;
    double fit_ = 1;
    int wheelAngle_ = 0; // of a turn too small to make a notch yet, as touch pads send
};

} // namespace strativa
