#include "app/commandline.h"
#include "batch/commandline.h"

// The batch modes, which need no widgets, or the main window.
int main(int argc, char **argv)
{
    return strativa::runCommandLine(argc, argv,
                                    {strativa::openMainWindow, strativa::runWindowMode});
}
