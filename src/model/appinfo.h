#pragma once

namespace strativa {

inline constexpr const char *kAppTitle = "Strativa SCAT Analysis";
inline constexpr const char *kAppName = "Strativa";
inline constexpr const char *kVersionText = "Version 2.0";
// The one line naming the program's origin: splash, About box, the foot of the depth display
// and of every printed page.
inline constexpr const char *kNoticeLine =
    "Strativa 2.0 - dipmeter interpretation by statistical curvature analysis";

} // namespace strativa
