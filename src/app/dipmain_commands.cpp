// The main window's commands: the redraw sequences, the scroll bar and the view settings of
// the menus.

#include "dipmain.h"

#include "foldviews.h"

#include "platform.h"
#include "surfaceview.h"

#include "analysis/datafilter.h"
#include "analysis/smoothing.h"
#include "dialogs/filtersform.h"
#include "dialogs/limitsform.h"
#include "dialogs/smoothdialog.h"
#include "plots/dadplot.h"
#include "plots/ltplot.h"

#include <QAction>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace strativa {

namespace {

constexpr double kScrollBarTwips = 240; // the scroll bar over the depth display's right edge

} // namespace

// --- redraw sequences -----------------------------------------------------------------------

void Dipmain::drawDepthDisplay()
{
    drawDepthDisplay(picture3_->surface());
    picture3_->update();
    updateShownCount();
}

void Dipmain::drawDepthDisplay(Surface &surface)
{
    // The smoothing caption joins the display with the smoothing switch.
    drawDadPlot(surface, project_, axis_, foldViews_->smoothingCaption());
    drawColorBar(surface, project_.zones, project_.window, axis_);
    drawZoneBands(surface);
    drawHorizonMarks(surface);
}

void Dipmain::drawHorizonMarks()
{
    drawHorizonMarks(picture3_->surface());
    picture3_->update();
}

void Dipmain::drawHorizonMarks(Surface &surface)
{
    if (!project_.display.showHorizons)
        return;
    // A name too long even for the smallest picture ends at the scroll bar with an ellipsis,
    // rather than under it.
    HorizonPlacement placement = horizonPlacement(DadLayout{});
    placement.nameRight = surface.scaleWidth() - kScrollBarTwips / picture3_->fit();
    strativa::drawHorizonMarks(surface, project_, axis_, placement);
}

double Dipmain::drawingHeight()
{
    picture3_->refit();
    return picture3_->height() * kTwipsPerPixel / picture3_->fit();
}

double Dipmain::dadDesignWidth()
{
    // The depth display is laid out for 6000 twips. Horizon names that would reach under the
    // scroll bar make the picture smaller, so that the whole of each name is in the window.
    constexpr double kDesignWidth = 6000;
    if (!project_.display.showHorizons || project_.horizons.empty())
        return kDesignWidth;
    Surface &surface = picture3_->surface();
    double widest = 0;
    for (const Horizon &horizon : project_.horizons)
        widest = std::max(widest, surface.textWidth(horizon.name.toString()));
    const double nameEnd = horizonPlacement(DadLayout{}).nameX + widest + kScrollBarTwips + 60;
    return std::max(kDesignWidth, nameEnd);
}

void Dipmain::drawViews()
{
    drawDepthDisplay();
    foldViews_->redrawOpen();
    refreshFoldFit();
}

void Dipmain::applyScroll(bool resetRange)
{
    ScrollRange range{vscroll1_->minimum(), vscroll1_->maximum(), vscroll1_->value(),
                      vscroll1_->singleStep(), vscroll1_->pageStep()};
    syncScrollBar(range, axis_, resetRange);
    // The program moves the bar here; only the user's moves scroll the display.
    const QSignalBlocker blocker(vscroll1_);
    vscroll1_->setRange(range.minimum, range.maximum);
    vscroll1_->setSingleStep(range.smallStep);
    vscroll1_->setPageStep(range.largeStep);
    vscroll1_->setValue(range.value);
}

void Dipmain::redrawViews()
{
    if (project_.data.empty())
        return;
    const BusyPointer busy(platform_);
    axis_ = computeDepthScale(project_.window, drawingHeight());
    applyScroll(!project_.loaded);
    drawViews();
}

void Dipmain::replotAll()
{
    if (project_.data.empty())
        return;
    const BusyPointer busy(platform_);
    project_.window = windowFromMarkers(axis_, project_.window);
    axis_ = computeDepthScale(project_.window, drawingHeight());
    applyScroll(false);
    drawViews();
}

void Dipmain::VScroll1_Change(int value)
{
    if (project_.data.empty())
        return;
    const BusyPointer busy(platform_);
    project_.window.top = value;
    project_.window.bottom = value + (axis_.lastTick - axis_.firstTick);
    axis_ = computeDepthScale(project_.window, drawingHeight());
    drawViews();
}

