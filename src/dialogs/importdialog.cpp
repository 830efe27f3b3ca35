/*
 * Runs the modal dialog that assigns the columns of a loaded log table to depth, dip, azimuth,
 * quality and type, and previews the outcome. setTable fills the preview table and the column
 * choosers from guessColumns, then calls fillTypes and refreshSummary. Any later change of a
 * column chooser, the quality scale or a type's check box calls refreshSummary. It runs the import
 * on the table to report what would be read, tints the chosen columns, greys skipped rows and
 * decides whether OK is enabled. choice() turns the controls into an ImportChoice. Only a pointer
 * to the table is kept, and until setTable is called refreshSummary does nothing.
 */
#include "importdialog.h"

#include "dialogbuttons.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

namespace strativa {

namespace {

// Counts as the rest of the program's texts write them: 1,612.
QString count(int n)
{
    // A fixed English locale rather than the system one keeps the separators the same on every
    // machine: 1612 gives "1,612".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

// The rows the import would skip are greyed in the preview.
const QColor kSkippedRow(150, 150, 150);
// The chosen columns stand out in the preview.
const QColor kChosenColumn(255, 250, 205);

// The scales of the quality chooser, in the order of QualityScale.
const char *const kScaleNames[] = {QT_TRANSLATE_NOOP("ImportDialog", "Automatic"), "0\u20131",
                                   "0\u20134", "0\u2013100"};

// How many of the readings fall into each quality class, and how many have none.
QString qualitySummary(const DipDataSet &readings)
{
    // Slots 0 to 3 count classes A to D.
    std::array<int, 4> classes{};
    int other = 0;
    for (const Loose &quality : readings.quality) {
        // Only a one-character text among A, B, C and D counts as a class. A number, a longer text
        // or any other character gives -1 and counts as other; since indexOf is case-sensitive by
        // default, "B" gives 1 but "b" gives -1.
        const qsizetype k = quality.isText() && quality.text().size() == 1
                                ? QStringLiteral("ABCD").indexOf(quality.text())
                                : -1;
        if (k >= 0)
            ++classes[std::size_t(k)];
        else
            ++other;
    }
    QString text = ImportDialog::tr("Quality classes: A %1, B %2, C %3, D %4")
                       .arg(count(classes[0]), count(classes[1]), count(classes[2]),
                            count(classes[3]));
    // The "other" part appears only when some reading has none of the four classes.
    if (other > 0)
        text += ImportDialog::tr(", other %1").arg(count(other));
    return text + u'.';
}

// The line under the choosers: how many rows the choice reads and skips, and why.
QString importSummary(const ImportTally &tally)
{
    // The singular is used for exactly one row. For example, 120 read and 3 skipped gives "120
    // rows will be read, 3 skipped".
    QString text = (tally.read == 1
                        ? ImportDialog::tr("1 row will be read")
                        : ImportDialog::tr("%1 rows will be read").arg(count(tally.read))) +
                   ImportDialog::tr(", %1 skipped").arg(count(tally.skipped()));
    // A reason appears only when its count is above zero, and the reasons are joined inside
    // parentheses, as in "(2 with null values, 1 out of range)".
    QStringList reasons;
    if (tally.nullRows > 0)
        reasons << ImportDialog::tr("%1 with null values").arg(count(tally.nullRows));
    if (tally.nonNumeric > 0)
        reasons << ImportDialog::tr("%1 not numbers").arg(count(tally.nonNumeric));
    if (tally.outOfRange > 0)
        reasons << ImportDialog::tr("%1 out of range").arg(count(tally.outOfRange));
    if (tally.otherTypes > 0)
        reasons << ImportDialog::tr("%1 of unchecked types").arg(count(tally.otherTypes));
    if (!reasons.isEmpty())
        text += QStringLiteral(" (") + reasons.join(QStringLiteral(", ")) + u')';
    text += u'.';
    // A project limit is named when more than kMaxReadings rows, or fewer than two, would be read.
    if (tally.read > kMaxReadings)
        text += u' ' + ImportDialog::tr("A project holds at most %1 dips.").arg(count(kMaxReadings));
    else if (tally.read < 2)
        text += u' ' + ImportDialog::tr("A project needs at least two dips.");
    return text;
}

} // namespace

ImportDialog::ImportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr("Import Dips"));
    setModal(true);

    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));

    Preview = new QTableWidget(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    // The preview is read-only and has no selection, so the only tints it shows are the ones
    // refreshSummary sets.
    Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Preview->setSelectionMode(QAbstractItemView::NoSelection);
    Preview->verticalHeader()->setDefaultSectionSize(Preview->fontMetrics().height() + 4);

    auto *columns = new QGroupBox(tr("Columns"), this);
    auto *form = new QFormLayout(columns);
    // The captions are in the order of ImportRole and are indexed by role, like Column.
    const QString captions[kImportRoleCount] = {tr("&Depth:"), tr("D&ip:"), tr("&Azimuth:"),
                                                tr("&Quality:"), tr("&Type:")};
    QualityScaleBox = new QComboBox(columns);
    QualityScaleBox->setObjectName(QStringLiteral("QualityScale"));
    // The scale names are marked with QT_TRANSLATE_NOOP in the ImportDialog context, so tr() here
    // looks up their translations. The unmarked ranges normally come through unchanged.
    for (const char *name : kScaleNames)
        QualityScaleBox->addItem(tr(name));
    QualityScaleBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QualityScaleBox->setToolTip(
        tr("The scale of a numeric quality column, from its worst value 0 to its best. "
           "Automatic reads a column of numbers from 0 to 1 as a confidence, others on the "
           "0\u20134 or 0\u2013100 scale of dip files."));
    // A change of scale changes what the quality numbers become, so the summary is run again.
    connect(QualityScaleBox, &QComboBox::currentIndexChanged, this, &ImportDialog::refreshSummary);
    for (int role = 0; role < kImportRoleCount; ++role) {
        Column[role] = new QComboBox(columns);
        Column[role]->setObjectName(QStringLiteral("Column_%1").arg(role));
        Column[role]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The quality row puts the scale chooser on the same line, after the column chooser.
        if (ImportRole(role) == ImportRole::Quality) {
            // The scale beside the column it reads.
            auto *row = new QHBoxLayout;
            auto *scaleLabel = new QLabel(tr("Quality &scale:"), columns);
            scaleLabel->setBuddy(QualityScaleBox);
            row->addWidget(Column[role]);
            row->addWidget(scaleLabel);
            row->addWidget(QualityScaleBox);
            row->addStretch(1);
            form->addRow(captions[role], row);
            // The caption names the combo box of the column, as the other rows' do.
            if (auto *caption = qobject_cast<QLabel *>(form->labelForField(row)))
                caption->setBuddy(Column[role]);
        } else {
            form->addRow(captions[role], Column[role]);
        }
        // A change of the type column refills the type list before the summary, because the kept
        // types are read from that list.
        connect(Column[role], &QComboBox::currentIndexChanged, this,
                [this, role] {
                    if (ImportRole(role) == ImportRole::Type)
                        fillTypes();
                    refreshSummary();
                });
    }
    GuessLabel = new QLabel(columns);
    GuessLabel->setObjectName(QStringLiteral("GuessLabel"));
    GuessLabel->setWordWrap(true);
    // This line spans the form and is shown only when some role has more than one candidate
    // column.
    form->addRow(GuessLabel);

    auto *types = new QGroupBox(tr("Pick Types"), this);
    auto *typeLayout = new QVBoxLayout(types);
    TypeList = new QListWidget(types);
    TypeList->setObjectName(QStringLiteral("TypeList"));
    BeddingButton = new QPushButton(tr("&Bedding Only"), types);
    BeddingButton->setObjectName(QStringLiteral("BeddingButton"));
    // Not auto-default, so this button does not become the default button when it has the focus.
    BeddingButton->setAutoDefault(false);
    typeLayout->addWidget(TypeList);
    typeLayout->addWidget(BeddingButton, 0, Qt::AlignLeft);
    // Checking or unchecking a type changes which rows are kept, so the summary is refreshed.
    connect(TypeList, &QListWidget::itemChanged, this, &ImportDialog::refreshSummary);
    connect(BeddingButton, &QPushButton::clicked, this, &ImportDialog::keepBeddingOnly);

    auto *choosers = new QHBoxLayout;
    choosers->addWidget(columns);
    choosers->addWidget(types, 1);

    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);

    const DialogButtons buttons =
        makeOkCancel(this, QStringLiteral("OKButton"), QStringLiteral("CancelButton"));
    OKButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FileLabel);
    layout->addWidget(Preview, 1);
    layout->addLayout(choosers);
    layout->addWidget(Summary);
    layout->addLayout(buttons.row);
    resize(780, 600);
}

