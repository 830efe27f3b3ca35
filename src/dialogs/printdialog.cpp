/*
 * Builds the modal print dialog as one check box per page of kAllPrintPages, in that array's
 * order, with captions given in the same order. Each showing resets the boxes to
 * kStandardPrintPages. After the dialog is accepted, chosenPages() returns the checked pages in
 * box order.
 */
#include "printdialog.h"

#include "dialogbuttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace strativa {

PrintDialog::PrintDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(tr("Print"));
    setModal(true);

    const QString captions[] = {tr("Montage"), tr("Dip and Azimuth vs Depth"), tr("Dip vs Azimuth"),
                                tr("Tangent"), tr("Long and Trans Dips vs Depth"),
                                tr("Stereonet")};
    // Ties the caption list to the page list, so adding a page without a caption fails to compile.
    static_assert(std::size(captions) == std::size(kAllPrintPages));
    auto *boxes = new QVBoxLayout;
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        Check1[i] = new QCheckBox(captions[i], this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        boxes->addWidget(Check1[i]);
    }

    const DialogButtons buttons =
        makeOkCancel(this, QStringLiteral("OKButton"), QStringLiteral("CancelButton"));
    OKButton = buttons.ok;
    CancelButton = buttons.cancel;
    // OK and Cancel go straight to accept() and reject(), which set the result that exec()
    // returns.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    // The buttons stand apart from the list, and any room the window is given goes between them.
    layout->addSpacing(8);
    layout->addStretch();
    layout->addLayout(buttons.row);
}

std::vector<PrintPage> PrintDialog::chosenPages() const
{
    std::vector<PrintPage> pages;
    // Returns an empty vector when no box is checked.
    for (std::size_t i = 0; i < Check1.size(); ++i)
        if (Check1[i]->isChecked())
            pages.push_back(kAllPrintPages[i]);
    return pages;
}

void PrintDialog::showEvent(QShowEvent *event)
{
    // A box is checked only if its page appears in kStandardPrintPages. This runs on every show,
    // so choices from the last print are not kept.
    for (std::size_t i = 0; i < Check1.size(); ++i)
        Check1[i]->setChecked(std::find(std::begin(kStandardPrintPages),
                                        std::end(kStandardPrintPages),
                                        kAllPrintPages[i]) != std::end(kStandardPrintPages));
    QDialog::showEvent(event);
}

} // namespace strativa
