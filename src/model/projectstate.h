#pragma once

#include "project.h"

namespace strativa {

// What an interpretation change can touch: everything the user sets about the well and its
// analysis, but not the readings (no edit changes a depth, dip or azimuth) nor the file names
// and load flags. A value, cheap to copy, so that the Edit menu can keep the state before and
// after each step.
struct ProjectState
{
    WellInfo well;
    std::vector<Horizon> horizons;
    std::vector<Interpretation> interpretations;
    FoldModel fold;
    ColorZones zones;
    DisplaySettings display;
    DataFilter filter;
    SmoothingParams smoothing;
    bool smoothingOn = false;
    // Where the user looks: kept apart because scrolling and zooming are navigation, not
    // changes; only a step that moves the window itself (Retrieve) carries them back.
    DepthWindow window;
    QString shownInterpretationName;

    bool operator==(const ProjectState &) const = default;
};

ProjectState captureProjectState(const Project &project);

// Whether two states differ in more than where the user looks and the toolbar help, which is
// a preference of the program rather than of the project.
bool sameInterpretation(const ProjectState &a, const ProjectState &b);

// Puts state into project. The depth window and the name heading the displays are put back
// only with withView; the toolbar help always stays as it is. The readings' filter flags and
// smoothed values are left to the caller, who recomputes them from the filter and smoothing.
void restoreProjectState(Project &project, const ProjectState &state, bool withView);

} // namespace strativa
