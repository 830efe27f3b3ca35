#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace strativa {

// "Define L, Plunge and Vertex": the three values of the fold model as text boxes. The dialog
// only holds the texts; whoever shows it checks and applies them when OK is clicked, and
// hides it. Text1 holds the longitudinal direction, Text3 the plunge, Text2 the vertex angle.
class ltvalueform : public QDialog
{
    Q_OBJECT
public:
    explicit ltvalueform(QWidget *parent = nullptr);

    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command2 = nullptr; // Cancel

signals:
    void okClicked();
};

} // namespace strativa
