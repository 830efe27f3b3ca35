#include "wellinfo.h"

#include "model/numberformat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace strativa {

namespace {

// Grid rows and columns: a caption and its box, three pairs to a row.
enum Row { NameRow, CountyRow, SectionRow, CommentsRow, ElevationRow };
constexpr int kColumns = 6;

QLabel *makeLabel(const QString &caption, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// A pair of option buttons in a frame; clicking one calls handler with its index.
template <typename Handler>
QGroupBox *makeOptionPair(QWidget *parent, const QString &title, const QString &name,
                          const QString (&captions)[2], std::array<QRadioButton *, 2> &buttons,
                          Handler handler)
{
    auto *frame = new QGroupBox(title, parent);
    auto *layout = new QHBoxLayout(frame);
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new QRadioButton(captions[i], frame);
        buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        layout->addWidget(buttons[i]);
        QObject::connect(buttons[i], &QRadioButton::clicked, parent, [handler, i] { handler(i); });
    }
    return frame;
}

} // namespace

Wellinfo::Wellinfo(WellInfo &well, QWidget *parent) : QDialog(parent), well_(well)
{
    setObjectName(QStringLiteral("Wellinfo"));
    setWindowTitle(tr("Well Information"));
    setModal(false);

    for (int i = 0; i < kFieldCount; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    }
    const QString captions[kFieldCount] = {tr("Well Name:"), tr("County:"),    tr("State:"),
                                           tr("Section:"),   tr("Township:"),  tr("Range:"),
                                           tr("Comments:"),  tr("KB (feet):"), tr("GL (feet):")};
    for (int i = 0; i < kFieldCount; ++i)
        Label1[i] = makeLabel(captions[i], QStringLiteral("Label1_%1").arg(i), this);
    for (int i : {1, 2})
        Label2[i] = makeLabel(tr("Location:"), QStringLiteral("Label2_%1").arg(i), this);
    Label2[7] = makeLabel(tr("KB (m):"), QStringLiteral("Label2_7"), this);
    Label2[8] = makeLabel(tr("GL (m):"), QStringLiteral("Label2_8"), this);

    grid_ = new QGridLayout;
    grid_->addWidget(Label1[0], NameRow, 0);
    grid_->addWidget(Text1[0], NameRow, 1, 1, kColumns - 1);
    for (int i : {3, 4, 5}) {
        grid_->addWidget(Label1[i], SectionRow, 2 * (i - 3));
        grid_->addWidget(Text1[i], SectionRow, 2 * (i - 3) + 1);
    }
    grid_->addWidget(Label1[6], CommentsRow, 0);
    grid_->addWidget(Text1[6], CommentsRow, 1, 1, kColumns - 1);
    for (int i : {7, 8}) {
        for (QLabel *label : {Label1[i], Label2[i]})
            grid_->addWidget(label, ElevationRow, 2 * (i - 7));
        grid_->addWidget(Text1[i], ElevationRow, 2 * (i - 7) + 1);
    }
    for (int column = 1; column < kColumns; column += 2)
        grid_->setColumnStretch(column, 1);

    const QString formats[2] = {tr("General"), tr("Township")};
    QGroupBox *formatFrame =
        makeOptionPair(this, tr("Location Format"), QStringLiteral("locationtype"), formats,
                       locationtype, [this](int i) { locationtype_Click(i); });
    const QString unitNames[2] = {tr("Metric"), tr("English")};
    QGroupBox *unitFrame = makeOptionPair(this, tr("Measurement Units"), QStringLiteral("units"),
                                          unitNames, units, [this](int i) { units_Click(i); });

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(tr("Define Horizons"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    // A typed elevation is the user's value from then on; the box shows it with the decimals
    // of the units like any other.
    for (int i : {7, 8})
        connect(Text1[i], &QLineEdit::textChanged, this,
                [this, i](const QString &text) { elevation_[i - 7] = text; });
    connect(Command1, &QPushButton::clicked, this, &Wellinfo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Wellinfo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Wellinfo::horizonsRequested);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch();
    auto *foot = new QHBoxLayout;
    foot->addWidget(formatFrame);
    foot->addWidget(unitFrame);
    foot->addStretch();
    foot->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid_);
    layout->addLayout(foot);

    initWell();
    resize(560, sizeHint().height());
}

void Wellinfo::initWell()
{
    Text1[0]->setText(well_.wellName);
    for (int i = 1; i <= WellInfo::FieldCount; ++i)
        Text1[i]->setText(well_.text[i - 1]);
    elevation_ = {well_.kb, well_.gl};
    recordOptions();
    units[well_.units == Units::Metric ? 0 : 1]->setChecked(true);
    locationtype[well_.locationType == LocationType::General ? 0 : 1]->setChecked(true);
    locationtype_Click(well_.locationType == LocationType::General ? 0 : 1);
    units_Click(well_.units == Units::Metric ? 0 : 1);
}

void Wellinfo::recordOptions()
{
    recordedUnits_ = well_.units;
    recordedLocation_ = well_.locationType;
}

void Wellinfo::locationtype_Click(int index)
{
    well_.locationType = index == 0 ? LocationType::General : LocationType::Township;
    layOutLocation();
}

void Wellinfo::layOutLocation()
{
    // The General format has two free lines of location, each across the dialog, in the boxes
    // of county and state; section, township and range keep their values out of sight.
    const bool general = well_.locationType == LocationType::General;
    for (int i = 1; i <= 5; ++i) {
        Label1[i]->setVisible(!general);
        if (i >= 3)
            Text1[i]->setVisible(!general);
    }
    for (int i : {1, 2})
        Label2[i]->setVisible(general);
    grid_->removeWidget(Text1[1]);
    grid_->removeWidget(Text1[2]);
    for (int i : {1, 2}) {
        grid_->removeWidget(Label1[i]);
        grid_->removeWidget(Label2[i]);
    }
    if (general) {
        for (int i : {1, 2}) {
            const int row = i == 1 ? CountyRow : SectionRow;
            grid_->addWidget(Label2[i], row, 0);
            grid_->addWidget(Text1[i], row, 1, 1, kColumns - 1);
        }
    } else {
        grid_->addWidget(Label1[1], CountyRow, 0);
        grid_->addWidget(Text1[1], CountyRow, 1);
        grid_->addWidget(Label1[2], CountyRow, 2);
        grid_->addWidget(Text1[2], CountyRow, 3, 1, kColumns - 3);
    }
    layout()->activate();
}

void Wellinfo::units_Click(int index)
{
    // Only the captions and the decimals shown change: the elevations are not converted, and
    // not rounded either, as the boxes show them from the values behind them.
    const bool metric = index == 0;
    well_.units = metric ? Units::Metric : Units::English;
    for (int i : {7, 8}) {
        Label1[i]->setVisible(!metric);
        Label2[i]->setVisible(metric);
        const Loose &value = elevation_[i - 7];
        const QSignalBlocker shownNotTyped(Text1[i]);
        Text1[i]->setText(value == Loose() ? QString()
                                           : formatPattern(value.leadingNumber(),
                                                           metric ? u"####0.0" : u"####0"));
    }
}

void Wellinfo::Command1_Click()
{
    well_.wellName = Text1[0]->text();
    for (int i = 1; i <= WellInfo::FieldCount; ++i)
        well_.text[i - 1] = Text1[i]->text();
    // The elevations as the file gave them or the user typed them, never as rounded for show.
    well_.kb = elevation_[0];
    well_.gl = elevation_[1];
    hide();
    emit wellChanged();
}

void Wellinfo::Command2_Click()
{
    hide();
    // The choices in force when the dialog was shown, with the header's own texts.
    well_.units = recordedUnits_;
    well_.locationType = recordedLocation_;
    initWell();
}

void Wellinfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cancel goes back to the choices of this showing, including any that an earlier OK
    // confirmed.
    recordOptions();
    Text1[0]->setFocus();
}

void Wellinfo::reject()
{
    Command2_Click();
}

} // namespace strativa