// --- commands -------------------------------------------------------------------------------

void Dipmain::mnureplot_Click()
{
    replotAll();
}

void Dipmain::mnuzoom_Click()
{
    project_.shownInterpretationName.clear();
    zoom_.armed = true;
}

void Dipmain::mnuunzoom_Click()
{
    project_.shownInterpretationName.clear();
    if (const std::optional<DepthWindow> previous = zoom_.pop()) {
        project_.window = *previous;
        redrawViews();
    }
    updateUnzoom();
}

void Dipmain::mnufull_Click()
{
    project_.shownInterpretationName.clear();
    project_.window = {project_.data.depth.front(), project_.data.depth.back()};
    redrawViews();
}

void Dipmain::mnutoolhelp_Click()
{
    project_.display.toolbarHelp = !project_.display.toolbarHelp;
    item(QStringLiteral("mnutoolhelp"))->setChecked(project_.display.toolbarHelp);
    picture5_->setVisible(project_.display.toolbarHelp);
}

void Dipmain::mnuexit_Click()
{
    close();
}

void Dipmain::mnuplottops_Click()
{
    project_.display.showHorizons = !project_.display.showHorizons;
    item(QStringLiteral("mnuplottops"))->setChecked(project_.display.showHorizons);
    if (project_.loaded)
        redrawViews();
    commitChange(tr("Show Horizons"));
}

void Dipmain::mnutadpoles_Click()
{
    project_.display.showTadpoles = !project_.display.showTadpoles;
    item(QStringLiteral("mnutadpoles"))->setChecked(project_.display.showTadpoles);
    if (project_.loaded) {
        // Only the depth display shows tadpoles.
        axis_ = computeDepthScale(project_.window, drawingHeight());
        applyScroll(false);
        drawDepthDisplay();
    }
    commitChange(tr("Show Tadpoles"));
}

void Dipmain::mnusym_Click(int type)
{
    project_.display.symbolType = double(type);
    applySettingsToMenus();
    if (project_.loaded)
        redrawViews();
    commitChange(tr("Symbol Type"));
}

void Dipmain::mnuncolor_Click(int count)
{
    project_.zones.zoneCount = count;
    if (project_.loaded) {
        // Also when the count is unchanged: choosing it again undoes boundaries moved by hand.
        resetColorZones(project_.zones, project_.data);
        replotAll();
    }
    applySettingsToMenus();
    commitChange(tr("Number of Colors"));
}

void Dipmain::mnutwidth_Click(int width)
{
    // The curves come off with the old width and go on with the new one: the plots that show
    // them are drawn again.
    project_.display.curveWidth = width;
    applySettingsToMenus();
    foldViews_->redrawFoldPlots();
    commitChange(tr("Curve Width"));
}

void Dipmain::mnutanlimit_Click(int limit)
{
    project_.display.tangentLimit = limit;
    if (project_.loaded)
        foldViews_->mnutangent_Click();
    applySettingsToMenus();
    commitChange(tr("Limit of Tangent Plot"));
}

void Dipmain::mnubins_Click(int count)
{
    project_.display.binCount = double(count);
    foldViews_->redrawHistogram();
    applySettingsToMenus();
    commitChange(tr("Histogram Bins"));
}

LIMITSFORM *Dipmain::limitsForm()
{
    if (!limitsForm_) {
        limitsForm_ = new LIMITSFORM(project_.display, this);
        connect(limitsForm_, &LIMITSFORM::limitsChanged, this, [this] {
            commitChange(tr("Dip Limits"));
            // The new limits change the scales of the plots, not the depth axis.
            if (project_.data.empty())
                return;
            const BusyPointer busy(platform_);
            drawViews();
        });
    }
    return limitsForm_;
}

void Dipmain::showRefusal(const QString &title, const QString &text)
{
    platform_.message({title, text, MessageIcon::Exclamation});
}

filtersform *Dipmain::filtersForm()
{
    if (!filtersForm_) {
        filtersForm_ = new filtersform(project_.filter, this);
        connect(filtersForm_, &filtersform::refused, this, &Dipmain::showRefusal);
        connect(filtersForm_, &QDialog::accepted, this, [this] {
            applyDataFilter(project_.data, project_.filter);
            // Smoothing averages only readings that pass, so it follows the new filter.
            if (project_.smoothingOn)
                (void)smoothData(project_.data, project_.smoothing);
            if (project_.loaded)
                replotAll();
            commitChange(tr("Data Filter"));
        });
    }
    return filtersForm_;
}

