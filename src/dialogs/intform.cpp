#include "intform.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace strativa {

namespace {

// The list shows this many names before it scrolls, when the window has its opening size.
constexpr int kVisibleRows = 8;

QPushButton *makeButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

Intform::Intform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Intform"));
    setWindowTitle(tr("Save and Retrieve Interpretations"));
    setModal(false);

    auto *saveFrame = new QGroupBox(tr("Save Interpretation"), this);
    saveFrame->setObjectName(QStringLiteral("Frame1"));
    Text1 = new QLineEdit(saveFrame);
    Text1->setObjectName(QStringLiteral("Text1"));
    InterpSave = makeButton(tr("Save"), QStringLiteral("InterpSave"), saveFrame);
    auto *saveRow = new QHBoxLayout(saveFrame);
    saveRow->addWidget(Text1);
    saveRow->addWidget(InterpSave);

    auto *retrieveFrame = new QGroupBox(tr("Select Interpretation to Retrieve"), this);
    retrieveFrame->setObjectName(QStringLiteral("Frame2"));
    IntList = new QListWidget(retrieveFrame);
    IntList->setObjectName(QStringLiteral("IntList"));
    IntList->setSelectionMode(QAbstractItemView::SingleSelection);
    InterpRetrieve = makeButton(tr("Retrieve"), QStringLiteral("InterpRetrieve"), retrieveFrame);
    InterpDelete = makeButton(tr("Delete"), QStringLiteral("InterpDelete"), retrieveFrame);
    auto *listButtons = new QVBoxLayout;
    listButtons->addWidget(InterpRetrieve);
    listButtons->addWidget(InterpDelete);
    listButtons->addStretch();
    auto *retrieveRow = new QHBoxLayout(retrieveFrame);
    retrieveRow->addWidget(IntList);
    retrieveRow->addLayout(listButtons);

    // The height of a row depends on the style, so it is measured on a sample row.
    IntList->addItem(QStringLiteral("X"));
    IntList->setMinimumHeight(kVisibleRows * IntList->sizeHintForRow(0) +
                              2 * IntList->frameWidth());
    IntList->clear();

    InterpDismiss = makeButton(tr("Dismiss"), QStringLiteral("InterpDismiss"), this);
    auto *footRow = new QHBoxLayout;
    footRow->addStretch();
    footRow->addWidget(InterpDismiss);

    // One width for all the buttons, so that Save lines up with Retrieve and Delete below it.
    int buttonWidth = 0;
    for (const QPushButton *button : {InterpSave, InterpRetrieve, InterpDelete, InterpDismiss})
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    for (QPushButton *button : {InterpSave, InterpRetrieve, InterpDelete, InterpDismiss})
        button->setMinimumWidth(buttonWidth);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(saveFrame);
    layout->addWidget(retrieveFrame);
    layout->addLayout(footRow);
    // The list's own preferred height is for a long list; it opens at its eight rows instead and
    // grows with the window.
    resize(sizeHint().width(), minimumSizeHint().height());

    connect(Text1, &QLineEdit::textChanged, this, &Intform::Text1_Change);
    // Selecting a name by the keyboard counts as clicking it; a selection that goes away (the
    // list being refilled) does not.
    connect(IntList, &QListWidget::itemSelectionChanged, this, [this] {
        if (selectedRow() >= 0)
            IntList_Click();
    });
    // A double click on a name retrieves it, as selecting it and clicking Retrieve does.
    connect(IntList, &QListWidget::itemDoubleClicked, this, &Intform::InterpRetrieve_Click);
    connect(InterpSave, &QPushButton::clicked, this, &Intform::InterpSave_Click);
    connect(InterpRetrieve, &QPushButton::clicked, this, &Intform::InterpRetrieve_Click);
    connect(InterpDelete, &QPushButton::clicked, this, &Intform::InterpDelete_Click);
    connect(InterpDismiss, &QPushButton::clicked, this, &Intform::InterpDismiss_Click);

    // Enter saves, but only once there is a name: Save is the default button exactly while it
    // is enabled. No button takes the default by itself, which a button does when it gets the
    // focus and the dialog does when shown without one.
    for (QPushButton *button : {InterpSave, InterpRetrieve, InterpDelete, InterpDismiss})
        button->setAutoDefault(false);

    showNames({});
}

void Intform::showNames(const QStringList &names)
{
    Text1->clear();
    Text1->setFocus();
    updateNames(names);
}

void Intform::updateNames(const QStringList &names)
{
    IntList->clear();
    for (const QString &name : names)
        if (!name.isEmpty())
            IntList->addItem(name);
    // What was selected belonged to the list before.
    InterpRetrieve->setEnabled(false);
    InterpDelete->setEnabled(false);
    Text1_Change();
}

void Intform::Text1_Change()
{
    // Enter in the name saves, but only once there is a name to save under.
    const bool named = !Text1->text().isEmpty();
    InterpSave->setEnabled(named);
    InterpSave->setDefault(named);
}

void Intform::IntList_Click()
{
    InterpRetrieve->setEnabled(true);
    InterpDelete->setEnabled(true);
}

void Intform::InterpSave_Click()
{
    // The project file keeps a name between double quotes: one inside it would cut the name
    // short when the file is read back.
    const QString name = Text1->text();
    if (name.contains(QLatin1Char('"'))) {
        emit refused(windowTitle(), tr("An interpretation name cannot contain a double quote."));
        Text1->setFocus();
        return;
    }
    emit saveRequested(name);
}

void Intform::InterpRetrieve_Click()
{
    if (const int row = selectedRow(); row >= 0)
        emit retrieveRequested(row);
}

void Intform::InterpDelete_Click()
{
    if (const int row = selectedRow(); row >= 0)
        emit deleteRequested(row);
}

void Intform::InterpDismiss_Click()
{
    hide();
}

void Intform::closeEvent(QCloseEvent *event)
{
    InterpDismiss_Click();
    event->accept();
}

int Intform::selectedRow() const
{
    const QList<QListWidgetItem *> selected = IntList->selectedItems();
    return selected.isEmpty() ? -1 : IntList->row(selected.first());
}

} // namespace strativa
