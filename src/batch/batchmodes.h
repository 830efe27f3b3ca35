#pragma once

#include "batchinput.h"

#include "plots/printing.h"

#include <QStringList>

#include <optional>
#include <vector>

class QCommandLineParser;

namespace strativa {

// What a mode must have started before it runs.
enum class ModeStart {
    Core,    // nothing to draw: the core application, which starts in a fraction of the time
    Drawing, // painting off screen (fonts, PDF) on Qt Gui: no widgets, no display
    Window,  // a main window of its own, which the window layer lends (see WindowLayer)
};

// What the command line gives a mode once every option has been read and checked.
struct ModeRun
{
    const QCommandLineParser &parser; // for the mode's own options, checked by checkOptions
    const QStringList &files;         // IN, then the mode's other operands
    const BatchInput &in;
    const BatchState &state;
};

// Options of a mode's own, and what is said when one of them is given without the mode.
struct OwnOptions
{
    std::vector<const char *> names;
    const char *misuse; // "--pages goes with --print"
};

struct BatchMode
{
    const char *name;     // the option that chooses the mode: "export"
    const char *operands; // its file names on the usage line: "IN OUT"
    int fileCount;        // how many file names it takes, IN included
    const char *help;     // its line in --help
    ModeStart start;
    // Adds the mode's own options to the parser; null when it has none.
    void (*addOptions)(QCommandLineParser &parser);
    std::vector<OwnOptions> own;
    // Checks the values of the mode's own options before anything starts; false, with the
    // message written, is a usage error. Null when there is nothing to check.
    bool (*checkOptions)(const QCommandLineParser &parser);
    // Runs the mode and gives the exit status; null for a mode the window layer runs.
    int (*run)(const ModeRun &run);
};

// Opens IN as every mode does: the stored preferences underneath, the input, then the settings
// of the command line. False, with the message written, when IN or a setting was refused.
bool openWell(Project &project, const ModeRun &run);

// The single-well modes, in the order the usage line names them.
const std::vector<BatchMode> &batchModes();

// The pages --pages names, all five in order without it; nothing when it names none.
std::optional<std::vector<PrintPage>> chosenPages(const QCommandLineParser &parser);

// The PDF pages' resolution, in dots per inch: fine enough for the thinnest pen.
inline constexpr int kPrintResolution = 1200;

// The modes' entries, one per file (exportmode.cpp, printmode.cpp, ...).
BatchMode exportMode();
BatchMode renderMode();
BatchMode saveProjectMode();
BatchMode printMode();
BatchMode fitMode();
BatchMode statsMode();
BatchMode zonesMode();

} // namespace strativa
