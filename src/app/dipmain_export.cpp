// The main window's Export Data: the export dialog and the text file it writes.

#include "dipmain.h"

#include "platform.h"
#include "projectio.h"

#include "dialogs/exportdialog.h"
#include "model/export.h"
#include "model/projectfile.h"

namespace strativa {

ExportDialog *Dipmain::exportDialog()
{
    if (!exportDialog_)
        exportDialog_ = new ExportDialog(this);
    return exportDialog_;
}

void Dipmain::mnuexport_Click()
{
    ExportDialog *dialog = exportDialog();
    if (dialog->exec() != QDialog::Accepted)
        return;
    // A table for spreadsheets is proposed as a .csv file, which they open by its name.
    const bool csv = dialog->spreadsheet();
    const std::optional<QString> path = platform_.saveFileName(
        csv ? FileDialogRequest{tr("Export Active Data as CSV"),
                                tr("CSV Files (*.csv)|*.csv|All Files (*.*)|*.*"),
                                QStringLiteral("csv"),
                                pathWithExtension(project_.projectFileName, QStringLiteral("csv"))}
            : FileDialogRequest{
                  tr("Export Active Data as Text"),
                  tr("Text Files (*.txt)|*.txt|All Files (*.*)|*.*"), QStringLiteral("txt"),
                  pathWithExtension(project_.projectFileName, QStringLiteral("txt"))});
    if (!path)
        return;
    writeOrReport(*path, tr("Export Data"), tr("The data could not be exported to %1."), [&] {
        PrintZoneWriter writer;
        writeExport(writer, project_,
                    {dialog->filteredData(), dialog->commaDelimiter(), csv, dialog->windowOnly()});
        saveFile(*path, writer.bytes());
    });
}

} // namespace strativa
