// The main window's project commands: New, Open, Save and Save As, the question about unsaved
// changes that guards New, Open and leaving the program, and the interpretations.

#include "dipmain.h"

#include "foldviews.h"
#include "platform.h"
#include "projectio.h"

#include "analysis/datafilter.h"
#include "analysis/smoothing.h"
#include "dialogs/form5.h"
#include "dialogs/intform.h"
#include "dialogs/limitsform.h"
#include "dialogs/smoothdialog.h"
#include "dialogs/wellinfo.h"
#include "model/appinfo.h"
#include "model/interpretations.h"
#include "model/projectfile.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

namespace strativa {

namespace {

const char *const kProjectFilter = "Project Files (*.svp)|*.svp|All Files (*.*)|*.*";

} // namespace

bool Dipmain::askToSaveChanges()
{
    cancelled_ = false;
    if (!project_.projectChanged)
        return true;
    const Answer answer = platform_.message(
        {tr("Warning"), tr("Project information has changed.") + u'\n' + tr("Save changes?"),
         MessageIcon::Exclamation, MessageButtons::YesNoCancel, Answer::No});
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes) {
        // A project read from its own file, or saved to one, goes back there as Save puts it;
        // a well just imported has no project file yet, and Save As asks where it goes.
        const bool ownFile = QFileInfo(project_.projectFileName)
                                 .suffix()
                                 .compare(QLatin1String("svp"), Qt::CaseInsensitive) == 0;
        if (ownFile && item(QStringLiteral("mnusaveproj"))->isEnabled())
            writeProject();
        else
            mnusaveproj_Click();
        if (cancelled_)
            return false;
    }
    return true;
}

void Dipmain::mnunewproj_Click()
{
    if (!askToSaveChanges())
        return;
    const std::optional<QString> path = platform_.openFileName(
        {tr("Open Dip File"), tr("Dip Files (*.dip)|*.dip|All Files (*.*)|*.*"), {}, {}});
    if (!path) {
        platform_.beep();
        return;
    }
    importDipFile(*path);
}

bool Dipmain::importDipFile(const QString &path)
{
    // A refused file leaves the project as it was (the whole file is read before anything is
    // replaced): a well on screen stays there with its commands, and stays loaded.
    project_.loaded = false;
    std::optional<BusyPointer> busy(platform_);
    setProjectCommandsEnabled(true);
    try {
        loadDipFile(project_, path);
    } catch (const std::exception &) {
        const bool kept = !project_.data.empty();
        setProjectCommandsEnabled(kept);
        project_.loaded = kept;
        // The pointer is the user's again before the box asks for a click.
        busy.reset();
        // The picks of another program come in through Import Dips, where their columns are
        // chosen.
        QString text = tr("This is not a valid Strativa data file.");
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == u"las" || suffix == u"csv")
            text += u'\n' + tr("To read the picks of a LAS file or a CSV table, choose File ▸ "
                               "Import Dips.");
        platform_.message(
            {tr("Open Data File"), text, MessageIcon::Exclamation, MessageButtons::Ok, Answer::Ok});
        platform_.beep();
        return false;
    }
    project_.dipFileName = path;
    project_.projectFileName = path; // Save writes a project beside the dip file
    resetColorZones(project_.zones, project_.data);
    finishLoad();
    noteRecent(path);
    return true;
}

void Dipmain::mnuopenproj_Click()
{
    if (!askToSaveChanges())
        return;
    const std::optional<QString> path =
        platform_.openFileName({tr("Open Project File"), tr(kProjectFilter), {}, {}});
    if (!path) {
        platform_.beep();
        return;
    }
    openProject(*path);
}

bool Dipmain::openProject(const QString &path)
{
    std::optional<BusyPointer> busy(platform_);
    try {
        // Read and checked in full before the open project gives way to it.
        openProjectFile(project_, path);
    } catch (const std::exception &) {
        busy.reset();
        platform_.message({tr("Open Project"), tr("This is not a valid Strativa project file."),
                           MessageIcon::Exclamation, MessageButtons::Ok, Answer::Ok});
        platform_.beep();
        return false;
    }
    project_.projectFileName = path;
    showOpenedProject();
    noteRecent(path);
    return true;
}

