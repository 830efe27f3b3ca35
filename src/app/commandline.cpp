#include "commandline.h"

#include "application.h"
#include "dipmain.h"
#include "dvaform.h"
#include "foldviews.h"
#include "ltplotform.h"
#include "projectio.h"
#include "qtplatform.h"
#include "splash.h"
#include "stereonetform.h"
#include "tanform.h"

#include "batch/batchio.h"
#include "batch/batchmodes.h"
#include "batch/windowingstart.h"
#include "model/appinfo.h"
#include "plots/imagesurface.h"
#include "plots/svgsurface.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace strativa {

namespace {

// The batch modes' stand-in for a person: messages go to standard error, every dialog is
// cancelled, nothing is previewed.
class ConsolePlatform : public Platform
{
public:
    std::optional<QString> openFileName(const FileDialogRequest &) override { return {}; }
    std::optional<QString> saveFileName(const FileDialogRequest &) override { return {}; }
    Answer message(const MessageRequest &request) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(request.text));
        return request.defaultAnswer;
    }
    std::optional<Rgb> chooseColor(Rgb) override { return {}; }
    bool choosePrinter(QPrinter &) override { return false; }
    void printPreview(const std::function<void(QPrinter &)> &) override {}
    void setBusy(bool) override {}
    void beep() override {}
    SettingsStore &settings() override { return settings_; }

private:
    IniSettingsStore settings_;
};

// Opens IN in the window as the command line does: a log table is imported as the import
// dialog's OK imports it.
bool openInWindow(Dipmain &window, Project &project, const BatchInput &in)
{
    // Read once into the window's model, as the other modes read it, and then shown.
    if (!openInput(project, in))
        return false;
    window.showOpenedProject();
    return true;
}

int renderDisplays(const ModeRun &run)
{
    const BatchInput &in = run.in;
    const BatchState &state = run.state;
    const QString &outDir = run.files[1];
    const QString format = run.parser.value(QStringLiteral("format"));
    Project project;
    ConsolePlatform platform;
    const QSize screen(1280, 1024);
    Dipmain window(project, platform, screen);
    window.show();
    QCoreApplication::processEvents();
    if (!openInWindow(window, project, in))
        return 1;
    // A fold given is a fold to be seen.
    if (state.fold)
        project.display.showCurves = true;
    if (!applyState(project, state))
        return 1;
    window.applySettingsToMenus();
    window.redrawViews();
    try {
        makeFolders(outDir);
    } catch (const std::exception &error) {
        fail(QStringLiteral("Cannot create %1: %2").arg(outDir, QString::fromUtf8(error.what())));
        return 1;
    }
    window.mnudva_Click();
    window.mnutangent_Click();
    window.mnulongtran_Click();
    window.mnustereonet_Click();
    QCoreApplication::processEvents();
    // Every display on screen, in the format asked: the pictures as Save Bitmap takes them (a
    // bitmap has the very bytes it writes), or each display drawn anew as Save as SVG draws it.
    for (const Dipmain::ShownDisplay &display : window.shownDisplays()) {
        const QString path = outDir + u'/' + display.name + u'.' + format;
        const QByteArray bytes =
            format == u"svg" ? svgBytes(display.image.size(), display.name, display.draw)
                             : imageFileBytes(display.image, format == u"bmp" ? "BMP" : "PNG");
        if (const int status = writeOutput(path, bytes))
            return status;
    }
    return 0;
}

} // namespace

int openMainWindow(int &argc, char **argv, const QStringList &files)
{
    const std::unique_ptr<Application> app = startWindowingSystem<Application>(
        argc, argv,
        "Cannot open the window: there is no display to show it on. The batch modes "
        "(see --help) need none.");
    // The splash is up while the main window sets itself up, and two seconds at least.
    Splash splash;
    Project project;
    QtPlatform platform;
    const QScreen *screen = QGuiApplication::primaryScreen();
    Dipmain window(project, platform, screen ? screen->size() : QSize(1280, 1024));
    platform.setDialogParent(&window);
    app->setErrorReporter([&platform](const QString &text) {
        platform.message({QString::fromUtf8(kAppTitle), text, MessageIcon::Critical});
    });
    splash.finishWhenReady(&window);
    if (!files.isEmpty()) {
        QCoreApplication::processEvents();
        window.openAnyFile(files.front());
    }
    return app->exec();
}

int runWindowMode(int &argc, char **argv, const BatchMode &mode, const ModeRun &run)
{
    const std::unique_ptr<Application> app = startWindowingSystem<Application>(
        argc, argv, "Cannot draw: the windowing system named by QT_QPA_PLATFORM did not start.");
    // The modes that draw through a main window of their own.
    const std::pair<const char *, int (*)(const ModeRun &)> windowModes[] = {
        {"render", renderDisplays}};
    for (const auto &[name, runMode] : windowModes)
        if (qstrcmp(name, mode.name) == 0)
            return runMode(run);
    fail(QStringLiteral("--%1 has no window to draw in").arg(QString::fromLatin1(mode.name)));
    return 1;
}

} // namespace strativa
