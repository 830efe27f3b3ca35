#include "batchio.h"
#include "batchmodes.h"
#include "optionvalues.h"

#include "app/printio.h"

#include <QCommandLineParser>
#include <QPageLayout>

namespace strativa {

namespace {

void addPrintOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("pages"),
                      QStringLiteral("With --print: the pages to print in the order given, "
                                     "names from montage, dad, dva, tangent, lt and stereonet "
                                     "separated by commas (default the first five, in that "
                                     "order)."),
                      QStringLiteral("LIST")});
}

bool checkPrintOptions(const QCommandLineParser &parser)
{
    if (chosenPages(parser))
        return true;
    fail(QStringLiteral("--pages takes page names separated by commas, from "
                        "montage, dad, dva, tangent, lt and stereonet, for example tangent,dva"));
    return false;
}

// Opens IN as the other batch modes do and prints the pages as Print does into the PDF file
// out: on the paper the page layouts were made for (US Letter, portrait), at a resolution fine
// enough for the thinnest pen.
int printToPdf(const ModeRun &run)
{
    Project project;
    loadBatchPreferences(project);
    if (!openInput(project, run.in))
        return 1;
    // A fold given is a fold to be seen, as with --render.
    if (run.state.fold)
        project.display.showCurves = true;
    if (!applyState(project, run.state))
        return 1;
    const PrintJob job{*chosenPages(run.parser), todayAsPlotted(), {}};
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    const QString &out = run.files[1];
    return writeOutput(out,
                       [&] { writeBytes(out, pdfBytes(project, job, letter, kPrintResolution)); });
}

} // namespace

std::optional<std::vector<PrintPage>> chosenPages(const QCommandLineParser &parser)
{
    if (!parser.isSet(QStringLiteral("pages")))
        return std::vector<PrintPage>(std::begin(kStandardPrintPages),
                                      std::end(kStandardPrintPages));
    return parsePages(parser.value(QStringLiteral("pages")));
}

BatchMode printMode()
{
    return {"print",
            "IN OUT",
            2,
            "Open IN (a dip or project file) and print its pages as Print does into the PDF "
            "file OUT (Letter paper), then exit.",
            ModeStart::Drawing,
            addPrintOptions,
            {{{"pages"}, "--pages goes with --print"}},
            checkPrintOptions,
            printToPdf};
}

} // namespace strativa
