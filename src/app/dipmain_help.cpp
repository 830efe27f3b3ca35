// The main window's Help menu: the user guide and the About box.

#include "dipmain.h"
#include "helpwindow.h"
#include "platform.h"

#include "dialogs/aboutbox.h"
#include "model/helpsearch.h"

namespace strativa {

void Dipmain::lookForHelpFile()
{
    const std::optional<HelpSearchPlaces> places = platform_.helpSearchPlaces();
    if (!places)
        return;
    helpFile_ = findHelpFile(places->programFolder, places->pathVariable);
    if (!helpFile_.isEmpty())
        return;
    // Without the guide the program still works; the Help menu then says where it belongs.
    MessageRequest warning;
    warning.title = QStringLiteral("Strativa help not available");
    warning.text = QStringLiteral(
        "STRV20.HLP not found in your path.\r\n\r\n"
        "Windows searches your PATH environment variable for help files, so you need to copy "
        "STRV20.HLP to a directory included in your PATH or into the directory that contains "
        "STRATIVA.EXE if you wish to obtain help while running Strativa.");
    warning.icon = MessageIcon::Exclamation;
    platform_.message(warning);
}

HelpWindow *Dipmain::helpWindow()
{
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(this);
        // Beside the main window, which takes the left of the screen.
        helpWindow_->move(std::min(width() + 10, std::max(0, screenSize_.width() - 820)), 40);
    }
    return helpWindow_;
}

AboutBox *Dipmain::aboutBox()
{
    if (!aboutBox_)
        aboutBox_ = new AboutBox(this);
    return aboutBox_;
}

void Dipmain::mnucontents_Click()
{
    helpWindow()->showTopic(helpFile_, 1);
}

void Dipmain::mnuhoh_Click()
{
    helpWindow()->showHelpOnHelp();
}

void Dipmain::mnuabout_Click()
{
    aboutBox()->exec();
}

} // namespace strativa