void ImportDialog::setTable(const LogTable &table, const QString &fileName)
{
    // Only the address is kept. The table must stay alive for as long as fillTypes, choice-based
    // refreshes and the import read it.
    table_ = &table;
    // At most kPreviewRows rows go into the preview; the counts in the label and the summary are
    // of the whole table.
    const int shownRows = std::min(table.rowCount(), kPreviewRows);
    const int rows = table.rowCount();
    // The last argument ends the line either with "." or with how many rows the preview holds.
    FileLabel->setText(
        tr("%1: %2, %3 columns, %4%5")
            .arg(QFileInfo(fileName).fileName(),
                 table.kind == LogTable::Kind::Las ? tr("LAS file")
                 : table.headerless                 ? tr("text without a header row")
                                                    : tr("delimited text"),
                 count(int(table.columns.size())),
                 rows == 1 ? tr("1 row") : tr("%1 rows").arg(count(rows)),
                 shownRows < rows ? tr("; the first %1 shown.").arg(shownRows) : tr(".")));

    // clear() drops the old items and headers before the new size is set.
    Preview->clear();
    Preview->setColumnCount(int(table.columns.size()));
    Preview->setRowCount(shownRows);
    for (int column = 0; column < int(table.columns.size()); ++column) {
        const LogTable::Column &c = table.columns[std::size_t(column)];
        // A column with a unit shows the unit on a second header line, and the column's
        // description is its tooltip.
        auto *header = new QTableWidgetItem(c.unit.isEmpty() ? c.name
                                                             : c.name + u'\n' + c.unit);
        header->setToolTip(c.description);
        Preview->setHorizontalHeaderItem(column, header);
        for (int row = 0; row < shownRows; ++row)
            Preview->setItem(row, column,
                             new QTableWidgetItem(table.cell(row, column).toString()));
    }
    // Once, when filled: a header that sized itself to its contents would measure them again
    // at every change of a cell's tint.
    Preview->resizeColumnsToContents();

    const ColumnGuess guess = guessColumns(table);
    QStringList doubts;
    // Each chooser is blocked while it is refilled, so its signal does not run fillTypes or
    // refreshSummary part way; both run once at the end.
    for (int role = 0; role < kImportRoleCount; ++role) {
        QComboBox *chooser = Column[role];
        const QSignalBlocker blocker(chooser);
        chooser->clear();
        chooser->addItem(tr("(none)"));
        for (const LogTable::Column &c : table.columns)
            chooser->addItem(c.name);
        // Entry 0 is "(none)", so table column k is entry k + 1, and a guess of -1 selects
        // "(none)".
        chooser->setCurrentIndex(guess.mapping.column[role] + 1);
        const std::vector<int> &candidates = guess.candidates[std::size_t(role)];
        // A role with two or more candidate columns adds a line asking the user to pick one.
        // Whatever the guess chose stays selected.
        if (candidates.size() > 1) {
            QStringList names;
            for (int column : candidates)
                names << table.columns[std::size_t(column)].name;
            doubts << tr("%1 columns look like the %2: %3; choose one.")
                          .arg(candidates.size() == 2 ? tr("Two") : tr("Several"),
                               importRoleName(ImportRole(role)).toLower(), listedNames(names));
        }
    }
    {
        // Each new table starts on Automatic, with no refresh until the end of setTable.
        const QSignalBlocker blocker(QualityScaleBox);
        QualityScaleBox->setCurrentIndex(int(QualityScale::Automatic));
    }
    GuessLabel->setText(doubts.join(u'\n'));
    GuessLabel->setVisible(!doubts.isEmpty());
    fillTypes();
    refreshSummary();
}

