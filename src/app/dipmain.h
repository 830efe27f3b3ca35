#pragma once

#include "depthzoom.h"
#include "recentfiles.h"

#include "model/projectstate.h"
#include "plots/depthaxis.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;
class QTimer;
class QUndoStack;

namespace strativa {

class AboutBox;
class FoldViews;
class HelpWindow;
class ImageSurface;
class ExportDialog;
class FoldFitDialog;
class ZoneProposer;
class ZonesDialog;
struct ColorZones;
class ImportDialog;
class LogTable;
struct ImportChoice;
class Form5;
class Intform;
class Wellinfo;
class LIMITSFORM;
class SmoothDialog;
class filtersform;
class Panel3D;
class Platform;
class PrintDialog;
class Surface;
class SurfaceView;
class ToolImage;
struct PrintJob;
struct Project;

// The main window: the depth display with its scroll bar, the toolbar with its captions, the
// information panel, the smoothing switch and every menu. Handlers keep the names of the
// controls they belong to (mnunewproj_Click, toolnew pressed, ...).
class Dipmain : public QMainWindow
{
    Q_OBJECT
public:
    // screenSize is the screen the window is laid out for. The window takes the full height
    // of the part of it that the platform leaves to windows (all of it when the platform says
    // nothing), frame included, at its top left.
    Dipmain(Project &project, Platform &platform, QSize screenSize, QWidget *parent = nullptr);
    ~Dipmain() override;

    // Starts a project from a dip file without asking, as the command line does. False when
    // the file was refused (the message has been shown).
    bool importDipFile(const QString &path);
    // Opens a project file without asking, as the command line does. False when the file was
    // refused (the message has been shown); the open project then stays as it was.
    bool openProject(const QString &path);
    // A project file or a dip file, whichever path names.
    bool openFile(const QString &path);
    // Any file the program reads, as the File menu would open it: after the question about
    // unsaved changes, a LAS file or CSV table through the import dialog, a project or dip
    // file at once. False when the user stopped or the file was refused.
    bool openAnyFile(const QString &path);
    // Shows the project that the model holds once a file has been read into it elsewhere, as
    // Open Project shows the one it reads: the batch modes read their input once, from a pipe
    // as from a file.
    void showOpenedProject();

    // The two redraw sequences: after a change of the view, and after a change of the drawing
    // size or of the data shown (keeps the depths of the window edges).
    void redrawViews();
    void replotAll();

    ImageSurface &dadSurface();

    // A display as its window shows it: the name its files take in a batch run, the picture
    // on screen, and the same display drawn anew on another surface of the picture's size.
    struct ShownDisplay
    {
        QString name;
        QImage image;
        std::function<void(Surface &)> draw;
    };
    // The displays on screen: the depth display first, then the open plot windows.
    std::vector<ShownDisplay> shownDisplays();
    const DepthAxis &depthAxis() const { return axis_; }

