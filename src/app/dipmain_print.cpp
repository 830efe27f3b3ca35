// The main window's Print and Print Preview: the page choice, the printer, and the pages drawn
// on paper, into a PDF file or on the screen.

#include "dipmain.h"

#include "platform.h"
#include "printio.h"
#include "stereonetform.h"

#include "dialogs/printdialog.h"
#include "model/project.h"

#include <QPrinter>

namespace strativa {

PrintDialog *Dipmain::printDialog()
{
    if (!printDialog_)
        printDialog_ = new PrintDialog(this);
    return printDialog_;
}

std::optional<PrintJob> Dipmain::choosePrintJob()
{
    if (project_.data.empty())
        return std::nullopt;
    PrintDialog *dialog = printDialog();
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    PrintJob job{dialog->chosenPages(), todayAsPlotted(),
                 loadStereonetOptions(platform_.appState())};
    // With every box cleared there is nothing to print: no blank sheet, no printer dialog.
    if (job.pages.empty())
        return std::nullopt;
    return job;
}

void Dipmain::printPlots()
{
    const std::optional<PrintJob> job = choosePrintJob();
    if (!job)
        return;
    // The pages are laid out from the paper's corner, so the whole sheet is the page's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    if (!platform_.choosePrinter(printer))
        return;

    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Print to file: written as every other file is, so that a failed print leaves no
        // half-written PDF behind and says why.
        const QString path = printer.outputFileName();
        writeOrReport(path, tr("Print"), tr("The pages could not be printed to %1."), [&] {
            savePdf(path, project_, *job, printer.pageLayout(), printer.resolution());
        });
        return;
    }

    std::optional<BusyPointer> busy(platform_);
    const bool printed = printPages(printer, project_, *job);
    busy.reset();
    if (!printed)
        platform_.message(
            {tr("Print"), tr("The pages could not be printed."), MessageIcon::Exclamation});
}

void Dipmain::mnupreview_Click()
{
    const std::optional<PrintJob> job = choosePrintJob();
    if (!job)
        return;
    platform_.printPreview([&](QPrinter &printer) {
        const BusyPointer busy(platform_);
        printPages(printer, project_, *job);
    });
}

} // namespace strativa
