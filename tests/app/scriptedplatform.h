#pragma once

#include "app/platform.h"
#include "model/preferences.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace strativa {

// Answers every question of the program from queues filled by the test, and records what was
// asked. A question with no queued answer fails the test loudly.
class ScriptedPlatform : public Platform
{
public:
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<Answer> messageAnswers;
    std::deque<std::optional<Rgb>> colorAnswers;
    // The printer dialog: a path chooses "print to file" into that PDF file, nothing cancels.
    std::deque<std::optional<QString>> printerAnswers;
    // The PDF file each print preview draws its pages into.
    QString previewFile;
    // The stored preferences, empty unless a test fills it before the window is built.
    struct Store : MemorySettingsStore
    {
        bool writeFails = false; // as on a full disk or a folder the user may not write to
        bool sync() override { return !writeFails; }
        QString location() const override { return QStringLiteral("/home/user/Strativa.conf"); }
        QString errorString() const override { return QStringLiteral("No space left on device"); }
    } store;

    std::vector<FileDialogRequest> fileRequests;
    std::vector<MessageRequest> messages;
    // The depth of the busy pointer when each message came up. A box shown under the
    // hourglass fails the test: the pointer is to be the user's again before any message.
    std::vector<int> busyAtMessage;
    std::vector<Rgb> colorRequests;
    int printerRequests = 0;
    int previews = 0;
    int beeps = 0;
    int busyDepth = 0;
    // Where the window looks for the user guide: by default the build's own copy, so that
    // windows start without the missing-help warning.
    std::optional<HelpSearchPlaces> helpPlaces =
        HelpSearchPlaces{QStringLiteral(STRATIVA_HELP_FOLDER), QString()};
    // The part of the screen left to windows; by default the whole screen the window is given.
    std::optional<QRect> screenArea;
    // The program's memory of recent files and window places, kept only when a test asks for
    // it, so that the other tests start as a first run does.
    MemorySettingsStore appStore;
    bool keepsAppState = false;

    std::optional<QString> openFileName(const FileDialogRequest &request) override
    {
        fileRequests.push_back(request);
        return next(fileAnswers, "open file");
    }
    std::optional<QString> saveFileName(const FileDialogRequest &request) override
    {
        fileRequests.push_back(request);
        return next(fileAnswers, "save file");
    }
    Answer message(const MessageRequest &request) override
    {
        messages.push_back(request);
        busyAtMessage.push_back(busyDepth);
        EXPECT_EQ(busyDepth, 0) << "the busy pointer is up under the message \""
                                << request.title.toStdString() << "\"";
        if (request.buttons == MessageButtons::Ok && messageAnswers.empty())
            return Answer::Ok;
        return next(messageAnswers, "message");
    }
    std::optional<Rgb> chooseColor(Rgb initial) override
    {
        colorRequests.push_back(initial);
        return next(colorAnswers, "colour");
    }
    bool choosePrinter(QPrinter &printer) override
    {
        ++printerRequests;
        const std::optional<QString> file = next(printerAnswers, "printer");
        if (!file)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*file);
        return true;
    }
    void printPreview(const std::function<void(QPrinter &)> &paintPages) override
    {
        ++previews;
        if (previewFile.isEmpty())
            throw std::logic_error("no scripted file for a print preview");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewFile);
        paintPages(printer);
    }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void beep() override { ++beeps; }
    SettingsStore &settings() override { return store; }
    std::optional<HelpSearchPlaces> helpSearchPlaces() override { return helpPlaces; }
    std::optional<QRect> availableScreenArea() override { return screenArea; }
    SettingsStore *appState() override { return keepsAppState ? &appStore : nullptr; }

private:
    template <typename T> static T next(std::deque<T> &queue, const char *what)
    {
        if (queue.empty())
            throw std::logic_error(std::string("no scripted answer for a ") + what + " dialog");
        T answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};

} // namespace strativa
