// The main window's Import Dips: the picks of another program's LAS file or delimited table,
// with their columns and pick types chosen in the import dialog.

#include "dipmain.h"

#include "platform.h"
#include "projectio.h"

#include "analysis/smoothing.h"
#include "dialogs/importdialog.h"
#include "model/errors.h"
#include "model/logtable.h"

#include <QFile>

namespace strativa {

ImportDialog *Dipmain::importDialog()
{
    if (!importDialog_)
        importDialog_ = new ImportDialog(this);
    return importDialog_;
}

void Dipmain::mnuimport_Click()
{
    if (!askToSaveChanges())
        return;
    const std::optional<QString> path = platform_.openFileName(
        {tr("Import Dips"),
         tr("Log ASCII and CSV Files (*.las *.csv *.txt)|*.las;*.csv;*.txt|All Files (*.*)|*.*"),
         {},
         {}});
    if (!path) {
        platform_.beep();
        return;
    }
    importDips(*path);
}

bool Dipmain::importDips(const QString &path)
{
    const auto refuse = [this](const QString &text) {
        platform_.message({tr("Import Dips"), text, MessageIcon::Exclamation, MessageButtons::Ok,
                           Answer::Ok});
        platform_.beep();
        return false;
    };

    std::optional<BusyPointer> busy(platform_);
    LogTable table;
    try {
        QFile file;
        openNativeFile(file, path, QIODevice::ReadOnly);
        table = readLogTable(file);
    } catch (const std::exception &error) {
        busy.reset();
        return refuse(tr("%1 cannot be imported: it is neither a LAS file nor a table with a "
                         "header row.\n%2")
                          .arg(path, QString::fromStdString(error.what())));
    }
    busy.reset();

    ImportDialog *dialog = importDialog();
    dialog->setTable(table, path);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const ImportChoice choice = dialog->choice();
    dialog->clearTable();
    if (!accepted)
        return false;

    busy.emplace(platform_);
    try {
        importTable(table, choice, path);
    } catch (const std::exception &error) {
        busy.reset();
        return refuse(tr("The dips of %1 could not be imported: %2.")
                          .arg(path, QString::fromStdString(error.what())));
    }
    return true;
}

void Dipmain::importTable(const LogTable &table, const ImportChoice &choice, const QString &path)
{
    // Read and checked in full before the open project gives way to it.
    importLogTable(project_, table, choice);
    project_.dipFileName = path;
    project_.projectFileName = path; // Save writes a project beside the imported file
    resetColorZones(project_.zones, project_.data);
    setProjectCommandsEnabled(true);
    finishLoad();
    noteRecent(path);
}

} // namespace strativa
