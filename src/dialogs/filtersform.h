#pragma once

#include "model/project.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace strativa {

// "Data Filters": which quality classes and which dip and azimuth ranges take part. The dialog
// edits the filter it is given. Each time it is shown it fills its controls from the filter and
// remembers them; OK writes the controls back into the filter and accepts, unless a bound is
// not a number or a "From" lies above its "To": then it reports the field through refused()
// and stays open with the filter unchanged. Cancel (or closing the window) puts the
// remembered values back into the controls and rejects. Applying the filter to the readings
// and redrawing are the owner's, on accepted().
class filtersform : public QDialog
{
    Q_OBJECT
public:
    explicit filtersform(DataFilter &filter, QWidget *parent = nullptr);

    std::array<QCheckBox *, DataFilter::CheckCount> qualchk{}; // All, A, B, C, D
    std::array<QLineEdit *, DataFilter::BoundCount> Text1{};   // dip from, to; azimuth from, to
    QPushButton *Command1 = nullptr;                           // OK
    QPushButton *Command2 = nullptr;                           // Cancel

    void Command1_Click();
    void Command2_Click();
    // A press on a quality box, before the box toggles: "All" and the single classes
    // exclude each other.
    void qualchk_MouseDown(int index);

    void reject() override;

signals:
    // OK was refused; the owner shows the message in a box titled title.
    void refused(const QString &title, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showValues(const DataFilter &values);
    DataFilter shownValues() const;

    DataFilter &filter_;
    DataFilter recorded_;
};

} // namespace strativa
