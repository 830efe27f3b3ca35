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
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ImageSurface surface_;
};

} // namespace strativa
