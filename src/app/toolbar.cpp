/*
 * Two toolbar widgets. ToolImage keeps up to three ready-made pixmaps and paints the one show()
 * picked. It passes left-button presses and releases, and every mouse move, up as signals for its
 * window to act on. Panel3D paints a grey panel with a bevelled edge and can also frame one child
 * label.
 */
#include "toolbar.h"

#include <QMouseEvent>
#include <QPainter>

namespace strativa {

ToolImage::ToolImage(ToolIcon icon, bool hasGreyed, QWidget *parent)
    : QWidget(parent), hasGreyed_(hasGreyed)
{
    images_[Normal] = toolIcon(icon, ToolIconState::Normal);
    images_[Pressed] = toolIcon(icon, ToolIconState::Pressed);
    // Without hasGreyed the greyed slot stays an empty pixmap; show() never picks it.
    if (hasGreyed)
        images_[Greyed] = toolIcon(icon, ToolIconState::Greyed);
    // The widget is the pixmap's size, so drawing at (0, 0) covers it exactly. Tracking sends
    // moves even with no button held.
    setFixedSize(kToolIconSize, kToolIconSize);
    setMouseTracking(true);
}

void ToolImage::show(Image image)
{
    if (image == Greyed && !hasGreyed_)
        image = Normal;
    // A repaint is asked for only when the image changes.
    if (shown_ != image) {
        shown_ = image;
        update();
    }
}

void ToolImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, images_[shown_]);
}

void ToolImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void ToolImage::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are reported for any buttons, or none; x is cut down to whole pixels.
    emit moved(int(event->position().x()));
}

void ToolImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit released();
}

Panel3D::Panel3D(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(palette);
}

void Panel3D::setFramedLabel(QWidget *label, bool raised)
{
    framed_ = label;
    raised_ = raised;
    // The repaint draws the new frame at once.
    update();
}

void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // Grey box and white box one pixel apart along the edges, and a black line one pixel in
    // from the top, so the panel sits raised against the display above it.
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, w - 2, h - 2);
    painter.setPen(Qt::white);
    painter.drawRect(1, 1, w - 2, h - 2);
    painter.setPen(Qt::black);
    painter.drawLine(0, 1, w - 1, 1);

    // The frame is worked out from the label's geometry at paint time, and only while the label is
    // visible.
    if (framed_ && framed_->isVisible()) {
        // The top and left lines fall one pixel outside the label. The right and bottom lines fall
        // on its last column and row, because QRect's right() and bottom() are inclusive.
        const QRect r = framed_->geometry().adjusted(-1, -1, 0, 0);
        if (raised_) {
            painter.setPen(Qt::white);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(Qt::black);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        } else {
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(r);
            painter.setPen(Qt::white);
            // The sunken look: the grey rectangle, with white lines one pixel below it and one
            // pixel to its right.
            painter.drawLine(r.bottomLeft() + QPoint(0, 1), r.bottomRight() + QPoint(1, 1));
            painter.drawLine(r.topRight() + QPoint(1, 0), r.bottomRight() + QPoint(1, 1));
        }
    }
}

} // namespace strativa
