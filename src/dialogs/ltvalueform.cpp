/*
 * Builds the fold-model dialog: three labelled text boxes in a grid, a note on what the sign of
 * the vertex angle means, and OK and Cancel. OK only emits okClicked() and leaves the dialog open
 * for its owner to act on. Cancel hides it without touching the texts.
 */
#include "ltvalueform.h"

#include "dialogbuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace strativa {

ltvalueform::ltvalueform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ltvalueform"));
    setWindowTitle(tr("Define L, Plunge and Vertex"));
    setModal(false);

    auto *fields = new QGridLayout;
    // Each call adds a caption in column 0 and its box in column 1 of the given grid row, and
    // returns the box so the caller can store it.
    const auto addRow = [&](int row, const QString &name, const QString &caption) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        auto *label = new QLabel(caption, this);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        return edit;
    };
    // The grid rows, not the numbers in the object names, set the order on screen: Text3 sits
    // between Text1 and Text2.
    Text1 = addRow(0, QStringLiteral("Text1"), tr("Longitudinal Direction"));
    Text3 = addRow(1, QStringLiteral("Text3"), tr("Plunge"));
    Text2 = addRow(2, QStringLiteral("Text2"), tr("Vertex Angle"));

    auto *note = new QLabel(tr("Cylindrical Fold: Vertex Angle = 0\n"
                               "Normal Conical Fold: Vertex Angle > 0\n"
                               "Reverse Conical Fold: Vertex Angle < 0"),
                            this);
    note->setObjectName(QStringLiteral("Label4"));

    const DialogButtons buttons =
        makeOkCancel(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    Command1 = buttons.ok;
    Command2 = buttons.cancel;
    connect(Command1, &QPushButton::clicked, this, &ltvalueform::okClicked);
    // Cancel only hides, so the texts stay as typed for the next showing.
    connect(Command2, &QPushButton::clicked, this, &QDialog::hide);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addLayout(buttons.row);
}

} // namespace strativa
