// The main window's well information: the header dialog, and the well name it puts on the depth display.

#include "dipmain.h"

namespace strativa {

void Dipmain::mnuwellinfo_Click()
{
}

Wellinfo *Dipmain::wellInfoForm()
{
    return nullptr;
}

} // namespace strativa
