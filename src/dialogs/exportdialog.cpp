#include "exportdialog.h"

#include "dialogbuttons.h"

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

    const auto addPair = [this](const QString &title, const char *name,
                                std::array<QRadioButton *, 2> &buttons,
                                const QString(&captions)[2]) {
        auto *frame = new QGroupBox(title, this);
        auto *layout = new QVBoxLayout(frame);
        for (int i = 0; i < 2; ++i) {
            buttons[i] = new QRadioButton(captions[i], frame);
            buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            layout->addWidget(buttons[i]);
        }
        return frame;
    };
    const QString data[2] = {tr("All Data"), tr("Filtered Data")};
    const QString delimiters[2] = {tr("Space"), tr("Comma")};
    auto *frames = new QHBoxLayout;
    frames->addWidget(addPair(tr("Data to Export"), "Option1", Option1, data));
    frames->addWidget(addPair(tr("Delimiter"), "Option2", Option2, delimiters));

    const DialogButtons buttons = makeOk(this, QStringLiteral("OKButton"));
    OKButton = buttons.ok;
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons.row);
}

bool ExportDialog::filteredData() const
{
    return Option1[1]->isChecked();
}

bool ExportDialog::commaDelimiter() const
{
    return Option2[1]->isChecked();
}

void ExportDialog::showEvent(QShowEvent *event)
{
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);
    QDialog::showEvent(event);
}

} // namespace strativa
