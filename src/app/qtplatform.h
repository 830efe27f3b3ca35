#pragma once

#include "platform.h"
#include "preferencesio.h"

class QWidget;

namespace strativa {

class QtPlatform : public Platform
{
public:
    // Dialogs are centred on the parent's window, when there is one.
    void setDialogParent(QWidget *parent) { parent_ = parent; }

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

    // "Dip Files (*.dip)|*.dip|All Files (*.*)|*.*" as Qt's "Dip Files (*.dip);;All Files (*)".
    static QStringList qtFilters(const QString &barFilter);

private:
    QWidget *parent_ = nullptr;
    QtSettingsStore settings_;
};

} // namespace strativa
