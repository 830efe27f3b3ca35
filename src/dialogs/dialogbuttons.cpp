#include "dialogbuttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace strativa {

DialogButtons makeOkCancel(QWidget *dialog, const QString &okName, const QString &cancelName)
{
    auto *ok = new QPushButton(QPushButton::tr("OK"), dialog);
    ok->setObjectName(okName);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QPushButton::tr("Cancel"), dialog);
    cancel->setObjectName(cancelName);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return {ok, cancel, row};
}

} // namespace strativa
