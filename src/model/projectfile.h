#pragma once

#include "printzonewriter.h"
#include "project.h"

namespace strativa {

class ListReader;

// The tag on the first line of a project file of the current layout. Files whose first field is
// anything else are of the older layout, without the vertex angle and the four plot dip limits.
inline constexpr const char *kProjectTag = "STRATIVAV2";

// Everything a project file holds, read in full before any of it is put into force, so that a
// file refused half-way leaves the open project as it was.
struct ProjectFile
{
    bool currentLayout = true;
    WellInfo well;
    Interpretation currentState; // the live settings when the file was written; no window
    std::vector<Interpretation> interpretations;
    std::vector<Horizon> horizons; // in file order
    DipDataSet data;               // classed, with pole vectors; filter flags still to set
};

// Writes the project in the current layout: the well header, the live settings, the
// interpretations, the horizons and the readings with their dips and azimuths as read (a
// project saved while smoothing is on keeps the values of the file). Whatever the project
// holds, the file is one readProject takes: a text that a field cannot carry as it stands is
// quoted, a line end or a NUL within a text becomes a blank, and a setting the file keeps as a
// number is written as the number its text begins with.
void writeProject(PrintZoneWriter &out, const Project &project);

// Reads a project file of either layout. What the older layout lacks (the vertex angle and the
// four plot dip limits, also of every interpretation) takes the values live in the project;
// a unit or location choice with neither option set keeps the live one too.
// Every count is checked before a table is filled, and every setting that the displays divide
// by or loop over is checked to be in range. Readings out of depth order (a file edited by
// hand) are sorted as a dip file's readings are. Throws FormatError (binary data, the end of the
// file reached early, a count or a setting out of range) or ConversionError (text where a
// number is needed).
ProjectFile readProject(ListReader &reader, const Project &live);

// Puts a project file that was read in full into the project, in place of the open one: its
// well, settings, interpretations, horizons (sorted by depth) and readings, the depth window
// over all of them and the colour zones starting at the first reading. The readings' filter
// flags are left to the caller.
void installProject(Project &project, ProjectFile file);

// Sorts the horizons by ascending depth with the sort that orders the readings, so that
// horizons of equal depth keep the order earlier files and printouts show.
void sortHorizonsByDepth(std::vector<Horizon> &horizons);

// The path with the file name's extension replaced by extension (added when it has none), as
// Save makes a project's name from the dip file's and the export and horizon files propose
// theirs. An extension that differs only in case is kept: on Linux it is another file.
QString pathWithExtension(const QString &path, const QString &extension);

} // namespace strativa
