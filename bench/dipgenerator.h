#pragma once

#include <QByteArray>

namespace strativa::bench {

// The text of a dip file as a logging contractor delivers it: a header line, then one reading
// a line (depth, dip, azimuth, quality class), CRLF line ends. Depths climb from 5000 ft at
// irregular steps of 0.1 to 1 ft, with now and then two neighbours swapped as in a spliced
// run, so the import's sort has real work to do. The same count always gives the same text.
QByteArray makeDipFileText(int readings);

// The picks of an image-log interpretation as a LAS 2.0 file (unwrapped, values in columns of
// fixed width, CRLF line ends) with the fifteen curves such a file carries: DEPT, the true dip
// and azimuth (DPTR, DPAZ), the confidence ICCO (0 to 4), the hole's deviation and azimuth, the
// apparent dip and azimuth, the trace's length, width, height and ends, the pick type DIPTYPE
// (mostly BEDDING, then FRACTURE, CROSS_BEDDING and BREAKOUT) and its code. About one row in a
// hundred has a -999.25 (the ~Well NULL) in a trace column, one in five hundred in the dip or
// azimuth. Depths climb from 2500 m in irregular steps. The same count gives the same text.
QByteArray makeLasPicksText(int picks);

// The same picks as comma-separated text with a header row, the pick types in double quotes,
// the values missing left empty.
QByteArray makeCsvPicksText(int picks);

} // namespace strativa::bench
