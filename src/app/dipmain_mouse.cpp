// The depth display's mouse: read-outs and hints by region, zooming by dragging a depth
// interval, moving colour-zone boundaries, changing a zone's colour, the pop-up View menu and
// the double click that opens the dip-limits dialog, and the wheel that scrolls and zooms.

#include "dipmain.h"

#include "platform.h"
#include "surfaceview.h"
#include "toolbar.h"

#include "model/numberformat.h"
#include "plots/dadplot.h"

#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace strativa {

namespace {

constexpr double kPixel = kTwipsPerPixel;
constexpr double kDipScaleTop = kAxisTopY - 400;
constexpr double kTracksRight = kAzimuthTrackRight;
// The colour bar reacts to the left button a little more narrowly than it is drawn, and to
// the right button a little more to the left, where it meets the azimuth track.
constexpr double kColourChangeLeft = kAzimuthTrackLeft + 1500;  // 3990
constexpr double kColourChangeRight = kAzimuthTrackLeft + 1710; // 4200

} // namespace

bool Dipmain::inTracks(double x, double y) const
{
    return x > kDipTrackLeft && x < kTracksRight && y >= kAxisTopY && y <= axis_.y(axis_.lastTick);
}

void Dipmain::showReadout(double y, const QString &caption, const QString &value)
{
    readouts_[2]->setText(tr("Depth ="));
    readouts_[0]->setText(formatPattern(axis_.depthAt(y), u"#####"));
    readouts_[3]->setText(caption);
    readouts_[1]->setText(value);
    for (QLabel *label : readouts_)
        label->show();
    updateStartHint(); // the count of readings gives way where the panel is narrow
}

void Dipmain::showDisplayHint(const QString &hint, int left)
{
    if (label1_->isVisible() && label1_->text() == hint)
        return;
    label1_->setText(hint);
    label1_->adjustSize();
    label1_->move(left, (picture1_->height() - label1_->height()) / 2);
    picture1_->setFramedLabel(label1_, false);
    label1_->show();
    picture1_->update();
}

void Dipmain::Picture3_MouseDown(Qt::MouseButton button, double x, double y)
{
    if (button == Qt::RightButton) {
        if (x <= kColourChangeLeft || x >= kColourChangeRight || y < axis_.topY ||
            y > axis_.bottomY) {
            auto *view = findChild<QMenu *>(QStringLiteral("mnuoptions"));
            view->popup(picture3_->mapToGlobal(picture3_->toWidget(x, y)));
        }
        return;
    }
    if (button != Qt::LeftButton || !zoom_.armed || !inTracks(x, y) || project_.data.empty())
        return;
    zoom_.push(project_.window);
    // The window markers come off while the new window is being chosen.
    drawWindowMarkers(picture3_->surface(), axis_);
    picture3_->update();
    zoomDragging_ = true;
    zoomAnchorY_ = y;
    zoomCurrentY_ = y;
}

void Dipmain::drawRubberBand()
{
    drawZoomBand(picture3_->surface(), kDipTrackLeft + kPixel, kTracksRight - kPixel, zoomAnchorY_,
                 zoomCurrentY_);
    picture3_->update();
}

void Dipmain::Picture3_MouseMove(Qt::MouseButtons buttons, double x, double y)
{
    timer1_->stop();
    label6_->hide();
    if (project_.data.empty())
        return;
    const bool alongTracks = y >= kAxisTopY && y <= axis_.y(axis_.lastTick);
    const bool overDipTrack = x >= kDipTrackLeft && x <= kDipTrackLeft + kDipTrackWidth;
    const bool inDipScale = overDipTrack && y >= kDipScaleTop && y <= kAxisTopY;
    const bool onColourBar = x > kColorBarLeft && x < kColorBarRight && alongTracks;
    // A hint stays up while the pointer stays where it applies.
    if (label1_->isVisible() && !inDipScale && !(onColourBar && !zoom_.armed)) {
        label1_->hide();
        picture1_->update();
    }

    if (!inTracks(x, y)) {
        picture3_->unsetCursor();
        for (QLabel *label : readouts_) {
            label->clear();
            label->hide();
        }
    }
    if (inDipScale)
        showDisplayHint(tr(" Double Click to change dip limits "), int(90 / kPixel));

    if (alongTracks && overDipTrack) {
        picture3_->setCursor(Qt::CrossCursor);
        const double dip = (x - kDipTrackLeft) * project_.display.dadLimit / kDipTrackWidth;
        showReadout(y, tr("Dip ="), formatPattern(dip, u"####0.0"));
    } else if (alongTracks && x >= kAzimuthTrackLeft && x <= kTracksRight) {
        picture3_->setCursor(Qt::CrossCursor);
        double azimuth = (x - kAzimuthTrackLeft) * 360 / 1440 - 180;
        if (azimuth < 0)
            azimuth += 360;
        showReadout(y, tr("Azimuth ="), formatPattern(azimuth, u"####0"));
    } else if (inTracks(x, y)) {
        picture3_->unsetCursor();
        showReadout(y, QString(), QString());
    }

    if ((buttons & Qt::LeftButton) && zoom_.armed && zoomDragging_ && inTracks(x, y)) {
        drawRubberBand(); // off at the old place
        zoomCurrentY_ = y;
        drawRubberBand();
    }

    if (onColourBar && !zoom_.armed) {
        picture3_->unsetCursor();
        showReadout(y, QString(), QString());
        const QLabel *depth = readouts_[0];
        showDisplayHint(tr(" Left Click move boundary, Right Click change color "),
                        depth->x() + depth->width() + int(90 / kPixel));
    }
    // A zoom drag that strays onto the colour bar leaves the boundaries alone.
    if ((buttons & Qt::LeftButton) && !zoomDragging_ && x > kColorBarLeft && x < kColorBarRight &&
        y >= axis_.topY && y <= axis_.bottomY)
        moveNearestBoundary(y);
}

