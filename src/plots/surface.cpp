/*
 * Places text centred on x, with its vertical middle on y, one row's height (the height of
 * "00000") tall.
 */
#include "surface.h"

namespace strativa {

void Surface::printCentred(const QString &text, double x, double y)
{
    currentX = x - textWidth(text) / 2;
    currentY = y - textHeight(QStringLiteral("00000")) / 2;
    print(text);
}

} // namespace strativa
