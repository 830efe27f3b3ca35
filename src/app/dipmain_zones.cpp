// The main window's Propose Zones: the depth zones of one structure each, kept up to date with
// the dialog's penalty, drawn as bands beside the colour bar, and put in force as colour zones,
// as the depth window or as interpretations.

#include "dipmain.h"

#include "platform.h"
#include "surfaceview.h"

#include "analysis/zoning.h"
#include "dialogs/zonesdialog.h"
#include "model/interpretations.h"
#include "plots/imagesurface.h"

#include <algorithm>
#include <cmath>

namespace strativa {

namespace {

// The bands stand right of the colour bar, in two greys by turns, so that neighbouring zones
// part clearly whatever the colour zones are.
constexpr double kBandLeft = kColorBarRight + 60;
constexpr double kBandRight = kBandLeft + 180;
constexpr Rgb kBandColours[2] = {rgb(96, 96, 96), rgb(200, 200, 200)};

} // namespace

ZonesDialog *Dipmain::zonesDialog()
{
    if (!zonesDialog_) {
        zonesDialog_ = new ZonesDialog(this);
        connect(zonesDialog_, &ZonesDialog::penaltyChanged, this, [this] { proposeZones(); });
        connect(zonesDialog_, &ZonesDialog::zoneChosen, this, &Dipmain::showZone);
        connect(zonesDialog_, &ZonesDialog::colourZonesRequested, this, [this] {
            setColorZones(colorZonesOf(zonesDialog_->zoning(), project_.zones,
                                       project_.data.depth.front(), project_.data.depth.back()));
        });
        connect(zonesDialog_, &ZonesDialog::interpretationsRequested, this,
                &Dipmain::saveZonesAsInterpretations);
        // The bands go with the dialog.
        connect(zonesDialog_, &ZonesDialog::closed, this, [this] {
            if (project_.loaded && !project_.data.empty())
                drawDepthDisplay();
        });
    }
    return zonesDialog_;
}

void Dipmain::mnuzones_Click()
{
    if (!project_.loaded || project_.data.empty())
        return;
    ZonesDialog *dialog = zonesDialog();
    {
        const BusyPointer busy(platform_);
        const ZoningReadings readings = zoningReadings(project_);
        zoneProposer_ =
            std::make_shared<const ZoneProposer>(readings.depths, readings.dips, readings.azimuths);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    proposeZones();
}

void Dipmain::proposeZones()
{
    if (!zonesDialog_ || !zoneProposer_)
        return;
    zonesDialog_->showZoning(zoneProposer_->propose({.penalty = zonesDialog_->penalty()}));
    drawDepthDisplay();
}

void Dipmain::drawZoneBands(Surface &surface)
{
    if (!zonesDialog_ || !zonesDialog_->isVisible())
        return;
    const FillStyle fillStyle = surface.fillStyle;
    const Rgb fillColor = surface.fillColor;
    surface.fillStyle = FillStyle::Solid;
    const auto &zones = zonesDialog_->zoning().zones;
    for (std::size_t k = 0; k < zones.size(); ++k) {
        // A zone's band runs from its first reading to its last, within the window.
        const double top = std::max(zones[k].top, project_.window.top);
        const double bottom = std::min(zones[k].bottom, project_.window.bottom);
        if (top > bottom)
            continue;
        surface.fillColor = kBandColours[k % 2];
        surface.box(kBandLeft, axis_.y(top), kBandRight,
                    std::max(axis_.y(bottom), axis_.y(top) + 15), rgb(0, 0, 0));
    }
    surface.fillStyle = fillStyle;
    surface.fillColor = fillColor;
}

void Dipmain::showZone(int zone)
{
    const auto &zones = zonesDialog()->zoning().zones;
    if (zone < 0 || zone >= int(zones.size()))
        return;
    // As a zoom: Unzoom goes back to the window shown before.
    zoom_.push(project_.window);
    updateUnzoom();
    project_.shownInterpretationName.clear();
    project_.window = {zones[std::size_t(zone)].top, zones[std::size_t(zone)].bottom};
    redrawViews();
}

void Dipmain::setColorZones(const ColorZones &zones)
{
    project_.zones = zones;
    applySettingsToMenus();
    replotAll();
    commitChange(tr("Use as Colour Zones"));
}

void Dipmain::saveZonesAsInterpretations()
{
    const auto &zones = zonesDialog()->zoning().zones;
    if (project_.interpretationCount() + int(zones.size()) > kMaxInterpretations) {
        platform_.message({tr("Warning"),
                           tr("Only 50 interpretations can be saved: %1 zones do not fit beside "
                              "the %2 saved.")
                               .arg(zones.size())
                               .arg(project_.interpretationCount()),
                           MessageIcon::Exclamation});
        return;
    }
    // Each zone is saved as its own depth window with its fold (beds of one dip keep the fold
    // in force); the window and the fold in force stay as they are.
    const DepthWindow window = project_.window;
    const FoldModel fold = project_.fold;
    const QString shown = project_.shownInterpretationName;
    for (std::size_t k = 0; k < zones.size(); ++k) {
        const StructuralZone &zone = zones[k];
        project_.window = {zone.top, zone.bottom};
        if (zone.model != ZoneModel::Uniform) {
            const auto tenths = [](double v) { return Loose(std::round(v * 10) / 10 + 0.0); };
            project_.fold = {tenths(zone.longitudinal), tenths(zone.plunge), tenths(zone.vertex)};
        } else {
            project_.fold = fold;
        }
        saveInterpretation(project_, tr("Zone %1 %2-%3 %4")
                                         .arg(k + 1)
                                         .arg(zone.top, 0, 'g', 10)
                                         .arg(zone.bottom, 0, 'g', 10)
                                         .arg(zoneModelName(zone.model)));
    }
    project_.window = window;
    project_.fold = fold;
    project_.shownInterpretationName = shown;
    refreshProjectDialogs();
    commitChange(tr("Save Zones as Interpretations"));
}

} // namespace strativa
