#pragma once

#include "model/project.h"

#include <QDialog>

#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace strativa {

// "Well Information": the well header of the project, edited in place. The dialog is modeless
// and kept for the whole run. Its unit and location options act on the header at once, as the
// displays' captions follow them; the choices in force when the dialog is shown are recorded so
// that Cancel can put them back together with the texts. OK writes the texts into the header and
// reports it (the owner marks the project changed and redraws); both only hide the dialog.
class Wellinfo : public QDialog
{
    Q_OBJECT
public:
    explicit Wellinfo(WellInfo &well, QWidget *parent = nullptr);

    // The header's fields by number: 0 the well name, 1 to 6 the texts, 7 KB, 8 GL.
    static constexpr int kFieldCount = 9;
    std::array<QLineEdit *, kFieldCount> Text1{};
    // Label1 carries the Township format's and the feet captions, Label2 the General format's
    // "Location:" (1 and 2) and the metre captions (7 and 8).
    std::array<QLabel *, kFieldCount> Label1{};
    std::array<QLabel *, kFieldCount> Label2{};
    std::array<QRadioButton *, 2> units{};        // Metric, English
    std::array<QRadioButton *, 2> locationtype{}; // General, Township
    QPushButton *Command1 = nullptr;              // OK
    QPushButton *Command2 = nullptr;              // Cancel
    QPushButton *Command3 = nullptr;              // Define Horizons

    // Fills the controls from the header, records the options for Cancel and lays the dialog
    // out for them. Called when the dialog is made and whenever a project is loaded.
    void initWell();

    void Command1_Click();
    void Command2_Click();
    void locationtype_Click(int index);
    void units_Click(int index);
    // Escape and closing the window are Cancel: nothing typed is kept.
    void reject() override;

signals:
    // OK wrote the texts into the header.
    void wellChanged();
    void horizonsRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void layOutLocation();
    // Notes the unit and location choices that Cancel puts back.
    void recordOptions();

    WellInfo &well_;
    Units recordedUnits_ = Units::English;
    LocationType recordedLocation_ = LocationType::Township;
    QGridLayout *grid_ = nullptr;
    // KB and GL behind boxes 7 and 8: the header's values, or what the user typed. The boxes
    // show them in the units' format; OK stores them unrounded.
    std::array<Loose, 2> elevation_;
};

} // namespace strativa
