#pragma once

namespace strativa {

// The whole program as started from the command line. IN and FILE are dip files or project
// files (told apart by their first line, or by the extension "svp").
//   strativa [FILE]                   the main window, with FILE opened
//   strativa --export IN OUT          IN's readings as text, all of them, in print zones
//            [--filtered] [--comma]   only the readings that pass the filter, with the values
//                                     shown; comma-separated
//   strativa --render IN OUTDIR       the displays of a fresh main window as PNG files
//   strativa --save-project IN OUT    the project that opening IN gives, as a project file
//   strativa --print IN OUT           the printed pages as a PDF file, Letter paper
//            [--pages LIST]           only these pages, in this order: montage, dad, dva,
//                                     tangent, lt separated by commas (default all five)
// Each batch mode also takes the settings it puts into force over those of IN:
//            [--fold L,P,V] [--window TOP,BOTTOM] [--smooth mean|median,depth|point,LENGTH]
//            [--quality All|A,B,C,D] [--dip FROM,TO] [--azimuth FROM,TO]
// The batch modes open no window and need no display; --export and --save-project start
// without the windowing system at all. Returns the exit status.
int runStrativa(int argc, char **argv);

} // namespace strativa
