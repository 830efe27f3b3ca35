#include "plotwindow.h"

#include "foldviews.h"

#include <QCloseEvent>

namespace strativa {

PlotWindow::PlotWindow(FoldViews &views, QWidget *parent)
    : QWidget(parent, Qt::Window), views_(views), project_(views.project())
{
    Picture2 = new SurfaceView(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setMouseTracking(true);
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Picture1->setMouseTracking(true);
}

void PlotWindow::takeOverlayOff()
{
    drawOverlay(Picture2->surface(), overlay_);
    overlay_ = {};
    refresh();
}

void PlotWindow::closeEvent(QCloseEvent *event)
{
    open_ = false;
    event->accept();
    emit closed();
}

void PlotWindow::showAt(double left, double top, double width, double height)
{
    if (!open_) {
        const int w = int(width / kTwipsPerPixel);
        const int h = int(height / kTwipsPerPixel);
        setGeometry(int(left / kTwipsPerPixel), int(top / kTwipsPerPixel), w, h);
        open_ = true;
        emit opened();
    }
    show();
    raise();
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
        label->resize(int(widthTwips / kTwipsPerPixel), label->height());
    label->move(int(leftTwips / kTwipsPerPixel), (Picture1->height() - label->height()) / 2);
    label->show();
}

} // namespace strativa