bool Dipmain::openFile(const QString &path)
{
    return isProjectFile(path) ? openProject(path) : importDipFile(path);
}

bool Dipmain::openAnyFile(const QString &path)
{
    if (!askToSaveChanges())
        return false;
    // The columns of a LAS file or a CSV table are chosen in the import dialog.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"las" || suffix == u"csv")
        return importDips(path);
    return openFile(path);
}

namespace {

// The one local file that a drag brings, or nothing.
std::optional<QString> droppedFile(const QMimeData *data)
{
    if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return std::nullopt;
    return data->urls().front().toLocalFile();
}

} // namespace

void Dipmain::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void Dipmain::dropEvent(QDropEvent *event)
{
    const std::optional<QString> path = droppedFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // Opened once the drag has ended: the program the file came from is not kept waiting
    // while the questions and the import dialog are up.
    QTimer::singleShot(0, this, [this, file = *path] { openAnyFile(file); });
}

void Dipmain::showOpenedProject()
{
    setProjectCommandsEnabled(true);
    // The settings of the file: check marks, symbol size, limits, bins and colour count.
    applySettingsToMenus();
    finishLoad();
}

void Dipmain::finishLoad()
{
    project_.loaded = false; // the redraw lays the scroll bar out for the new range
    project_.smoothingOn = false;
    for (QRadioButton *option : option1_)
        option->setEnabled(true);
    option1_[0]->setChecked(true);
    project_.projectChanged = true;
    // Windows remembered for Unzoom, and the read-out, belong to the well shown before.
    zoom_.clear();
    updateUnzoom();
    for (QLabel *label : readouts_) {
        label->clear();
        label->hide();
    }
    updateStartHint();
    filterNotice_ = true;
    redrawViews();
    project_.loaded = true;
    updateCaption();
    refreshProjectDialogs();
    // Undo does not reach back into the well shown before.
    clearHistory();
}

void Dipmain::refreshProjectDialogs()
{
    // The dialogs that show the project show the new one's values, also after New: an OK on
    // the old well's texts would put them on the new well, and a row of the old list of
    // interpretations would name another interpretation, or none. The Fit Fold dialog follows
    // every redraw by itself; the data-filter dialog is modal and is filled when it opens.
    if (wellinfo_)
        wellinfo_->initWell();
    if (form5_)
        form5_->initTops();
    if (intform_)
        intform_->updateNames(interpretationNames());
    if (limitsForm_)
        limitsForm_->selectCurrentLimits();
    if (foldViews_->foldDialogOpen())
        foldViews_->showFoldInDialog();
    if (smoothDialog_ && smoothDialog_->isVisible())
        smoothDialog_->reload();
}

QStringList Dipmain::interpretationNames() const
{
    QStringList names;
    for (const Interpretation &interpretation : project_.interpretations)
        names << interpretation.name;
    return names;
}

void Dipmain::mnusaveproj_Click()
{
    // Also reached from the question about unsaved changes, with no project to save.
    if (!item(QStringLiteral("mnusaveproj"))->isEnabled()) {
        platform_.message(
            {tr("Warning"),
             tr("Data entry is not complete.") + u'\n' + tr("Project cannot be saved."),
             MessageIcon::Exclamation});
        return;
    }
    const std::optional<QString> path = platform_.saveFileName(
        {tr("Save Strativa Project File As"), tr(kProjectFilter), QStringLiteral("svp"),
         pathWithExtension(project_.projectFileName, QStringLiteral("svp"))});
    if (!path) {
        cancelled_ = true;
        return;
    }
    project_.projectFileName = *path;
    writeProject();
}

void Dipmain::mnusproj_Click()
{
    if (!item(QStringLiteral("mnusaveproj"))->isEnabled())
        return;
    // After New the name is the dip file's: the project goes beside it.
    project_.projectFileName = pathWithExtension(project_.projectFileName, QStringLiteral("svp"));
    writeProject();
}

bool Dipmain::writeProject()
{
    const QString &path = project_.projectFileName;
    if (!writeOrReport(path, tr("Save Project"), tr("The project could not be saved to %1."),
                       [&] { saveProjectFile(project_, path); })) {
        // A save that the question about unsaved changes ran stops its command: leaving now
        // would lose the work that could not be saved.
        cancelled_ = true;
        return false;
    }
    project_.projectChanged = false;
    // Undo back to this state takes the '*' off the title again.
    undoStack_->setClean();
    updateCaption();
    noteRecent(path);
    return true;
}

