/*
 * Keeps each window's geometry as "x,y,width,height" text under a "Windows/" key, reads it back,
 * and moves a geometry into a screen area. Reading gives nothing for no store, no key, a wrong
 * part count, a part that is not an integer, or a width or height that is not positive. A damaged
 * entry therefore acts like none.
 */
#include "windowplaces.h"

#include "model/preferences.h"

#include <QStringList>

#include <algorithm>

namespace strativa {

namespace {

QString placeKey(const QString &window)
{
    return QStringLiteral("Windows/") + window;
}

} // namespace

std::optional<QRect> rememberedPlace(const SettingsStore *store, const QString &window)
{
    if (!store)
        return std::nullopt;
    const std::optional<QString> text = store->value(placeKey(window));
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(u',');
    // "10,20,300" and "1,2,3,4," both fail here.
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Negative positions are kept; only the size must be positive.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

void rememberPlace(SettingsStore *store, const QString &window, QRect geometry)
{
    // An empty or invalid rectangle is not written, and the earlier entry stays.
    if (!store || !geometry.isValid())
        return;
    store->setValue(placeKey(window), QStringLiteral("%1,%2,%3,%4")
                                          .arg(geometry.x())
                                          .arg(geometry.y())
                                          .arg(geometry.width())
                                          .arg(geometry.height()));
}

QRect fitIntoArea(QRect geometry, QMargins frame, QRect area)
{
    const QRect inner = area.marginsRemoved(frame);
    // With area (0,0,1920,1080) and frame (8,31,8,8), the inner area is 1904 by 1041 at (8,31); an
    // 800 by 600 window at x 2500 moves to x 1112, and y 100 stays.
    const int width = std::clamp(geometry.width(), 1, std::max(1, inner.width()));
    const int height = std::clamp(geometry.height(), 1, std::max(1, inner.height()));
    const int left =
        std::max(inner.left(), std::min(geometry.left(), inner.left() + inner.width() - width));
    const int top =
        std::max(inner.top(), std::min(geometry.top(), inner.top() + inner.height() - height));
    return {left, top, width, height};
}

} // namespace strativa
