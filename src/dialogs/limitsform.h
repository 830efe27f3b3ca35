#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace strativa {

struct DisplaySettings;

// "Set Dip Limits for Plots": one row of six choices for each plot's dip limit. The dialog is
// modeless and kept: opening it shows the limits in force, OK makes the chosen ones the limits
// and reports it (the owner redraws), Cancel forgets the clicks. Both only hide it.
class LIMITSFORM : public QDialog
{
    Q_OBJECT
public:
    LIMITSFORM(DisplaySettings &display, QWidget *parent = nullptr);

    static constexpr int kChoiceCount = 6;
    using Choices = std::array<QRadioButton *, kChoiceCount>;

    QGroupBox *Frame1 = nullptr; // tangent plot
    QGroupBox *Frame2 = nullptr; // DvA plot
    QGroupBox *Frame3 = nullptr; // dip versus depth
    QGroupBox *Frame4 = nullptr; // longitudinal dip
    QGroupBox *Frame5 = nullptr; // transverse dip
    Choices Option1{};
    Choices Option2{};
    Choices Option3{};
    Choices Option4{};
    Choices Option5{};
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // Selects in every row the choice that equals the limit in force.
    void selectCurrentLimits();

signals:
    // OK made the chosen values the limits; the dialog hides once the owner has redrawn.
    void limitsChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Row;
    std::array<Row, 5> rows() const;
    void OKButton_Click();
    void CancelButton_Click();

    DisplaySettings &display_;
};

} // namespace strativa