bool Dipmain::writeOrReport(const QString &path, const QString &title, const QString &failure,
                            const std::function<void()> &write)
{
    std::optional<BusyPointer> busy(platform_);
    try {
        write();
    } catch (const std::exception &error) {
        // Said aloud: a user who heard nothing would take the file for written.
        busy.reset();
        platform_.message({title,
                           failure.arg(QDir::toNativeSeparators(path)) + u'\n' +
                               QString::fromStdString(error.what()),
                           MessageIcon::Exclamation});
        return false;
    }
    return true;
}

void Dipmain::markProjectChanged()
{
    project_.projectChanged = true;
    updateCaption();
}

void Dipmain::updateCaption()
{
    const bool open = !project_.data.empty();
    QString caption = QString::fromUtf8(kAppTitle);
    if (open)
        caption += QStringLiteral(" - ") + QFileInfo(project_.projectFileName).fileName() +
                   QStringLiteral("[*]");
    setWindowTitle(caption);
    setWindowModified(open && project_.projectChanged);
}

// --- interpretations -------------------------------------------------------------------------

Intform *Dipmain::interpretationsForm()
{
    if (!intform_) {
        intform_ = new Intform(this);
        connect(intform_, &Intform::saveRequested, this, &Dipmain::interpSaveRequested);
        connect(intform_, &Intform::retrieveRequested, this, &Dipmain::interpRetrieveRequested);
        connect(intform_, &Intform::deleteRequested, this, &Dipmain::interpDeleteRequested);
        connect(intform_, &Intform::refused, this, &Dipmain::showRefusal);
    }
    return intform_;
}

void Dipmain::mnuinterp_Click()
{
    Intform *form = interpretationsForm();
    form->showNames(interpretationNames());
    form->show();
    form->raise();
    form->activateWindow();
}

void Dipmain::interpSaveRequested(const QString &name)
{
    const View view = currentView();
    if (saveInterpretation(project_, name)) {
        // Undo takes the name off the displays' heading with the interpretation.
        commitChange(tr("Save Interpretation"), view);
        // The name heads the displays from now on.
        if (project_.loaded) {
            const BusyPointer busy(platform_);
            drawViews();
        }
    } else {
        platform_.message({tr("Warning"),
                           u'\n' + tr("Only 50 interpretations") + u'\n' + tr("     can be saved."),
                           MessageIcon::Exclamation});
    }
    intform_->hide();
}

bool Dipmain::interpretationSlotValid(int slot)
{
    // The list is refilled whenever the interpretations change, so a row that names no slot
    // is a stale click: it must not reach the table, and the list is put right.
    if (slot >= 0 && slot < project_.interpretationCount())
        return true;
    intform_->updateNames(interpretationNames());
    return false;
}

void Dipmain::interpRetrieveRequested(int slot)
{
    if (!interpretationSlotValid(slot))
        return;
    const View view = currentView();
    retrieveInterpretation(project_, slot);
    applySettingsToMenus();
    applyDataFilter(project_.data, project_.filter);
    // Smoothing averages only readings that pass, so it follows the filter, as after the
    // filter dialog.
    if (project_.smoothingOn)
        (void)smoothData(project_.data, project_.smoothing);
    redrawViews();
    // The limits and the filter are the interpretation's now.
    refreshProjectDialogs();
    intform_->hide();
    // Undo goes back to the settings and the depth window in view before; a retrieve reads
    // the project rather than edits it, so the title's '*' stays as it is.
    commitChange(tr("Retrieve Interpretation"), view, false);
}

void Dipmain::interpDeleteRequested(int slot)
{
    if (!interpretationSlotValid(slot))
        return;
    // A deleted interpretation cannot be got back: the user says so first.
    if (platform_.message(
            {tr("Delete Interpretation"),
             tr("Delete the interpretation \"%1\"?").arg(project_.interpretations[slot].name),
             MessageIcon::Question, MessageButtons::YesNo, Answer::No}) != Answer::Yes)
        return;
    deleteInterpretation(project_, slot);
    intform_->hide();
    commitChange(tr("Delete Interpretation"));
}

} // namespace strativa
