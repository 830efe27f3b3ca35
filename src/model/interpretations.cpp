/*
 * Copies the analysis state between a project and its table of saved interpretations.
 * captureInterpretation reads the window, fold model, check marks, filter, display settings and
 * colour zones into an Interpretation, and applyInterpretationSettings writes all but the window
 * back, converting the kept values to the types the menus use. saveInterpretation appends a
 * captured state when there is room, retrieveInterpretation sets the window and then applies the
 * rest, and deleteInterpretation removes one slot.
 */
#include "interpretations.h"

namespace strativa {

Interpretation captureInterpretation(const Project &project)
{
    Interpretation state;
    state.top = project.window.top;
    state.bottom = project.window.bottom;
    state.fold = project.fold;
    const DisplaySettings &display = project.display;
    state.showHorizons = display.showHorizons;
    state.showTadpoles = display.showTadpoles;
    state.qualityChecks = project.filter.qualityChecks;
    // The filter bounds are kept as loose values made from their texts; interpretationFilter turns
    // them back into texts.
    for (int j = 0; j < DataFilter::BoundCount; ++j)
        state.filterTexts[j] = looseFromText(project.filter.bounds[j]);
    state.showCurves = display.showCurves;
    state.curveWidth = display.curveWidth;
    state.symbolType = display.symbolType;
    state.tangentLimit = display.tangentLimit;
    state.dvaLimit = display.dvaLimit;
    state.dadLimit = display.dadLimit;
    state.ldipLimit = display.ldipLimit;
    state.tdipLimit = display.tdipLimit;
    state.binCount = display.binCount;
    const ColorZones &zones = project.zones;
    state.zoneCount = zones.zoneCount;
    // Every zone colour is kept, whatever the zone count.
    for (int k = 0; k < kMaxZones; ++k)
        state.zoneColor[k] = double(zones.zoneColor[k]);
    // Boundaries are counted from 1: with a zone count of 3, boundaries 1, 2 and 3 are copied and
    // the rest of state keeps its defaults.
    for (int k = 1; k <= zones.zoneCount; ++k)
        state.boundary[k] = zones.boundary[k];
    return state;
}

DataFilter interpretationFilter(const Interpretation &state)
{
    DataFilter filter;
    filter.qualityChecks = state.qualityChecks;
    for (int j = 0; j < DataFilter::BoundCount; ++j)
        filter.bounds[j] = state.filterTexts[j].toString();
    return filter;
}

void applyInterpretationSettings(Project &project, const Interpretation &state)
{
    project.fold = state.fold;
    DisplaySettings &display = project.display;
    display.showHorizons = state.showHorizons;
    display.showTadpoles = state.showTadpoles;
    project.filter = interpretationFilter(state);
    display.showCurves = state.showCurves;
    display.curveWidth = toInt16(state.curveWidth);
    display.symbolType = state.symbolType;
    display.tangentLimit = toInt16(state.tangentLimit);
    display.dvaLimit = toInt16(state.dvaLimit);
    display.dadLimit = toInt16(state.dadLimit);
    display.ldipLimit = toInt16(state.ldipLimit);
    display.tdipLimit = toInt16(state.tdipLimit);
    display.binCount = state.binCount;
    ColorZones &zones = project.zones;
    // The count is set before the boundary loop, which reads it back as its upper bound.
    zones.zoneCount = toInt16(state.zoneCount);
    for (int k = 0; k < kMaxZones; ++k)
        zones.zoneColor[k] = Rgb(state.zoneColor[k].toDouble());
    for (int k = 1; k <= zones.zoneCount; ++k)
        zones.boundary[k] = state.boundary[k].toDouble();
}

bool saveInterpretation(Project &project, const QString &name)
{
    // A full table leaves both the interpretations and the shown name unchanged.
    if (project.interpretationCount() >= kMaxInterpretations)
        return false;
    Interpretation state = captureInterpretation(project);
    state.name = name;
    project.interpretations.push_back(std::move(state));
    project.shownInterpretationName = name;
    return true;
}

void retrieveInterpretation(Project &project, int slot)
{
    const Interpretation &state = project.interpretations.at(slot);
    project.shownInterpretationName = state.name;
    // The window is set here because applyInterpretationSettings leaves it alone.
    project.window = {state.top.toDouble(), state.bottom.toDouble()};
    applyInterpretationSettings(project, state);
}

void deleteInterpretation(Project &project, int slot)
{
    // A slot outside the table is ignored.
    if (slot < 0 || slot >= project.interpretationCount())
        return;
    // The shown name is not touched, so it may still name the removed interpretation.
    project.interpretations.erase(project.interpretations.begin() + slot);
}

} // namespace strativa
