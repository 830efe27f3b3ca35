/*
 * Builds the dip-limit dialog as five frames of six radio buttons, each frame tied to one limit
 * field of the DisplaySettings it was given. rows() pairs each frame's buttons with its value
 * table and a reference to that field, so that selectCurrentLimits(), OKButton_Click() and
 * CancelButton_Click() all walk the same five rows. Opening the dialog checks the button whose
 * value equals each limit. OK copies the checked values into the settings, emits limitsChanged()
 * and hides. Cancel re-checks the values in force and hides.
 */
#include "limitsform.h"

#include "dialogbuttons.h"

#include "model/project.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace strativa {

namespace {

// Button i of a row shows value i and sets that value when chosen; the tangent row ends at 80,
// where the other rows end at 90.
constexpr std::array<int, LIMITSFORM::kChoiceCount> kTangentValues = {10, 20, 30, 45, 60, 80};
constexpr std::array<int, LIMITSFORM::kChoiceCount> kDipValues = {10, 20, 30, 45, 60, 90};

} // namespace

// One frame of choices and the limit it sets.
struct LIMITSFORM::Row
{
    // Row holds only references, so a Row is good only while the dialog and its settings live;
    // rows() builds fresh ones on each call.
    const Choices &options;
    const std::array<int, kChoiceCount> &values;
    // Because this is a reference into display_, writing row.limit through a const Row still
    // changes the setting.
    int &limit;
};

LIMITSFORM::LIMITSFORM(DisplaySettings &display, QWidget *parent)
    : QDialog(parent), display_(display)
{
    setObjectName(QStringLiteral("LIMITSFORM"));
    setWindowTitle(tr("Set Dip Limits for Plots"));
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    // The buttons are children of one group box, so they are exclusive within that frame only;
    // frame 2, button 3 is named "Option2_3".
    const auto addFrame = [&](int number, const QString &caption, Choices &options,
                              const std::array<int, kChoiceCount> &values) {
        auto *frame = new QGroupBox(caption, this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(number));
        auto *row = new QHBoxLayout(frame);
        for (int i = 0; i < kChoiceCount; ++i) {
            options[i] = new QRadioButton(QString::number(values[i]), frame);
            options[i]->setObjectName(QStringLiteral("Option%1_%2").arg(number).arg(i));
            row->addWidget(options[i]);
        }
        layout->addWidget(frame);
        return frame;
    };
    Frame1 = addFrame(1, tr("Dip Limit - Tangent Plot"), Option1, kTangentValues);
    Frame2 = addFrame(2, tr("Dip Limit - DvA Plot"), Option2, kDipValues);
    Frame3 = addFrame(3, tr("Dip Limit - Dip versus Depth Plot"), Option3, kDipValues);
    Frame4 = addFrame(4, tr("Dip Limit - Longitudinal Dip vs Depth Plot"), Option4, kDipValues);
    Frame5 = addFrame(5, tr("Dip Limit - Transverse Dip vs Depth Plot"), Option5, kDipValues);

    const DialogButtons buttons =
        makeOkCancel(this, QStringLiteral("OKButton"), QStringLiteral("CancelButton"));
    OKButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OKButton, &QPushButton::clicked, this, &LIMITSFORM::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &LIMITSFORM::CancelButton_Click);
    layout->addLayout(buttons.row);
}

std::array<LIMITSFORM::Row, 5> LIMITSFORM::rows() const
{
    return {
        Row{Option1, kTangentValues, display_.tangentLimit},
        Row{Option2, kDipValues, display_.dvaLimit}, Row{Option3, kDipValues, display_.dadLimit},
        Row{Option4, kDipValues, display_.ldipLimit}, Row{Option5, kDipValues, display_.tdipLimit}};
}

void LIMITSFORM::selectCurrentLimits()
{
    // A limit that matches none of its row's values changes no button in that row, so that row
    // keeps whatever was checked before.
    for (const Row &row : rows())
        for (int i = 0; i < kChoiceCount; ++i)
            if (row.values[i] == row.limit)
                row.options[i]->setChecked(true);
}

void LIMITSFORM::showEvent(QShowEvent *event)
{
    // A window coming back from the task bar is not an opening of the dialog.
    if (!event->spontaneous())
        selectCurrentLimits();
    QDialog::showEvent(event);
}

void LIMITSFORM::OKButton_Click()
{
    // With the buttons exclusive, at most one per row is checked; for example, checking "60" in
    // Frame2 sets dvaLimit to 60. A row with nothing checked keeps its limit.
    for (const Row &row : rows())
        for (int i = 0; i < kChoiceCount; ++i)
            if (row.options[i]->isChecked())
                row.limit = row.values[i];
    // The limits are written before the signal, so the owner reads the new values.
    emit limitsChanged();
    hide();
}

void LIMITSFORM::CancelButton_Click()
{
    // The settings were not touched since opening, so re-checking from them discards every click
    // made since.
    selectCurrentLimits();
    hide();
}

} // namespace strativa
