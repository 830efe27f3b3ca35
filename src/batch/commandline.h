#pragma once

#include <QStringList>

namespace strativa {

struct BatchMode;
struct ModeRun;

// What the window layer lends the command line: the main window, and the modes that draw
// through a window of their own (ModeStart::Window). The batch layer itself never sees a
// widget, so a batch run that draws nothing, or paints only pages, starts no widgets at all.
struct WindowLayer
{
    // Opens the main window, with the file given when there is one, and runs it to the end.
    int (*openWindow)(int &argc, char **argv, const QStringList &files);
    // Runs a window mode, once its options have been read and checked.
    int (*runMode)(int &argc, char **argv, const BatchMode &mode, const ModeRun &run);
};

// The whole program as started from the command line. IN and FILE are dip files or project
// files (told apart by their first line, or by the extension "svp").
//   strativa [FILE]                   the main window, with FILE opened
//   strativa --export IN OUT          IN's readings as text, all of them, in print zones
//            [--filtered] [--comma]   only the readings that pass the filter, with the values
//                                     shown (implied by --quality, --dip, --azimuth and
//                                     --smooth); comma-separated
//   strativa --render IN OUTDIR       the displays of a fresh main window as PNG files
//   strativa --save-project IN OUT    the project that opening IN gives, as a project file
//   strativa --print IN OUT           the printed pages as a PDF file, Letter paper
//            [--pages LIST]           only these pages, in this order: montage, dad, dva,
//                                     tangent, lt separated by commas (default all five)
//   strativa --fit IN                 the fits of both fold models, as a table
// Each batch mode also takes the settings it puts into force over those of IN:
//            [--fold L,P,V] [--window TOP,BOTTOM] [--smooth mean|median,depth|point,LENGTH]
//            [--quality All|A,B,C,D] [--dip FROM,TO] [--azimuth FROM,TO]
// and --import, which reads IN as a table of picks (a LAS file or delimited text), each
// column found by its name:
//            [--columns DEPTH,DIP,AZIMUTH[,QUALITY]]  these columns instead (no quality
//                                     column unless a fourth is named)
//            [--type-column NAME] [--types LIST]     only the picks of these types
// A table whose columns or types cannot be told (none found, or several alike) is refused with
// the columns or types it has, as are readings the import refuses (status 1).
// IN is read once, so it may be a pipe or a FIFO; IN "-" is standard input and OUT "-" standard
// output. An OUT that is a device or a FIFO is written to as it is, never replaced; a folder, or
// a link that leads nowhere, is refused. File names are taken as the bytes given, UTF-8 or not.
// The command line is read before anything of the windowing system starts: --help, --version
// and usage errors (status 2) need no display. The batch modes open no window and need no
// display; --export, --save-project and --fit start without the windowing system at all, and
// --print without widgets. They write nothing but their files on success; an IN that cannot be
// read is named with the system's reason (status 1). The window without a display ends with
// one line and status 1. Returns the exit status.
int runCommandLine(int argc, char **argv, const WindowLayer &window);

} // namespace strativa
