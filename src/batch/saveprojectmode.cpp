/*
 * Declares the save-project batch mode, which opens the well through openWell and writes it out as
 * a project file to OUT. The mode adds no options and no option check.
 */
#include "batchio.h"
#include "batchmodes.h"

#include "model/printzonewriter.h"
#include "model/projectfile.h"

namespace strativa {

namespace {

int saveProject(const ModeRun &run)
{
    Project project;
    if (!openWell(project, run))
        return 1;
    PrintZoneWriter writer;
    writeProject(writer, project);
    return writeOutput(run.files[1], writer.bytes());
}

} // namespace

BatchMode saveProjectMode()
{
    return {"save-project",
            "IN OUT",
            2,
            "Open IN (a dip or project file) and save it as the project file OUT, then exit.",
            ModeStart::Core,
            nullptr,
            {},
            nullptr,
            saveProject};
}

} // namespace strativa
