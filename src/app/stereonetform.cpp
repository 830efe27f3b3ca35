/*
 * Keeps the stereonet window's display options, stores them in the application state under
 * Stereonet/ keys, and drives the plot and its right-button menu. The options are loaded when the
 * window is made. Each menu item edits a copy of them and passes it to setOptions, which saves it,
 * re-checks the menu and redraws the plot if the window is open. Moving the pointer over the net
 * reads off the bed whose pole lies under it. With curves shown and the left button held, the move
 * drags the fold axis and redraws only the fold overlay, and releasing the button ends the drag.
 */
#include "stereonetform.h"

#include "foldviews.h"
#include "platform.h"

#include "model/numberformat.h"
#include "model/preferences.h"

#include <QActionGroup>
#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace strativa {

namespace {

const QString kProjectionKey = QStringLiteral("Stereonet/Projection");
const QString kGridKey = QStringLiteral("Stereonet/Grid");
const QString kContoursKey = QStringLiteral("Stereonet/Contours");
const QString kMethodKey = QStringLiteral("Stereonet/Method");
const QString kSigmaKey = QStringLiteral("Stereonet/Sigma");
const QString kFilledKey = QStringLiteral("Stereonet/Filled");

// These are the only sigma values the menu offers and the only ones accepted on load; any other
// stored value leaves the default in place.
constexpr double kSigmaChoices[] = {2, 3, 4, 5};

} // namespace

StereonetOptions loadStereonetOptions(const SettingsStore *state)
{
    StereonetOptions options;
    if (!state)
        return options;
    // A missing key reads as empty text, which matches none of the values tested, so each option
    // then keeps its default.
    const auto text = [&](const QString &key) { return state->value(key).value_or(QString()); };
    if (text(kProjectionKey) == u"EqualAngle")
        options.projection = stereonet::Projection::EqualAngle;
    options.grid = text(kGridKey) == u"1";
    options.contours = text(kContoursKey) == u"1";
    if (text(kMethodKey) == u"Kamb")
        options.method = stereonet::DensityMethod::Kamb;
    bool ok = false;
    const double sigma = text(kSigmaKey).toDouble(&ok);
    // The comparison is exact: the stored text must parse to 2, 3, 4 or 5, so "3" or "3.0" is
    // taken, while "3.5" or "abc" keeps the default.
    if (ok && std::find(std::begin(kSigmaChoices), std::end(kSigmaChoices), sigma) !=
                  std::end(kSigmaChoices))
        options.sigma = sigma;
    options.filled = text(kFilledKey) == u"1";
    return options;
}

void saveStereonetOptions(SettingsStore *state, const StereonetOptions &options)
{
    if (!state)
        return;
    SettingsStore &store = *state;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // Written in the same texts that loadStereonetOptions reads back, with flags stored as 1 or 0.
    store.setValue(kProjectionKey, options.projection == stereonet::Projection::EqualArea
                                       ? QStringLiteral("EqualArea")
                                       : QStringLiteral("EqualAngle"));
    store.setValue(kGridKey, flag(options.grid));
    store.setValue(kContoursKey, flag(options.contours));
    store.setValue(kMethodKey, options.method == stereonet::DensityMethod::Kamb
                                   ? QStringLiteral("Kamb")
                                   : QStringLiteral("ExponentialKamb"));
    store.setValue(kSigmaKey, QString::number(options.sigma));
    store.setValue(kFilledKey, flag(options.filled));
    store.sync();
}

stereonetform::stereonetform(FoldViews &views, QWidget *parent)
    : PlotWindow(views, QStringLiteral("mnugstereo"), parent)
{
    setObjectName(QStringLiteral("stereonetform"));
    setWindowTitle(tr("Stereonet"));
    Label1 = makeLabel(Picture1, QStringLiteral("Label1"), true);
    // Loaded before buildMenu, which checks the menu items from options_.
    options_ = loadStereonetOptions(views.platform().appState());
    buildMenu();

    connect(Picture2, &SurfaceView::mouseDown, this, &stereonetform::Picture2_MouseDown);
    connect(Picture2, &SurfaceView::mouseMove, this, &stereonetform::Picture2_MouseMove);
    connect(Picture2, &SurfaceView::mouseUp, this, &stereonetform::Picture2_MouseUp);
}

