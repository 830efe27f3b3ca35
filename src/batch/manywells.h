#pragma once

#include <QStringList>

class QCommandLineParser;

namespace strativa {
struct ModeRun;
}

namespace strativa {

// --batch OUTDIR IN...: many wells in one run. Each IN is a dip file, a project, a LAS or CSV
// table of picks, or a folder whose files of those kinds are taken in name order (not its
// subfolders). Every well runs in a worker process of its own (this program, started with
// --batch-well), at most --jobs at once, each within --time-limit seconds, so a well that
// crashes or hangs its worker fails alone. Each well leaves OUTDIR/NAME.svp (the project with
// the settings applied), OUTDIR/NAME.pdf (the pages) and OUTDIR/NAME.summary.csv (its line of
// the summary); OUTDIR/summary.csv then has a header and a line per well in input order. A
// progress line goes to standard error after each well unless --quiet. Status 0 when every
// well succeeded, 1 when any failed (the others done), 2 for a usage error.

// The many-wells options, added to the parser with the others.
void addManyWellsOptions(QCommandLineParser &parser);

// The options that go with --batch alone, and the message for one given without it.
inline const char *const kManyWellsOptionNames[] = {"jobs", "resume", "quiet", "time-limit"};
inline const char kManyWellsMisuse[] = "--jobs, --resume, --quiet and --time-limit go with --batch";

// The summary's header line, without its line end. Kept as it stands: the summaries of shards
// of a well list run apart are concatenated, and scripts read the columns by these names.
inline const char kSummaryHeader[] = "file,status,readings,top,bottom,cyl_L,cyl_P,cyl_rms,cone_L,"
                                     "cone_P,cone_V,cone_rms,message";

// Runs --batch with the files given (OUTDIR first) and gives the exit status. The options have
// been parsed; their values are checked here.
int runManyWells(int &argc, char **argv, const QCommandLineParser &parser,
                 const QStringList &files);

// Runs one well for runManyWells: --batch-well OUTBASE IN, with the settings, import and page
// options of the run. Writes OUTBASE.svp and OUTBASE.pdf and, on standard output, the well's
// fields of the summary after file and status; a failure is said on standard error (status 1).
// A field of a CSV line: quoted when it holds a comma, a quote or a line break.
QString csvField(const QString &text);

// The painting has been started (QGuiApplication).
int runOneWell(const ModeRun &run);

} // namespace strativa
