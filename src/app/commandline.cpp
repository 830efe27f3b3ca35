#include "commandline.h"

#include "dipmain.h"
#include "dvaform.h"
#include "foldviews.h"
#include "projectio.h"
#include "qtplatform.h"
#include "tanform.h"

#include "model/appinfo.h"
#include "model/export.h"
#include "plots/imagesurface.h"
#include "plots/ltplot.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSaveFile>
#include <QScreen>

#include <cstdio>
#include <cstring>
#include <optional>

namespace strativa {

namespace {

const char *const kInvalidFile = "This is not a valid Strativa data file.";

// The batch modes' stand-in for a person: messages go to standard error, every dialog is
// cancelled.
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
    void setBusy(bool) override {}
    void beep() override {}
};

void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int exportReadings(const QString &in, const QString &out)
{
    Project project;
    try {
        loadDipFile(project, in);
    } catch (const std::exception &) {
        fail(QString::fromUtf8(kInvalidFile));
        return 1;
    }
    PrintZoneWriter writer;
    writeExport(writer, project, ExportChoice{});
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("Cannot write %1: %2").arg(out, file.errorString()));
        return 1;
    }
    writer.flush(file);
    if (!file.commit()) {
        fail(QStringLiteral("Cannot write %1: %2").arg(out, file.errorString()));
        return 1;
    }
    return 0;
}

// The fold model of --fold: three numbers "L,P,V".
std::optional<FoldModel> parseFold(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    FoldModel fold;
    Loose *values[] = {&fold.longitudinal, &fold.plunge, &fold.vertex};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const double value = parseNumber(parts[i], &ok);
        if (!ok)
            return std::nullopt;
        *values[i] = value;
    }
    return fold;
}

// The depth window of --window: two depths "TOP,BOTTOM", the top above the bottom.
std::optional<DepthWindow> parseWindow(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    bool topOk = false;
    bool bottomOk = false;
    const DepthWindow window{parseNumber(parts[0], &topOk), parseNumber(parts[1], &bottomOk)};
    if (!topOk || !bottomOk || window.top >= window.bottom)
        return std::nullopt;
    return window;
}

// The longitudinal and transverse plot as its window shows it beside the main window: 6000
// twips wide, or as wide as the horizon names need, and as high as the screen less the
// read-out strip along its bottom.
QImage renderLtPlot(Dipmain &window, const Project &project, QSize screen)
{
    ImageSurface surface;
    const bool marks = project.display.showHorizons && project.horizonCount() > 0;
    const double width = marks ? ltWindowWidth(surface, project) : 6000;
    surface.resize(QSize(int(width / kTwipsPerPixel),
                         (screen.height() * kTwipsPerPixel - 700) / kTwipsPerPixel));
    drawLtPlot(surface, project, window.depthAxis(), window.foldViews().smoothingCaption());
    if (marks)
        drawHorizonMarks(surface, project, window.depthAxis(), HorizonSurface::LtPlot);
    return surface.image();
}

int renderDisplays(const QString &in, const QString &outDir, const std::optional<FoldModel> &fold,
                   const std::optional<DepthWindow> &depthWindow)
{
    Project project;
    if (fold) {
        project.fold = *fold;
        project.display.showCurves = true;
    }
    ConsolePlatform platform;
    const QSize screen(1280, 1024);
    Dipmain window(project, platform, screen);
    window.show();
    QCoreApplication::processEvents();
    if (!window.importDipFile(in))
        return 1;
    if (depthWindow) {
        project.window = *depthWindow;
        window.redrawViews();
    }
    if (!QDir().mkpath(outDir)) {
        fail(QStringLiteral("Cannot create %1").arg(outDir));
        return 1;
    }
    window.mnudva_Click();
    window.mnutangent_Click();
    QCoreApplication::processEvents();
    const std::pair<const char *, QImage> displays[] = {
        {"dad.png", window.dadSurface().image()},
        {"dva.png", window.foldViews().dva()->Picture2->surface().image()},
        {"tangent.png", window.foldViews().tangent()->Picture2->surface().image()},
        {"lt.png", renderLtPlot(window, project, screen)}};
    for (const auto &[name, image] : displays) {
        const QString path = QDir(outDir).filePath(QString::fromLatin1(name));
        if (!image.save(path, "PNG")) {
            fail(QStringLiteral("Cannot write %1").arg(path));
            return 1;
        }
    }
    return 0;
}

bool hasBatchOption(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--export") == 0 || std::strcmp(argv[i], "--render") == 0)
            return true;
    return false;
}

} // namespace

int runStrativa(int argc, char **argv)
{
    // The batch modes draw off screen, so they run without a display.
    if (hasBatchOption(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kAppName));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Interpretation of dipmeter readings by statistical curvature analysis."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("export"),
                      QStringLiteral("Write the readings of the dip file IN to the text file OUT "
                                     "(all readings, print zones) and exit.")});
    parser.addOption({QStringLiteral("render"),
                      QStringLiteral("Import the dip file IN and write the displays of a fresh "
                                     "main window as PNG files into OUTDIR, then exit.")});
    parser.addOption({QStringLiteral("fold"),
                      QStringLiteral("With --render: show the fold curves of the model L,P,V "
                                     "(longitudinal direction, plunge, vertex angle)."),
                      QStringLiteral("L,P,V")});
    parser.addOption({QStringLiteral("window"),
                      QStringLiteral("With --render: show the depths TOP to BOTTOM on every "
                                     "display instead of the whole well."),
                      QStringLiteral("TOP,BOTTOM")});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Dip file to open (IN OUT with --export, "
                                                "IN OUTDIR with --render)."),
                                 QStringLiteral("[FILE]"));
    parser.process(app);
    const QStringList args = parser.positionalArguments();

    const bool exporting = parser.isSet(QStringLiteral("export"));
    const bool rendering = parser.isSet(QStringLiteral("render"));
    if (exporting || rendering) {
        if (exporting == rendering || args.size() != 2) {
            fail(QStringLiteral("Usage: strativa --export IN OUT | --render IN OUTDIR"));
            return 2;
        }
        if (exporting)
            return exportReadings(args[0], args[1]);
        std::optional<FoldModel> fold;
        if (parser.isSet(QStringLiteral("fold"))) {
            fold = parseFold(parser.value(QStringLiteral("fold")));
            if (!fold) {
                fail(QStringLiteral("--fold takes three numbers L,P,V, for example 30,10,0"));
                return 2;
            }
        }
        std::optional<DepthWindow> depthWindow;
        if (parser.isSet(QStringLiteral("window"))) {
            depthWindow = parseWindow(parser.value(QStringLiteral("window")));
            if (!depthWindow) {
                fail(QStringLiteral("--window takes two depths TOP,BOTTOM with TOP above BOTTOM, "
                                    "for example 1200,1300"));
                return 2;
            }
        }
        return renderDisplays(args[0], args[1], fold, depthWindow);
    }
    if (args.size() > 1) {
        fail(QStringLiteral("Usage: strativa [FILE]"));
        return 2;
    }

    Project project;
    QtPlatform platform;
    const QSize screen = app.primaryScreen() ? app.primaryScreen()->size() : QSize(1280, 1024);
    Dipmain window(project, platform, screen);
    platform.setDialogParent(&window);
    window.show();
    if (!args.isEmpty()) {
        QCoreApplication::processEvents();
        window.importDipFile(args.front());
    }
    return app.exec();
}

} // namespace strativa
