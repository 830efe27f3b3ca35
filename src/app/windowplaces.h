#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include <optional>

namespace strativa {

class SettingsStore;

// Where the user left a window, kept between runs in the program's own settings (not the
// preferences): its geometry without the frame, under the window's name.
std::optional<QRect> rememberedPlace(const SettingsStore *store, const QString &window);
void rememberPlace(SettingsStore *store, const QString &window, QRect geometry);

// A remembered geometry brought wholly into the screen area that windows may take, frame
// included: a window left on a screen that is gone, or larger than this one, comes back in
// sight, as large as the area allows and as near its old place as it can be.
QRect fitIntoArea(QRect geometry, QMargins frame, QRect area);

} // namespace strativa
