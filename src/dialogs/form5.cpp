#include "form5.h"

#include "dialogbuttons.h"

#include "model/horizonfile.h"
#include "model/projectfile.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace strativa {

namespace {

bool sameHorizons(const std::vector<Horizon> &a, const std::vector<Horizon> &b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const Horizon &x, const Horizon &y) { return x.name == y.name && x.depth == y.depth; });
}

} // namespace

Form5::Form5(Project &project, QWidget *parent) : QDialog(parent), project_(project)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("Define Horizons and Formation Tops"));
    setModal(false);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Horizon"), this), 0, 1);
    grid->addWidget(new QLabel(tr("Depth"), this), 0, 2);
    // Made row by row, name before depth, which is the order Tab goes through them.
    const int depthWidth = fontMetrics().horizontalAdvance(QStringLiteral("000000.00"));
    for (int i = 0; i < kRows; ++i) {
        Label3[i] = new QLabel(QString::number(i + 1), this);
        Label3[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        Label3[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text2[i] = new QLineEdit(this);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        Text2[i]->setFixedWidth(depthWidth + 12);
        Text2[i]->installEventFilter(this);
        grid->addWidget(Label3[i], i + 1, 0);
        grid->addWidget(Text1[i], i + 1, 1);
        grid->addWidget(Text2[i], i + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
    grid->setVerticalSpacing(2);

    const DialogButtons buttons =
        makeOkCancel(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    Command1 = buttons.ok;
    Command2 = buttons.cancel;
    Command3 = new QPushButton(tr("Open File"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(tr("Save File"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    buttons.row->insertWidget(0, Command3);
    buttons.row->insertWidget(1, Command4);
    // Only OK is clicked by Enter: the file buttons open dialogs of their own.
    Command3->setAutoDefault(false);
    Command4->setAutoDefault(false);
    Command2->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form5::Command4_Click);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons.row);

    initTops();
}

void Form5::showRow(int row, const Horizon *horizon)
{
    Text1[row]->setText(horizon ? horizon->name.toString() : QString());
    Text2[row]->setText(horizon ? horizonDepthText(horizon->depth) : QString());
}

void Form5::initTops()
{
    const std::vector<Horizon> &horizons = project_.horizons;
    for (int i = 0; i < kRows; ++i)
        showRow(i, i < int(horizons.size()) ? &horizons[i] : nullptr);
    Text1[0]->selectAll();
    Text2[0]->selectAll();
}

void Form5::showHorizons(const std::vector<Horizon> &horizons)
{
    for (int i = 0; i < kRows; ++i)
        showRow(i, i < int(horizons.size()) ? &horizons[i] : nullptr);
}

bool Form5::commitGrid()
{
    std::vector<Horizon> horizons;
    for (int i = 0; i < kRows; ++i) {
        // Rows without a name are gaps, closed up here. A name without a depth that is a number
        // has no place on the depth displays and stays in the grid only.
        const QString name = Text1[i]->text();
        if (name.trimmed().isEmpty())
            continue;
        if (const std::optional<double> depth = parseHorizonDepth(Text2[i]->text()))
            horizons.push_back({name, *depth});
    }
    sortHorizonsByDepth(horizons);
    const bool changed = !sameHorizons(horizons, project_.horizons);
    project_.horizons = std::move(horizons);
    return changed;
}

void Form5::Command1_Click()
{
    checkFocusedDepth();
    commitGrid();
    accept();
}

void Form5::Command2_Click()
{
    reject();
}

void Form5::Command3_Click()
{
    emit openFileRequested();
}

void Form5::Command4_Click()
{
    checkFocusedDepth();
    emit saveFileRequested();
}

void Form5::showEvent(QShowEvent *event)
{
    // Opened again after OK, the grid shows the horizons as committed: sorted, without gaps.
    // A window coming back from the task bar is not an opening of the dialog.
    if (!event->spontaneous())
        initTops();
    QDialog::showEvent(event);
}

void Form5::reject()
{
    initTops();
    QDialog::reject();
}

void Form5::Text2_LostFocus(int index)
{
    const QString text = Text2[index]->text();
    if (text.trimmed().isEmpty())
        return;
    // A horizon outside the readings could never be drawn; one whose depth is no number could
    // never be committed. Either goes at once, while the user is still at the row.
    const std::optional<double> depth = parseHorizonDepth(text);
    if (!depth || !horizonWithinData(*depth, project_.data)) {
        Text2[index]->clear();
        Text1[index]->clear();
    }
}

void Form5::checkFocusedDepth()
{
    for (int i = 0; i < kRows; ++i)
        if (Text2[i]->hasFocus())
            Text2_LostFocus(i);
}

bool Form5::eventFilter(QObject *watched, QEvent *event)
{
    // The focus leaving for another window or a context menu is not the user leaving the box;
    // it comes back to it.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (int i = 0; i < kRows; ++i)
                if (watched == Text2[i])
                    Text2_LostFocus(i);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace strativa
