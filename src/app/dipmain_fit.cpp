// The main window's Fit Fold: the folds that best fit the readings in view, kept up to date
// while the dialog is open, and put in force on request.

#include "dipmain.h"

#include "dvaform.h"
#include "foldviews.h"
#include "platform.h"

#include "analysis/foldfit.h"
#include "dialogs/foldfitdialog.h"

#include <algorithm>

namespace strativa {

FoldFitDialog *Dipmain::foldFitDialog()
{
    if (!foldFitDialog_) {
        foldFitDialog_ = new FoldFitDialog(this);
        connect(foldFitDialog_, &FoldFitDialog::modelChosen, this, [this](const FoldModel &model) {
            foldViews_->setFoldModel(model, tr("Fit Fold"));
        });
        foldViews_->watchFitDialog(foldFitDialog_);
    }
    return foldFitDialog_;
}

void Dipmain::mnufitfold_Click()
{
    if (!project_.loaded)
        return;
    FoldFitDialog *dialog = foldFitDialog();
    {
        const BusyPointer busy(platform_);
        dialog->showFits(fitFold(project_));
    }
    if (!dialog->isVisible())
        placeFoldFitDialog();
    dialog->show();
    showFittedFold();
    dialog->raise();
    dialog->activateWindow();
}

void Dipmain::placeFoldFitDialog()
{
    // Under the DvA plot whose curve it moves, where the screen has room; beside the main
    // window otherwise, so that it covers the plots as little as it can.
    FoldFitDialog *dialog = foldFitDialog();
    dialog->adjustSize();
    const QRect anchor =
        foldViews_->dvaOpen() ? foldViews_->dva()->frameGeometry() : frameGeometry();
    QPoint at = foldViews_->dvaOpen() ? QPoint(anchor.left(), anchor.bottom() + 1)
                                      : QPoint(anchor.right() + 1, anchor.top());
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->sizeHint());
    at.setX(std::clamp(at.x(), screenArea_.left(),
                       std::max(screenArea_.left(), screenArea_.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), screenArea_.top(),
                       std::max(screenArea_.top(), screenArea_.bottom() + 1 - size.height())));
    dialog->move(at);
}

void Dipmain::refreshFoldFit()
{
    // The fits follow the readings in view: the depth window, the filter, the smoothing.
    if (foldFitDialog_ && foldFitDialog_->isVisible()) {
        foldFitDialog_->showFits(fitFold(project_));
        showFittedFold();
    }
}

void Dipmain::showFittedFold()
{
    // The model the readings call for, which the stereonet draws dashed beside the one in force.
    const FoldFits &fits = foldFitDialog_->fits();
    if (!fits.cylindrical.fitted())
        foldViews_->setFittedFold(std::nullopt);
    else
        foldViews_->setFittedFold(foldModelOf(conicalWarranted(fits) ? fits.conical
                                                                     : fits.cylindrical));
}

} // namespace strativa
