// The main window's horizons: the dialog of formation tops and its horizon files.

#include "dipmain.h"

namespace strativa {

void Dipmain::mnutopedit_Click()
{
}

Form5 *Dipmain::horizonsForm()
{
    return nullptr;
}

} // namespace strativa
