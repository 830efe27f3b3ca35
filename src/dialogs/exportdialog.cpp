/*
 * Builds the Export dialog. Two radio groups sit side by side, one for the data to export and one
 * for the delimiter, with a depth-window check box inside the data group and an OK/Cancel row
 * below. The getters read the checked buttons directly. showEvent resets all the choices every
 * time the dialog appears, so nothing from an earlier export carries over.
 */
#include "exportdialog.h"

#include "dialogbuttons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace strativa {

ExportDialog::ExportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(tr("Export"));
    setModal(true);

    // Fills the given button array, naming each radio name_index, so the spreadsheet choice is
    // Option2_2. The auto parameters let one lambda serve both the 2-button and the 3-button
    // array.
    const auto addGroup = [this](const QString &title, const char *name, auto &buttons,
                                 const auto &captions) {
        auto *frame = new QGroupBox(title, this);
        auto *layout = new QVBoxLayout(frame);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = new QRadioButton(captions[i], frame);
            buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            layout->addWidget(buttons[i]);
        }
        return frame;
    };
    const QString data[2] = {tr("All Data"), tr("Filtered Data")};
    const QString delimiters[3] = {tr("Space"), tr("Comma"), tr("CSV for spreadsheets")};
    auto *frames = new QHBoxLayout;
    QGroupBox *dataFrame = addGroup(tr("Data to Export"), "Option1", Option1, data);
    frames->addWidget(dataFrame);
    frames->addWidget(addGroup(tr("Delimiter"), "Option2", Option2, delimiters));
    // Parented to the data group and appended to its layout, so it sits under the data radios.
    WindowOnly = new QCheckBox(tr("Depth window only"), dataFrame);
    WindowOnly->setObjectName(QStringLiteral("WindowOnly"));
    dataFrame->layout()->addWidget(WindowOnly);

    const DialogButtons buttons =
        makeOkCancel(this, QStringLiteral("OKButton"), QStringLiteral("CancelButton"));
    OKButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons.row);
}

bool ExportDialog::filteredData() const
{
    // Radios in one group box exclude each other, so index 1 checked means Filtered Data.
    return Option1[1]->isChecked();
}

bool ExportDialog::commaDelimiter() const
{
    // Index 0 is Space, 1 Comma and 2 the spreadsheet CSV.
    return Option2[1]->isChecked();
}

bool ExportDialog::spreadsheet() const
{
    return Option2[2]->isChecked();
}

bool ExportDialog::windowOnly() const
{
    return WindowOnly->isChecked();
}

void ExportDialog::showEvent(QShowEvent *event)
{
    // Reset before the base show runs, so the dialog appears with the defaults already set.
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);
    WindowOnly->setChecked(false);
    QDialog::showEvent(event);
}

} // namespace strativa
