/*
 * Edits, by reference, the SmoothingParams it is given, through two pairs of radio buttons and a
 * length field. recorded_ keeps the values as they stood when the dialog last opened or was
 * accepted. showValues() pushes a set of parameters into the controls, and shownValues() reads
 * them back. OK checks the length with windowLengthFault() before writing. reject() restores
 * recorded_, so Cancel leaves both the controls and the parameters as they were at the last
 * opening or acceptance. OptionPD_Click() keeps the length label in step with the window type.
 */
#include "smoothdialog.h"

#include "dialogbuttons.h"

#include "analysis/smoothing.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace strativa {

SmoothDialog::SmoothDialog(SmoothingParams &params, QWidget *parent)
    : QDialog(parent), params_(params), recorded_(params)
{
    setObjectName(QStringLiteral("SmoothDialog"));
    setWindowTitle(tr("Smoothing Parameters"));

    // Each pair sits in its own frame, which makes its two buttons exclusive.
    const auto addPair = [this](const QString &caption, const QString &name, const QString &first,
                                const QString &second, std::array<QRadioButton *, 2> &pair) {
        auto *frame = new QGroupBox(caption, this);
        auto *column = new QVBoxLayout(frame);
        const QString captions[2] = {first, second};
        for (int i = 0; i < 2; ++i) {
            pair[i] = new QRadioButton(captions[i], frame);
            pair[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
            column->addWidget(pair[i]);
        }
        return frame;
    };
    // Index 0 is mean or point window and index 1 is median or depth window, matching the median
    // and depthWindow flags of SmoothingParams.
    QGroupBox *average =
        addPair(tr("Average Type"), QStringLiteral("OptionMM"), tr("Mean"), tr("Median"), OptionMM);
    QGroupBox *window = addPair(tr("Window Type"), QStringLiteral("OptionPD"), tr("Point Smooth"),
                                tr("Depth Smooth"), OptionPD);
    // The label follows the window type however it changes: a click, the arrow keys.
    for (QRadioButton *option : OptionPD)
        connect(option, &QRadioButton::toggled, this, &SmoothDialog::OptionPD_Click);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setBuddy(Text1);

    const DialogButtons buttons =
        makeOkCancel(this, QStringLiteral("OKButton"), QStringLiteral("CancelButton"));
    OKButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OKButton, &QPushButton::clicked, this, &SmoothDialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &SmoothDialog::CancelButton_Click);

    auto *frames = new QHBoxLayout;
    frames->addWidget(average);
    frames->addWidget(window);
    auto *length = new QHBoxLayout;
    length->addWidget(Label1);
    length->addWidget(Text1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(length);
    layout->addLayout(buttons.row);

    showValues(params_);
}

void SmoothDialog::showEvent(QShowEvent *event)
{
    // A window coming back from the task bar is not an opening of the dialog.
    if (!event->spontaneous())
        reload();
    QDialog::showEvent(event);
}

void SmoothDialog::reload()
{
    // recorded_ is taken from params_ first, so a later Cancel returns to these values rather than
    // older ones.
    recorded_ = params_;
    showValues(recorded_);
}

void SmoothDialog::OptionPD_Click()
{
    Label1->setText(OptionPD[1]->isChecked() ? tr("Depth Interval") : tr("Number Of Points"));
}

void SmoothDialog::OKButton_Click()
{
    // Only a length that smoothing can apply is taken: one it stopped on would leave the
    // captions naming a smoothing that is not in force.
    QString refusal;
    // The check is given the window type because only a point window has the upper bound
    // kMaxPointWindow.
    switch (windowLengthFault(Text1->text(), OptionPD[1]->isChecked())) {
    case WindowLengthFault::None:
        break;
    case WindowLengthFault::NotPositive:
        // The message uses the label's text, so it names "Number Of Points" or "Depth Interval" as
        // currently shown.
        refusal = tr("%1 must be a positive number.").arg(Label1->text());
        break;
    case WindowLengthFault::TooManyPoints:
        refusal = tr("%1 must not be greater than %2.").arg(Label1->text()).arg(kMaxPointWindow);
        break;
    }
    // On refusal params_ is left as it was, and the field's text is selected so that typing
    // replaces it.
    if (!refusal.isEmpty()) {
        emit refused(windowTitle(), refusal);
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    // recorded_ is updated as well, so a later reject restores the accepted values and not the
    // ones from before.
    params_ = shownValues();
    recorded_ = params_;
    accept();
}

void SmoothDialog::CancelButton_Click()
{
    reject();
}

// Escape and closing the window also reach reject(), so every way of leaving without OK restores
// recorded_.
void SmoothDialog::reject()
{
    showValues(recorded_);
    QDialog::reject();
}

void SmoothDialog::showValues(const SmoothingParams &values)
{
    // Checking one button of a pair unchecks the other, because the frame makes them exclusive.
    OptionMM[values.median ? 1 : 0]->setChecked(true);
    OptionPD[values.depthWindow ? 1 : 0]->setChecked(true);
    Text1->setText(values.windowLength);
    // The label is set directly because setChecked() emits toggled only when the state changes,
    // and the label must follow values shown without any change.
    OptionPD_Click();
}

SmoothingParams SmoothDialog::shownValues() const
{
    // The fields are built in the order median, depthWindow, windowLength, the same flags that
    // showValues() reads.
    return {OptionMM[1]->isChecked(), OptionPD[1]->isChecked(), Text1->text()};
}

} // namespace strativa
