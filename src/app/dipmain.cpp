/*
 * Builds and runs the main window: a depth display that fills the client area, a toolbar strip, a
 * caption strip and an information panel laid over its edges, a vertical scroll bar, and menus
 * whose items are found again by object name. The constructor loads the stored preferences first,
 * then builds the panels, menus and toolbar in that order, because the tool images are children of
 * the toolbar panel. A tool button goes from press to Pressed, and its release runs the command
 * from its Tool entry; moving over a button starts a 100 ms timer that puts up a short caption in
 * the strip and a long one in the panel. The central widget's resize events go through the event
 * filter to lay out the controls again. The window is first placed inside the available screen
 * area, fitted once more as soon as the window system reports its frame, and its place is stored
 * when it closes.
 */
#include "dipmain.h"

#include "foldviews.h"
#include "platform.h"
#include "preferencesio.h"
#include "surfaceview.h"
#include "toolbar.h"
#include "windowplaces.h"

#include "model/appinfo.h"
#include "model/project.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

namespace strativa {

namespace {

// The toolbar keeps this height at any window size; layoutControls adds it to the caption strip's
// 20 pixels to work out how far the depth display starts down.
constexpr int kToolbarHeight = 29; // pixels
constexpr int kCaptionStripHeight = 20;
constexpr int kInfoPanelHeight = 28; // keeps clear of the notice line under the last tick
constexpr int kScrollBarWidth = 16;  // 240 twips
// Below this the depth axis would have too little room for its ticks.
constexpr double kDadDesignHeight = 5400;
// 3600 twips converted to whole pixels; at the 15 twips per pixel implied by the scroll bar's 16
// pixels for 240 twips, this comes to 240 pixels.
constexpr int kMinimumHeight = 3600 / kTwipsPerPixel;

// Caption tables, indexed by each button's caption index. The blanks belong to the texts.
const char *const kLongCaptions[Dipmain::kToolCount] = {
    " Open an existing Strativa project ",
    " Save a Strativa project ",
    " Display the Strativa tangent plot ",
    " Print all of the open Strativa displays ",
    " Create a new Strativa project ",
    " Display the Strativa Dip versus Azimuth plot ",
    " Display the Strativa Long and Trans Dip plot  ",
    " Display the full depth range ",
    " Enter well information and horizons to label on displays ",
    " Zoom on a depth range ",
    " Help contents for Strativa ",
    " Unzoom to previous depth range ",
    " Display the poles to bedding on a stereonet ",
};
// Uses the same indexing as kLongCaptions: a tool's captionIndex picks the short text for the
// caption strip and the long text for the information panel.
const char *const kShortCaptions[Dipmain::kToolCount] = {
    " Open a Project ",
    " Save Project ",
    " Tangent Plot ",
    " Print All ",
    " New Project ",
    " Dip versus Azimuth Plot ",
    " Long and Trans Dip Plot ",
    " Full Range ",
    " Well Information and Horizons ",
    " Zoom ",
    " Help Contents ",
    " Unzoom ",
    " Stereonet ",
};

// Menu items that need a project: disabled until one is built or opened.
const char *const kProjectMenuItems[] = {
    "mnusaveproj", "mnusproj",   "mnugraphic",  "mnugdad",  "mnuexport",  "mnuinterp",
    "mnuwellinfo", "mnutopedit", "mnuncolors",  "mnudva",   "mnutangent", "mnufull",
    "mnuzoom",     "mnuunzoom",  "mnulongtran", "mnuprint", "mnupreview", "mnufitfold",
    "mnuzones",    "mnustereonet", "mnusvg", "mnuvdad"};

} // namespace

// One toolbar button: where it sits, which caption it shows, whether it greys out without a
// project, and which command its release runs.
struct Dipmain::Tool
{
    // Also the image's object name, which toolGreyed and updateUnzoom compare by qstrcmp.
    const char *name;
    ToolIcon icon;
    // The x position inside the toolbar strip; toolMoved also uses it to centre the caption under
    // the pointer.
    int left; // pixels
    // An index into the caption tables, not the tool's place in tools_: toolnew has 4, which is "
    // New Project ".
    int captionIndex;
    // Only these tools follow setProjectCommandsEnabled; the others always stay clickable.
    bool hasGreyed;
    void (Dipmain::*command)(); // null: the command comes with its window or dialog
    bool latches = false;       // stays pressed after the release (the zoom until its drag)
    // Set in buildToolbar; the image is parented to the toolbar panel, so Qt deletes it along with
    // the panel.
    ToolImage *image = nullptr;
};

// The Platform's appState store feeds both the recent-files list here and the remembered window
// place further down.
Dipmain::Dipmain(Project &project, Platform &platform, QSize screenSize, QWidget *parent)
    : QMainWindow(parent), project_(project), platform_(platform), screenSize_(screenSize),
      recent_(platform.appState())
{
    setObjectName(QStringLiteral("Dipmain"));
    setAcceptDrops(true);

    lookForHelpFile();
    // The stored preferences are in force before anything is built from the settings: the
    // menus' check marks, the caption strip, the fold curves.
    loadStoredPreferences(project_, platform_.settings());
    // The QString copies are what toolMoved compares against the labels' current text.
    for (int i = 0; i < kToolCount; ++i) {
        longCaptions_[i] = QString::fromUtf8(kLongCaptions[i]);
        shortCaptions_[i] = QString::fromUtf8(kShortCaptions[i]);
    }
    // Until a project is loaded, Page Up and Page Down do nothing and the project commands stay
    // disabled.
    project_.loaded = false;

    // The fold views are handed this window's axis_ and zoom_, so a zoom drag on their plots and
    // one on the depth display work from the same zoom history.
    foldViews_ = new FoldViews(project_, platform_, axis_, zoom_, screenSize_, this);
    undoStack_ = new QUndoStack(this);
    // Captured after the stored preferences have been loaded, so the first snapshot already
    // carries them.
    committed_ = captureProjectState(project_);
    buildPanels();
    buildMenus();
    // The setProjectCommandsEnabled call at the end of buildMenus runs while tools_ is still
    // empty; the toolbar therefore shows its greyed state itself as each image is created.
    buildToolbar();
    applySettingsToMenus();
    // The caption strip appears only while the Toolbar Help preference is on.
    picture5_->setVisible(project_.display.toolbarHelp);
    connect(foldViews_, &FoldViews::bitmapItemEnabled, this,
            [this](const QString &name, bool enabled) {
                item(name)->setEnabled(enabled);
                // Save as SVG follows Save Bitmap: "mnugdva" has its twin in "mnuvdva".
                item(QStringLiteral("mnuv") + name.mid(4))->setEnabled(enabled);
            });
    connect(foldViews_, &FoldViews::dipLimitsRequested, this, &Dipmain::mnulimits_Click);
    connect(foldViews_, &FoldViews::zoomDragged, this, &Dipmain::finishZoomDrag);
    connect(foldViews_, &FoldViews::projectModified, this, &Dipmain::updateCaption);
    connect(foldViews_, &FoldViews::changeCommitted, this,
            [this](const QString &step) { commitChange(step); });
    updateCaption();

    setMinimumHeight(kMinimumHeight);
    // With no available area from the platform, the whole screen size, starting at the origin, is
    // used instead.
    screenArea_ = platform_.availableScreenArea().value_or(QRect(QPoint(0, 0), screenSize_));
    rememberedPlace_ = rememberedPlace(platform_.appState(), objectName());
    placeInScreenArea();
    // The depth and dip read-outs start hidden; moving over the toolbar or the panel hides them
    // again in the event filter.
    for (QLabel *label : readouts_)
        label->hide();
    updateStartHint();
}

Dipmain::~Dipmain() = default;

// The drawing surface belongs to the depth display panel, so whatever is drawn here shows in the
// main window's client area.
ImageSurface &Dipmain::dadSurface()
{
    return picture3_->surface();
}

// A null handler leaves the action unconnected; addChoice relies on this and connects its own
// lambda that passes a value. The object name is what item() and kProjectMenuItems use to find the
// action again.
QAction *Dipmain::addItem(QMenu *menu, const QString &name, const QString &caption,
                          void (Dipmain::*handler)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler)
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
}

