#pragma once

#include "model/rgb.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;

namespace strativa {

class SettingsStore;

// A file dialog as the commands describe it. The filter is a list of description and
// pattern pairs separated by bars: "Dip Files (*.dip)|*.dip|All Files (*.*)|*.*"; the first
// pair is selected.
struct FileDialogRequest
{
    QString title;
    QString filter;
    QString defaultExtension; // added to a name typed without one (save dialogs)
    QString proposedName;
};

// Where this run looks for the user guide: the program's own folder, then the folders of the
// PATH text.
struct HelpSearchPlaces
{
    QString programFolder;
    QString pathVariable;
};

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    Answer defaultAnswer = Answer::Ok;
};

// Everything that waits for a person, or reaches outside the windows: file dialogs, message
// boxes, the colour dialog, the printer choice and the print preview, the busy pointer, the beep
// and the user's stored preferences. The program uses the Qt implementation; tests install a
// scripted one that answers from a queue.
class Platform
{
public:
    virtual ~Platform() = default;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(const FileDialogRequest &request) = 0;
    // The chosen path, or nothing when the user cancelled; asks before overwriting.
    virtual std::optional<QString> saveFileName(const FileDialogRequest &request) = 0;
    virtual Answer message(const MessageRequest &request) = 0;
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<Rgb> chooseColor(Rgb initial) = 0;
    // The printer, its paper and whether it prints to a file, chosen on printer; false when the
    // user cancelled.
    virtual bool choosePrinter(QPrinter &printer) = 0;
    // Shows the pages that paintPages draws on the printer it is given, until the user closes
    // the preview.
    virtual void printPreview(const std::function<void(QPrinter &)> &paintPages) = 0;
    // The hourglass pointer while a long command runs. Calls nest.
    virtual void setBusy(bool busy) = 0;
    virtual void beep() = 0;
    // The user's stored preferences: read once at start-up, written by Save Preferences only.
    virtual SettingsStore &settings() = 0;
    // Where to look for the user guide at start-up; nothing for a run that wants no help at all
    // (the batch modes), which then neither searches nor warns that the guide is missing.
    virtual std::optional<HelpSearchPlaces> helpSearchPlaces() { return std::nullopt; }
    // The part of the screen that windows may take, without the task bar and the like; nothing
    // for a run whose windows have a screen of their own (the batch modes).
    virtual std::optional<QRect> availableScreenArea() { return std::nullopt; }
    // The program's own memory between runs, apart from the preferences: the files opened last
    // and where the windows stood. Nothing for a run that keeps none (the batch modes).
    virtual SettingsStore *appState() { return nullptr; }
};

// Keeps the hourglass up for the rest of a command, whichever way it ends.
class BusyPointer
{
public:
    explicit BusyPointer(Platform &platform) : platform_(platform) { platform_.setBusy(true); }
    ~BusyPointer() { platform_.setBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    Platform &platform_;
};

} // namespace strativa
