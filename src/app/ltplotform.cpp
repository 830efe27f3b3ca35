#include "ltplotform.h"

#include "depthzoom.h"
#include "foldviews.h"
#include "platform.h"

#include "model/numberformat.h"

#include <QEvent>

namespace strativa {

namespace {

constexpr double kStripHeight = 300; // twips
constexpr double kPixel = kTwipsPerPixel;

} // namespace

ltplotform::ltplotform(FoldViews &views, const DepthAxis &axis, DepthZoom &zoom, QWidget *parent)
    : PlotWindow(views, QStringLiteral("mnuglt"), parent), axis_(axis), zoom_(zoom)
{
    setObjectName(QStringLiteral("ltplotform"));
    setWindowTitle(tr("Longitudinal and Transverse Dip"));
    Label1 = makeLabel(Picture1, QStringLiteral("Label1"), true);
    // Every label of the strip stands out from it while it is shown.
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5})
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);

    // The plot is as tall as the depth display's axis, with room below it for the smoothing
    // caption; a window of another size scales it, so that the whole axis and every horizon
    // name stay in sight.
    Picture2->setFitRule([this](QSize size) {
        const double height = axis_.y(axis_.lastTick) + LtFrame::kBelowDepthDisplay + 400;
        return pictureFit(size, designWidth(), height);
    });
    connect(Picture2, &SurfaceView::mouseDown, this, &ltplotform::Picture2_MouseDown);
    connect(Picture2, &SurfaceView::mouseMove, this, &ltplotform::Picture2_MouseMove);
    connect(Picture2, &SurfaceView::mouseUp, this, &ltplotform::Picture2_MouseUp);
    connect(Picture2, &SurfaceView::doubleClick, this, &ltplotform::Picture2_DblClick);
}

double ltplotform::designWidth()
{
    // In whole pixels, as the window takes it: a window of just that width draws at its design.
    return project_.display.showHorizons
               ? int(ltWindowWidth(Picture2->surface(), project_) / kPixel) * kPixel
               : 6000;
}

void ltplotform::Form_Load()
{
    // With horizons shown the window opens at the width their names need, and takes its place
    // beside the other windows with that width.
    showAt(designWidth(), views_.screenSize().height() * kPixel);
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5})
        label->hide();
}

void ltplotform::resizeEvent(QResizeEvent *)
{
    placePictures(int(kStripHeight / kPixel));
    if (isOpen() && !placing_) {
        userSized_ = true;
        drawLtPlot();
    }
}

void ltplotform::drawLtPlot()
{
    const BusyPointer busy(views_.platform());
    if (!isOpen())
        Form_Load();
    const bool horizons = project_.display.showHorizons;
    if (horizons && !userSized_ && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // The window widens or narrows to the longest horizon name before anything is drawn,
        // since a new size clears the picture. A window the user sized keeps its size.
        const int width = int(ltWindowWidth(Picture2->surface(), project_) / kPixel);
        if (width != this->width()) {
            placing_ = true;
            resize(width, height());
            placing_ = false;
        }
    }
    Picture2->refit();
    drawOn(Picture2->surface());
    frame_ = ltFrame(axis_, project_.display);
    refresh();
}

DrawnOverlay ltplotform::drawOn(Surface &surface)
{
    strativa::drawLtPlot(surface, project_, axis_, views_.smoothingCaption());
    if (project_.display.showHorizons)
        strativa::drawHorizonMarks(surface, project_, axis_, HorizonSurface::LtPlot);
    return {};
}

void ltplotform::showDipReadout(double y, const QString &caption, const QString &value)
{
    struct Item
    {
        QLabel *label;
        double left;
        double width;
        QString text;
    };
    const Item items[] = {{Label4, 120, 600, tr("Depth =")},
                          {Label2, 720, 480, formatPattern(frame_.depthAt(y), u"#####")},
                          {Label5, 1320, 1320, caption},
                          {Label3, 2640, 360, value}};
    // Each at its place, or further right where the font needs more room than it had.
    double end = 0;
    for (const Item &item : items) {
        if (item.text.isEmpty()) {
            item.label->clear();
            item.label->hide();
            continue;
        }
        const double left = std::max(item.left, end);
        showInStrip(item.label, left, item.text, item.width);
        end = left + (item.label->width() + 2) * kPixel;
    }
}