void stereonetform::buildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("mnustereooptions"));
    // Each item is checkable, and putting it in a group makes it one of an exclusive set. Its
    // object name is the one syncMenu looks up with findChild. On trigger, apply edits a copy of
    // options_ using the item's checked state, and setOptions stores the result.
    const auto choice = [this](QActionGroup *group, const QString &name, const QString &caption,
                               auto apply) {
        QAction *action = menu_->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        if (group)
            group->addAction(action);
        connect(action, &QAction::triggered, this, [this, apply](bool checked) {
            StereonetOptions options = options_;
            apply(options, checked);
            setOptions(options);
        });
    };
    auto *projection = new QActionGroup(this);
    choice(projection, QStringLiteral("mnuequalarea"), tr("Equal-&Area (Schmidt)"),
           [](StereonetOptions &o, bool) { o.projection = stereonet::Projection::EqualArea; });
    choice(projection, QStringLiteral("mnuequalangle"), tr("Equal-An&gle (Wulff)"),
           [](StereonetOptions &o, bool) { o.projection = stereonet::Projection::EqualAngle; });
    choice(nullptr, QStringLiteral("mnunetgrid"), tr("10\u00B0 &Grid"),
           [](StereonetOptions &o, bool on) { o.grid = on; });
    menu_->addSeparator();
    choice(nullptr, QStringLiteral("mnucontours"), tr("Density &Contours"),
           [](StereonetOptions &o, bool on) { o.contours = on; });
    auto *method = new QActionGroup(this);
    choice(method, QStringLiteral("mnukamb"), tr("&Kamb"),
           [](StereonetOptions &o, bool) { o.method = stereonet::DensityMethod::Kamb; });
    choice(method, QStringLiteral("mnuexpkamb"), tr("&Exponential Kamb"),
           [](StereonetOptions &o, bool) { o.method = stereonet::DensityMethod::ExponentialKamb; });
    auto *sigma = new QActionGroup(this);
    // The names come out as mnusigma2 to mnusigma5, the same names syncMenu builds to find these
    // items.
    for (double value : kSigmaChoices)
        choice(sigma, QStringLiteral("mnusigma%1").arg(value), tr("\u03C3 = %1").arg(value),
               [value](StereonetOptions &o, bool) { o.sigma = value; });
    auto *style = new QActionGroup(this);
    choice(style, QStringLiteral("mnucontourlines"), tr("&Lines"),
           [](StereonetOptions &o, bool) { o.filled = false; });
    choice(style, QStringLiteral("mnucontourfilled"), tr("&Filled Bands"),
           [](StereonetOptions &o, bool) { o.filled = true; });
    // Sets the checks to match the loaded options before the menu is first shown.
    syncMenu();
}

void stereonetform::syncMenu()
{
    const auto check = [this](const char *name, bool on) {
        // findChild returns null for a name it does not find, so every name passed here must be
        // one that buildMenu set.
        menu_->findChild<QAction *>(QString::fromLatin1(name))->setChecked(on);
    };
    check("mnuequalarea", options_.projection == stereonet::Projection::EqualArea);
    check("mnuequalangle", options_.projection == stereonet::Projection::EqualAngle);
    check("mnunetgrid", options_.grid);
    check("mnucontours", options_.contours);
    check("mnukamb", options_.method == stereonet::DensityMethod::Kamb);
    check("mnuexpkamb", options_.method == stereonet::DensityMethod::ExponentialKamb);
    for (double value : kSigmaChoices)
        menu_->findChild<QAction *>(QStringLiteral("mnusigma%1").arg(value))
            ->setChecked(options_.sigma == value);
    check("mnucontourlines", !options_.filled);
    check("mnucontourfilled", options_.filled);
    // The density's own choices mean nothing while it is off.
    for (const char *name : {"mnukamb", "mnuexpkamb", "mnucontourlines", "mnucontourfilled"})
        menu_->findChild<QAction *>(QString::fromLatin1(name))->setEnabled(options_.contours);
    // The sigma items are greyed out too while contours are off, but they keep their checks.
    for (double value : kSigmaChoices)
        menu_->findChild<QAction *>(QStringLiteral("mnusigma%1").arg(value))
            ->setEnabled(options_.contours);
}