// The colour-count items are also named "mnu" followed by their number, so the 10-degree tangent
// limit takes a "t" suffix to stay distinct; a limit of 20, for example, gives "mnu20".
QString Dipmain::tangentLimitItem(int limit)
{
    return limit == 10 ? QStringLiteral("mnu10t") : QStringLiteral("mnu%1").arg(limit);
}

// The submenu's own action gets the same name, so item() can find the entry in the parent menu and
// kProjectMenuItems can disable it, as happens with "mnugraphic".
QMenu *Dipmain::addSubmenu(QMenu *menu, const QString &name, const QString &caption)
{
    QMenu *submenu = menu->addMenu(caption);
    submenu->setObjectName(name);
    submenu->menuAction()->setObjectName(name);
    return submenu;
}

// findChild searches recursively, so every menu action, the undo actions and the submenu entries
// can be reached by name; it returns null when no child has that name, and an arbitrary match when
// two share it.
QAction *Dipmain::item(const QString &name) const
{
    return findChild<QAction *>(name);
}

void Dipmain::buildMenus()
{
    // Opening any top-level menu takes down a tool caption that is still showing.
    auto topMenu = [this](const char *name, const QString &caption) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        connect(menu, &QMenu::aboutToShow, this, &Dipmain::hideToolCaptions);
        return menu;
    };

    QMenu *file = topMenu("mnufile", tr("&File"));
    addItem(file, "mnunewproj", tr("&New Project"), &Dipmain::mnunewproj_Click);
    addItem(file, "mnuopenproj", tr("&Open Project..."), &Dipmain::mnuopenproj_Click);
    addItem(file, "mnuimport", tr("&Import Dips..."), &Dipmain::mnuimport_Click);
    addItem(file, "mnusproj", tr("&Save Project"), &Dipmain::mnusproj_Click);
    addItem(file, "mnusaveproj", tr("Sa&ve Project As..."), &Dipmain::mnusaveproj_Click);
    QMenu *graphic = addSubmenu(file, "mnugraphic", tr("Save &Bitmap"));
    addItem(graphic, "mnugdad", tr("&Dip and Azimuth vs Depth"), &Dipmain::mnugdad_Click);
    // The bitmap items for the other displays start disabled; the fold views enable them through
    // bitmapItemEnabled, and the matching SVG item follows each one.
    addItem(graphic, "mnugdva", tr("Dip vs A&zimuth"), &Dipmain::mnugdva_Click)->setEnabled(false);
    addItem(graphic, "mnugtan", tr("&Tangent"), &Dipmain::mnugtan_Click)->setEnabled(false);
    addItem(graphic, "mnuglt", tr("&Longitudinal and Transverse Dips vs Depth"),
            &Dipmain::mnuglt_Click)
        ->setEnabled(false);
    addItem(graphic, "mnugstereo", tr("&Stereonet"), &Dipmain::mnugstereo_Click)
        ->setEnabled(false);
    QMenu *drawing = addSubmenu(file, "mnusvg", tr("Save as SV&G"));
    addItem(drawing, "mnuvdad", tr("&Dip and Azimuth vs Depth"), &Dipmain::mnuvdad_Click);
    addItem(drawing, "mnuvdva", tr("Dip vs A&zimuth"), &Dipmain::mnuvdva_Click)->setEnabled(false);
    addItem(drawing, "mnuvtan", tr("&Tangent"), &Dipmain::mnuvtan_Click)->setEnabled(false);
    addItem(drawing, "mnuvlt", tr("&Longitudinal and Transverse Dips vs Depth"),
            &Dipmain::mnuvlt_Click)
        ->setEnabled(false);
    addItem(drawing, "mnuvstereo", tr("&Stereonet"), &Dipmain::mnuvstereo_Click)
        ->setEnabled(false);
    addItem(file, "mnuexport", tr("E&xport Data"), &Dipmain::mnuexport_Click);
    addItem(file, "mnuprint", tr("&Print"), &Dipmain::printPlots);
    addItem(file, "mnupreview", tr("Print Previe&w..."), &Dipmain::mnupreview_Click);
    file->addSeparator();
    recentMenu_ = addSubmenu(file, "mnurecent", tr("Recent &Files"));
    recentMenu_->setToolTipsVisible(true);
    addItem(recentMenu_, "mnureopen", tr("&Reopen Last File"), &Dipmain::mnureopen_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // A file may have gone since the list was made: the menu greys it when it opens.
    connect(recentMenu_, &QMenu::aboutToShow, this, &Dipmain::rebuildRecentMenu);
    // Built once now so that the reopen item and the list exist before the menu is first opened.
    rebuildRecentMenu();
    file->addSeparator();
    addItem(file, "mnuexit", tr("&Exit"), &Dipmain::mnuexit_Click);

    // Undo and Redo name the step they take back or do again: "&Undo Data Filter".
    QMenu *edit = topMenu("mnuedit", tr("&Edit"));
    // QUndoStack keeps the text of these actions in step with the next step to undo or redo,
    // prefixing it with the caption given here.
    QAction *undo = undoStack_->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("mnuundo"));
    edit->addAction(undo);
    QAction *redo = undoStack_->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("mnuredo"));
    edit->addAction(redo);

    QMenu *view = topMenu("mnuoptions", tr("&View"));
    addItem(view, "mnuwellinfo", tr("Well &Information"), &Dipmain::mnuwellinfo_Click);
    addItem(view, "mnutopedit", tr("Define &Horizons"), &Dipmain::mnutopedit_Click);
    view->addSeparator();
    addItem(view, "mnudva", tr("&DvA"), &Dipmain::mnudva_Click);
    addItem(view, "mnutangent", tr("&Tangent"), &Dipmain::mnutangent_Click);
    addItem(view, "mnulongtran", tr("&Longitudinal and Transverse Dips"),
            &Dipmain::mnulongtran_Click);
    addItem(view, "mnustereonet", tr("&Stereonet"), &Dipmain::mnustereonet_Click);
    view->addSeparator();
    addItem(view, "mnureplot", tr("Replot"), &Dipmain::mnureplot_Click);
    addItem(view, "mnuzoom", tr("&Zoom"), &Dipmain::mnuzoom_Click);
    addItem(view, "mnuunzoom", tr("&Unzoom"), &Dipmain::mnuunzoom_Click);
    addItem(view, "mnufull", tr("&Full range"), &Dipmain::mnufull_Click);
    addItem(view, "mnuinterp", tr("&Interpretations"), &Dipmain::mnuinterp_Click);

    // Each group of choices calls its handler with the value of the item chosen.
    const auto addChoice = [this](QMenu *menu, const QString &name, const QString &caption,
                                  void (Dipmain::*handler)(int), int value) {
        QAction *item = addItem(menu, name, caption);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, handler, value] { (this->*handler)(value); });
    };
    QMenu *pref = topMenu("mnupref", tr("&Preferences"));
    addItem(pref, "mnutoolhelp", tr("Toolbar &Help"), &Dipmain::mnutoolhelp_Click)
        ->setCheckable(true);
    addItem(pref, "mnulimits", tr("Set Dip Limits on Plots"), &Dipmain::mnulimits_Click);
    addItem(pref, "mnusmooth", tr("Smoothing Parameters"), &Dipmain::mnusmooth_Click);
    addItem(pref, "mnuplottops", tr("Show Hori&zons"), &Dipmain::mnuplottops_Click)
        ->setCheckable(true);
    QMenu *symbols = addSubmenu(pref, "mnusymsize", tr("Symbol Type"));
    const QString symbolCaptions[6] = {tr("Small (black outline)"), tr("Medium (black outline)"),
                                       tr("Large (black outline)"), tr("Small (no outline)"),
                                       tr("Medium (no outline)"),   tr("Large (no outline)")};
    // Types run from 1 to 6, so the caption for a type is symbolCaptions[type - 1]; type 4, for
    // example, is "Small (no outline)".
    for (int type = 1; type <= 6; ++type)
        addChoice(symbols, QStringLiteral("mnusym%1").arg(type), symbolCaptions[type - 1],
                  &Dipmain::mnusym_Click, type);
    addItem(pref, "mnutadpoles", tr("Show Tadpoles"), &Dipmain::mnutadpoles_Click)
        ->setCheckable(true);
    addItem(pref, "mnuLTPlunge", tr("&Define L, Plunge and Vertex"), &Dipmain::mnuLTPlunge_Click);
    addItem(pref, "mnufitfold", tr("Fit F&old..."), &Dipmain::mnufitfold_Click);
    addItem(pref, "mnuzones", tr("&Propose Zones..."), &Dipmain::mnuzones_Click);
    addItem(pref, "mnucurves", tr("Show &Theoretical Fold Curves"), &Dipmain::mnucurves_Click)
        ->setCheckable(true);
    QMenu *widths = addSubmenu(pref, "mnutheowidth", tr("Theoretical Curve Line &Width"));
    const QString widthCaptions[3] = {tr("Thin"), tr("Medium"), tr("Thick")};
    for (int width = 1; width <= 3; ++width)
        addChoice(widths, QStringLiteral("mnutwidth%1").arg(width), widthCaptions[width - 1],
                  &Dipmain::mnutwidth_Click, width);
    QMenu *tangent = addSubmenu(pref, "mnutanlimit", tr("&Limit of Tangent Plot"));
    for (int limit : kTangentLimitChoices)
        addChoice(tangent, tangentLimitItem(limit), tr("%1 degrees").arg(limit),
                  &Dipmain::mnutanlimit_Click, limit);
    QMenu *bins = addSubmenu(pref, "mnuhistobins", tr("# of Histogram &Bins"));
    for (int count : kBinChoices)
        addChoice(bins, QStringLiteral("mnu%1bin").arg(count), QString::number(count),
                  &Dipmain::mnubins_Click, count);
    QMenu *colours = addSubmenu(pref, "mnuncolors", tr("Number of &Colors"));
    // Colour counts run from 1 through kMaxZones, and each item is named "mnu" followed by its
    // count.
    for (int count = 1; count <= kMaxZones; ++count)
        addChoice(colours, QStringLiteral("mnu%1").arg(count), QString::number(count),
                  &Dipmain::mnuncolor_Click, count);
    addItem(pref, "mnufilter", tr("&Filters"), &Dipmain::mnufilter_Click);
    pref->addSeparator();
    addItem(pref, "mnusaveini", tr("S&ave Preferences"), &Dipmain::mnusaveini_Click);

    QMenu *help = topMenu("mnuhelp", tr("&Help"));
    addItem(help, "mnucontents", tr("&Contents"), &Dipmain::mnucontents_Click);
    addItem(help, "mnuhoh", tr("&Help on Help"), &Dipmain::mnuhoh_Click);
    help->addSeparator();
    addItem(help, "mnuabout", tr("&About"), &Dipmain::mnuabout_Click);

    // The keys of the desktop's own conventions, shown beside the items; the access keys stay.
    const struct
    {
        const char *name;
        QKeySequence keys;
    } shortcuts[] = {
        {"mnunewproj", QKeySequence::New},
        {"mnuopenproj", QKeySequence::Open},
        {"mnuimport", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"mnusproj", QKeySequence::Save},
        {"mnusaveproj", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"mnuprint", QKeySequence::Print},
        {"mnuexport", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"mnuexit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuzoom", QKeySequence::ZoomIn},
        {"mnuunzoom", QKeySequence::ZoomOut},
        {"mnufull", QKeySequence(Qt::Key_Home)},
        {"mnucontents", QKeySequence::HelpContents},
        {"mnuundo", QKeySequence::Undo},
        {"mnuredo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
    };
    // This loop runs only after every menu item exists, the undo and redo actions included,
    // because each shortcut is attached to an item looked up by name.
    for (const auto &shortcut : shortcuts)
        item(QString::fromLatin1(shortcut.name))->setShortcut(shortcut.keys);

    // Page Up and Page Down move the depth window as a click beside the scroll bar's handle
    // does, wherever the focus is in the window.
    for (const auto &[key, action] :
         {std::pair{Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
          std::pair{Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd}}) {
        // These actions sit on the window rather than in a menu, so they have no item of their own
        // and work only through their keys.
        auto *page = new QAction(this);
        page->setShortcut(QKeySequence(key));
        connect(page, &QAction::triggered, this, [this, action] {
            if (project_.loaded)
                vscroll1_->triggerAction(action);
        });
        addAction(page);
    }

    // Every item in kProjectMenuItems starts disabled; loading or building a project has to enable
    // them again.
    setProjectCommandsEnabled(false);
}

void Dipmain::buildPanels()
{
    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("centre"));
    setCentralWidget(centre);
    // The centre widget's resize events reach eventFilter, which lays all the panels out again.
    centre->installEventFilter(this);

    picture3_ = new SurfaceView(centre);
    picture3_->setObjectName(QStringLiteral("Picture3"));
    // The display's picture is scaled to fit the design width and height; layoutControls uses the
    // same fit to decide how much room the overlays get.
    picture3_->setFitRule(
        [this](QSize size) { return pictureFit(size, dadDesignWidth(), kDadDesignHeight); });
    connect(picture3_, &SurfaceView::mouseDown, this, &Dipmain::Picture3_MouseDown);
    connect(picture3_, &SurfaceView::mouseMove, this, &Dipmain::Picture3_MouseMove);
    connect(picture3_, &SurfaceView::mouseUp, this, &Dipmain::Picture3_MouseUp);
    connect(picture3_, &SurfaceView::doubleClick, this, &Dipmain::Picture3_DblClick);
    connect(picture3_, &SurfaceView::wheel, this, &Dipmain::Picture3_Wheel);
    // Without a project the full-range tool is greyed, so a resize only repaints; with one, every
    // plot is drawn again at the new size.
    connect(picture3_, &SurfaceView::resized, this, [this] {
        if (toolGreyed("toolfull"))
            picture3_->update();
        else
            replotAll();
    });

    // The smoothing label and its buttons are children of the depth display, so they sit over its
    // top-right corner.
    label7_ = new QLabel(tr("Smoothing"), picture3_);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->installEventFilter(this);
    option1_[0] = new QRadioButton(tr("Off"), picture3_);
    option1_[1] = new QRadioButton(tr("On"), picture3_);
    for (int i = 0; i < 2; ++i) {
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option1_[i]->setEnabled(false);
        // A click, not a change: the load selects "Off" without unsmoothing anything.
        connect(option1_[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    option1_[0]->setChecked(true);

    // Mouse tracking lets moves over the bare strip reach the event filter even with no button
    // held, which hides the captions and read-outs.
    picture2_ = new Panel3D(centre);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setMouseTracking(true);
    picture2_->installEventFilter(this);

    picture5_ = new QWidget(centre);
    picture5_->setObjectName(QStringLiteral("Picture5"));
    picture5_->setMouseTracking(true);
    picture5_->installEventFilter(this);
    label6_ = new QLabel(picture5_);
    label6_->setObjectName(QStringLiteral("Label6"));
    // Styled as a tooltip; toolMoved sets its text and Timer1_Timer puts it up.
    label6_->setStyleSheet(QStringLiteral(
        "QLabel { background: rgb(255,255,225); color: black; border: 1px solid black; }"));
    label6_->installEventFilter(this);
    label6_->hide();

    picture1_ = new Panel3D(centre);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setMouseTracking(true);
    picture1_->installEventFilter(this);
    // The read-outs and hints are laid out for the small design font, as in the plot windows.
    picture1_->setFont(QFont(QStringLiteral("Arial"), 8));
    label1_ = new QLabel(picture1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->hide();
    label1_->installEventFilter(this);
    // The long caption is placed in the information panel; Timer1_Timer registers it with the
    // panel again each time it is shown.
    picture1_->setFramedLabel(label1_, true);
    // Until there is a well to show, the panel says how to get one.
    startHint_ = new QLabel(
        tr("Choose File ▸ New Project, Import Dips or Open Project to begin."), picture1_);
    startHint_->setObjectName(QStringLiteral("StartHint"));
    startHint_->move(8, 6);
    startHint_->adjustSize();
    startHint_->setTextFormat(Qt::RichText);
    // Any link in the hint reopens the last file, whatever its target.
    connect(startHint_, &QLabel::linkActivated, this, [this] { mnureopen_Click(); });
    shownCount_ = new QLabel(picture1_);
    shownCount_->setObjectName(QStringLiteral("ReadingsShown"));
    shownCount_->hide();
    const char *const readoutNames[4] = {"Label2", "Label3", "Label4", "Label5"};
    const char *const readoutTexts[4] = {"12000", "-169", "Depth =", "Dip ="};
    for (int i = 0; i < 4; ++i) {
        readouts_[i] = new QLabel(QString::fromLatin1(readoutTexts[i]), picture1_);
        readouts_[i]->setObjectName(QString::fromLatin1(readoutNames[i]));
    }
    // Label4 "Depth =" Label2 value, Label5 "Dip =" Label3 value, left to right.
    readouts_[2]->setGeometry(8, 6, 50, 16);
    // Widths and x positions chain left to right: 8 plus 50 is 58, and 58 plus 46 leaves an
    // 8-pixel gap before 112.
    readouts_[0]->setGeometry(58, 6, 46, 16);
    readouts_[3]->setGeometry(112, 6, 62, 16);
    readouts_[1]->setGeometry(174, 6, 40, 16);

    vscroll1_ = new QScrollBar(Qt::Vertical, centre);
    vscroll1_->setObjectName(QStringLiteral("VScroll1"));
    // Every change of value, whether from a drag, a page click or a Page Up or Page Down action,
    // goes to VScroll1_Change.
    connect(vscroll1_, &QScrollBar::valueChanged, this, &Dipmain::VScroll1_Change);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // The timer is not single-shot; it keeps ticking until hideToolCaptions stops it, and
    // Timer1_Timer shows only labels that are hidden.
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &Dipmain::Timer1_Timer);
}

void Dipmain::buildToolbar()
{
    // Buttons stand 23 pixels apart, with wider gaps of 28 before Toolwell, toolplus and ToolHelp
    // that split them into groups. Only toolplus latches.
    tools_ = {
        {"toolnew", ToolIcon::New, 5, 4, false, &Dipmain::mnunewproj_Click},
        {"toolopen", ToolIcon::Open, 28, 0, false, &Dipmain::mnuopenproj_Click},
        {"toolsave", ToolIcon::Save, 51, 1, false, &Dipmain::mnusproj_Click},
        {"toolprint", ToolIcon::Print, 74, 3, true, &Dipmain::printPlots},
        {"Toolwell", ToolIcon::Well, 102, 8, true, &Dipmain::mnuwellinfo_Click},
        {"tooldva", ToolIcon::Dva, 125, 5, true, &Dipmain::mnudva_Click},
        {"tooltan", ToolIcon::Tangent, 148, 2, true, &Dipmain::mnutangent_Click},
        {"toollong", ToolIcon::LongTrans, 171, 6, true, &Dipmain::mnulongtran_Click},
        {"toolstereo", ToolIcon::Stereonet, 194, 12, true, &Dipmain::mnustereonet_Click},
        {"toolplus", ToolIcon::ZoomIn, 222, 9, true, &Dipmain::mnuzoom_Click, true},
        {"toolminus", ToolIcon::ZoomOut, 245, 11, true, &Dipmain::mnuunzoom_Click},
        {"toolfull", ToolIcon::FullRange, 268, 7, true, &Dipmain::mnufull_Click},
        {"ToolHelp", ToolIcon::Help, 296, 10, false, &Dipmain::mnucontents_Click},
    };
    for (int i = 0; i < int(tools_.size()); ++i) {
        Tool &tool = tools_[i];
        // A tool that can grey starts out greyed, since at this point no project is loaded.
        tool.image = new ToolImage(tool.icon, tool.hasGreyed, picture2_);
        tool.image->setObjectName(QString::fromLatin1(tool.name));
        tool.image->move(tool.left, 3);
        tool.image->show(tool.hasGreyed ? ToolImage::Greyed : ToolImage::Normal);
        // The index i, captured by value, stays valid because tools_ is filled only here.
        connect(tool.image, &ToolImage::pressed, this, [this, i] { toolPressed(i); });
        connect(tool.image, &ToolImage::moved, this, [this, i](int x) { toolMoved(i, x); });
        connect(tool.image, &ToolImage::released, this, [this, i] { toolReleased(i); });
    }
}

// Returns the state of the first tool with that name; an unknown name counts as not greyed.
bool Dipmain::toolGreyed(const char *name) const
{
    for (const Tool &tool : tools_)
        if (qstrcmp(tool.name, name) == 0)
            return tool.image->shown() == ToolImage::Greyed;
    return false;
}

// The menu items come from kProjectMenuItems and the tools are those with hasGreyed; Unzoom's
// state is then set from the zoom history, even when enabling everything.
void Dipmain::setProjectCommandsEnabled(bool enabled)
{
    for (const char *name : kProjectMenuItems)
        item(QString::fromLatin1(name))->setEnabled(enabled);
    for (Tool &tool : tools_)
        if (tool.hasGreyed)
            tool.image->show(enabled ? ToolImage::Normal : ToolImage::Greyed);
    updateUnzoom();
}

void Dipmain::updateUnzoom()
{
    // Unzoom is offered only while there is a window to go back to.
    const bool back = !project_.data.empty() && !zoom_.empty();
    item(QStringLiteral("mnuunzoom"))->setEnabled(back);
    for (Tool &tool : tools_)
        if (qstrcmp(tool.name, "toolminus") == 0)
            tool.image->show(back ? ToolImage::Normal : ToolImage::Greyed);
}

void Dipmain::layoutControls()
{
    const QWidget *centre = centralWidget();
    const int w = centre->width();
    const int h = centre->height();
    // The depth display fills the client area; the toolbar, its caption strip and the
    // information panel lie over its edges, where the display leaves room for them. They keep
    // their pixels while a window smaller than the display's design draws the picture smaller:
    // the picture then starts and ends that much further in, so the room it leaves them still
    // fits them and nothing of it is covered.
    const double fit =
        std::min(1.0, pictureFit(QSize(w, h), dadDesignWidth(), kDadDesignHeight));
    // With fit 0.5, above is lround(49 × 0.5), which is 25, and below is lround(28 × 0.5), which
    // is 14. With fit at 1 both are 0, and the picture fills the area under the overlays.
    const int above = int(std::lround((kToolbarHeight + kCaptionStripHeight) * (1 - fit)));
    const int below = int(std::lround(kInfoPanelHeight * (1 - fit)));
    // At least one pixel high, even when the centre is shorter than the overlays' margins.
    picture3_->setGeometry(0, above, w, std::max(1, h - above - below));
    picture2_->setGeometry(0, 0, w, kToolbarHeight);
    picture5_->setGeometry(0, kToolbarHeight, w, kCaptionStripHeight);
    picture1_->setGeometry(0, h - kInfoPanelHeight, w, kInfoPanelHeight);
    // The bar runs from one pixel inside the toolbar to one pixel inside the information panel, so
    // its height is h − 29 − 28 + 2.
    vscroll1_->setGeometry(w - kScrollBarWidth, kToolbarHeight - 1, kScrollBarWidth,
                           h - kToolbarHeight - kInfoPanelHeight + 2);

    const int optionWidth =
        std::max(option1_[0]->sizeHint().width(), option1_[1]->sizeHint().width());
    // The buttons are right-aligned 4 pixels left of the scroll bar; the label moves further left
    // when it is wider than they are.
    const int optionLeft = w - kScrollBarWidth - optionWidth - 4;
    const int top = kToolbarHeight + kCaptionStripHeight + 4;
    label7_->adjustSize();
    label7_->move(std::min(optionLeft, w - kScrollBarWidth - label7_->width() - 4), top);
    option1_[0]->setGeometry(optionLeft, top + 16, optionWidth, 18);
    option1_[1]->setGeometry(optionLeft, top + 34, optionWidth, 18);
}

bool Dipmain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        layoutControls();
        // Returning false lets the resize event go on to the centre widget after the layout.
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        // Moving over the smoothing label or the information panel puts back the depth display's
        // default cursor.
        if (watched == label7_ || watched == picture1_)
            picture3_->unsetCursor();
        if (watched == picture2_ || watched == picture5_) {
            hideToolCaptions();
            for (QLabel *label : readouts_)
                label->hide();
        } else if (watched == picture1_) {
            for (QLabel *label : readouts_)
                label->hide();
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == label6_) {
        hideToolCaptions();
    } else if (watched == label1_ &&
               (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // A button's description takes the place of the start hint while it is up.
        updateStartHint();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Dipmain::placeInScreenArea()
{
    // The frame is the window system's and known only once the window is on the screen; its
    // height comes off the window's, or the information panel would sink under the task bar.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // A remembered geometry is squeezed into the screen area, taking the frame into account;
    // otherwise the window is 6000 twips wide and as tall as the area less its frame, but never
    // below the minimum height.
    if (rememberedPlace_) {
        setGeometry(fitIntoArea(*rememberedPlace_, frame, screenArea_));
        return;
    }
    resize(6000 / kTwipsPerPixel,
           std::max(minimumHeight(), screenArea_.height() - frame.top() - frame.bottom()));
    move(screenArea_.topLeft()); // a window's position is that of its frame
}

void Dipmain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // Framing a window moves it: once the frame is known, the window is fitted again, once.
    if (!framePlaced_ && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        framePlaced_ = true;
        placeInScreenArea();
    }
}

void Dipmain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Repainting the panel after the layout settles keeps its border whole.
    picture1_->update();
}

void Dipmain::closeEvent(QCloseEvent *event)
{
    // When the user cancels the save prompt, the close is ignored and the window stays open.
    if (!askToSaveChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    // The windows come back where the user left them.
    if (!isMinimized() && !isMaximized())
        rememberPlace(platform_.appState(), objectName(), geometry());
    foldViews_->rememberPlaces();
    // The sync is skipped when the platform has no app-state store.
    if (SettingsStore *state = platform_.appState())
        state->sync();
}

// --- toolbar -------------------------------------------------------------------------------

void Dipmain::toolPressed(int index)
{
    ToolImage *image = tools_[index].image;
    // A greyed button stays greyed on press, so toolReleased finds it not Pressed and runs no
    // command.
    if (image->shown() == ToolImage::Normal)
        image->show(ToolImage::Pressed);
    hideToolCaptions();
}

void Dipmain::toolMoved(int index, int x)
{
    const Tool &tool = tools_[index];
    const int caption = tool.captionIndex;
    // When a caption for a different tool is showing, both captions come down, so the timer puts
    // them up again with the new text and position.
    if ((label6_->isVisible() && label6_->text() != shortCaptions_[caption]) ||
        (label1_->isVisible() && label1_->text() != longCaptions_[caption])) {
        label6_->hide();
        label1_->hide();
        picture1_->update();
    }
    hoverTool_ = caption;
    label6_->setText(shortCaptions_[caption]);
    label1_->setText(longCaptions_[caption]);
    label6_->adjustSize();
    label1_->adjustSize();
    // For example, with toolopen at left 28, the pointer at x 10, and a label 80 pixels wide at 15
    // twips per pixel: 28 + 10 − 9 − 40 gives −11, which Timer1_Timer clamps to 0.
    captionX_ = tool.left + x - 140 / kTwipsPerPixel - label6_->width() / 2;
    timer1_->start();
}

void Dipmain::Timer1_Timer()
{
    // Only hidden labels are moved and shown, so later ticks leave a caption that is already up
    // where it is.
    if (label6_->isHidden()) {
        label6_->move(std::max(0, captionX_), 15 / kTwipsPerPixel);
        label6_->show();
    }
    if (label1_->isHidden()) {
        picture1_->setFramedLabel(label1_, true);
        label1_->move(120 / kTwipsPerPixel, 60 / kTwipsPerPixel);
        label1_->show();
        picture1_->update();
    }
}

// Drops the armed zoom and any drag in progress, and lets a latching tool that is still pressed
// spring back.
void Dipmain::disarmZoom()
{
    zoom_.armed = false;
    zoomDragging_ = false;
    for (const Tool &tool : tools_)
        if (tool.latches && tool.image->shown() == ToolImage::Pressed)
            tool.image->show(ToolImage::Normal);
}

void Dipmain::hideToolCaptions()
{
    timer1_->stop();
    label6_->hide();
    label1_->hide();
    picture1_->update();
}

void Dipmain::toolReleased(int index)
{
    Tool &tool = tools_[index];
    if (tool.image->shown() != ToolImage::Pressed)
        return;
    // A latching tool stays pressed after release until disarmZoom lets it go; other tools spring
    // back before their command runs.
    if (!tool.latches)
        tool.image->show(ToolImage::Normal);
    if (tool.command)
        (this->*tool.command)();
}

} // namespace strativa
