#pragma once

#include "plots/imagesurface.h"

#include <QWidget>

namespace strativa {

// Shows an ImageSurface and reports the mouse in twips: the picture areas of the main window
// and the plot windows. Resizing the widget gives the surface a blank image of the new size;
// the owner redraws it.
class SurfaceView : public QWidget
{
    Q_OBJECT
public:
    explicit SurfaceView(QWidget *parent = nullptr);

    ImageSurface &surface() { return surface_; }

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
    ImageSurface surface_;
    int wheelAngle_ = 0; // of a turn too small to make a notch yet, as touch pads send
};

} // namespace strativa
