#pragma once

#include "surfaceview.h"

#include "plots/plotcaptions.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <vector>

namespace strativa {

class FoldViews;
struct Project;

// Where a plot window of the given width (frame included, pixels) opens, as the left edge of
// its frame: beside the main window, whose frame ends at start, and the plot windows already
// open (their frames' left and right edges), in the first place from start on where it covers
// none of them and ends before areaRight. On a screen too narrow for that it takes the place
// where it covers them least (of equals, the one furthest right), within areaLeft to areaRight
// where it fits.
int plotWindowLeft(int start, int areaLeft, int areaRight, int width,
                   const std::vector<std::pair<int, int>> &open);

// What the plot windows share: the plot surface Picture2 above the read-out strip Picture1,
// and for the two fold plots the overlay now on the plot and the drag state. The windows are
// top-level and modeless; closing one only hides it, and the redraw sequences skip it until
// it is shown again.
class PlotWindow : public QWidget
{
    Q_OBJECT
public:
    // bitmapItem names the main window's Save Bitmap item of this plot, enabled while the
    // window is open.
    PlotWindow(FoldViews &views, const QString &bitmapItem, QWidget *parent);

    SurfaceView *Picture2 = nullptr;
    QFrame *Picture1 = nullptr;
    QLabel *Label2 = nullptr; // dip read-out
    QLabel *Label3 = nullptr; // azimuth read-out
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;

    // A right press with curves shown starts a vertex drag.
    void Picture2_MouseDown(Qt::MouseButton button, double x, double y);
    void Picture2_DblClick();
    void Picture1_MouseMove();

    // The plot as the window shows it, for a bitmap: the surface with the read-outs and tags
    // that stand on it at the moment.
    QImage shownImage() const;
    // The plot drawn on the surface as the window draws it on its own, for a drawing that
    // scales: the surface is the size of the window's picture. Returns the overlay drawn.
    virtual DrawnOverlay drawOn(Surface &surface) = 0;

    // Whether the plot is on screen: set by drawing it, cleared when the user closes it.
    bool isOpen() const { return open_; }
    // Puts the window in front of the others and gives it the keyboard, as choosing a window
    // that is already open does.
    void bringToFront();
    // Keeps the window's place and size for the next run.
    void rememberPlace();
    // Draws the overlay now on the plot once more, which takes it off.
    void takeOverlayOff();
    const DrawnOverlay &overlay() const { return overlay_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Shows the window with its size (in twips) and marks it open. A window that opens for the
    // first time in a run comes back where the user left it in the last run; otherwise one
    // that opens takes its place beside the main window and the plot windows open already, and
    // one that is open stays where the user put it.
    void showAt(double width, double height);
    // The size of the picture, in twips, that the plot is laid out for: a larger or smaller
    // window scales the picture to it, keeping its proportions.
    void setDesign(double width, double height);
    // Lays the picture over the read-out strip: the strip keeps its height of stripPixels at
    // the bottom and the picture takes the rest of the window.
    void placePictures(int stripPixels);
    QLabel *makeLabel(QWidget *parent, const QString &name, bool framed);
    // A label placed with its left edge at x twips in the strip, sized to its text, and at
    // least widthTwips wide when that is given.
    void showInStrip(QLabel *label, double leftTwips, const QString &caption,
                     double widthTwips = 0);
    // "Dip =" and "Azimuth =" with the values under the pointer, in the strip.
    void showReadout(double dip, double azimuth);
    void hideReadouts();
    // The vertex tag that follows the pointer during a right drag, x and y in twips.
    void showVertexTag(QLabel *tag, double x, double y);
    // Ends a drag that changed the model: the other views catch up.
    void finishDrag();
    void setOverlay(DrawnOverlay overlay) { overlay_ = std::move(overlay); }
    void refresh() { Picture2->update(); }

    FoldViews &views_;
    Project &project_;
    bool dragging_ = false;
    bool placing_ = false; // showAt is placing the window: the drawing follows it

private:
    QString bitmapItem_;
    bool open_ = false;
    bool openedBefore_ = false; // in this run
    double designWidth_ = 6000;
    double designHeight_ = 6000;
    DrawnOverlay overlay_;
};

} // namespace strativa
