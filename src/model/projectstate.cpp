/*
 * Copies the user-set parts of a Project into a ProjectState value and back, and compares two
 * states for changes to the interpretation. Capture takes every field. Restoring and comparing
 * both leave the toolbar help alone, and the view fields are restored only when asked for.
 */
#include "projectstate.h"

namespace strativa {

ProjectState captureProjectState(const Project &project)
{
    return {project.well,
            project.horizons,
            project.interpretations,
            project.fold,
            project.zones,
            project.display,
            project.filter,
            project.smoothing,
            project.smoothingOn,
            project.window,
            project.shownInterpretationName};
}

bool sameInterpretation(const ProjectState &a, const ProjectState &b)
{
    // Giving the copy of b the view and toolbar help of a leaves the defaulted == to judge
    // everything else.
    ProjectState view = b;
    view.window = a.window;
    view.shownInterpretationName = a.shownInterpretationName;
    view.display.toolbarHelp = a.display.toolbarHelp;
    return a == view;
}

void restoreProjectState(Project &project, const ProjectState &state, bool withView)
{
    project.well = state.well;
    project.horizons = state.horizons;
    project.interpretations = state.interpretations;
    project.fold = state.fold;
    project.zones = state.zones;
    // Read before the whole display is replaced, so that the program's preference survives the
    // restore.
    const bool toolbarHelp = project.display.toolbarHelp;
    project.display = state.display;
    project.display.toolbarHelp = toolbarHelp;
    project.filter = state.filter;
    project.smoothing = state.smoothing;
    project.smoothingOn = state.smoothingOn;
    if (withView) {
        project.window = state.window;
        project.shownInterpretationName = state.shownInterpretationName;
    }
}

} // namespace strativa
