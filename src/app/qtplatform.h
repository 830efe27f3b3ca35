#pragma once

#include "platform.h"
#include "preferencesio.h"

class QFileDialog;
class QWidget;

namespace strativa {

class QtPlatform : public Platform
{
public:
    // Dialogs are centred on the parent's window, when there is one.
    void setDialogParent(QWidget *parent) { parent_ = parent; }

    // The file dialogs open in the folder of the last file chosen in one of them in this run,
    // unless the command proposes a name with its folder, which then wins.
    std::optional<QString> openFileName(const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(const FileDialogRequest &request) override;
    Answer message(const MessageRequest &request) override;
    std::optional<Rgb> chooseColor(Rgb initial) override;
    bool choosePrinter(QPrinter &printer) override;
    void printPreview(const std::function<void(QPrinter &)> &paintPages) override;
    void setBusy(bool busy) override;
    void beep() override;
    SettingsStore &settings() override { return settings_; }
    // The folder that holds the program, and the PATH of its environment.
    std::optional<HelpSearchPlaces> helpSearchPlaces() override;
    // The primary screen's available area.
    std::optional<QRect> availableScreenArea() override;
    SettingsStore *appState() override { return &state_; }

    // Whether a person answers the dialogs. On a windowing platform that nobody looks at
    // (off-screen, minimal) nobody does, and every dialog answers at once as if cancelled,
    // while a message goes to standard error with its default answer. A test that answers the
    // real dialogs itself says so.
    void setAttended(bool attended) { attended_ = attended; }
    static bool nobodyLooks();

    // "Dip Files (*.dip)|*.dip|All Files (*.*)|*.*" as Qt's "Dip Files (*.dip);;All Files (*)".
    static QStringList qtFilters(const QString &barFilter);

private:
    // Runs a file dialog prepared by the caller at the place it starts from, and remembers
    // the folder of the file chosen for the dialogs that follow.
    std::optional<QString> runFileDialog(QFileDialog &dialog, const QString &proposedName);

    QWidget *parent_ = nullptr;
    bool attended_ = !nobodyLooks();
    QString lastFolder_; // of the last file chosen in a file dialog, in this run
    IniSettingsStore settings_;
    IniSettingsStore state_{IniSettingsStore::stateFileName(), QString()};
};

} // namespace strativa