void ltplotform::hideHint()
{
    if (Label1->isVisible())
        Label1->hide();
}

void ltplotform::Picture2_MouseMove(Qt::MouseButtons buttons, double x, double y)
{
    using Area = LtFrame::Area;
    using Track = LtFrame::Track;
    const Area area = project_.data.empty() ? Area::None : frame_.areaAt(x, y);
    if (area == Area::Transverse || area == Area::Longitudinal) {
        const Track track = area == Area::Transverse ? Track::Transverse : Track::Longitudinal;
        Picture2->setCursor(Qt::CrossCursor);
        hideHint();
        showDipReadout(
            y, track == Track::Transverse ? tr("Transverse Dip =") : tr("Longitudinal Dip ="),
            formatPattern(frame_.dipAt(track, x), u"####0.0"));
    } else if (area == Area::Sticks) {
        Picture2->unsetCursor();
        hideHint();
        showDipReadout(y, QString(), QString());
    } else if (area == Area::LimitStrip) {
        Label1->setText(tr(" Double Click to change dip limits "));
        Label1->adjustSize();
        Label1->resize(std::max(Label1->width(), int(735 / kPixel)), Label1->height());
        const int left = std::clamp(Picture2->toWidget(x, 0).x() - Label1->width() / 2, 0,
                                    std::max(0, Picture1->width() - Label1->width()));
        Label1->move(left, (Picture1->height() - Label1->height()) / 2);
        Label1->show();
    } else {
        Picture2->unsetCursor();
        hideHint();
        hideReadouts();
    }

    if ((buttons & Qt::LeftButton) && zoomDragging_ && frame_.contains(x, y)) {
        drawZoomBox(); // off at the old place
        zoomEndY_ = y;
        drawZoomBox();
    }
}

void ltplotform::drawZoomBox()
{
    drawZoomBand(Picture2->surface(), frame_.left() + kPixel, frame_.right() - kPixel, zoomStartY_,
                 zoomEndY_);
    refresh();
}

void ltplotform::Picture2_MouseDown(Qt::MouseButton button, double x, double y)
{
    if (button != Qt::LeftButton || !zoom_.armed || project_.data.empty())
        return;
    if (x > frame_.left() && x < frame_.right() && y >= frame_.top() && y <= frame_.bottom()) {
        zoom_.push(project_.window);
        zoomDragging_ = true;
        zoomStartY_ = y;
        zoomEndY_ = y;
    }
}

void ltplotform::Picture2_MouseUp(Qt::MouseButton button, double x, double y)
{
    // Only the left button clicks.
    const bool left = button == Qt::LeftButton;
    const bool openLimits = left && clickSeen_ && frame_.areaAt(x, y) == LtFrame::Area::LimitStrip;
    if (left && zoomDragging_) {
        zoomDragging_ = false;
        // A release beyond the tracks takes their edge as the end of the interval.
        double end = zoomEndY_;
        if (y < frame_.top())
            end = frame_.top();
        else if (y > frame_.bottom())
            end = frame_.bottom();
        const double offset = LtFrame::kBelowDepthDisplay;
        emit zoomDragged(std::min(zoomStartY_, end) - offset, std::max(zoomStartY_, end) - offset);
    }
    if (openLimits)
        views_.openDipLimits();
    // The release ends a click, unless it ends a double click, which counts as no click.
    clickSeen_ = left && project_.loaded && !doubleClicked_;
    doubleClicked_ = false;
}

void ltplotform::Picture2_DblClick()
{
    doubleClicked_ = true;
}

bool ltplotform::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseMove)
        hideHint();
    return PlotWindow::eventFilter(watched, event);
}

} // namespace strativa
