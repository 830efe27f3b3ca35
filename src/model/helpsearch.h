#pragma once

#include <QString>

namespace strativa {

// The user guide's file name. File systems that tell letter case apart may hold it as
// "strv20.hlp" or "STRV20.HLP": any spelling is accepted.
inline constexpr const char *kHelpFileName = "StrV20.HLP";

// Looks for the user guide in the program's own folder first, then in each folder of
// pathVariable (the PATH text, its folders separated by this system's list separator: ":" here,
// ";" on Windows). Empty entries are skipped. Returns the guide's path, or an empty text when it
// is nowhere; a folder that cannot be read counts as not holding it.
QString findHelpFile(const QString &programFolder, const QString &pathVariable);

} // namespace strativa
