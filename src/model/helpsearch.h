#pragma once

#include <QString>

#include <vector>

class QIODevice;

namespace strativa {

// The user guide's file name. File systems that tell letter case apart may hold it as
// "strv20.hlp" or "STRV20.HLP": any spelling is accepted.
inline constexpr const char *kHelpFileName = "StrV20.HLP";

// Looks for the user guide in the program's own folder first, then in each folder of
// pathVariable (the PATH text, its folders separated by this system's list separator: ":" here,
// ";" on Windows). Empty entries are skipped. Returns the guide's path, or an empty text when it
// is nowhere; a folder that cannot be read counts as not holding it.
QString findHelpFile(const QString &programFolder, const QString &pathVariable);

// A topic of the guide: its heading's id ("topic7") and its title, the heading's HTML without
// its tags (entities still to be decoded by whoever shows it).
struct HelpTopic
{
    QString id;
    QString titleHtml;
};

// The largest guide the help window reads. The guide is some 30 KB; a file more than a hundred
// times larger is no guide of ours, and reading it whole would let it decide how much memory
// and time the help window takes.
inline constexpr qsizetype kMaxHelpFileBytes = 4 * 1024 * 1024;

// The topics of the guide, one HTML file whose topics are its level 1 and 2 headings carrying
// the ids "topic1", "topic2", ... as their first attribute, in the order of the file. Reads the
// device to its end; throws IoError when it cannot be read and FormatError when it holds more
// than kMaxHelpFileBytes. Time grows with the file's length alone, whatever it holds.
std::vector<HelpTopic> readHelpTopics(QIODevice &device);

} // namespace strativa
