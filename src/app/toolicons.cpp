#include "toolicons.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>

#include <cmath>

namespace strativa {

namespace {

// Glyphs are drawn in a 16x16 cell centred on the button.
constexpr int kGlyphSize = 16;
constexpr int kGlyphOffset = (kToolIconSize - kGlyphSize) / 2;

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kNavy(0, 0, 128);
const QColor kDarkRed(128, 0, 0);
const QColor kDarkGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kTeal(0, 128, 128);

// Rectangle with a one-pixel outline, placed on exact pixels; a pen outline would straddle them.
void box(QPainter &p, const QRect &r, const QColor &fill, const QColor &outline = kBlack)
{
    p.fillRect(r, outline);
    p.fillRect(r.adjusted(1, 1, -1, -1), fill);
}

// One-pixel square ring `inset` pixels in from the button edge, lit from the top left.
void bevelRing(QPainter &p, int inset, const QColor &topLeft, const QColor &bottomRight)
{
    const int lo = inset;
    const int hi = kToolIconSize - 1 - inset;
    const int len = hi - lo + 1;
    p.fillRect(lo, lo, len, 1, topLeft);
    p.fillRect(lo, lo, 1, len, topLeft);
    p.fillRect(lo, hi, len, 1, bottomRight);
    p.fillRect(hi, lo, 1, len, bottomRight);
}

void drawBevel(QPainter &p, bool sunken)
{
    p.fillRect(0, 0, kToolIconSize, kToolIconSize, kFace);
    if (sunken) {
        bevelRing(p, 0, kShadow, kWhite);
        bevelRing(p, 1, kBlack, kFace);
    } else {
        bevelRing(p, 0, kWhite, kBlack);
        bevelRing(p, 1, kFace, kShadow);
    }
}

void drawNew(QPainter &p)
{
    p.setPen(kBlack);
    p.setBrush(kWhite);
    p.drawPolygon(QPolygon({{3, 0}, {9, 0}, {13, 4}, {13, 15}, {3, 15}}));
    p.drawPolyline(QPolygon({{9, 0}, {9, 4}, {13, 4}}));
}

void drawOpen(QPainter &p)
{
    p.setPen(kBlack);
    p.setBrush(kYellow);
    p.drawPolygon(QPolygon({{0, 14}, {0, 3}, {1, 2}, {4, 2}, {5, 3}, {11, 3}, {11, 7}}));
    box(p, QRect(3, 5, 9, 5), kWhite);
    p.drawPolygon(QPolygon({{0, 14}, {3, 8}, {15, 8}, {12, 14}}));
}

void drawSave(QPainter &p)
{
    p.setPen(kBlack);
    p.setBrush(kNavy);
    p.drawPolygon(QPolygon({{0, 0}, {14, 0}, {15, 1}, {15, 15}, {0, 15}}));
    box(p, QRect(3, 0, 10, 7), kWhite);
    p.fillRect(5, 2, 6, 1, kShadow);
    p.fillRect(5, 4, 6, 1, kShadow);
    box(p, QRect(4, 10, 8, 6), kFace);
    p.fillRect(9, 11, 2, 3, kNavy);
}

void drawPrint(QPainter &p)
{
    box(p, QRect(4, 0, 8, 8), kWhite);
    p.fillRect(6, 2, 4, 1, kShadow);
    p.fillRect(6, 4, 4, 1, kShadow);
    box(p, QRect(0, 7, 16, 7), kShadow);
    p.fillRect(1, 8, 14, 1, kWhite);
    p.fillRect(12, 10, 2, 1, kYellow);
    box(p, QRect(3, 12, 10, 4), kWhite);
}

void drawWell(QPainter &p)
{
    // Centred on pixel column 7 so the crown and the borehole line up exactly.
    p.setPen(kBlack);
    p.drawLine(6, 1, 2, 9);
    p.drawLine(8, 1, 12, 9);
    p.drawLine(4, 5, 11, 9);
    p.drawLine(10, 5, 3, 9);
    p.fillRect(6, 0, 3, 2, kBlack);
    p.fillRect(4, 5, 7, 1, kBlack);
    p.fillRect(0, 10, 15, 2, kDarkGreen);
    p.fillRect(6, 10, 3, 6, kBlack);
    p.fillRect(7, 10, 1, 5, kNavy);
}

void drawDva(QPainter &p)
{
    p.fillRect(1, 0, 1, 15, kBlack);
    p.fillRect(1, 14, 15, 1, kBlack);
    for (const QPoint &dot :
         {QPoint(3, 7), QPoint(6, 10), QPoint(10, 7), QPoint(12, 11), QPoint(13, 4)})
        p.fillRect(QRect(dot, QSize(2, 2)), kNavy);

    // A bell-shaped fit, as the dips of one bed cluster around a single azimuth.
    QPolygon curve;
    for (int x = 2; x <= 15; ++x) {
        const double u = (x - 8.5) / 2.4;
        curve << QPoint(x, qRound(12.0 - 10.0 * std::exp(-0.5 * u * u)));
    }
    p.setPen(kDarkRed);
    p.drawPolyline(curve);
}

void drawTangent(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlack, 1.2));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(7.5, 7.5), 6.9, 6.9);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(7, 2, 1, 11, kTeal);
    p.fillRect(2, 7, 11, 1, kTeal);
    for (const QPoint &dot : {QPoint(9, 3), QPoint(3, 9), QPoint(10, 9), QPoint(4, 4)})
        p.fillRect(QRect(dot, QSize(2, 2)), kDarkRed);
}

