// The main window's preferences: loaded at start-up, saved by Save Preferences only.

#include "dipmain.h"

namespace strativa {

void Dipmain::mnusaveini_Click()
{
}

} // namespace strativa
