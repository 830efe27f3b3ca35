#pragma once

#include "analysis/zoning.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;
class QTableWidget;

namespace strativa {

// "Propose Zones": the structural zones proposed for the well, one row a zone, with a slider
// for the price of a zone that proposes them again as it moves. Modeless: whoever shows it
// gives it the zones for each penalty it asks for.
class ZonesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZonesDialog(QWidget *parent = nullptr);

    void showZoning(const Zoning &zoning);
    const Zoning &zoning() const { return zoning_; }
    // The price of a zone the slider stands for: 1 in the middle, 1/4 to 4 at its ends.
    double penalty() const;

    enum Column { Top, Bottom, Model, L, P, V, Dip, Azimuth, Misfit, Readings, ColumnCount };

    QTableWidget *table = nullptr;
    QSlider *sensitivity = nullptr;
    QLabel *summary = nullptr;
    QPushButton *useAsColourZones = nullptr;
    QPushButton *saveAsInterpretations = nullptr;
    QPushButton *closeButton = nullptr;

signals:
    void penaltyChanged(double penalty);
    // The user chose a zone: its readings are to be shown.
    void zoneChosen(int zone);
    void colourZonesRequested();
    void interpretationsRequested();
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    Zoning zoning_;
};

} // namespace strativa
