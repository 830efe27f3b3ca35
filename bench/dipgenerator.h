#pragma once

#include <QByteArray>

namespace strativa::bench {

// The text of a dip file as a logging contractor delivers it: a header line, then one reading
// a line (depth, dip, azimuth, quality class), CRLF line ends. Depths climb from 5000 ft at
// irregular steps of 0.1 to 1 ft, with now and then two neighbours swapped as in a spliced
// run, so the import's sort has real work to do. The same count always gives the same text.
QByteArray makeDipFileText(int readings);

} // namespace strativa::bench
