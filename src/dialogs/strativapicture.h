#pragma once

#include <QIcon>

class QPainter;
class QRectF;

namespace strativa {

// The program's picture, drawn rather than stored: folded beds cut by a borehole, with a track
// of dip tadpoles beside it. It fills the splash window and the About box.
void paintStrativaPicture(QPainter &painter, const QRectF &area);

// The program's icon: a borehole with one tadpole, readable at 16 pixels.
QIcon strativaIcon();

} // namespace strativa
