// The main window's Save Bitmap: each plot's picture as a bitmap file.

#include "dipmain.h"

namespace strativa {

void Dipmain::mnugdad_Click()
{
}

void Dipmain::mnugdva_Click()
{
}

void Dipmain::mnugtan_Click()
{
}

void Dipmain::mnuglt_Click()
{
}

} // namespace strativa
