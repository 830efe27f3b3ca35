#include "batchmodes.h"

namespace strativa {

// The table of the single-well modes. To add a mode --NAME:
//  1. write batch/NAMEmode.cpp with a function NAMEMode() that fills a BatchMode: the option,
//     its operands and help line, what it starts (ModeStart), its own options with the message
//     for each given without the mode, a check of their values, and run(), which opens IN with
//     openInput and applyState as the other modes do and gives the exit status;
//  2. declare NAMEMode() in batchmodes.h and put it in the list below, where the usage line
//     should name it;
//  3. add the file to strativa_batch in src/CMakeLists.txt.
// The command line then parses, checks, names and runs it with the others: the usage line,
// the "goes with" messages and the help come from this list.
bool openWell(Project &project, const ModeRun &run)
{
    loadBatchPreferences(project);
    return openInput(project, run.in) && applyState(project, run.state);
}

const std::vector<BatchMode> &batchModes()
{
    static const std::vector<BatchMode> modes = {
        exportMode(), renderMode(), saveProjectMode(), printMode(), fitMode(), statsMode(), zonesMode(),
    };
    return modes;
}

} // namespace strativa
