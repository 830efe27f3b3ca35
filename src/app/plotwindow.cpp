/*
 * The base window for a plot: a scaled drawing surface (Picture2) over a strip (Picture1) that
 * shows dip and azimuth read-outs in twips-placed labels. Mouse input on the surface and the strip
 * goes on to the shared FoldViews. That object also tracks which plot windows are open and enables
 * each window's bitmap item. showAt opens and places the window, and closeEvent hides it and
 * remembers where it was. The overlay drawn on the surface is kept so that a second draw can take
 * it off.
 */
#include "plotwindow.h"

#include "foldviews.h"
#include "platform.h"
#include "windowplaces.h"

#include "model/numberformat.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QPainter>

#include <algorithm>

namespace strativa {

PlotWindow::PlotWindow(FoldViews &views, const QString &bitmapItem, QWidget *parent)
    : QWidget(parent, Qt::Window), views_(views), project_(views.project()), bitmapItem_(bitmapItem)
{
    Picture2 = new SurfaceView(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setMouseTracking(true);
    // The surface scales the picture to its size in proportion to the design size, so setDesign
    // must come before the first paint to take effect.
    Picture2->setFitRule(
        [this](QSize size) { return pictureFit(size, designWidth_, designHeight_); });
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Picture1->setMouseTracking(true);
    // The strip's mouse moves come through eventFilter, which hides the read-outs once the pointer
    // leaves the plot.
    Picture1->installEventFilter(this);
    // The strip's hints and read-outs are laid out for the small design font.
    Picture1->setFont(QFont(QStringLiteral("Arial"), 8));
    Label2 = makeLabel(Picture1, QStringLiteral("Label2"), true);
    Label3 = makeLabel(Picture1, QStringLiteral("Label3"), true);
    Label4 = makeLabel(Picture1, QStringLiteral("Label4"), false);
    Label5 = makeLabel(Picture1, QStringLiteral("Label5"), false);
}

void PlotWindow::Picture2_MouseDown(Qt::MouseButton button, double x, double)
{
    if (button == Qt::RightButton && project_.display.showCurves)
        views_.rememberVertexDragStart(x);
}

void PlotWindow::Picture2_DblClick()
{
    views_.noteDoubleClick();
}

void PlotWindow::Picture1_MouseMove()
{
    Picture2->unsetCursor();
    // Only hidden, not cleared; hideReadouts clears them as well.
    for (QLabel *label : {Label2, Label3, Label4, Label5})
        label->hide();
}

bool PlotWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseMove)
        Picture1_MouseMove();
    // Not consumed: the strip still gets the event itself.
    return QWidget::eventFilter(watched, event);
}

void PlotWindow::showReadout(double dip, double azimuth)
{
    // Each label after the one before it, so that no font makes them overlap.
    const double gap = 4 * kTwipsPerPixel;
    double x = 60;
    // Each label goes at x, then x moves past the label's pixel width turned into twips plus the
    // gap. For example, a 40-pixel "Dip =" at 60 twips puts the dip value at 60 + 44 ×
    // kTwipsPerPixel.
    const auto next = [&](QLabel *label, const QString &caption, double width = 0) {
        showInStrip(label, x, caption, width);
        x += label->width() * kTwipsPerPixel + gap;
    };
    next(Label4, tr("Dip ="));
    // The values are at least 480 twips wide, so a changing number does not push the captions
    // after it back and forth.
    next(Label2, formatPattern(dip, u"####0.0"), 480);
    next(Label5, tr("Azimuth ="));
    next(Label3, formatPattern(azimuth, u"####0"), 480);
}

void PlotWindow::hideReadouts()
{
    for (QLabel *label : {Label2, Label3, Label4, Label5}) {
        label->clear();
        label->hide();
    }
}

void PlotWindow::showVertexTag(QLabel *tag, double x, double y)
{
    tag->setText(tr("Vertex = ") + formatPattern(project_.fold.vertex.leadingNumber(), u"##0"));
    tag->adjustSize();
    // Widened by 200 twips beyond its text. It is then centred on x and offset 200 twips in y from
    // the pointer.
    tag->resize(tag->width() + int(200 / kTwipsPerPixel), tag->height());
    const QPoint at = Picture2->toWidget(x, y + 200);
    tag->move(at.x() - tag->width() / 2, at.y());
    tag->show();
    tag->raise();
}

void PlotWindow::finishDrag()
{
    if (dragging_) {
        // Cleared before the views are told, so a second call ends nothing.
        dragging_ = false;
        views_.foldDraggedOn(this);
    }
}

