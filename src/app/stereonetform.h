#pragma once

#include "plotwindow.h"

#include "plots/stereonetplot.h"

class QMenu;

namespace strativa {

class SettingsStore;

// The net's options as the program's state keeps them, beside the windows' places: they change
// as the net is used, while the preferences change only when the user saves them. A key never
// stored, or stored with a value that is no choice, gives the default; so does no state at all.
StereonetOptions loadStereonetOptions(const SettingsStore *state);
void saveStereonetOptions(SettingsStore *state, const StereonetOptions &options);

// "Stereonet": the poles to bedding on a lower-hemisphere net, with their density, their
// statistics and the fold. Dragging with the left button puts the fold axis under the pointer
// (L and the plunge follow); the right button opens the options.
class stereonetform : public PlotWindow
{
    Q_OBJECT
public:
    stereonetform(FoldViews &views, QWidget *parent);

    // The whole plot, opening the window when it is closed.
    void drawStereonetPlot();
    // Takes the fold off and draws the current model's, as after a change made elsewhere.
    void redrawCurves();
    DrawnOverlay drawOn(Surface &surface) override;

    const StereonetOptions &options() const { return options_; }
    // Puts options in force, keeps them in the settings store and draws the net again.
    void setOptions(const StereonetOptions &options);
    // The options menu the right button opens.
    QMenu *optionsMenu() { return menu_; }

    QLabel *Label1 = nullptr; // hint

    void Picture2_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Picture2_MouseDown(Qt::MouseButton button, double x, double y);
    void Picture2_MouseUp(Qt::MouseButton button, double x, double y);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    void buildMenu();
    void syncMenu();

    StereonetOptions options_;
    StereonetFrame frame_;
    QMenu *menu_ = nullptr;
};

} // namespace strativa
