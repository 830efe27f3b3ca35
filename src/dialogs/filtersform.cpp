/*
 * Edits a caller's DataFilter, held by reference, in a modal dialog. The quality check boxes and
 * the From/To fields for dip and azimuth show the filter, and OK writes them back only when
 * checkDataFilter finds no problem. recorded_ keeps the values as they stood when the dialog
 * opened, so Cancel, Escape or closing the window restores the fields from it. An event filter
 * keeps All and the class letters apart: pressing All clears the letters, and pressing a letter
 * clears All. Refusals are sent out through the refused signal, not shown by this dialog.
 */
#include "filtersform.h"

#include "dialogbuttons.h"

#include "analysis/datafilter.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace strativa {

namespace {

// The bounds as the refusal messages name them.
QString boundName(DataFilter::Bound bound)
{
    // Any bound other than the three named is given the Azimuth To name.
    switch (bound) {
    case DataFilter::MinDip:
        return QObject::tr("Dip From");
    case DataFilter::MaxDip:
        return QObject::tr("Dip To");
    case DataFilter::MinAzimuth:
        return QObject::tr("Azimuth From");
    default:
        return QObject::tr("Azimuth To");
    }
}

} // namespace

filtersform::filtersform(DataFilter &filter, QWidget *parent)
    : QDialog(parent), filter_(filter), recorded_(filter)
{
    setObjectName(QStringLiteral("filtersform"));
    setWindowTitle(tr("Data Filters"));
    setModal(true);

    auto *quality = new QGroupBox(tr("Quality to Plot"), this);
    auto *qualityLayout = new QHBoxLayout(quality);
    const QString captions[DataFilter::CheckCount] = {tr("All"), tr("A"), tr("B"), tr("C"),
                                                      tr("D")};
    for (int i = 0; i < DataFilter::CheckCount; ++i) {
        qualchk[i] = new QCheckBox(captions[i], quality);
        qualchk[i]->setObjectName(QStringLiteral("qualchk_%1").arg(i));
        // The dialog watches each box's mouse presses to keep All and the letters exclusive.
        qualchk[i]->installEventFilter(this);
        qualityLayout->addWidget(qualchk[i]);
    }

    // Bounds first and first + 1 form one From/To pair, and the edit named Text1_n serves bound n.
    const auto addRange = [this](const QString &caption, int first) {
        auto *frame = new QGroupBox(caption, this);
        auto *grid = new QGridLayout(frame);
        for (int j = 0; j < 2; ++j) {
            auto *edit = new QLineEdit(frame);
            edit->setObjectName(QStringLiteral("Text1_%1").arg(first + j));
            auto *label = new QLabel(j == 0 ? tr("From") : tr("To"), frame);
            label->setBuddy(edit);
            grid->addWidget(label, j, 0);
            grid->addWidget(edit, j, 1);
            grid->addWidget(new QLabel(tr("Degrees"), frame), j, 2);
            Text1[first + j] = edit;
        }
        return frame;
    };
    QGroupBox *dips = addRange(tr("Dip Range to Plot"), DataFilter::MinDip);
    QGroupBox *azimuths = addRange(tr("Azimuth Range to Plot"), DataFilter::MinAzimuth);

    const DialogButtons buttons =
        makeOkCancel(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    Command1 = buttons.ok;
    Command2 = buttons.cancel;
    connect(Command1, &QPushButton::clicked, this, &filtersform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &filtersform::Command2_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(quality);
    layout->addWidget(dips);
    layout->addWidget(azimuths);
    layout->addLayout(buttons.row);

    showValues(filter_);
}

void filtersform::showEvent(QShowEvent *event)
{
    // A window coming back from the task bar is not an opening of the dialog.
    if (!event->spontaneous()) {
        recorded_ = filter_;
        showValues(recorded_);
    }
    QDialog::showEvent(event);
}

bool filtersform::eventFilter(QObject *watched, QEvent *event)
{
    // A press and a double click run the same handler. The event is then passed on to the base
    // filter, which lets it reach the box, so the box still toggles itself.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < DataFilter::CheckCount; ++i)
            if (watched == qualchk[i])
                qualchk_MouseDown(i);
    return QDialog::eventFilter(watched, event);
}

void filtersform::qualchk_MouseDown(int index)
{
    // Runs before the box toggles. Pressing an unchecked All clears the letters and then All
    // checks itself; pressing any letter clears All.
    if (index == DataFilter::All) {
        for (int i = DataFilter::A; i < DataFilter::CheckCount; ++i)
            qualchk[i]->setChecked(false);
    } else {
        qualchk[DataFilter::All]->setChecked(false);
    }
}

void filtersform::Command1_Click()
{
    const DataFilter values = shownValues();
    // On a problem the fields keep what was typed, the message goes out, and the faulty field is
    // focused and selected for retyping.
    if (const std::optional<FilterProblem> problem = checkDataFilter(values)) {
        // An order problem names the From bound, and bound + 1 is its To. For example, Dip From 60
        // with Dip To 30 gives "Dip From must not be greater than Dip To."
        const QString text = problem->kind == FilterProblem::NotANumber
                                 ? tr("%1 must be a number.").arg(boundName(problem->bound))
                                 : tr("%1 must not be greater than %2.")
                                       .arg(boundName(problem->bound),
                                            boundName(DataFilter::Bound(problem->bound + 1)));
        emit refused(windowTitle(), text);
        QLineEdit *field = Text1[problem->bound];
        field->setFocus();
        field->selectAll();
        return;
    }
    filter_ = values;
    // Recorded too, so a later cancel restores these accepted values rather than older ones.
    recorded_ = values;
    accept();
}

void filtersform::Command2_Click()
{
    reject();
}

void filtersform::reject()
{
    // Restores the fields from the values recorded at opening; the caller's filter was never
    // touched.
    showValues(recorded_);
    QDialog::reject();
}

void filtersform::showValues(const DataFilter &values)
{
    for (int i = 0; i < DataFilter::CheckCount; ++i)
        qualchk[i]->setChecked(values.qualityChecks[i] != 0);
    for (int b = 0; b < DataFilter::BoundCount; ++b)
        Text1[b]->setText(values.bounds[b]);
}

DataFilter filtersform::shownValues() const
{
    DataFilter values;
    for (int i = 0; i < DataFilter::CheckCount; ++i)
        values.qualityChecks[i] = qualchk[i]->isChecked() ? 1 : 0;
    for (int b = 0; b < DataFilter::BoundCount; ++b)
        values.bounds[b] = Text1[b]->text();
    return values;
}

} // namespace strativa
