/*
 * Sets up the --export mode. exportMode gives the record that names the mode, its two file
 * arguments, its options and their check, and exportReadings as the run. The run opens IN into a
 * Project, turns the flags into an ExportChoice, has writeExport fill a PrintZoneWriter, and
 * writes the writer's bytes to OUT.
 */
#include "batchio.h"
#include "batchmodes.h"

#include "model/export.h"
#include "model/printzonewriter.h"

#include <QCommandLineParser>

namespace strativa {

namespace {

void addExportOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("filtered"),
                      QStringLiteral("With --export: only the readings that pass the filter, "
                                     "with the values shown (smoothed with --smooth). Implied "
                                     "by --quality, --dip, --azimuth and --smooth.")});
    parser.addOption(
        {QStringLiteral("comma"), QStringLiteral("With --export: fields separated by commas.")});
    parser.addOption({QStringLiteral("csv"),
                      QStringLiteral("With --export: CSV for spreadsheets: one header row "
                                     "depth,dip,azimuth,quality, no title line, no blanks.")});
    parser.addOption({QStringLiteral("window-only"),
                      QStringLiteral("With --export: only the readings within the depth "
                                     "window (set with --window).")});
}

// Each of --csv and --comma is a whole layout of its own, so the pair is refused, returning false
// once the reason has been said.
bool checkExportOptions(const QCommandLineParser &parser)
{
    if (parser.isSet(QStringLiteral("csv")) && parser.isSet(QStringLiteral("comma"))) {
        fail(QStringLiteral("--csv and --comma are two layouts: choose one"));
        return false;
    }
    return true;
}

int exportReadings(const ModeRun &run)
{
    Project project;
    // An IN that cannot be opened ends the mode with status 1.
    if (!openWell(project, run))
        return 1;
    // Choosing which readings pass, or smoothing them, is asking for the readings that pass
    // with the values shown.
    const QCommandLineParser &parser = run.parser;
    // The fields are positional: filtered, comma, csv, window-only. For example, --dip 10,40 on
    // its own still gives the filtered output.
    const ExportChoice choice{
        parser.isSet(QStringLiteral("filtered")) || anySet(parser, kFilteringOptionNames),
        parser.isSet(QStringLiteral("comma")), parser.isSet(QStringLiteral("csv")),
        parser.isSet(QStringLiteral("window-only"))};
    PrintZoneWriter writer;
    writeExport(writer, project, choice);
    // files[1] is OUT, the second of the two file arguments. The status from writeOutput is the
    // mode's exit status.
    return writeOutput(run.files[1], writer.bytes());
}

} // namespace

BatchMode exportMode()
{
    // Each option pair comes with the message given when those options are used without --export.
    return {"export",
            "IN OUT",
            2,
            "Write the readings of IN (a dip or project file) to the text file OUT (all "
            "readings, print zones) and exit.",
            ModeStart::Core,
            addExportOptions,
            {{{"filtered", "comma"}, "--filtered and --comma go with --export"},
             {{"csv", "window-only"}, "--csv and --window-only go with --export"}},
            checkExportOptions,
            exportReadings};
}

} // namespace strativa
