#include "strativapicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace strativa {

namespace {

const QColor kBedColours[] = {QColor(222, 196, 140), QColor(170, 190, 150), QColor(205, 160, 120),
                              QColor(150, 170, 190), QColor(230, 214, 170), QColor(180, 150, 130)};

// A tadpole as the depth display draws it: a dot at the reading's dip, its tail pointing
// down the dip azimuth.
void tadpole(QPainter &painter, QPointF at, double azimuth, double radius)
{
    const double a = azimuth * 3.14159265358979 / 180;
    painter.drawLine(at, at + QPointF(std::sin(a), -std::cos(a)) * radius * 3);
    painter.drawEllipse(at, radius, radius);
}

} // namespace

void paintStrativaPicture(QPainter &painter, const QRectF &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    painter.fillRect(area, QColor(196, 220, 240));

    // Beds folded into an anticline whose crest lies under the borehole: each bed boundary is a
    // curve that rises towards the middle.
    const double w = area.width();
    const double h = area.height();
    const int beds = 7;
    for (int i = 0; i < beds; ++i) { // deeper beds over shallower ones
        const double top = area.top() + h * (0.12 + 0.13 * i);
        QPainterPath bed;
        bed.moveTo(area.left(), top + h * 0.12);
        bed.cubicTo(area.left() + w * 0.3, top - h * 0.06, area.left() + w * 0.7, top - h * 0.06,
                    area.right(), top + h * 0.12);
        bed.lineTo(area.bottomRight());
        bed.lineTo(area.bottomLeft());
        bed.closeSubpath();
        painter.setPen(QPen(QColor(90, 70, 50), 1));
        painter.setBrush(kBedColours[i % 6]);
        painter.drawPath(bed);
    }

    // The borehole, a little left of the crest so that the dips swing from one limb to the
    // other down the hole.
    const double holeX = area.left() + w * 0.42;
    const QRectF hole(holeX - w * 0.035, area.top() + h * 0.05, w * 0.07, h * 0.95);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(hole);
    painter.fillRect(
        QRectF(hole.left() - w * 0.06, hole.top() - h * 0.03, hole.width() + w * 0.12, h * 0.03),
        QColor(120, 40, 40));

    // The tadpole track at the right: white panel, one tadpole per bed boundary.
    const QRectF track(area.left() + w * 0.62, area.top() + h * 0.08, w * 0.3, h * 0.86);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRect(track);
    painter.setBrush(QColor(200, 0, 0));
    painter.setPen(QPen(QColor(200, 0, 0), std::max(1.0, w / 160)));
    const double r = std::max(2.0, w / 70);
    for (int i = 0; i < 10; ++i) {
        const double y = track.top() + track.height() * (0.07 + 0.093 * i);
        const double dip = 8 + 3.5 * i; // steepening down the hole
        const double azimuth = (i < 5 ? 250 : 70) + 9 * (i % 5);
        tadpole(painter, QPointF(track.left() + track.width() * (0.1 + dip / 60), y), azimuth, r);
    }
    painter.restore();
}

QIcon strativaIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const double s = size;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(222, 196, 140));
        painter.drawRoundedRect(QRectF(0, 0, s, s), s / 8, s / 8);
        painter.setBrush(QColor(170, 190, 150));
        QPainterPath bed;
        bed.moveTo(0, s * 0.75);
        bed.quadTo(s / 2, s * 0.3, s, s * 0.75);
        bed.lineTo(s, s);
        bed.lineTo(0, s);
        painter.drawPath(bed);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawRect(QRectF(s * 0.2, s * 0.08, s * 0.14, s * 0.88));
        painter.setBrush(QColor(200, 0, 0));
        painter.setPen(QPen(QColor(200, 0, 0), std::max(1.0, s / 16)));
        tadpole(painter, QPointF(s * 0.66, s * 0.4), 60, s / 9);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace strativa
