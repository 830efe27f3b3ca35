// The main window's Fit Fold: the folds that best fit the readings in view, kept up to date
// while the dialog is open, and put in force on request.

#include "dipmain.h"

#include "foldviews.h"
#include "platform.h"

#include "analysis/foldfit.h"
#include "dialogs/foldfitdialog.h"

namespace strativa {

FoldFitDialog *Dipmain::foldFitDialog()
{
    if (!foldFitDialog_) {
        foldFitDialog_ = new FoldFitDialog(this);
        connect(foldFitDialog_, &FoldFitDialog::modelChosen, this,
                [this](const FoldModel &model) { foldViews_->setFoldModel(model); });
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
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void Dipmain::refreshFoldFit()
{
    // The fits follow the readings in view: the depth window, the filter, the smoothing.
    if (foldFitDialog_ && foldFitDialog_->isVisible())
        foldFitDialog_->showFits(fitFold(project_));
}

} // namespace strativa