void PlotWindow::takeOverlayOff()
{
    // Needs the old overlay, so it runs before overlay_ is reset.
    drawOverlay(Picture2->surface(), overlay_);
    overlay_ = {};
    refresh();
}

void PlotWindow::closeEvent(QCloseEvent *event)
{
    // Must run while open_ is still true, since rememberPlace only saves the place of an open
    // window.
    rememberPlace();
    open_ = false;
    event->accept();
    views_.setBitmapItem(bitmapItem_, false);
}

void PlotWindow::showAt(double width, double height)
{
    if (!open_) {
        const QSize size(int(width / kTwipsPerPixel), int(height / kTwipsPerPixel));
        // Down to half its size, where the text is still there to read.
        setMinimumSize(size.width() / 2, std::min(size.height() / 2, 3600 / kTwipsPerPixel));
        placing_ = true;
        // The place from the last run is used only on the first opening in this run. Later
        // openings take a place beside the open windows.
        const std::optional<QRect> remembered =
            openedBefore_ ? std::nullopt
                          : rememberedPlace(views_.platform().appState(), objectName());
        setGeometry(remembered ? views_.restoredPlace(*remembered) : views_.placeFor(this, size));
        openedBefore_ = true;
        open_ = true;
        views_.setBitmapItem(bitmapItem_, true);
    }
    show();
    raise();
    // Cleared only after show(), so drawing triggered by showing still sees the window being
    // placed.
    placing_ = false;
}

void PlotWindow::placePictures(int stripPixels)
{
    // A window shorter than the strip gives the whole height to the strip and none to the picture.
    const int strip = std::min(stripPixels, height());
    Picture1->setGeometry(0, height() - strip, width(), strip);
    Picture2->setGeometry(0, 0, width(), height() - strip);
}

void PlotWindow::setDesign(double width, double height)
{
    designWidth_ = width;
    designHeight_ = height;
}

void PlotWindow::rememberPlace()
{
    if (open_ && !isMinimized())
        strativa::rememberPlace(views_.platform().appState(), objectName(), geometry());
}

void PlotWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

int plotWindowLeft(int start, int areaLeft, int areaRight, int width,
                   const std::vector<std::pair<int, int>> &open)
{
    // The places worth trying, in order of preference: against the main window, against the
    // right edge of each open window, against the right edge of the screen area.
    std::vector<int> places{start};
    for (const auto &[left, right] : open)
        if (right >= start)
            places.push_back(right);
    std::sort(places.begin() + 1, places.end());
    places.push_back(areaRight - width);
    // The first place that covers nothing; failing that, the one that covers least, and of
    // those the one furthest right, so that the windows nearer the main window stay in view.
    int best = 0;
    int bestCover = -1;
    for (int place : places) {
        // Each place is clamped to fit within the area. For example, start 100, area 0–1000, width
        // 300 and one window open at 100–400 give places 100, 400, 700. At 100 the cover is 300,
        // and at 400 it is 0, so 400 is returned.
        const int left = std::max(areaLeft, std::min(place, areaRight - width));
        int cover = 0;
        for (const auto &[openLeft, openRight] : open)
            cover += std::max(0, std::min(left + width, openRight) - std::max(left, openLeft));
        if (cover == 0)
            return left;
        // With <=, a later place wins a tie; the places after the first are sorted and the last is
        // the right edge.
        if (bestCover < 0 || cover <= bestCover) {
            best = left;
            bestCover = cover;
        }
    }
    return best;
}

QLabel *PlotWindow::makeLabel(QWidget *parent, const QString &name, bool framed)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    if (framed)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->hide();
    return label;
}

void PlotWindow::showInStrip(QLabel *label, double leftTwips, const QString &caption,
                             double widthTwips)
{
    label->setText(caption);
    label->adjustSize();
    if (widthTwips > 0)
        label->resize(std::max(label->width(), int(widthTwips / kTwipsPerPixel)), label->height());
    // Centred vertically in the strip.
    label->move(int(leftTwips / kTwipsPerPixel), (Picture1->height() - label->height()) / 2);
    label->show();
}

QImage PlotWindow::shownImage() const
{
    // A copy, so the labels painted onto it leave the surface itself unchanged.
    QImage image = Picture2->surface().image().copy();
    QPainter painter(&image);
    // The labels are widgets of the window's size; the picture may have more pixels.
    const double ratio = double(image.width()) / std::max(1, Picture2->width());
    painter.scale(ratio, ratio);
    for (QLabel *label : Picture2->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            label->render(&painter, label->pos());
    return image;
}

} // namespace strativa
