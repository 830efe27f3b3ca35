// The main window's horizons: the dialog of formation tops and its horizon files.

#include "dipmain.h"

#include "platform.h"
#include "projectio.h"

#include "dialogs/form5.h"
#include "model/projectfile.h"

namespace strativa {

namespace {

const char *const kHorizonFilter = "Horizon Files (*.hor)|*.hor|All Files (*.*)|*.*";

} // namespace

Form5 *Dipmain::horizonsForm()
{
    if (!form5_) {
        form5_ = new Form5(project_, this);
        connect(form5_, &QDialog::accepted, this, &Dipmain::horizonsAccepted);
        connect(form5_, &Form5::openFileRequested, this, &Dipmain::horizonOpenRequested);
        connect(form5_, &Form5::saveFileRequested, this, &Dipmain::horizonSaveRequested);
    }
    return form5_;
}

void Dipmain::mnutopedit_Click()
{
    Form5 *form = horizonsForm();
    form->show();
    form->raise();
    form->activateWindow();
}

void Dipmain::horizonsAccepted()
{
    commitChange(tr("Horizons"));
    if (project_.display.showHorizons)
        redrawViews();
}

void Dipmain::horizonOpenRequested()
{
    const std::optional<QString> path = platform_.openFileName(
        {tr("Open Horizon File"), tr(kHorizonFilter), {}, QStringLiteral("*.hor")});
    if (!path)
        return;
    std::vector<Horizon> horizons;
    {
        std::optional<BusyPointer> busy(platform_);
        try {
            horizons = openHorizonFile(*path);
        } catch (const std::exception &) {
            busy.reset();
            platform_.message({tr("Open Horizon File"),
                               tr("This is not a valid Strativa horizon file."),
                               MessageIcon::Exclamation});
            return;
        }
    }
    // Into the grid only: the project takes them on OK.
    form5_->showHorizons(horizons);
}

void Dipmain::horizonSaveRequested()
{
    // Save File commits the grid as OK does, so that the project and the file written from it
    // hold the same horizons; the project has then changed as after OK.
    if (form5_->commitGrid()) {
        commitChange(tr("Horizons"));
        if (project_.display.showHorizons)
            redrawViews();
    }
    // The horizons of well.svp are proposed as well.hor beside it.
    const QString proposed =
        project_.projectFileName.isEmpty()
            ? QString()
            : pathWithExtension(project_.projectFileName, QStringLiteral("hor"));
    const std::optional<QString> path = platform_.saveFileName(
        {tr("Save Horizon File"), tr(kHorizonFilter), QStringLiteral("hor"), proposed});
    if (!path)
        return;
    writeOrReport(*path, tr("Save Horizon File"), tr("The horizons could not be saved to %1."),
                  [&] { saveHorizonFile(project_.horizons, *path); });
}

} // namespace strativa