    // Menu commands.
    void mnunewproj_Click();
    void mnuopenproj_Click();
    // Import Dips: the picks of a LAS file or a delimited table, through the import dialog.
    void mnuimport_Click();
    // The import of the file at path, from the import dialog on; false when it is refused or
    // cancelled, the open project then untouched.
    bool importDips(const QString &path);
    // The import of the rows of table, read from path, that choice reads, as the dialog's OK
    // runs it. Throws when the readings are refused, leaving the project untouched.
    void importTable(const LogTable &table, const ImportChoice &choice, const QString &path);
    void mnusproj_Click();
    void mnusaveproj_Click();
    void mnuinterp_Click();
    void mnuwellinfo_Click();
    void mnutopedit_Click();
    void mnuexport_Click();
    // Print (the menu item and the toolbar button): the pages chosen in the print dialog on the
    // printer chosen, or into the PDF file chosen.
    void printPlots();
    // Print Preview: the pages chosen in the print dialog, on the screen.
    void mnupreview_Click();
    void mnusaveini_Click();
    void mnugdad_Click();
    void mnugdva_Click();
    void mnugtan_Click();
    void mnuglt_Click();
    void mnugstereo_Click();
    // Save as SVG: each display as a drawing that scales.
    void mnuvdad_Click();
    void mnuvdva_Click();
    void mnuvtan_Click();
    void mnuvlt_Click();
    void mnuvstereo_Click();
    void mnucontents_Click();
    void mnuhoh_Click();
    void mnuabout_Click();
    void mnureplot_Click();
    void mnufull_Click();
    void mnutoolhelp_Click();
    void mnuexit_Click();
    void mnuplottops_Click();
    void mnutadpoles_Click();
    void mnusym_Click(int type);
    void mnuncolor_Click(int count);
    void mnudva_Click();
    void mnutangent_Click();
    void mnucurves_Click();
    void mnuLTPlunge_Click();
    // Fit Fold: the folds that best fit the readings in view, in a dialog that follows them.
    void mnufitfold_Click();
    // Propose Zones: the depth zones of one structure each, in a dialog, drawn as bands on the
    // depth display while it is open.
    void mnuzones_Click();
    ZonesDialog *zonesDialog();
    // Puts colour zones in force, as one change: the readings are coloured by them everywhere.
    void setColorZones(const ColorZones &zones);
    void mnulongtran_Click();
    // Stereonet: the poles to bedding on a lower-hemisphere net.
    void mnustereonet_Click();
    void mnuzoom_Click();
    void mnuunzoom_Click();
    void mnulimits_Click();
    void mnutwidth_Click(int width);
    void mnutanlimit_Click(int limit);
    void mnubins_Click(int count);
    void mnufilter_Click();
    void mnusmooth_Click();
    // The smoothing switch: index 0 "Off", 1 "On".
    void Option1_Click(int index);

    // The depth display's mouse: read-outs and hints, zoom drags, colour-zone boundaries and
    // colours, the pop-up View menu and the dip-limits gesture. x and y in twips.
    void Picture3_MouseDown(Qt::MouseButton button, double x, double y);
    void Picture3_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Picture3_MouseUp(Qt::MouseButton button, double x, double y);
    void Picture3_DblClick();
    // The wheel scrolls the depth display a tick a notch; with Ctrl held it zooms about y.
    void Picture3_Wheel(int notches, Qt::KeyboardModifiers modifiers, double y);

    FoldViews &foldViews() { return *foldViews_; }
    Intform *interpretationsForm();
    Wellinfo *wellInfoForm();
    Form5 *horizonsForm();
    ExportDialog *exportDialog();
    ImportDialog *importDialog();
    FoldFitDialog *foldFitDialog();
    void placeFoldFitDialog();
    PrintDialog *printDialog();
    LIMITSFORM *limitsForm();
    filtersform *filtersForm();
    SmoothDialog *smoothDialog();
    // The user guide found at start-up, empty when there was none; the help window and the
    // About box, made on first use.
    const QString &helpFile() const { return helpFile_; }
    HelpWindow *helpWindow();
    AboutBox *aboutBox();
    DepthZoom &zoom() { return zoom_; }
    // Ends a zoom drag (on the depth display or the longitudinal and transverse plot): the
    // window between the two y positions of the depth display is shown.
    void finishZoomDrag(double topY, double bottomY);

    // Puts the check marks of every menu group on the items that match the settings.
    void applySettingsToMenus();

    // The files opened and saved last, offered in File > Recent Files.
    const RecentFiles &recentFiles() const { return recent_; }
    // Opens a file of the list as the File menu would, after the question about unsaved
    // changes; false when the user stopped or the file was refused.
    bool openRecent(const QString &path);
    // Reopen Last File: the first file of the list.
    void mnureopen_Click();
    // The Edit menu's history. Every command that changes the interpretation (the fold model,
    // the filter, smoothing, limits and view options, colour zones, horizons, well information,
    // the interpretations) calls commitChange once it has put its change into the project,
    // with the name the Edit menu gives the step ("Undo Data Filter"): the project as it was
    // at the previous step and as it is now become one step. A change that takes many events
    // (a drag) commits once, at its end. A command that also moves the depth window passes
    // the view it found, so that Undo goes back there too. Undo and Redo put a state back
    // through the path a load uses, so every window and open dialog follows. A call that
    // changed nothing records nothing. marksChanged false keeps the title's '*' as it is,
    // for steps the project file does not keep (smoothing) or that are not edits (Retrieve).
    struct View
    {
        DepthWindow window;
        QString shownInterpretationName;
    };
    void commitChange(const QString &text, const std::optional<View> &viewBefore = std::nullopt,
                      bool marksChanged = true);
    QUndoStack &undoStack() { return *undoStack_; }

