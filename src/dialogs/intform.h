#pragma once

#include <QDialog>

class QCloseEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace strativa {

// "Save and Retrieve Interpretations": a name to save the current interpretation under, and the
// list of saved ones to retrieve or delete. The dialog is modeless and only a view: it reports
// what the user asked for, and the owner does the saving, retrieving and deleting, shows any
// message, redraws and hides the dialog. The owner fills it through showNames() each time it
// shows it, and again whenever the saved interpretations change while it is open. Row i of
// IntList is slot i: the saved names are packed at the front of the slots.
class Intform : public QDialog
{
    Q_OBJECT
public:
    explicit Intform(QWidget *parent = nullptr);

    QLineEdit *Text1 = nullptr;            // the name to save under
    QPushButton *InterpSave = nullptr;     // Save
    QListWidget *IntList = nullptr;        // the saved names
    QPushButton *InterpRetrieve = nullptr; // Retrieve
    QPushButton *InterpDelete = nullptr;   // Delete
    QPushButton *InterpDismiss = nullptr;  // Dismiss

    // Starts a round of the dialog: an empty name with the focus, nothing selected, and the
    // non-empty names of the slots listed in order.
    void showNames(const QStringList &names);
    // Lists the names of another project, or of this one after a change, keeping the name being
    // typed; nothing is selected.
    void updateNames(const QStringList &names);

    void Text1_Change();
    void IntList_Click();
    void InterpSave_Click();
    void InterpRetrieve_Click();
    void InterpDelete_Click();
    void InterpDismiss_Click();

signals:
    void saveRequested(const QString &name);
    void retrieveRequested(int slot);
    void deleteRequested(int slot);
    // Save was refused; the owner shows the message in a box titled title.
    void refused(const QString &title, const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int selectedRow() const;
};

} // namespace strativa
