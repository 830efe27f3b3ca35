#include "application.h"

#include <cstdio>
#include <exception>

namespace strativa {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report(QString());
    }
    return false;
}

QString Application::unexpectedErrorText(const QString &what)
{
    QString text = tr("The command was stopped by an unexpected error");
    text += what.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + what;
    return text + u'\n' +
           tr("The project is still open. Saving it under a new name keeps your work safe.");
}

void Application::report(const QString &what)
{
    const QString text = unexpectedErrorText(what);
    // A second error while the first is on screen (the box runs events of its own) is only
    // written down: boxes over boxes would help nobody.
    if (reporting_ || !reporter_) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    reporting_ = true;
    try {
        reporter_(text);
    } catch (...) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    reporting_ = false;
}

} // namespace strativa
