// The main window's well information: the header dialog, and the well name it puts on the
// depth display.

#include "dipmain.h"

#include "dialogs/wellinfo.h"

namespace strativa {

Wellinfo *Dipmain::wellInfoForm()
{
    if (!wellinfo_) {
        wellinfo_ = new Wellinfo(project_.well, this);
        connect(wellinfo_, &Wellinfo::horizonsRequested, this, &Dipmain::mnutopedit_Click);
        connect(wellinfo_, &Wellinfo::wellChanged, this, [this] {
            commitChange(tr("Well Information"));
            // Every display heads its picture with the header, not only the depth display.
            if (project_.loaded)
                drawViews();
        });
    }
    return wellinfo_;
}

void Dipmain::mnuwellinfo_Click()
{
    Wellinfo *form = wellInfoForm();
    form->show();
    form->raise();
    form->activateWindow();
}

} // namespace strativa
