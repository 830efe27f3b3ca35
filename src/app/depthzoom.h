#pragma once

#include "model/project.h"

#include <array>
#include <optional>

namespace strativa {

// The zoom of the depth displays: armed by the Zoom command, carried out by a drag on the
// depth display or on the longitudinal and transverse plot, and undone step by step by
// Unzoom from the windows shown before each zoom, newest first.
class DepthZoom
{
public:
    static constexpr int kHistoryLength = 20;

    DepthZoom() { clear(); }

    bool armed = false;

    // Remembers the window shown before a zoom; the oldest of twenty is dropped.
    void push(const DepthWindow &window)
    {
        for (int i = kHistoryLength - 1; i > 0; --i)
            history_[i] = history_[i - 1];
        history_[0] = window;
    }
    // The newest window remembered, taken off the history; nothing when it is empty.
    std::optional<DepthWindow> pop()
    {
        if (empty())
            return std::nullopt;
        const DepthWindow newest = history_[0];
        for (int i = 0; i < kHistoryLength; ++i)
            history_[i] = history_[i + 1];
        return newest;
    }
    void clear() { history_.fill({kEmpty, kEmpty}); }
    // Whether there is no window to go back to.
    bool empty() const { return history_[0].bottom == kEmpty; }

private:
    static constexpr double kEmpty = -999;
    // One entry more than is ever filled, so that shifting down empties the last.
    std::array<DepthWindow, kHistoryLength + 1> history_;
};

} // namespace strativa
