#pragma once

#include <QApplication>

#include <functional>

namespace strativa {

// The program's application object. Its one addition is a last line of defence: an exception
// that a command's handler let through is caught where Qt delivers the event, reported, and the
// program goes on with the project as it is, instead of ending and losing the day's work.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    // Says what went wrong; the window sets one that shows a message box. Until then the
    // report goes to standard error.
    using ErrorReporter = std::function<void(const QString &text)>;
    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    bool notify(QObject *receiver, QEvent *event) override;

    // The text of the report for an error described by what (empty when nothing is known).
    static QString unexpectedErrorText(const QString &what);

private:
    void report(const QString &what);

    ErrorReporter reporter_;
    bool reporting_ = false;
};

} // namespace strativa
