#include "qtplatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <cstdio>

namespace strativa {

bool QtPlatform::nobodyLooks()
{
    // The off-screen and minimal platforms draw where nobody looks: a run on them (a benchmark,
    // a script driving the window) has nobody to click a box, which would then wait for ever.
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

QStringList QtPlatform::qtFilters(const QString &barFilter)
{
    const QStringList parts = barFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        patterns.replace(QLatin1String("*.*"), QLatin1String("*"));
        QString description = parts[i];
        const qsizetype paren = description.indexOf(u'(');
        if (paren >= 0)
            description = description.left(paren).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}

std::optional<QString> QtPlatform::openFileName(const FileDialogRequest &request)
{
    if (!attended_)
        return std::nullopt;
    QFileDialog dialog(parent_, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(qtFilters(request.filter));
    return runFileDialog(dialog, request.proposedName);
}

std::optional<QString> QtPlatform::saveFileName(const FileDialogRequest &request)
{
    if (!attended_)
        return std::nullopt;
    QFileDialog dialog(parent_, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    return runFileDialog(dialog, request.proposedName);
}

std::optional<QString> QtPlatform::runFileDialog(QFileDialog &dialog, const QString &proposedName)
{
    // A name that brings its folder (the project's file, a bitmap beside the dip file) opens
    // there: the command knows where that file belongs. A bare name, a pattern or no name
    // opens in the folder the user went to last, for the next file is most often beside the
    // last one.
    const QFileInfo proposed(proposedName);
    const bool namesFolder = proposedName.contains(u'/') || proposed.isAbsolute();
    if (namesFolder)
        dialog.setDirectory(proposed.absolutePath());
    else if (!lastFolder_.isEmpty())
        dialog.setDirectory(lastFolder_);
    if (!proposedName.isEmpty())
        dialog.selectFile(namesFolder ? proposed.absoluteFilePath() : proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().front();
    lastFolder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

Answer QtPlatform::message(const MessageRequest &request)
{
    if (!attended_) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(request.text));
        return request.defaultAnswer;
    }
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                              QMessageBox::Warning, QMessageBox::Critical,
                                              QMessageBox::Question};
    QMessageBox box(icons[int(request.icon)], request.title, request.text, QMessageBox::NoButton,
                    parent_);
    struct Choice
    {
        Answer answer;
        QMessageBox::StandardButton button;
    };
    static const Choice choices[] = {{Answer::Yes, QMessageBox::Yes},
                                     {Answer::No, QMessageBox::No},
                                     {Answer::Ok, QMessageBox::Ok},
                                     {Answer::Cancel, QMessageBox::Cancel}};
    auto offered = [&](Answer answer) {
        switch (request.buttons) {
        case MessageButtons::Ok:
            return answer == Answer::Ok;
        case MessageButtons::OkCancel:
            return answer == Answer::Ok || answer == Answer::Cancel;
        case MessageButtons::YesNo:
            return answer == Answer::Yes || answer == Answer::No;
        case MessageButtons::YesNoCancel:
            return answer != Answer::Ok;
        }
        return false;
    };
    for (const Choice &choice : choices) {
        if (!offered(choice.answer))
            continue;
        box.addButton(choice.button);
        if (choice.answer == request.defaultAnswer)
            box.setDefaultButton(choice.button);
    }
    // A box waits for a click: it never shows the hourglass, not even the splash window's
    // while the program starts.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    QApplication::restoreOverrideCursor();
    for (const Choice &choice : choices)
        if (result == choice.button)
            return choice.answer;
    // Closing the box with Escape or the window's close button.
    return offered(Answer::Cancel) ? Answer::Cancel
                                   : (offered(Answer::No) ? Answer::No : Answer::Ok);
}

std::optional<Rgb> QtPlatform::chooseColor(Rgb initial)
{
    if (!attended_)
        return std::nullopt;
    const QColor chosen =
        QColorDialog::getColor(QColor(redOf(initial), greenOf(initial), blueOf(initial)), parent_);
    if (!chosen.isValid())
        return std::nullopt;
    return rgb(chosen.red(), chosen.green(), chosen.blue());
}

bool QtPlatform::choosePrinter(QPrinter &printer)
{
    if (!attended_)
        return false;
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::printPreview(const std::function<void(QPrinter &)> &paintPages)
{
    if (!attended_)
        return;
    // The paper as Print starts it: the whole sheet is the page's, as the plots are placed from
    // its corner.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QApplication::translate("QtPlatform", "Print Preview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paintPages](QPrinter *shown) { paintPages(*shown); });
    // Most of the screen's height, for a portrait sheet and the preview's toolbar.
    const QScreen *screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const int height = available.height() * 9 / 10;
        dialog.resize(std::min(available.width(), height * 4 / 5), height);
    }
    dialog.exec();
}

void QtPlatform::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

std::optional<QRect> QtPlatform::availableScreenArea()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return std::nullopt;
}

std::optional<HelpSearchPlaces> QtPlatform::helpSearchPlaces()
{
    return HelpSearchPlaces{QCoreApplication::applicationDirPath(), qEnvironmentVariable("PATH")};
}

} // namespace strativa
