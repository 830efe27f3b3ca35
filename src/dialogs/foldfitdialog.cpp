/*
 * Builds the modeless "Fit Fold" window as a grid of selectable labels, with one row for each
 * quantity and one column for each fold model, and fills it from a FoldFits value. showFits stores
 * the fits and has showFit write each column. It enables each "Use" button only for a model that
 * was fitted and sets the verdict line. The buttons emit modelChosen with a model built from the
 * stored fits, so they act on the fits given last. The constructor calls showFits with default
 * fits, so every cell and button has a state before the owner's first call.
 */
#include "foldfitdialog.h"

#include "analysis/foldgeometry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace strativa {

namespace {

// One decimal and a degree sign: 35.24 gives "35.2°".
QString degrees(double value)
{
    return QString::number(value, 'f', 1) + QChar(0x00B0);
}

// "35.2° ± 0.8°", or the value alone, marked, when the readings leave its interval open.
QString withInterval(double value, const std::optional<double> &error)
{
    // With no error, the word "undetermined" follows "± ", so 12.0 without an error shows "12.0°
    // ± undetermined".
    return degrees(value) + QStringLiteral("  ± ") +
           (error ? degrees(*error) : QStringLiteral("undetermined"));
}

} // namespace

FoldFitDialog::FoldFitDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FoldFitDialog"));
    setWindowTitle(tr("Fit Fold"));
    setModal(false);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    // Header labels go in grid row 0 from column 1 on; column 0 holds the row captions.
    const QString columns[ColumnCount] = {tr("Cylindrical"), tr("Conical")};
    for (int c = 0; c < ColumnCount; ++c) {
        auto *head = new QLabel(QStringLiteral("<b>%1</b>").arg(columns[c]), this);
        grid->addWidget(head, 0, c + 1);
    }
    // The captions follow the order of the Row enum, since these labels and cells_ share the index
    // r.
    const QString rows[RowCount] = {tr("Longitudinal Direction"),
                                    tr("Plunge"),
                                    tr("Vertex Angle"),
                                    tr("Fold Type"),
                                    tr("RMS Misfit"),
                                    tr("Readings")};
    // Grid row r + 1 and column c + 1 leave room for the header row and the caption column.
    // cells_[r][c] keeps each value label so that showFit can reach it by Row and Column.
    for (int r = 0; r < RowCount; ++r) {
        grid->addWidget(new QLabel(rows[r], this), r + 1, 0);
        for (int c = 0; c < ColumnCount; ++c) {
            auto *cell = new QLabel(this);
            cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            cells_[r][c] = cell;
            grid->addWidget(cell, r + 1, c + 1);
        }
    }

    verdict = new QLabel(this);
    verdict->setWordWrap(true);
    auto *note = new QLabel(tr("The fits use the readings shown on the Dip vs Azimuth plot: those "
                               "of the depth window that pass the filter, smoothed while "
                               "smoothing is on. ± gives the 95 % interval; the misfit is the "
                               "root-mean-square angle between the poles and the fitted fold."),
                            this);
    note->setWordWrap(true);

    useCylindrical = new QPushButton(tr("Use Cylindrical"), this);
    useCylindrical->setObjectName(QStringLiteral("useCylindrical"));
    useConical = new QPushButton(tr("Use Conical"), this);
    useConical->setObjectName(QStringLiteral("useConical"));
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // The lambdas read fits_ when the button is clicked, not when the connection is made, so a
    // click follows the latest showFits.
    connect(useCylindrical, &QPushButton::clicked, this,
            [this] { emit modelChosen(foldModelOf(fits_.cylindrical)); });
    connect(useConical, &QPushButton::clicked, this,
            [this] { emit modelChosen(foldModelOf(fits_.conical)); });
    // Close only hides the dialog, so the dialog and its fits stay for the next showing.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(useCylindrical);
    buttons->addWidget(useConical);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(verdict);
    layout->addWidget(note);
    layout->addLayout(buttons);
    setMinimumWidth(460);
    showFits({});
}

void FoldFitDialog::showFits(const FoldFits &fits)
{
    fits_ = fits;
    showFit(Cylindrical, fits.cylindrical);
    showFit(Conical, fits.conical);
    // A model that was not fitted cannot be chosen.
    useCylindrical->setEnabled(fits.cylindrical.fitted());
    useConical->setEnabled(fits.conical.fitted());
    // The verdict speaks only of what was fitted: no vertex angle where no cone fits. The
    // command line gives the same words.
    verdict->setText(foldFitVerdict(fits));
}

void FoldFitDialog::showFit(Column column, const FoldFit &fit)
{
    const auto set = [&](Row row, const QString &text) { cells_[row][column]->setText(text); };
    set(Readings, QString::number(fit.readingCount));
    // An unfitted model shows only its reason and its reading count. The other value rows are
    // blanked, so numbers from an earlier fit do not remain.
    if (!fit.fitted()) {
        set(Longitudinal, foldFitProblem(fit));
        for (Row row : {Plunge, Vertex, FoldType, Misfit})
            set(row, QString());
        // Word wrap is on only for the problem text, which can be long.
        cells_[Longitudinal][column]->setWordWrap(true);
        return;
    }
    // Wrap is turned off again for a fitted model. The cylindrical column's Vertex row shows a
    // plain 0° with no interval. The fold type is taken from the vertex of the model that
    // foldModelOf builds from the fit.
    cells_[Longitudinal][column]->setWordWrap(false);
    set(Longitudinal, withInterval(fit.longitudinal, fit.longitudinalError));
    set(Plunge, withInterval(fit.plunge, fit.plungeError));
    set(Vertex, column == Cylindrical ? degrees(0) : withInterval(fit.vertex, fit.vertexError));
    set(FoldType, foldTypeLabel(foldModelOf(fit).vertex.toDouble()));
    set(Misfit, degrees(fit.rmsMisfit));
}

QString FoldFitDialog::cellText(Row row, Column column) const
{
    return cells_[row][column]->text();
}

} // namespace strativa