    // The choices of the histogram-bins menu.
    static constexpr int kBinChoices[] = {1, 2, 3, 4, 6, 8, 9, 12, 18};
    static constexpr int kTangentLimitChoices[] = {10, 20, 30, 45, 60, 80};
    // The toolbar's buttons, each with its two captions.
    static constexpr int kToolCount = 13;

protected:
    // A dip, project, LAS or CSV file dropped on the window opens as the File menu would.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Tool;

    // Looks for the user guide where the platform says, and warns once when it is missing.
    void lookForHelpFile();
    void buildMenus();
    void buildToolbar();
    void buildPanels();
    void layoutControls();
    // Fits the window, frame included, to the height of the screen area at its top left.
    void placeInScreenArea();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     void (Dipmain::*handler)() = nullptr);
    QMenu *addSubmenu(QMenu *menu, const QString &name, const QString &caption);
    QAction *item(const QString &name) const;
    static QString tangentLimitItem(int limit);
    bool toolGreyed(const char *name) const;

    void setProjectCommandsEnabled(bool enabled);
    // Greys Unzoom, in the menu and on the toolbar, while there is nothing to go back to.
    void updateUnzoom();
    // Asks whether to save a changed project; false when the command that asked is to stop:
    // the user cancelled, or the save was cancelled or failed.
    bool askToSaveChanges();
    // Writes the project to its file; a failure is reported and leaves it marked changed.
    bool writeProject();
    // Runs write, which writes the file at path, with the hourglass. A failure (write throws)
    // is reported in a box titled title: failure with the file for its %1, then the reason.
    bool writeOrReport(const QString &path, const QString &title, const QString &failure,
                       const std::function<void()> &write);
    // What every load ends with: the commands enabled, smoothing off, the project marked
    // changed and every display drawn for the new readings.
    void finishLoad();
    void markProjectChanged();
    // The history starts again with the project now in memory (New, Open, Import).
    void clearHistory();
    // Undo and Redo: puts state into force and shows it everywhere; clean when it is the state
    // last saved.
    class ProjectStep;
    void applyStep(const ProjectState &state, bool withView, bool marksChanged, bool clean);
    View currentView() const;
    // The pages to print, chosen in the print dialog, and today's date for their header;
    // nothing when there is no project, the dialog was closed or no page was chosen.
    std::optional<PrintJob> choosePrintJob();
    // Save Bitmap of one plot: the save dialog, then the picture as a bitmap file.
    void saveBitmap(const QImage &image, const QString &title, const QString &suffix);
    // The display of that name, when it is on screen, as an SVG drawing.
    void saveDrawing(const QString &name, const QString &title, const QString &suffix);
    // The title names the project's file and marks unsaved changes.
    void updateCaption();
    // After a load or a retrieve: every dialog that shows the project, open or hidden, shows
    // the project now in memory.
    void refreshProjectDialogs();
    QStringList interpretationNames() const;
    // Whether a row of the interpretations' list still names a slot; refills the list if not.
    bool interpretationSlotValid(int slot);
    void interpSaveRequested(const QString &name);
    void interpRetrieveRequested(int slot);
    void interpDeleteRequested(int slot);
    // The horizon editor's OK, Open File and Save File.
    void horizonsAccepted();
    void horizonOpenRequested();
    void horizonSaveRequested();
    // Smooths the shown values again; the displays follow unless smoothing stopped on a fault.
    void smoothAndReplot();
    // A dialog refused its OK: the message names the field.
    void showRefusal(const QString &title, const QString &text);
    void drawDepthDisplay();
    void drawDepthDisplay(Surface &surface);
    // The horizon marks on the depth display, while horizons are shown.
    void drawHorizonMarks();
    void drawHorizonMarks(Surface &surface);
    // The depth display and every open plot window, on the current axis.
    void drawViews();
    // Gives the Fit Fold dialog, while it is open, the fits to the readings now in view.
    void refreshFoldFit();
    // The zones for the slider's penalty, shown in the dialog and as bands.
    void proposeZones();
    void drawZoneBands(Surface &surface);
    void showZone(int zone);
    void saveZonesAsInterpretations();
    // Gives the stereonet the fitted fold the dialog now shows.
    void showFittedFold();
    void applyScroll(bool resetRange);
    // Ends a zoom: the Zoom button, held down since the command, comes up again.
    void disarmZoom();
    // "Depth =" with the depth at y, and a caption with its value (empty for the depth alone).
    void showReadout(double y, const QString &caption, const QString &value);
    void showDisplayHint(const QString &hint, int left);
    // The panel's hint on how to start (or the last file, to open it again), shown while there
    // is no project and no button's description stands in its place; and the count of the
    // readings shown while some are hidden.
    void updateStartHint();
    // "n of N readings shown" when the filter, the dip limit or the depth window hides
    // readings; after a load whose filter hides some, once, what the filter hides.
    void updateShownCount();
    // A file opened or saved joins the recent files.
    void noteRecent(const QString &path);
    void rebuildRecentMenu();
    // The height of the depth display in twips, its picture scaled to the window first.
    double drawingHeight();
    // The width the depth display is laid out for: wider when horizon names need the room.
    double dadDesignWidth();
    bool inTracks(double x, double y) const;
    void moveNearestBoundary(double y);
    void changeZoneColour(double y);
    void drawRubberBand();
    void VScroll1_Change(int value);

