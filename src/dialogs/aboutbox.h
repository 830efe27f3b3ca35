#pragma once

#include <QDialog>

namespace strativa {

// "About Strativa": the icon, the version, the program's picture and the notice line. Built
// once, shown modally by Help > About; OK hides it.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);
};

} // namespace strativa
