#pragma once

namespace strativa {

// The whole program as started from the command line:
//   strativa [FILE]                 the main window, with FILE opened
//   strativa --export IN OUT        IN's readings as text, all of them, in print zones
//   strativa --render IN OUTDIR     the displays of a fresh main window as PNG files
// The two batch modes open no window and need no display. Returns the exit status.
int runStrativa(int argc, char **argv);

} // namespace strativa
