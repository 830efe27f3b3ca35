#pragma once

#include "plots/printing.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QPushButton;

namespace strativa {

// "Print": which pages to print, one box a page in the order they come off the printer (the
// montage, then the four plots). Modal; every box is checked again each time it is shown. OK
// accepts; Cancel and closing the window cancel the print.
class PrintDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrintDialog(QWidget *parent = nullptr);

    // Box i stands for the page kAllPrintPages[i].
    std::array<QCheckBox *, std::size(kAllPrintPages)> Check1{};
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // The pages of the checked boxes, in the order of the boxes.
    std::vector<PrintPage> chosenPages() const;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace strativa