// Lists each type found in the chosen type column with its count, all checked, so by default no
// row is dropped by its type.
void ImportDialog::fillTypes()
{
    // Blocked so that building the list does not call refreshSummary for each item.
    const QSignalBlocker blocker(TypeList);
    TypeList->clear();
    bool bedding = false;
    if (table_)
        for (const TypeCount &type : typeCounts(*table_, Column[int(ImportRole::Type)]->currentIndex() - 1)) {
            auto *item = new QListWidgetItem(
                tr("%1 (%2)").arg(type.type.isEmpty() ? tr("(blank)") : type.type, count(type.count)),
                TypeList);
            // The raw type, which may be empty, is kept as item data. The shown text may read
            // "(blank)" and carries the count.
            item->setData(Qt::UserRole, type.type);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
            bedding = bedding || recordsBedding(type.type);
        }
    // An empty list is disabled, and Bedding Only is enabled only when some listed type records
    // bedding.
    TypeList->setEnabled(TypeList->count() > 0);
    BeddingButton->setEnabled(bedding);
}

// Checks exactly the types that record bedding and unchecks the rest. The blocker makes the
// summary refresh once, after all changes, rather than once for each item.
void ImportDialog::keepBeddingOnly()
{
    {
        const QSignalBlocker blocker(TypeList);
        for (int i = 0; i < TypeList->count(); ++i) {
            QListWidgetItem *item = TypeList->item(i);
            item->setCheckState(
                recordsBedding(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    refreshSummary();
}

ImportChoice ImportDialog::choice() const
{
    ImportChoice choice;
    // Entry 0, "(none)", maps to -1, as in setTable.
    for (int role = 0; role < kImportRoleCount; ++role)
        choice.mapping.column[role] = Column[role]->currentIndex() - 1;
    // The box index is the QualityScale value, since kScaleNames follows that enum's order.
    choice.qualityScale = QualityScale(QualityScaleBox->currentIndex());
    // Kept types are gathered only when a type column is chosen.
    if (choice.mapping[ImportRole::Type] >= 0) {
        // keptTypes is left as it is when every type is checked (for example 3 of 3). With 2 of 3
        // checked, it lists those 2.
        QStringList kept;
        for (int i = 0; i < TypeList->count(); ++i)
            if (TypeList->item(i)->checkState() == Qt::Checked)
                kept << TypeList->item(i)->data(Qt::UserRole).toString();
        // Every type checked keeps every row, without a look at its type.
        if (kept.size() < TypeList->count())
            choice.keptTypes = kept;
    }
    return choice;
}

void ImportDialog::refreshSummary()
{
    // Before setTable there is nothing to summarize.
    if (!table_)
        return;
    const ImportChoice chosen = choice();
    // The scale matters only while a quality column is chosen.
    QualityScaleBox->setEnabled(chosen.mapping[ImportRole::Quality] >= 0);
    // The Automatic entry goes back to its plain name; it shows the found scale again only if the
    // import below succeeds.
    QualityScaleBox->setItemText(int(QualityScale::Automatic), tr(kScaleNames[0]));
    // A column is tinted when any role uses it. Foregrounds are reset, so greying left by an
    // earlier choice does not linger.
    for (int column = 0; column < Preview->columnCount(); ++column) {
        const bool used = std::find(chosen.mapping.column.begin(), chosen.mapping.column.end(),
                                    column) != chosen.mapping.column.end();
        for (int row = 0; row < Preview->rowCount(); ++row) {
            Preview->item(row, column)->setBackground(used ? QBrush(kChosenColumn) : QBrush());
            // Until the import is tried with a full choice of columns, no row is greyed.
            Preview->item(row, column)->setForeground(QBrush());
        }
    }
    // Names the missing ones among depth, dip and azimuth in order, with commas and a final "and",
    // and disables OK until they are chosen.
    if (!chosen.mapping.complete()) {
        QStringList missing;
        for (ImportRole role : {ImportRole::Depth, ImportRole::Dip, ImportRole::Azimuth})
            if (chosen.mapping[role] < 0)
                missing << importRoleName(role).toLower();
        const QString names =
            missing.size() == 1
                ? missing.front()
                : missing.mid(0, missing.size() - 1).join(QStringLiteral(", ")) + tr(" and ") +
                      missing.back();
        Summary->setText(missing.size() == 1 ? tr("Choose the %1 column.").arg(names)
                                             : tr("Choose the %1 columns.").arg(names));
        OKButton->setEnabled(false);
        return;
    }
    // The import itself, as OK will run it: its quality classes show what the numbers of the
    // quality column become on the scale chosen, and readings the displays could not draw are
    // refused here rather than after OK.
    ImportTally tally;
    QString text;
    bool importable = false;
    // One flag for each preview row, starting at zero; rows still at zero when the guard runs are
    // greyed.
    std::vector<char> rowsRead(Preview->rowCount(), 0);
    // The rows shown that the import would skip are greyed, so the reasons in the summary can
    // be matched with the rows.
    const auto greySkippedRows = qScopeGuard([&] {
        // The guard runs when refreshSummary returns, after success or after the catch, so the
        // greying follows whatever the import marked.
        for (int row = 0; row < Preview->rowCount(); ++row)
            for (int column = 0; column < Preview->columnCount(); ++column)
                Preview->item(row, column)
                    ->setForeground(rowsRead[row] ? QBrush() : QBrush(kSkippedRow));
    });
    try {
        // The full import as OK will run it, with the tally and the row flags filled as it goes.
        const DipDataSet readings = importReadings(*table_, chosen, &tally, &rowsRead);
        text = importSummary(tally) + u' ' + qualitySummary(readings);
        // Only an import that succeeds enables OK.
        importable = true;
        // Which scale Automatic found, where it found one.
        if (chosen.qualityScale == QualityScale::Automatic &&
            tally.qualityScale != QualityScale::Automatic)
            QualityScaleBox->setItemText(
                int(QualityScale::Automatic),
                tr("Automatic (%1)").arg(QString::fromUtf8(kScaleNames[int(tally.qualityScale)])));
    } catch (const std::exception &error) {
        // After a failure the tally gathered so far is still reported. The error's text is added
        // only when the row count is within the project limits, because otherwise importSummary
        // already names the limit.
        text = importSummary(tally);
        if (tally.read >= 2 && tally.read <= kMaxReadings)
            text += u' ' + tr("They cannot be imported: %1.").arg(QString::fromUtf8(error.what()));
    }
    Summary->setText(text);
    // A failed import leaves OK disabled.
    OKButton->setEnabled(importable);
}

} // namespace strativa
