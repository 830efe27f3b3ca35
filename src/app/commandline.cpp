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

int renderDisplays(const QString &in, const QString &outDir, const std::optional<FoldModel> &fold)
{
    Project project;
    if (fold) {
        project.fold = *fold;
        project.display.showCurves = true;
    }
    ConsolePlatform platform;
    Dipmain window(project, platform, QSize(1280, 1024));
    window.show();
    QCoreApplication::processEvents();
    if (!window.importDipFile(in))
        return 1;
    if (!QDir().mkpath(outDir)) {
        fail(QStringLiteral("Cannot create %1").arg(outDir));
        return 1;
    }
    window.mnudva_Click();
    window.mnutangent_Click();
    QCoreApplication::processEvents();
    const std::pair<const char *, ImageSurface *> displays[] = {
        {"dad.png", &window.dadSurface()},
        {"dva.png", &window.foldViews().dva()->Picture2->surface()},
        {"tangent.png", &window.foldViews().tangent()->Picture2->surface()}};
    for (const auto &[name, surface] : displays) {
        const QString path = QDir(outDir).filePath(QString::fromLatin1(name));
        if (!surface->image().save(path, "PNG")) {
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
        return renderDisplays(args[0], args[1], fold);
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
