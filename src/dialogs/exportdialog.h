#pragma once

#include <QDialog>

#include <array>

class QRadioButton;
class QPushButton;

namespace strativa {

// "Export": which readings to export and how to separate their fields. Modal; each time it
// is shown it starts from "All Data" and "Space". OK accepts, closing the window cancels.
class ExportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportDialog(QWidget *parent = nullptr);

    std::array<QRadioButton *, 2> Option1{}; // All Data, Filtered Data
    std::array<QRadioButton *, 2> Option2{}; // Space, Comma
    QPushButton *OKButton = nullptr;

    bool filteredData() const;
    bool commaDelimiter() const;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace strativa
