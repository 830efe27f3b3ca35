#pragma once

#include "analysis/foldfit.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace strativa {

// "Fit Fold": the cylindrical and the conical fold that best fit the readings in view, side
// by side, each with its 95 % intervals, its misfit and the number of readings, and a button
// to put either in force. Modeless: whoever shows it gives it new fits whenever the readings
// in view change.
class FoldFitDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FoldFitDialog(QWidget *parent = nullptr);

    void showFits(const FoldFits &fits);
    const FoldFits &fits() const { return fits_; }

    enum Row { Longitudinal, Plunge, Vertex, FoldType, Misfit, Readings, RowCount };
    enum Column { Cylindrical, Conical, ColumnCount };
    // The text shown for a model's value.
    QString cellText(Row row, Column column) const;

    QPushButton *useCylindrical = nullptr;
    QPushButton *useConical = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *verdict = nullptr; // which model the readings call for

signals:
    // The user asked for this model to be put in force.
    void modelChosen(const FoldModel &model);

private:
    void showFit(Column column, const FoldFit &fit);

    FoldFits fits_;
    std::array<std::array<QLabel *, ColumnCount>, RowCount> cells_{};
};

} // namespace strativa