void Dipmain::moveNearestBoundary(double y)
{
    boundaryDragged_ = true;
    ColorZones &zones = project_.zones;
    const double depth = axis_.depthAt(y);
    // Of two boundaries at the same distance the deeper one moves. With a single zone the
    // search starts at its lower end, which is then the one that moves.
    int nearest = 1;
    double distance = std::abs(zones.boundary[1] - depth);
    for (int k = 1; k < zones.zoneCount; ++k) {
        if (std::abs(zones.boundary[k] - depth) <= distance) {
            nearest = k;
            distance = std::abs(zones.boundary[k] - depth);
        }
    }
    if (depth >= zones.boundary[0] && depth <= zones.boundary[zones.zoneCount])
        zones.boundary[nearest] = depth;
    drawColorBar(picture3_->surface(), zones, project_.window, axis_);
    picture3_->update();
}

void Dipmain::changeZoneColour(double y)
{
    ColorZones &zones = project_.zones;
    const double depth = axis_.depthAt(y);
    int zone = 0;
    for (int k = 0; k < zones.zoneCount; ++k)
        if (zones.boundary[k] < depth && depth < zones.boundary[k + 1])
            zone = k;
    if (const std::optional<Rgb> colour = platform_.chooseColor(zones.zoneColor[zone]))
        zones.zoneColor[zone] = *colour;
    replotAll();
    commitChange(tr("Zone Color"));
}

void Dipmain::Picture3_MouseUp(Qt::MouseButton button, double x, double y)
{
    // Whatever goes wrong in a release, the program carries on with the display as it is.
    try {
        // Only the left button double-clicks: the release that ends it opens the dialog.
        if (doubleClickPending_ && button == Qt::LeftButton && x >= kDipTrackLeft &&
            x <= kDipTrackLeft + kDipTrackWidth && y >= kDipScaleTop && y <= kAxisTopY)
            mnulimits_Click();
        doubleClickPending_ = false;

        if (button == Qt::RightButton) {
            if (x > kColourChangeLeft && x < kColourChangeRight && y > axis_.topY &&
                y < axis_.bottomY && !project_.data.empty())
                changeZoneColour(y);
        } else if (button == Qt::LeftButton && zoom_.armed) {
            const bool dragged = zoomDragging_;
            disarmZoom();
            if (dragged) {
                double lower = zoomAnchorY_; // released where it began: no interval
                if (y != zoomAnchorY_)
                    lower = zoomCurrentY_;
                if (y > axis_.y(axis_.lastTick))
                    lower = axis_.bottomY;
                else if (y < kAxisTopY)
                    lower = axis_.topY;
                finishZoomDrag(zoomAnchorY_, lower);
            }
        }
        if (boundaryDragged_) {
            boundaryDragged_ = false;
            replotAll();
            // The whole drag of a boundary is one step.
            commitChange(tr("Move Zone Boundary"));
        }
    } catch (const std::exception &) {
    }
}

void Dipmain::finishZoomDrag(double topY, double bottomY)
{
    disarmZoom();
    updateUnzoom(); // the window before the drag is remembered
    if (topY == bottomY) {
        // No interval was chosen: the window stays, and the markers and the band go.
        if (!project_.data.empty())
            drawViews();
        return;
    }
    axis_.topY = std::min(topY, bottomY);
    axis_.bottomY = std::max(topY, bottomY);
    replotAll();
}

void Dipmain::Picture3_DblClick()
{
    if (project_.loaded)
        doubleClickPending_ = true;
}

void Dipmain::Picture3_Wheel(int notches, Qt::KeyboardModifiers modifiers, double y)
{
    if (!project_.loaded || project_.data.empty())
        return;
    if (!(modifiers & Qt::ControlModifier)) {
        // A notch is a click on the scroll bar's arrow: one depth tick, away from the user up
        // the well.
        vscroll1_->setValue(vscroll1_->value() - notches * vscroll1_->singleStep());
        return;
    }
    // Each notch away from the user shows a fifth less of the well, about the depth under the
    // pointer, which stays where it is; towards the user a fifth more, up to the whole well.
    const double pointed =
        std::clamp(axis_.depthAt(y), project_.window.top, project_.window.bottom);
    const double scale = std::pow(0.8, notches);
    const DepthWindow whole{project_.data.depth.front(), project_.data.depth.back()};
    DepthWindow zoomed{pointed - (pointed - project_.window.top) * scale,
                       pointed + (project_.window.bottom - pointed) * scale};
    zoomed.top = std::max(zoomed.top, whole.top);
    zoomed.bottom = std::min(zoomed.bottom, whole.bottom);
    if (!(zoomed.bottom > zoomed.top) ||
        (zoomed.top == project_.window.top && zoomed.bottom == project_.window.bottom))
        return;
    project_.shownInterpretationName.clear();
    zoom_.push(project_.window);
    project_.window = zoomed;
    redrawViews();
    updateUnzoom();
}

} // namespace strativa
