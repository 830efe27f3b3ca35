// The main window's memory of the files used last, and what its information panel says of the
// readings hidden from view.

#include "dipmain.h"

#include "toolbar.h"

#include "plots/dadplot.h"

#include "model/project.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace strativa {

namespace {

// A file's name as the menu and the panel show it: the name without its folder, an access key
// before it in the menu.
QString shownName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

void Dipmain::noteRecent(const QString &path)
{
    recent_.add(path);
    rebuildRecentMenu();
}

void Dipmain::rebuildRecentMenu()
{
    // The numbered items come and go with the list; Reopen Last File stays, with its key.
    for (QAction *action : recentMenu_->actions())
        if (action->objectName() != QLatin1String("mnureopen")) {
            recentMenu_->removeAction(action);
            action->setObjectName(QString()); // gone, though deleted only once its signal ends
            action->deleteLater();
        }
    const QStringList &paths = recent_.paths();
    item(QStringLiteral("mnureopen"))
        ->setEnabled(!paths.isEmpty() && QFileInfo::exists(paths.front()));
    recentMenu_->menuAction()->setEnabled(!paths.isEmpty());
    if (paths.isEmpty())
        return;
    recentMenu_->addSeparator();
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        // "&1" to "&8": the digit opens the file from the keyboard.
        QString caption = shownName(path);
        caption.replace(u'&', QLatin1String("&&"));
        QAction *entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
        entry->setObjectName(QStringLiteral("mnurecent_%1").arg(i));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        // A file that is no longer there is shown greyed, to be removed from the list.
        entry->setEnabled(QFileInfo::exists(path));
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu_->addSeparator();
    QAction *removeMissing = recentMenu_->addAction(tr("Remove &Missing Files"));
    removeMissing->setObjectName(QStringLiteral("mnurecentmissing"));
    removeMissing->setEnabled(recent_.anyMissing());
    connect(removeMissing, &QAction::triggered, this, [this] {
        recent_.removeMissing();
        rebuildRecentMenu();
        updateStartHint();
    });
    QAction *clear = recentMenu_->addAction(tr("&Clear Recent Files"));
    clear->setObjectName(QStringLiteral("mnurecentclear"));
    connect(clear, &QAction::triggered, this, [this] {
        recent_.clear();
        rebuildRecentMenu();
        updateStartHint();
    });
    updateStartHint();
}

bool Dipmain::openRecent(const QString &path)
{
    return openAnyFile(path);
}

void Dipmain::mnureopen_Click()
{
    const QStringList &paths = recent_.paths();
    if (!paths.isEmpty() && QFileInfo::exists(paths.front()))
        openRecent(paths.front());
}

void Dipmain::updateStartHint()
{
    const bool start = project_.data.empty() && label1_->isHidden();
    if (start) {
        // A program started without a file offers the last one, a click or a key away.
        const QStringList &paths = recent_.paths();
        if (!paths.isEmpty() && QFileInfo::exists(paths.front())) {
            QString name = shownName(paths.front()).toHtmlEscaped();
            startHint_->setText(
                tr("Last file: <a href=\"open\">%1</a> (Ctrl+R to open it again)").arg(name));
        } else {
            startHint_->setText(
                tr("Choose File ▸ New Project, Import Dips or Open Project to begin."));
        }
        startHint_->adjustSize();
    }
    startHint_->setVisible(start);
    // The count stands at the panel's right end, while nothing else is in its place.
    const bool readouts = std::any_of(readouts_.begin(), readouts_.end(),
                                      [](const QLabel *label) { return label->isVisible(); });
    int readoutsEnd = 0;
    for (const QLabel *label : readouts_)
        if (label->isVisible())
            readoutsEnd = std::max(readoutsEnd, label->geometry().right());
    shownCount_->adjustSize();
    const int left = picture1_->width() - shownCount_->width() - 8;
    shownCount_->move(std::max(8, left), (picture1_->height() - shownCount_->height()) / 2);
    shownCount_->setVisible(!shownCount_->text().isEmpty() && !project_.data.empty() &&
                            label1_->isHidden() && (!readouts || left > readoutsEnd + 8));
}

void Dipmain::updateShownCount()
{
    const int total = project_.data.count();
    int passing = 0;
    for (char passes : project_.data.passesFilter)
        passing += passes != 0;
    if (filterNotice_ && passing < total) {
        // Said once after a load: a filter kept from an earlier well can hide most of a new one.
        shownCount_->setText(tr("The filter hides %1 of %2 readings (Preferences ▸ Filters)")
                                 .arg(total - passing)
                                 .arg(total));
        shownCount_->setStyleSheet(QStringLiteral("QLabel { color: rgb(160, 0, 0); }"));
    } else {
        const int shown = dadReadingCount(project_);
        shownCount_->setText(shown < total ? tr("%1 of %2 readings shown").arg(shown).arg(total)
                                           : QString());
        shownCount_->setStyleSheet(QString());
    }
    filterNotice_ = false;
    updateStartHint();
}

} // namespace strativa
