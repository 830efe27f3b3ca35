#pragma once

namespace strativa {

// The whole program as started from the command line:
//   strativa [FILE]                 the main window, with FILE opened
//   strativa --export IN OUT        IN's readings as text, all of them, in print zones
//            [--filtered] [--comma] [--smooth mean|median,depth|point,LENGTH]
//            [--quality All|A,B,C,D] [--dip FROM,TO] [--azimuth FROM,TO]
//                                   only the readings that pass the filter, with the values
//                                   shown; comma-separated; smoothed; the filter's settings
//   strativa --render IN OUTDIR     the displays of a fresh main window as PNG files
// The two batch modes open no window and need no display. Returns the exit status.
int runStrativa(int argc, char **argv);

} // namespace strativa
