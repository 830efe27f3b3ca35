#include "surfaceview.h"

#include "model/project.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace strativa {

double pictureFit(QSize pixels, double designWidth, double designHeight)
{
    // A floor only against a window made all but closed; the windows keep a minimum size at
    // which the whole picture still fits, smaller but not cut.
    constexpr double kSmallest = 0.25;
    const double fit = std::min(pixels.width() * kTwipsPerPixel / designWidth,
                                pixels.height() * kTwipsPerPixel / designHeight);
    return std::max(kSmallest, fit);
}

SurfaceView::SurfaceView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPointF SurfaceView::toTwips(const QPointF &position) const
{
    return position * (kTwipsPerPixel / fit_);
}

QPoint SurfaceView::toWidget(double x, double y) const
{
    return QPoint(int(std::lround(x / kTwipsPerPixel * fit_)),
                  int(std::lround(y / kTwipsPerPixel * fit_)));
}

bool SurfaceView::refit()
{
    // The image has the screen's pixels: on a screen at 200 % a widget pixel is two of them.
    const double ratio = devicePixelRatioF();
    const double fit = fitFor(size());
    const QSize pixels(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    if (surface_.pixelSize() == pixels && fit == fit_ && surface_.scale() == fit * ratio)
        return false;
    fit_ = fit;
    surface_.setScale(fit * ratio);
    surface_.resize(pixels);
    return true;
}

void SurfaceView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage &image = surface_.image();
    const QRect target = event->rect();
    // Source and target in their own pixels: one image pixel to each pixel of the screen.
    const double ratio = double(image.width()) / std::max(1, width());
    painter.drawImage(QRectF(target), image,
                      QRectF(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                             target.height() * ratio));
}

void SurfaceView::resizeEvent(QResizeEvent *)
{
    if (refit())
        emit resized();
}

void SurfaceView::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = toTwips(event->position());
    emit mouseDown(event->button(), at.x(), at.y());
}

void SurfaceView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = toTwips(event->position());
    emit mouseMove(event->buttons(), at.x(), at.y());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = toTwips(event->position());
    emit mouseUp(event->button(), at.x(), at.y());
}

void SurfaceView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button makes a double click on a plot; the right one drags and pops up.
    const QPointF at = toTwips(event->position());
    if (event->button() == Qt::LeftButton)
        emit doubleClick(at.x(), at.y());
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
        emit wheel(notches, event->modifiers(), toTwips(event->position()).y());
    event->accept();
}

} // namespace strativa
