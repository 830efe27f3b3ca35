// The main window's Help menu: the user guide and the About box.

#include "dipmain.h"

namespace strativa {

void Dipmain::mnucontents_Click()
{
}

void Dipmain::mnuhoh_Click()
{
}

void Dipmain::mnuabout_Click()
{
}

} // namespace strativa
