/*
 * Buffers every Qt message while the windowing system starts. A fatal message becomes the one-line
 * failure and exit status 1; otherwise finish() replays the held messages through the handler that
 * was installed before. The file-level pointers let the plain handler function reach the state
 * owned by the live HeldStartNotices.
 */
#include "windowingstart.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace strativa {

namespace {

// A notice of the windowing system's start, held back until the start has succeeded.
struct StartNotice
{
    QtMsgType type;
    // Owned copies of the context strings, since the QMessageLogContext pointers are only known to
    // be valid during the handler call.
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

// Set only between construction and finish(); holdStartNotice dereferences it without checking.
std::vector<StartNotice> *heldNotices = nullptr;
const char *startFailure = nullptr;

void holdStartNotice(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // _Exit skips atexit handlers and static destructors, so the held notices are dropped and Qt's
    // abort on a fatal message never runs.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", startFailure);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldNotices->push_back(
        {type, context.category, context.file, context.function, context.line, text});
}

} // namespace

struct HeldStartNotices::Held
{
    std::vector<StartNotice> notices;
    QtMessageHandler previous = nullptr;
    bool finished = false;
};

HeldStartNotices::HeldStartNotices(const char *failure) : held_(std::make_unique<Held>())
{
    heldNotices = &held_->notices;
    startFailure = failure;
    held_->previous = qInstallMessageHandler(holdStartNotice);
}

HeldStartNotices::~HeldStartNotices()
{
    finish();
}

void HeldStartNotices::finish()
{
    // Guards against a second replay when finish() is called and then the destructor calls it
    // again.
    if (held_->finished)
        return;
    held_->finished = true;
    // The old handler goes back before the replay, so the held notices reach it instead of being
    // held again.
    qInstallMessageHandler(held_->previous);
    heldNotices = nullptr;
    for (const StartNotice &notice : held_->notices) {
        const QMessageLogContext context(notice.file.constData(), notice.line,
                                         notice.function.constData(), notice.category.constData());
        qt_message_output(notice.type, context, notice.text);
    }
}

} // namespace strativa
