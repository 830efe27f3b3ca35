// The main window's Edit menu history: each change to the interpretation is one step, kept as
// the project before and after it, that Undo and Redo put back into force.

#include "dipmain.h"

#include "analysis/datafilter.h"
#include "analysis/smoothing.h"

#include <QRadioButton>
#include <QUndoStack>

namespace strativa {

class Dipmain::ProjectStep : public QUndoCommand
{
public:
    ProjectStep(Dipmain &window, const QString &text, ProjectState before, ProjectState after,
                bool withView, bool marksChanged)
        : QUndoCommand(text), window_(window), before_(std::move(before)), after_(std::move(after)),
          withView_(withView), marksChanged_(marksChanged)
    {}

    // The stack moves its index once the step has been applied: whether the project is then
    // at its saved state is worked out from the index the step leads to.
    void undo() override
    {
        const QUndoStack &stack = window_.undoStack();
        window_.applyStep(before_, withView_, marksChanged_,
                          stack.cleanIndex() == stack.index() - 1);
    }
    void redo() override
    {
        // Pushed once the command has made the change: only a later Redo puts it back.
        const QUndoStack &stack = window_.undoStack();
        if (done_)
            window_.applyStep(after_, withView_, marksChanged_,
                              stack.cleanIndex() == stack.index() + 1);
        done_ = true;
    }

private:
    Dipmain &window_;
    ProjectState before_;
    ProjectState after_;
    bool withView_;
    bool marksChanged_;
    bool done_ = false;
};

Dipmain::View Dipmain::currentView() const
{
    return {project_.window, project_.shownInterpretationName};
}

void Dipmain::commitChange(const QString &text, const std::optional<View> &viewBefore,
                           bool marksChanged)
{
    ProjectState before = committed_;
    ProjectState after = captureProjectState(project_);
    committed_ = after;
    if (viewBefore) {
        before.window = viewBefore->window;
        before.shownInterpretationName = viewBefore->shownInterpretationName;
    }
    const bool viewMoved =
        viewBefore && (before.window != after.window ||
                       before.shownInterpretationName != after.shownInterpretationName);
    if (sameInterpretation(before, after) && !viewMoved)
        return;
    if (marksChanged)
        markProjectChanged();
    undoStack_->push(new ProjectStep(*this, text, std::move(before), std::move(after),
                                     viewBefore.has_value(), marksChanged));
}

void Dipmain::clearHistory()
{
    undoStack_->clear();
    // A project just read or imported has not been saved as it stands: no Undo makes it so.
    undoStack_->resetClean();
    committed_ = captureProjectState(project_);
}

void Dipmain::applyStep(const ProjectState &state, bool withView, bool marksChanged, bool clean)
{
    restoreProjectState(project_, state, withView);
    committed_ = captureProjectState(project_);
    applySettingsToMenus();
    if (!project_.data.empty()) {
        // The readings shown follow the filter and the smoothing of the state, as after a load.
        applyDataFilter(project_.data, project_.filter);
        if (project_.smoothingOn)
            (void)smoothData(project_.data, project_.smoothing);
        else
            unsmoothData(project_.data);
    }
    option1_[project_.smoothingOn ? 1 : 0]->setChecked(true);
    if (project_.loaded)
        redrawViews();
    refreshProjectDialogs();
    // Back at the state last saved, the project is as its file; elsewhere a step that changed
    // what the file keeps leaves it changed.
    if (clean)
        project_.projectChanged = false;
    else if (marksChanged)
        project_.projectChanged = true;
    updateCaption();
}

} // namespace strativa
