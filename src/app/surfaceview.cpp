#include "surfaceview.h"

#include "model/project.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace strativa {

namespace {

double twipsX(const QMouseEvent *event)
{
    return event->position().x() * kTwipsPerPixel;
}
double twipsY(const QMouseEvent *event)
{
    return event->position().y() * kTwipsPerPixel;
}

} // namespace

SurfaceView::SurfaceView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_.image(), event->rect());
}

void SurfaceView::resizeEvent(QResizeEvent *)
{
    if (surface_.pixelSize() != size()) {
        surface_.resize(size());
        emit resized();
    }
}

void SurfaceView::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), twipsX(event), twipsY(event));
}

void SurfaceView::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), twipsX(event), twipsY(event));
}

void SurfaceView::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), twipsX(event), twipsY(event));
}

void SurfaceView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button makes a double click on a plot; the right one drags and pops up.
    if (event->button() == Qt::LeftButton)
        emit doubleClick(twipsX(event), twipsY(event));
}

void SurfaceView::wheelEvent(QWheelEvent *event)
{
    // A notch of a mouse wheel is 120 eighths of a degree; touch pads send smaller steps,
    // which add up to notches.
    constexpr int kNotch = 120;
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / kNotch;
    wheelAngle_ -= notches * kNotch;
    if (notches != 0)
        emit wheel(notches, event->modifiers(), event->position().y() * kTwipsPerPixel);
    event->accept();
}

} // namespace strativa
