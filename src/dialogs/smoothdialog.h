#pragma once

#include "model/project.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace strativa {

// "Smoothing Parameters": the average (mean or median), the window (a number of readings or a
// depth interval) and its length. The dialog edits the parameters it is given. Each time it is
// shown it fills its controls from them and remembers them; OK writes the controls back and
// accepts, unless the length is one smoothing cannot apply (not a positive number, or a point
// window too long to count): then it reports the field through refused() and stays open with
// the parameters unchanged. Cancel (or closing the window) puts
// the remembered values back and rejects. Smoothing again while smoothing is on is the
// owner's, on accepted().
class SmoothDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SmoothDialog(SmoothingParams &params, QWidget *parent = nullptr);

    std::array<QRadioButton *, 2> OptionMM{}; // "Mean", "Median"
    std::array<QRadioButton *, 2> OptionPD{}; // "Point Smooth", "Depth Smooth"
    QLineEdit *Text1 = nullptr;               // the window length as typed
    QLabel *Label1 = nullptr;                 // names the unit of the length
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    void OKButton_Click();
    void CancelButton_Click();
    void OptionPD_Click();

    void reject() override;
    // Shows the parameters in force, as an opening does: after an Undo has changed them while
    // the dialog is open, Cancel goes back to these.
    void reload();

signals:
    // OK was refused; the owner shows the message in a box titled title.
    void refused(const QString &title, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showValues(const SmoothingParams &values);
    SmoothingParams shownValues() const;

    SmoothingParams &params_;
    SmoothingParams recorded_;
};

} // namespace strativa