void stereonetform::setOptions(const StereonetOptions &options)
{
    options_ = options;
    saveStereonetOptions(views_.platform().appState(), options_);
    syncMenu();
    // A closed window is not redrawn here, because drawStereonetPlot would open it through
    // Form_Load.
    if (isOpen())
        drawStereonetPlot();
}

void stereonetform::Form_Load()
{
    dragging_ = false;
    setDesign(7020, 9050);
    showAt(7020, 9750);
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5})
        label->hide();
}

void stereonetform::resizeEvent(QResizeEvent *)
{
    // Passes the difference between the two design heights in pixels: 9750 and 9050 are each
    // divided by kTwipsPerPixel before the subtraction.
    placePictures(9750 / kTwipsPerPixel - 9050 / kTwipsPerPixel);
    if (isOpen() && !placing_)
        drawStereonetPlot();
}

void stereonetform::drawStereonetPlot()
{
    const BusyPointer busy(views_.platform());
    if (!isOpen())
        Form_Load();
    // Refitting first gives the surface the picture's current size. frame_ is then taken from that
    // same surface, so mouse positions map onto the net just drawn.
    Picture2->refit();
    ImageSurface &surface = Picture2->surface();
    setOverlay(drawOn(surface));
    frame_ = stereonetFrame(surface, options_);
    refresh();
}

DrawnOverlay stereonetform::drawOn(Surface &surface)
{
    return strativa::drawStereonetPlot(surface, project_, options_, views_.smoothingCaption(),
                                       views_.fittedFold());
}

void stereonetform::redrawCurves()
{
    takeOverlayOff();
    // Only the fold overlay is replaced; the net beneath it stays as drawn.
    setOverlay(drawStereonetFold(Picture2->surface(), project_, options_));
    refresh();
}

void stereonetform::Picture2_MouseDown(Qt::MouseButton button, double, double)
{
    if (button == Qt::RightButton)
        menu_->popup(QCursor::pos());
}

void stereonetform::Picture2_MouseMove(Qt::MouseButtons buttons, double x, double y)
{
    // Outside the net, the cursor and readouts are reset and only the options hint is shown.
    if (!frame_.contains(x, y)) {
        Picture2->unsetCursor();
        hideReadouts();
        showInStrip(Label1, 120, tr(" Right Button - options "));
        return;
    }
    Picture2->setCursor(Qt::CrossCursor);
    const bool curves = project_.display.showCurves;
    showInStrip(Label1, 2520,
                curves ? tr(" Left Button - fold axis : Right Button - options ")
                       : tr(" Right Button - options "));
    // The bed whose pole lies under the pointer.
    const stereonet::Line line =
        stereonet::lineOf(stereonet::directionAt(frame_.netPointAt(x, y), frame_.projection));
    // The bed's dip direction is opposite the pole's trend: a pole trending 30 gives 210 and one
    // trending 200 gives 20. Its dip is 90 minus the pole's plunge.
    const double bedAzimuth = line.trend >= 180 ? line.trend - 180 : line.trend + 180;
    showReadout(90 - line.plunge, bedAzimuth);
    if (!curves || !(buttons & Qt::LeftButton))
        return;

    // The axis plunges P + V/2 towards L: the point under the pointer is that axis.
    dragging_ = true;
    takeOverlayOff();
    const double vertex = project_.fold.vertex.leadingNumber();
    project_.fold.longitudinal = formatPattern(line.trend, u"##0");
    // For example, a line plunging 50 with a vertex leading number of 40 gives a plunge of 30.
    // With a plunge of 10 the clamp gives 0. Both values are stored as whole-number text.
    project_.fold.plunge = formatPattern(std::clamp(line.plunge - vertex / 2, 0.0, 90.0), u"##0");
    setOverlay(drawStereonetFold(Picture2->surface(), project_, options_));
    refresh();
}

void stereonetform::Picture2_MouseUp(Qt::MouseButton, double, double)
{
    // A release of any button goes to finishDrag.
    finishDrag();
}

} // namespace strativa
