#pragma once

#include "model/dipimport.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace strativa {

// "Import Dips": the columns of a LAS file or delimited table with a preview of its first rows,
// a chooser for the column of each part of a reading (filled from the columns' names where
// exactly one column fits) and for the scale of the quality column, the pick types of the type
// column to keep, and a line that says what the import will read and skip. OK takes the choice;
// Cancel, or closing the window, leaves it.
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImportDialog(QWidget *parent = nullptr);

    // Shows table, read from the file fileName, with the automatic mapping and every type
    // kept. The table stays the caller's and must outlive the dialog's use of it.
    void setTable(const LogTable &table, const QString &fileName);
    // Lets go of the table once the import is done with it.
    void clearTable() { table_ = nullptr; }
    // The columns and types chosen.
    ImportChoice choice() const;

    static constexpr int kPreviewRows = 20;

    QLabel *FileLabel = nullptr;
    QTableWidget *Preview = nullptr;
    // Depth, Dip, Azimuth, Quality and Type, in the order of ImportRole; item 0 is "(none)",
    // item k + 1 the table's column k.
    std::array<QComboBox *, kImportRoleCount> Column{};
    // The scale of the quality column's numbers, in the order of QualityScale; Automatic names
    // the scale it found ("Automatic (0-1)").
    QComboBox *QualityScaleBox = nullptr;
    QLabel *GuessLabel = nullptr;  // which roles more than one column claims
    QListWidget *TypeList = nullptr; // the types of the type column, checked to be kept
    QPushButton *BeddingButton = nullptr;
    QLabel *Summary = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

private:
    void fillTypes();
    void keepBeddingOnly();
    void refreshSummary();

    const LogTable *table_ = nullptr;
};

} // namespace strativa
