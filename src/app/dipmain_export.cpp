// The main window's Export Data: the export dialog and the text file it writes.

#include "dipmain.h"

namespace strativa {

void Dipmain::mnuexport_Click()
{
}

ExportDialog *Dipmain::exportDialog()
{
    return nullptr;
}

} // namespace strativa
