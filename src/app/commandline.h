#pragma once

#include <QStringList>

namespace strativa {

struct BatchMode;
struct ModeRun;

// The window layer's part of the command line (see WindowLayer in batch/commandline.h).

// The main window, with the first of files opened when there is one; it runs until it is
// closed and gives the exit status. Without a display it ends with one line and status 1.
int openMainWindow(int &argc, char **argv, const QStringList &files);

// Runs a batch mode that draws through a fresh main window of its own (--render).
int runWindowMode(int &argc, char **argv, const BatchMode &mode, const ModeRun &run);

} // namespace strativa
