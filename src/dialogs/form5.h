#pragma once

#include "model/project.h"

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace strativa {

// "Define Horizons and Formation Tops": up to twenty horizons of the project as a grid of
// names and depths. The dialog is modeless and kept for the whole run; each time it is opened
// it shows the project's horizons, and its grid holds what is typed until OK writes it into the
// project (the owner then marks the project changed and redraws, on accepted()). Cancel, Escape
// and closing the window fill the grid from the project again. The horizon files are the owner's:
// Open File and Save File only ask for them, and the owner fills the grid with showHorizons() or
// commits it with commitGrid() and writes the file. A depth that is no number or lies outside the
// readings' depths is removed, with its name, as soon as its box loses the focus.
class Form5 : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kRows = kMaxHorizons;

    explicit Form5(Project &project, QWidget *parent = nullptr);

    std::array<QLabel *, kRows> Label3{};   // row numbers "1" to "20"
    std::array<QLineEdit *, kRows> Text1{}; // names
    std::array<QLineEdit *, kRows> Text2{}; // depths
    QPushButton *Command1 = nullptr;        // OK
    QPushButton *Command2 = nullptr;        // Cancel
    QPushButton *Command3 = nullptr;        // Open File
    QPushButton *Command4 = nullptr;        // Save File

    // Fills the grid from the project's horizons, one a row from the top, the rest empty, and
    // selects the first row's texts. Called when the dialog is made and after every load.
    void initTops();
    // Fills the grid with horizons read from a file (at most kRows of them); the project's own
    // are untouched until OK.
    void showHorizons(const std::vector<Horizon> &horizons);
    // Writes the grid into the project's horizons, sorted by depth: every row with a name and a
    // depth that is a number, the depth as a single. True when that changed the horizons.
    bool commitGrid();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // The depth check of row index, when its depth box loses the focus.
    void Text2_LostFocus(int index);

    void reject() override;

signals:
    void openFileRequested();
    // The owner commits the grid and asks where to write it.
    void saveFileRequested();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Enter clicks OK with the focus still in a depth box, which then never loses it: the check
    // runs for that box before the grid is used.
    void checkFocusedDepth();
    void showRow(int row, const Horizon *horizon);

    Project &project_;
};

} // namespace strativa