// A net: the primitive, a great circle and a cluster of poles.
void drawStereonet(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlack, 1.2));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(7.5, 7.5), 6.9, 6.9);
    p.setPen(QPen(kTeal, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3.0, 0.6, 9.0, 13.8), 90 * 16, 180 * 16);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QPoint &dot : {QPoint(9, 6), QPoint(10, 8), QPoint(8, 8), QPoint(10, 5)})
        p.fillRect(QRect(dot, QSize(2, 2)), kDarkRed);
}

void drawLongTrans(QPainter &p)
{
    box(p, QRect(1, 0, 6, 16), kWhite);
    box(p, QRect(9, 0, 6, 16), kWhite);
    p.setPen(kDarkRed);
    p.drawPolyline(QPolygon({{4, 1}, {2, 3}, {5, 6}, {3, 8}, {5, 10}, {2, 12}, {4, 14}}));
    p.setPen(kNavy);
    p.drawPolyline(QPolygon({{11, 1}, {13, 3}, {10, 5}, {13, 8}, {11, 10}, {13, 12}, {11, 14}}));
}

// Lens and handle shared by both zoom buttons; the lens centre is pixel (6, 6).
void drawMagnifier(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlack, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(14.0, 14.0));
    p.setPen(QPen(kBlack, 1.5));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(6.5, 6.5), 5.5, 5.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(4, 6, 5, 1, kNavy);
}

void drawZoomIn(QPainter &p)
{
    drawMagnifier(p);
    p.fillRect(6, 4, 1, 5, kNavy);
}

void drawZoomOut(QPainter &p)
{
    drawMagnifier(p);
}

void drawFullRange(QPainter &p)
{
    p.fillRect(1, 0, 14, 2, kBlack);
    p.fillRect(1, 14, 14, 2, kBlack);
    // Arrow heads built row by row so both tips are exact mirror images.
    for (int i = 0; i < 4; ++i) {
        p.fillRect(7 - i, 3 + i, 2 + 2 * i, 1, kNavy);
        p.fillRect(7 - i, 12 - i, 2 + 2 * i, 1, kNavy);
    }
    p.fillRect(7, 7, 2, 2, kNavy);
}

void drawHelp(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addEllipse(QRectF(0.5, 0.5, 15.0, 12.5));
    bubble.addPolygon(QPolygonF({{4.0, 11.0}, {2.5, 15.5}, {8.0, 12.5}}));
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(kYellow);
    p.drawPath(bubble.simplified());
    p.setRenderHint(QPainter::Antialiasing, false);

    // A bold question mark set pixel by pixel; no font is reliably crisp at this size.
    for (const QRect &r : {QRect(6, 2, 4, 1), QRect(5, 3, 2, 2), QRect(9, 3, 2, 2),
                           QRect(8, 5, 2, 1), QRect(7, 6, 2, 2), QRect(7, 9, 2, 2)})
        p.fillRect(r, kNavy);
}

QImage glyphImage(ToolIcon icon)
{
    QImage image(kGlyphSize, kGlyphSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    switch (icon) {
    case ToolIcon::New:
        drawNew(p);
        break;
    case ToolIcon::Open:
        drawOpen(p);
        break;
    case ToolIcon::Save:
        drawSave(p);
        break;
    case ToolIcon::Print:
        drawPrint(p);
        break;
    case ToolIcon::Well:
        drawWell(p);
        break;
    case ToolIcon::Dva:
        drawDva(p);
        break;
    case ToolIcon::Tangent:
        drawTangent(p);
        break;
    case ToolIcon::LongTrans:
        drawLongTrans(p);
        break;
    case ToolIcon::ZoomIn:
        drawZoomIn(p);
        break;
    case ToolIcon::ZoomOut:
        drawZoomOut(p);
        break;
    case ToolIcon::FullRange:
        drawFullRange(p);
        break;
    case ToolIcon::Help:
        drawHelp(p);
        break;
    case ToolIcon::Stereonet:
        drawStereonet(p);
        break;
    }
    return image;
}

// The part of a glyph that survives greying: its dark pixels, with their coverage. Light fills
// (paper, folder yellow) drop out, so a disabled button shows outlines rather than a blob.
QImage inkMask(const QImage &glyph)
{
    QImage mask = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mask.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const bool ink = qGray(line[x]) < 160;
            line[x] = qRgba(0, 0, 0, ink ? qAlpha(line[x]) : 0);
        }
    }
    return mask;
}

// Fills `color` through the mask's alpha.
QImage tinted(const QImage &mask, const QColor &color)
{
    QImage image = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

} // namespace

QPixmap toolIcon(ToolIcon icon, ToolIconState state)
{
    QImage image(kToolIconSize, kToolIconSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const bool pressed = state == ToolIconState::Pressed;
    drawBevel(p, pressed);

    const QImage glyph = glyphImage(icon);
    const int at = kGlyphOffset + (pressed ? 1 : 0);
    if (state == ToolIconState::Greyed) {
        // Classic etched look: a white highlight one pixel down-right under the grey glyph.
        const QImage mask = inkMask(glyph);
        p.drawImage(at + 1, at + 1, tinted(mask, kWhite));
        p.drawImage(at, at, tinted(mask, kShadow));
    } else {
        p.drawImage(at, at, glyph);
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace strativa
