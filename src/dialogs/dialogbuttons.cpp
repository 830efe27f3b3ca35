/*
 * Builds the button row at a dialog's foot. makeOk puts a default OK button after a stretch, and
 * makeOkCancel adds Cancel after it in the same row. Callers place the row and connect the clicks
 * themselves.
 */
#include "dialogbuttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace strativa {

DialogButtons makeOk(QWidget *dialog, const QString &okName)
{
    auto *ok = new QPushButton(QPushButton::tr("OK"), dialog);
    ok->setObjectName(okName);
    ok->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    return {ok, nullptr, row};
}

DialogButtons makeOkCancel(QWidget *dialog, const QString &okName, const QString &cancelName)
{
    DialogButtons buttons = makeOk(dialog, okName);
    buttons.cancel = new QPushButton(QPushButton::tr("Cancel"), dialog);
    buttons.cancel->setObjectName(cancelName);
    buttons.row->addWidget(buttons.cancel);
    return buttons;
}

} // namespace strativa
