#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QRadioButton;
class QPushButton;

namespace strativa {

// "Export": which readings to export and how to separate their fields, or CSV for
// spreadsheets, and whether only the depth window's. Modal; each time it is shown it starts
// from "All Data", "Space" and the whole well. OK accepts; Cancel and closing the window
// cancel.
class ExportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportDialog(QWidget *parent = nullptr);

    std::array<QRadioButton *, 2> Option1{}; // All Data, Filtered Data
    std::array<QRadioButton *, 3> Option2{}; // Space, Comma, CSV for spreadsheets
    QCheckBox *WindowOnly = nullptr;         // Depth window only
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    bool filteredData() const;
    bool commaDelimiter() const;
    bool spreadsheet() const;
    bool windowOnly() const;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace strativa
