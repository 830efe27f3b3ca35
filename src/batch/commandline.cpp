#include "commandline.h"

#include "batchio.h"
#include "batchmodes.h"
#include "manywells.h"
#include "windowingstart.h"

#include "app/projectio.h"
#include "model/appinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <memory>

namespace strativa {

namespace {

// What Qt says on its own, such as the runtime folder it had to make up or a window it cannot
// raise on the off-screen platform, tells someone who ran a batch command nothing about the
// command: only Qt's errors come through. The program's own messages are written to standard
// error directly and are not touched.
QtMessageHandler qtHandler = nullptr;

void batchMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtHandler(type, context, text);
}

void quietenQt()
{
    qtHandler = qInstallMessageHandler(batchMessageHandler);
}

// The modes' options as a sentence: "--export, --render or --fit".
QString modeList()
{
    QStringList names;
    for (const BatchMode &mode : batchModes())
        names << QStringLiteral("--") + QString::fromLatin1(mode.name);
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           names.last() + QStringLiteral(", and with --batch");
}

QString usageLine()
{
    QStringList forms;
    for (const BatchMode &mode : batchModes())
        forms << QStringLiteral("--%1 %2").arg(QString::fromLatin1(mode.name),
                                               QString::fromLatin1(mode.operands));
    forms << QStringLiteral("--batch OUTDIR IN...");
    return QStringLiteral("Usage: strativa ") + forms.join(QStringLiteral(" | "));
}

bool isSet(const QCommandLineParser &parser, const char *name)
{
    return parser.isSet(QString::fromLatin1(name));
}

// The mode's own options that are given without the mode: the first is said (false). A run of
// many wells takes the page options with the settings.
bool ownOptionsFit(const QCommandLineParser &parser, const BatchMode &mode, bool manyWells)
{
    if (isSet(parser, mode.name))
        return true;
    for (const OwnOptions &own : mode.own)
        for (const char *name : own.names)
            if (isSet(parser, name) && !(manyWells && qstrcmp(name, "pages") == 0)) {
                fail(QString::fromLatin1(own.misuse));
                return false;
            }
    return true;
}

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Interpretation of dipmeter readings by statistical curvature analysis."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const BatchMode &mode : batchModes())
        parser.addOption({QString::fromLatin1(mode.name), QString::fromLatin1(mode.help)});
    for (const BatchMode &mode : batchModes())
        if (mode.addOptions)
            mode.addOptions(parser);
    addCommonOptions(parser);
    addManyWellsOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Dip or project file to open (IN OUT with "
                                                "--export, --save-project and --print, IN "
                                                "OUTDIR with --render, IN with --fit; IN a LAS "
                                                "or delimited file with --import). IN may be a "
                                                "pipe, and - is standard input; OUT - is "
                                                "standard output. An OUT that is a device or a "
                                                "FIFO is written to as it is, never replaced; a "
                                                "folder is refused."),
                                 QStringLiteral("[FILE]"));
}

} // namespace

int runCommandLine(int argc, char **argv, const WindowLayer &window)
{
    // A file that reaches the size limit of the session (ulimit -f) would end the program by this
    // signal in the middle of a save, the window and the session's work with it; ignored, the
    // write fails instead and the save reports it as it reports a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QString::fromUtf8(kAppName));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));

    QCommandLineParser parser;
    addOptions(parser);

    // The command line is read before anything of the windowing system exists: the help, the
    // version and every usage error are the same with a display or without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameFromNative(QByteArray(argv[i]));
    // A command line the parser cannot read is a usage error, like a bad option value.
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("version")) || parser.isSet(QStringLiteral("help")) ||
        parser.isSet(QStringLiteral("help-all"))) {
        // The texts name the program as it was started, which the core application knows.
        const QCoreApplication app(argc, argv);
        if (parser.isSet(QStringLiteral("version")))
            parser.showVersion();
        parser.showHelp();
    }
    const QStringList args = parser.positionalArguments();

    // --batch-well is one well of a --batch run, in a worker process of its own.
    const bool manyWells = isSet(parser, "batch") || isSet(parser, "batch-well");
    const BatchMode *chosen = nullptr;
    int modesChosen = 0;
    for (const BatchMode &mode : batchModes()) {
        if (!ownOptionsFit(parser, mode, manyWells))
            return 2;
        if (isSet(parser, mode.name)) {
            chosen = &mode;
            ++modesChosen;
        }
    }
    if (!isSet(parser, "batch") && anySet(parser, kManyWellsOptionNames)) {
        fail(QString::fromLatin1(kManyWellsMisuse));
        return 2;
    }
    // The import options of many wells are for those of them that are LAS or CSV files.
    const bool importing = parser.isSet(QStringLiteral("import"));
    if (!importing && !manyWells && anySet(parser, kImportOptionNames)) {
        fail(QStringLiteral("--columns, --type-column, --types and --quality-scale go with "
                            "--import"));
        return 2;
    }
    if (!chosen && !manyWells) {
        if (importing) {
            fail(QStringLiteral("--import goes with ") + modeList());
            return 2;
        }
        if (anySet(parser, kStateOptionNames)) {
            fail(QStringLiteral("--fold, --window, --quality, --dip, --azimuth, --smooth and "
                                "--horizons go with ") +
                 modeList());
            return 2;
        }
        if (args.size() > 1) {
            fail(QStringLiteral("Usage: strativa [FILE]"));
            return 2;
        }
        return window.openWindow(argc, argv, args);
    }

    if (manyWells) {
        if (chosen || (isSet(parser, "batch") && isSet(parser, "batch-well")) || args.size() < 2 ||
            (isSet(parser, "batch-well") && args.size() != 2)) {
            fail(usageLine());
            return 2;
        }
    } else if (modesChosen != 1 || args.size() != chosen->fileCount) {
        fail(usageLine());
        return 2;
    }
    const std::optional<BatchState> state = batchState(parser);
    if (!state)
        return 2;
    BatchInput in{manyWells ? args[1] : args[0], std::nullopt};
    if (in.path == kStandardStream && state->horizons == kStandardStream) {
        fail(QStringLiteral("IN and --horizons cannot both be - : standard input is read once"));
        return 2;
    }
    if (importing || anySet(parser, kImportOptionNames)) {
        in.import = importOptions(parser);
        if (!in.import)
            return 2;
        if (!importing)
            in.import.reset();
    }
    if (manyWells && !printMode().checkOptions(parser))
        return 2;
    if (chosen && chosen->checkOptions && !chosen->checkOptions(parser))
        return 2;

    // A batch run writes nothing on success but its files.
    quietenQt();
    const ModeRun run{parser, args, in, *state};
    if (isSet(parser, "batch"))
        return runManyWells(argc, argv, parser, args);
    if (manyWells || chosen->start == ModeStart::Drawing) {
        // The modes that paint pages do so off screen, without a display and without widgets;
        // the fonts come from the windowing system.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const std::unique_ptr<QGuiApplication> app = startWindowingSystem<QGuiApplication>(
            argc, argv,
            "Cannot draw: the windowing system named by QT_QPA_PLATFORM did not start.");
        return manyWells ? runOneWell(run) : chosen->run(run);
    }
    if (chosen->start == ModeStart::Core) {
        // Nothing to draw: the core application starts in a fraction of the time.
        const QCoreApplication app(argc, argv);
        return chosen->run(run);
    }
    // A main window of its own, drawn off screen as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return window.runMode(argc, argv, *chosen, run);
}

} // namespace strativa
