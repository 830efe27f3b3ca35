#include "batchio.h"
#include "batchmodes.h"
#include "manywells.h"

#include "analysis/foldfit.h"
#include "analysis/stereonet.h"
#include "analysis/zoning.h"
#include "app/printio.h"
#include "model/printzonewriter.h"
#include "model/projectfile.h"

#include <QCommandLineParser>
#include <QPageLayout>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

namespace strativa {

namespace {

// A depth as a spreadsheet reads it back: the shortest text of the same double.
QString shortestNumber(double value)
{
    char digits[32];
    const char *end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return QString::fromLatin1(digits, end - digits);
}

// The values --fit prints for the summary: L, P and the RMS misfit of the cylinder, L, P, V
// and the RMS misfit of the cone, empty where a model has no fit. Taken from the very table
// --fit prints, so that the two never disagree in a digit.
QStringList foldFields(const FoldFits &fits)
{
    const QStringList lines = foldFitTable(fits).split(u'\n', Qt::SkipEmptyParts);
    // model L P V L95 P95 V95 rms n
    const auto value = [&](int line, int column) {
        const QStringList fields = lines.value(line).split(u' ');
        const QString text = fields.value(column);
        return text == u"-" ? QString() : text;
    };
    return {value(1, 1), value(1, 2), value(1, 7), value(2, 1),
            value(2, 2), value(2, 3), value(2, 7)};
}

} // namespace

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

int runOneWell(const ModeRun &run)
{
    const QString &outBase = run.files[0];
    Project project;
    if (!openWell(project, run))
        return 1;
    // The project as --save-project saves it, the pages as --print prints them.
    PrintZoneWriter writer;
    writeProject(writer, project);
    if (const int status = writeOutput(outBase + QStringLiteral(".svp"), writer.bytes()))
        return status;
    if (run.state.fold)
        project.display.showCurves = true;
    const PrintJob job{chosenPages(run.parser).value_or(std::vector<PrintPage>{}),
                       todayAsPlotted(), {}};
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    const QString pdf = outBase + QStringLiteral(".pdf");
    if (const int status = writeOutput(
            pdf, [&] { writeBytes(pdf, pdfBytes(project, job, letter, kPrintResolution)); }))
        return status;

    // The well's structural zones and the statistics of its poles, as --zones and --stats
    // print them. Further results go here too, as OUTBASE with an extension of their own; a
    // column they add to the summary goes before the message, and into kSummaryHeader with it.
    const ZoningReadings readings = zoningReadings(project);
    const Zoning zoning =
        ZoneProposer(readings.depths, readings.dips, readings.azimuths).propose({.penalty = 1});
    if (const int status =
            writeOutput(outBase + QStringLiteral(".zones.txt"), zoningTable(zoning).toUtf8()))
        return status;
    const QString statistics = stereonet::orientationStatsTable(
        stereonet::orientationStats(stereonet::shownPoles(project)));
    if (const int status =
            writeOutput(outBase + QStringLiteral(".stats.txt"), statistics.toUtf8()))
        return status;

    const FoldFits fits = fitFold(project);
    const std::vector<double> &depths = project.data.depth;
    QStringList fields{QString::number(project.data.count())};
    if (depths.empty()) {
        fields << QString() << QString();
    } else {
        const auto [top, bottom] = std::minmax_element(depths.begin(), depths.end());
        fields << shortestNumber(*top) << shortestNumber(*bottom);
    }
    fields << foldFields(fits);
    // A well with no fold is done all the same: the message says why its fold values are empty.
    QString note;
    if (!fits.cylindrical.fitted())
        note = foldFitProblem(fits.cylindrical);
    else if (!fits.conical.fitted())
        note = QStringLiteral("conical: ") + foldFitProblem(fits.conical);
    fields << csvField(note);
    std::fputs((fields.join(u',') + u'\n').toUtf8().constData(), stdout);
    return 0;
}

} // namespace strativa
