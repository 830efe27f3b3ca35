#include "ltvalueform.h"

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
    const auto addRow = [&](int row, const QString &name, const QString &caption) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        auto *label = new QLabel(caption, this);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        return edit;
    };
    Text1 = addRow(0, QStringLiteral("Text1"), tr("Longitudinal Direction"));
    Text3 = addRow(1, QStringLiteral("Text3"), tr("Plunge"));
    Text2 = addRow(2, QStringLiteral("Text2"), tr("Vertex Angle"));

    auto *note = new QLabel(tr("Cylindrical Fold: Vertex Angle = 0\n"
                               "Normal Conical Fold: Vertex Angle > 0\n"
                               "Reverse Conical Fold: Vertex Angle < 0"),
                            this);
    note->setObjectName(QStringLiteral("Label4"));

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &ltvalueform::okClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::hide);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

} // namespace strativa