void Dipmain::mnufilter_Click()
{
    filtersForm()->exec();
}

SmoothDialog *Dipmain::smoothDialog()
{
    if (!smoothDialog_) {
        smoothDialog_ = new SmoothDialog(project_.smoothing, this);
        connect(smoothDialog_, &SmoothDialog::refused, this, &Dipmain::showRefusal);
        connect(smoothDialog_, &QDialog::accepted, this, [this] {
            if (project_.smoothingOn)
                smoothAndReplot();
            // The project file keeps no smoothing: the title's '*' stays as it is.
            commitChange(tr("Smoothing Parameters"), std::nullopt, false);
        });
    }
    return smoothDialog_;
}

void Dipmain::mnusmooth_Click()
{
    SmoothDialog *dialog = smoothDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void Dipmain::smoothAndReplot()
{
    // A fault stops the smoothing silently, and the displays stay as they were.
    if (smoothData(project_.data, project_.smoothing))
        replotAll();
}

void Dipmain::Option1_Click(int index)
{
    project_.smoothingOn = index == 1;
    if (project_.smoothingOn) {
        smoothAndReplot();
    } else {
        unsmoothData(project_.data);
        replotAll();
    }
    commitChange(project_.smoothingOn ? tr("Smoothing On") : tr("Smoothing Off"), std::nullopt,
                 false);
    picture3_->setFocus();
}

void Dipmain::mnulimits_Click()
{
    LIMITSFORM *form = limitsForm();
    form->show();
    form->raise();
    form->activateWindow();
}

void Dipmain::mnudva_Click()
{
    foldViews_->mnudva_Click();
}

void Dipmain::mnutangent_Click()
{
    foldViews_->mnutangent_Click();
}

void Dipmain::mnustereonet_Click()
{
    foldViews_->mnustereonet_Click();
}

void Dipmain::mnucurves_Click()
{
    foldViews_->mnucurves_Click();
    item(QStringLiteral("mnucurves"))->setChecked(project_.display.showCurves);
}

void Dipmain::mnulongtran_Click()
{
    foldViews_->mnulongtran_Click(); // with the hourglass while it draws
    // The depth display's horizon marks are drawn anew with it: drawn over themselves, their
    // names would thicken with every opening.
    if (!project_.data.empty())
        drawDepthDisplay();
}

void Dipmain::mnuLTPlunge_Click()
{
    foldViews_->mnuLTPlunge_Click();
}

void Dipmain::applySettingsToMenus()
{
    DisplaySettings &display = project_.display;
    item(QStringLiteral("mnutoolhelp"))->setChecked(display.toolbarHelp);
    item(QStringLiteral("mnuplottops"))->setChecked(display.showHorizons);
    item(QStringLiteral("mnutadpoles"))->setChecked(display.showTadpoles);
    item(QStringLiteral("mnucurves"))->setChecked(display.showCurves);

    auto matches = [](const Loose &value, int choice) {
        return value.isNumeric() && value.toDouble() == choice;
    };
    for (int width = 1; width <= 3; ++width)
        item(QStringLiteral("mnutwidth%1").arg(width))->setChecked(display.curveWidth == width);
    for (int type = 1; type <= 6; ++type) {
        const bool chosen = matches(display.symbolType, type);
        item(QStringLiteral("mnusym%1").arg(type))->setChecked(chosen);
        if (chosen) {
            display.symbolRadius = ((type - 1) % 3 + 1) * kTwipsPerPixel;
            display.symbolOutline = type <= 3;
        }
    }
    for (int limit : kTangentLimitChoices)
        item(tangentLimitItem(limit))->setChecked(display.tangentLimit == limit);
    for (int count : kBinChoices)
        item(QStringLiteral("mnu%1bin").arg(count))->setChecked(matches(display.binCount, count));
    for (int count = 1; count <= kMaxZones; ++count)
        item(QStringLiteral("mnu%1").arg(count))->setChecked(project_.zones.zoneCount == count);
}

} // namespace strativa
