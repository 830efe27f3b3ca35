#pragma once

class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

namespace strativa {

// The OK and Cancel buttons at the foot of a dialog, right-aligned in a row, OK the default.
struct DialogButtons
{
    QPushButton *ok;
    QPushButton *cancel; // null for a dialog with OK alone
    QHBoxLayout *row;
};

DialogButtons makeOkCancel(QWidget *dialog, const QString &okName, const QString &cancelName);
// OK alone, for the dialogs that only take a choice.
DialogButtons makeOk(QWidget *dialog, const QString &okName);

} // namespace strativa