    // The toolbar pattern, alike for all twelve buttons.
    void toolPressed(int index);
    void toolMoved(int index, int x);
    void toolReleased(int index);
    void Timer1_Timer();
    void hideToolCaptions();

    Project &project_;
    Platform &platform_;
    QSize screenSize_;
    QRect screenArea_;
    bool framePlaced_ = false; // placed again once the window system's frame was known
    DepthAxis axis_;
    bool cancelled_ = false; // the save that the save prompt ran was cancelled or failed

    DepthZoom zoom_;
    QUndoStack *undoStack_ = nullptr;
    ProjectState committed_;    // the project as the last step, load, Undo or Redo left it
    bool zoomDragging_ = false; // a zoom press landed in the tracks
    double zoomAnchorY_ = 0;
    double zoomCurrentY_ = 0;
    bool boundaryDragged_ = false;
    bool doubleClickPending_ = false;
    LIMITSFORM *limitsForm_ = nullptr;
    filtersform *filtersForm_ = nullptr;
    SmoothDialog *smoothDialog_ = nullptr;
    Intform *intform_ = nullptr;
    Wellinfo *wellinfo_ = nullptr;
    Form5 *form5_ = nullptr;
    ExportDialog *exportDialog_ = nullptr;
    ImportDialog *importDialog_ = nullptr;
    FoldFitDialog *foldFitDialog_ = nullptr;
    ZonesDialog *zonesDialog_ = nullptr;
    std::shared_ptr<const ZoneProposer> zoneProposer_; // the readings as the dialog opened
    PrintDialog *printDialog_ = nullptr;
    HelpWindow *helpWindow_ = nullptr;
    AboutBox *aboutBox_ = nullptr;
    QString helpFile_;

    FoldViews *foldViews_ = nullptr;
    SurfaceView *picture3_ = nullptr;
    Panel3D *picture1_ = nullptr;
    Panel3D *picture2_ = nullptr;
    QWidget *picture5_ = nullptr;
    QLabel *label1_ = nullptr;
    QLabel *startHint_ = nullptr;
    QLabel *shownCount_ = nullptr;
    bool filterNotice_ = false; // the load's filter hides readings: the panel says so once
    RecentFiles recent_;
    QMenu *recentMenu_ = nullptr;
    std::optional<QRect> rememberedPlace_; // where the user left the window in the last run
    QLabel *label6_ = nullptr;
    std::array<QLabel *, 4> readouts_{}; // Label2 to Label5
    QLabel *label7_ = nullptr;
    std::array<QRadioButton *, 2> option1_{};
    QScrollBar *vscroll1_ = nullptr;
    QTimer *timer1_ = nullptr;

    std::vector<Tool> tools_;
    int hoverTool_ = -1; // caption index of the button under the mouse
    int captionX_ = 0;   // where the short caption goes, pixels
    std::array<QString, kToolCount> longCaptions_;
    std::array<QString, kToolCount> shortCaptions_;
};

} // namespace strativa
