#include "commandline.h"

#include "dipmain.h"
#include "dvaform.h"
#include "foldviews.h"
#include "ltplotform.h"
#include "projectio.h"
#include "qtplatform.h"
#include "tanform.h"

#include "analysis/datafilter.h"
#include "analysis/smoothing.h"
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

// What --export writes: which readings, in which layout, after which filter and smoothing.
struct ExportOptions
{
    ExportChoice choice;
    DataFilter filter;
    std::optional<SmoothingParams> smoothing;
};

const char *const kExportOptionNames[] = {"filtered", "comma", "smooth",
                                          "quality",  "dip",   "azimuth"};

void addExportOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("filtered"),
                      QStringLiteral("With --export: only the readings that pass the filter, "
                                     "with the values shown (smoothed with --smooth).")});
    parser.addOption(
        {QStringLiteral("comma"), QStringLiteral("With --export: fields separated by commas.")});
    parser.addOption({QStringLiteral("smooth"),
                      QStringLiteral("With --export: smooth by the mean or median over a depth "
                                     "interval or a number of readings, e.g. median,depth,10."),
                      QStringLiteral("mean|median,depth|point,LENGTH")});
    parser.addOption({QStringLiteral("quality"),
                      QStringLiteral("With --export: the quality classes that pass, All or some "
                                     "of A,B,C,D (default All)."),
                      QStringLiteral("CLASSES")});
    parser.addOption({QStringLiteral("dip"),
                      QStringLiteral("With --export: the dips that pass, in degrees, ends "
                                     "included (default 0,90)."),
                      QStringLiteral("FROM,TO")});
    parser.addOption({QStringLiteral("azimuth"),
                      QStringLiteral("With --export: the azimuths that pass, -180 to 180 with "
                                     "north at 0, ends included (default -180,180)."),
                      QStringLiteral("FROM,TO")});
}

bool hasExportOptions(const QCommandLineParser &parser)
{
    for (const char *name : kExportOptionNames)
        if (parser.isSet(QString::fromLatin1(name)))
            return true;
    return false;
}

// The quality boxes of --quality: "All", or class letters separated by commas.
std::optional<std::array<int, DataFilter::CheckCount>> parseQuality(const QString &text)
{
    std::array<int, DataFilter::CheckCount> checks{};
    if (text == QLatin1String("All")) {
        checks[DataFilter::All] = 1;
        return checks;
    }
    static const QString letters = QStringLiteral("ABCD");
    for (const QString &part : text.split(u',')) {
        const qsizetype letter = part.size() == 1 ? letters.indexOf(part[0]) : -1;
        if (letter < 0)
            return std::nullopt;
        checks[DataFilter::A + letter] = 1;
    }
    return checks;
}

// The smoothing of --smooth: "median,depth,10", "mean,point,5".
std::optional<SmoothingParams> parseSmoothing(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3 || (parts[0] != u"mean" && parts[0] != u"median") ||
        (parts[1] != u"depth" && parts[1] != u"point") || !isValidWindowLength(parts[2]))
        return std::nullopt;
    return SmoothingParams{parts[0] == u"median", parts[1] == u"depth", parts[2]};
}

// The export options as given, or nothing when one is wrong (the message has been written).
// The filter starts from the dialog's defaults.
std::optional<ExportOptions> exportOptions(const QCommandLineParser &parser)
{
    ExportOptions options;
    options.choice.filteredOnly = parser.isSet(QStringLiteral("filtered"));
    options.choice.comma = parser.isSet(QStringLiteral("comma"));
    if (parser.isSet(QStringLiteral("smooth"))) {
        options.smoothing = parseSmoothing(parser.value(QStringLiteral("smooth")));
        if (!options.smoothing) {
            fail(QStringLiteral("--smooth takes mean or median, depth or point and a positive "
                                "length, for example median,depth,10"));
            return std::nullopt;
        }
    }
    if (parser.isSet(QStringLiteral("quality"))) {
        const auto checks = parseQuality(parser.value(QStringLiteral("quality")));
        if (!checks) {
            fail(QStringLiteral("--quality takes All or class letters from A,B,C,D, for "
                                "example A,C"));
            return std::nullopt;
        }
        options.filter.qualityChecks = *checks;
    }
    const struct
    {
        const char *name;
        DataFilter::Bound from;
        const char *example;
    } ranges[] = {{"dip", DataFilter::MinDip, "10,60"},
                  {"azimuth", DataFilter::MinAzimuth, "-30,30"}};
    for (const auto &range : ranges) {
        const QString name = QString::fromLatin1(range.name);
        if (!parser.isSet(name))
            continue;
        const QStringList parts = parser.value(name).split(u',');
        if (parts.size() == 2) {
            options.filter.bounds[range.from] = parts[0];
            options.filter.bounds[range.from + 1] = parts[1];
        }
        const std::optional<FilterProblem> problem = checkDataFilter(options.filter);
        if (parts.size() != 2 ||
            (problem && (problem->bound == range.from || problem->bound == range.from + 1))) {
            fail(QStringLiteral("--%1 takes two numbers FROM,TO, FROM not above TO, for "
                                "example %2")
                     .arg(name, QString::fromLatin1(range.example)));
            return std::nullopt;
        }
    }
    return options;
}

int exportReadings(const QString &in, const QString &out, const ExportOptions &options)
{
    Project project;
    project.filter = options.filter;
    try {
        loadDipFile(project, in);
    } catch (const std::exception &) {
        fail(QString::fromUtf8(kInvalidFile));
        return 1;
    }
    if (options.smoothing) {
        project.smoothing = *options.smoothing;
        project.smoothingOn = true;
        if (!smoothData(project.data, project.smoothing)) {
            fail(QStringLiteral("Smoothing stopped on a fault; nothing was written."));
            return 1;
        }
    }
    PrintZoneWriter writer;
    writeExport(writer, project, options.choice);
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
    window.mnulongtran_Click();
    QCoreApplication::processEvents();
    const std::pair<const char *, QImage> displays[] = {
        {"dad.png", window.dadSurface().image()},
        {"dva.png", window.foldViews().dva()->Picture2->surface().image()},
        {"tangent.png", window.foldViews().tangent()->Picture2->surface().image()},
        {"lt.png", window.foldViews().longTrans()->Picture2->surface().image()}};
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
    addExportOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Dip file to open (IN OUT with --export, "
                                                "IN OUTDIR with --render)."),
                                 QStringLiteral("[FILE]"));
    // A command line the parser cannot read is a usage error, like a bad option value.
    if (!parser.parse(QCoreApplication::arguments())) {
        fail(parser.errorText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    const QStringList args = parser.positionalArguments();

    const bool exporting = parser.isSet(QStringLiteral("export"));
    const bool rendering = parser.isSet(QStringLiteral("render"));
    if (!exporting && hasExportOptions(parser)) {
        fail(QStringLiteral("--filtered, --comma, --smooth, --quality, --dip and --azimuth "
                            "go with --export"));
        return 2;
    }
    if (exporting || rendering) {
        if (exporting == rendering || args.size() != 2) {
            fail(QStringLiteral("Usage: strativa --export IN OUT | --render IN OUTDIR"));
            return 2;
        }
        if (exporting) {
            const std::optional<ExportOptions> options = exportOptions(parser);
            return options ? exportReadings(args[0], args[1], *options) : 2;
        }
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
