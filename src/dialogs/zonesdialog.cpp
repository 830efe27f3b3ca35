/*
 * Builds the modeless zones dialog: a read-only table with one row per proposed zone, a
 * sensitivity slider, a summary and buttons that only emit signals. Moving the slider emits
 * penaltyChanged with the price penalty() derives from its position. The owner recomputes the
 * zoning and hands it back through showZoning, which keeps a copy, refills the table and enables
 * the two action buttons only when there are zones. Clicking a row reports its index, and each
 * hide emits closed.
 */
#include "zonesdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace strativa {

namespace {

// A quarter of the slider's travel doubles or halves the price of a zone.
constexpr int kSliderReach = 8;

// One decimal and a degree sign, e.g. 12.34 gives "12.3°".
QString degrees(double value)
{
    return QString::number(value, 'f', 1) + QChar(0x00B0);
}

} // namespace

ZonesDialog::ZonesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZonesDialog"));
    setWindowTitle(tr("Propose Zones"));
    setModal(false);

    table = new QTableWidget(0, ColumnCount, this);
    table->setObjectName(QStringLiteral("zoneTable"));
    table->setHorizontalHeaderLabels({tr("Top"), tr("Bottom"), tr("Model"), tr("L"), tr("P"),
                                      tr("V"), tr("Dip"), tr("Azimuth"), tr("Misfit"),
                                      tr("Readings")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The row is the index into the zoning's zones, as showZoning fills rows in zone order.
    connect(table, &QTableWidget::cellClicked, this,
            [this](int row, int) { emit zoneChosen(row); });

    sensitivity = new QSlider(Qt::Horizontal, this);
    sensitivity->setObjectName(QStringLiteral("sensitivity"));
    // Sixteen steps, -8 to 8, with 0 in the middle at a price of 1.
    sensitivity->setRange(-kSliderReach, kSliderReach);
    sensitivity->setValue(0);
    sensitivity->setTickPosition(QSlider::TicksBelow);
    // The slider's position is not passed on: listeners get the price penalty() makes of it.
    connect(sensitivity, &QSlider::valueChanged, this, [this] { emit penaltyChanged(penalty()); });
    auto *slider = new QHBoxLayout;
    slider->addWidget(new QLabel(tr("Sensitivity:  fewer zones"), this));
    slider->addWidget(sensitivity, 1);
    slider->addWidget(new QLabel(tr("more zones"), this));

    summary = new QLabel(this);
    summary->setWordWrap(true);
    auto *note = new QLabel(
        tr("Each zone is explained by one structure: beds of one dip, a cylindrical or a conical "
           "fold. The readings are those the plots show (filter, smoothing). Click a zone to "
           "show its depths on every plot."),
        this);
    note->setWordWrap(true);

    useAsColourZones = new QPushButton(tr("Use as &Colour Zones"), this);
    useAsColourZones->setObjectName(QStringLiteral("useAsColourZones"));
    saveAsInterpretations = new QPushButton(tr("&Save Zones as Interpretations"), this);
    saveAsInterpretations->setObjectName(QStringLiteral("saveAsInterpretations"));
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(useAsColourZones, &QPushButton::clicked, this, &ZonesDialog::colourZonesRequested);
    connect(saveAsInterpretations, &QPushButton::clicked, this,
            &ZonesDialog::interpretationsRequested);
    // Close only hides: the dialog and its zoning stay, and hideEvent emits closed.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(useAsColourZones);
    buttons->addWidget(saveAsInterpretations);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table, 1);
    layout->addLayout(slider);
    layout->addWidget(summary);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(720, 360);
    // Starts from an empty zoning: no rows, both action buttons disabled, the summary saying there
    // is nothing to zone.
    showZoning({});
}

double ZonesDialog::penalty() const
{
    // kSliderReach / 2 is the integer 4, so position v gives 2^(-v/4): 0 gives 1, 4 gives 1/2, 8
    // gives 1/4 and -8 gives 4; moving towards "more zones" lowers the price.
    return std::pow(2.0, -double(sensitivity->value()) / (kSliderReach / 2));
}

void ZonesDialog::showZoning(const Zoning &zoning)
{
    zoning_ = zoning;
    // Grows or shrinks the table to the new zone count; each cell then gets a fresh item,
    // replacing any left from an earlier zoning.
    table->setRowCount(int(zoning.zones.size()));
    const QString none = QStringLiteral("-");
    for (int row = 0; row < int(zoning.zones.size()); ++row) {
        const StructuralZone &zone = zoning.zones[std::size_t(row)];
        // A uniform zone shows its single dip and azimuth; a fold model shows its three angles
        // instead, the unused columns a dash.
        const bool uniform = zone.model == ZoneModel::Uniform;
        // Ten significant digits keep depths as given, e.g. 1234.5 stays "1234.5".
        const QString texts[ColumnCount] = {QString::number(zone.top, 'g', 10),
                                            QString::number(zone.bottom, 'g', 10),
                                            zoneModelName(zone.model),
                                            uniform ? none : degrees(zone.longitudinal),
                                            uniform ? none : degrees(zone.plunge),
                                            uniform ? none : degrees(zone.vertex),
                                            uniform ? degrees(zone.dip) : none,
                                            uniform ? degrees(zone.azimuth) : none,
                                            degrees(zone.rmsMisfit),
                                            QString::number(zone.readingCount)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    const bool any = !zoning.zones.empty();
    useAsColourZones->setEnabled(any);
    saveAsInterpretations->setEnabled(any);
    // %n takes the plural from the zone count; %1 is the number of readings set aside.
    summary->setText(
        any ? tr("%n zone(s); %1 reading(s) fit no structure of their zone and are set aside "
                 "from the scores.",
                 nullptr, int(zoning.zones.size()))
                  .arg(zoning.outliers)
            : tr("No readings to zone."));
}

void ZonesDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Emitted after every hide, whether by Close, Escape or closing the window.
    emit closed();
}

} // namespace strativa
