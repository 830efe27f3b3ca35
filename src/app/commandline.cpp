#include "commandline.h"

#include "application.h"
#include "dipmain.h"
#include "dvaform.h"
#include "foldviews.h"
#include "ltplotform.h"
#include "optionvalues.h"
#include "preferencesio.h"
#include "printio.h"
#include "projectio.h"
#include "qtplatform.h"
#include "splash.h"
#include "tanform.h"

#include "analysis/datafilter.h"
#include "analysis/foldfit.h"
#include "analysis/smoothing.h"
#include "model/appinfo.h"
#include "model/errors.h"
#include "model/export.h"
#include "model/listreader.h"
#include "model/projectfile.h"
#include "plots/depthaxis.h"
#include "plots/imagesurface.h"
#include "plots/printing.h"
#include "plots/svgsurface.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QScreen>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace strativa {

namespace {

const char *const kInvalidDipFile = "This is not a valid Strativa data file.";
const char *const kInvalidProjectFile = "This is not a valid Strativa project file.";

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
    QtSettingsStore settings_;
};

// The messages name files by the very bytes they were given.
void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", nativeFileName(message).constData());
}

// The name that stands for standard input or output where a file name is expected.
const QLatin1String kStandardStream("-");

// The bytes of the input at path, read once from start to end, so that a pipe, a FIFO or a
// process substitution reads as a file does; "-" is standard input. When it cannot be read,
// says so with the system's reason. A file that is there but is no dip, project or horizon file
// is the reader's to refuse.
std::optional<QByteArray> readInput(const QString &path)
{
    try {
        if (path != kStandardStream)
            return readWholeFile(path);
        QFile in;
        if (!in.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            throw IoError(in.errorString().toStdString());
        return readWholeDevice(in);
    } catch (const std::exception &error) {
        const QString name = path == kStandardStream ? QStringLiteral("standard input") : path;
        fail(QStringLiteral("Cannot read %1: %2").arg(name, QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

// The settings a batch run puts into force once IN is open, over those of the file: each
// replaces only what it names.
struct BatchState
{
    std::optional<FoldModel> fold;
    std::optional<DepthWindow> window;
    std::optional<std::array<int, DataFilter::CheckCount>> quality;
    std::optional<std::array<QString, 2>> dip;
    std::optional<std::array<QString, 2>> azimuth;
    std::optional<SmoothingParams> smoothing;
    std::optional<QString> horizons; // a horizon file
};

// How --import reads IN: the columns and types named on the command line; what they leave out
// the columns' names decide.
struct ImportOptions
{
    std::optional<QStringList> columns; // depth, dip, azimuth and perhaps quality
    std::optional<QString> typeColumn;
    std::optional<QStringList> types;
    QualityScale qualityScale = QualityScale::Automatic;
};

// IN, and how to read it: a log table with --import, a dip or project file otherwise.
struct BatchInput
{
    QString path;
    std::optional<ImportOptions> import;
};

const char *const kExportOptionNames[] = {"filtered", "comma"};
const char *const kSpreadsheetOptionNames[] = {"csv", "window-only"};
const char *const kRenderOptionNames[] = {"format"};
const char *const kPrintOptionNames[] = {"pages"};
const char *const kStateOptionNames[] = {"fold",    "window", "quality", "dip",
                                         "azimuth", "smooth", "horizons"};
const char *const kImportOptionNames[] = {"columns", "type-column", "types", "quality-scale"};
// The options that choose which readings pass or what values they show.
const char *const kFilteringOptionNames[] = {"quality", "dip", "azimuth", "smooth"};

void addBatchOptions(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("filtered"),
                      QStringLiteral("With --export: only the readings that pass the filter, "
                                     "with the values shown (smoothed with --smooth). Implied "
                                     "by --quality, --dip, --azimuth and --smooth.")});
    parser.addOption(
        {QStringLiteral("comma"), QStringLiteral("With --export: fields separated by commas.")});
    parser.addOption({QStringLiteral("csv"),
                      QStringLiteral("With --export: CSV for spreadsheets: one header row "
                                     "depth,dip,azimuth,quality, no title line, no blanks.")});
    parser.addOption({QStringLiteral("window-only"),
                      QStringLiteral("With --export: only the readings within the depth "
                                     "window (set with --window).")});
    parser.addOption({QStringLiteral("format"),
                      QStringLiteral("With --render: write the pictures as png (the default), "
                                     "as bmp, the bitmaps Save Bitmap writes, or as svg, "
                                     "drawings that scale, as Save as SVG writes."),
                      QStringLiteral("png|bmp|svg"), QStringLiteral("png")});
    parser.addOption({QStringLiteral("pages"),
                      QStringLiteral("With --print: the pages to print in the order given, "
                                     "names from montage, dad, dva, tangent and lt separated "
                                     "by commas (default all five, in that order)."),
                      QStringLiteral("LIST")});
    parser.addOption(
        {QStringLiteral("import"),
         QStringLiteral("With a batch mode: read IN as a table of picks, a LAS file (1.2 or "
                        "2.0) or text with a header row separated by commas, tabs, semicolons "
                        "or blanks. The depth, dip, azimuth, quality and type columns are found "
                        "by their names (DEPT, DPTR, DPAZ, ICCO, DIPTYPE, ...); a column "
                        "missing, or two that look alike, is an error that lists the file's "
                        "columns. A LAS value in double quotes is one value, blanks and all "
                        "(\"Resistive Nodular Event\"). Rows whose dip is not from 0 to 90 or "
                        "whose azimuth is not from -180 to 360 are left out as out of range. A "
                        "LAS file's ~Well section gives the well name, location, KB, GL and "
                        "units.")});
    parser.addOption(
        {QStringLiteral("columns"),
         QStringLiteral("With --import: read the depth, dip and azimuth from these columns, and "
                        "the quality from a fourth (names in any case). They replace the columns "
                        "found by their names: without a fourth every reading is of class A. "
                        "The type column is still found by its name unless --type-column names "
                        "it."),
         QStringLiteral("DEPTH,DIP,AZIMUTH[,QUALITY]")});
    parser.addOption({QStringLiteral("type-column"),
                      QStringLiteral("With --import: the column that gives each pick's type, "
                                     "for --types."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("types"),
                      QStringLiteral("With --import: read only the picks of these types, in any "
                                     "case, for example Bedding,Cross_Bedding (default every "
                                     "pick). Needs a type column."),
                      QStringLiteral("LIST")});
    parser.addOption(
        {QStringLiteral("quality-scale"),
         QStringLiteral("With --import: the scale of a numeric quality column, from its worst "
                        "value 0 to its best; its quarters are the classes D, C, B and A. auto "
                        "(the default) reads a column of numbers from 0 to 1 as a 0-1 "
                        "confidence and others as a dip file's: 0-4 when the largest is at most "
                        "5, 0-100 when it is above 50."),
         QStringLiteral("auto|0-1|0-4|0-100"), QStringLiteral("auto")});
    parser.addOption({QStringLiteral("horizons"),
                      QStringLiteral("Read the horizons of the horizon file FILE into the "
                                     "project, in place of IN's."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("fold"),
                      QStringLiteral("The fold model L,P,V (longitudinal direction, plunge, "
                                     "vertex angle); --render and --print draw its curves."),
                      QStringLiteral("L,P,V")});
    parser.addOption({QStringLiteral("window"),
                      QStringLiteral("Show the depths TOP to BOTTOM on every display instead "
                                     "of the whole well."),
                      QStringLiteral("TOP,BOTTOM")});
    parser.addOption({QStringLiteral("smooth"),
                      QStringLiteral("Smooth by the mean or median over a depth interval or a "
                                     "number of readings, e.g. median,depth,10."),
                      QStringLiteral("mean|median,depth|point,LENGTH")});
    parser.addOption({QStringLiteral("quality"),
                      QStringLiteral("The quality classes that pass the filter, All or some of "
                                     "A,B,C,D (default All, or the project's)."),
                      QStringLiteral("CLASSES")});
    parser.addOption({QStringLiteral("dip"),
                      QStringLiteral("The dips that pass the filter, in degrees, ends included "
                                     "(default 0,90, or the project's)."),
                      QStringLiteral("FROM,TO")});
    parser.addOption({QStringLiteral("azimuth"),
                      QStringLiteral("The azimuths that pass the filter, -180 to 180 with north "
                                     "at 0, ends included (default -180,180, or the project's)."),
                      QStringLiteral("FROM,TO")});
}

template <std::size_t N>
bool anySet(const QCommandLineParser &parser, const char *const (&names)[N])
{
    for (const char *name : names)
        if (parser.isSet(QString::fromLatin1(name)))
            return true;
    return false;
}

// Reads the option name, when given, into target with parse; false, with message written,
// when its value does not parse.
template <typename T>
bool readOption(const QCommandLineParser &parser, const char *name, std::optional<T> &target,
                std::optional<T> (*parse)(const QString &), const char *message)
{
    if (!parser.isSet(QString::fromLatin1(name)))
        return true;
    target = parse(parser.value(QString::fromLatin1(name)));
    if (!target)
        fail(QString::fromLatin1(message));
    return target.has_value();
}

// The state options as given, or nothing when one is wrong (the message has been written).
std::optional<BatchState> batchState(const QCommandLineParser &parser)
{
    BatchState state;
    if (!readOption(parser, "fold", state.fold, parseFold,
                    "--fold takes three numbers L,P,V, for example 30,10,0") ||
        !readOption(parser, "window", state.window, parseWindow,
                    "--window takes two depths TOP,BOTTOM with TOP above BOTTOM and less than "
                    "20000000 apart, for example 1200,1300") ||
        !readOption(parser, "smooth", state.smoothing, parseSmoothing,
                    "--smooth takes mean or median, depth or point and a positive length (at "
                    "most 65535 points), for example median,depth,10") ||
        !readOption(parser, "quality", state.quality, parseQuality,
                    "--quality takes All or class letters from A,B,C,D, for example A,C"))
        return std::nullopt;
    if (parser.isSet(QStringLiteral("horizons")))
        state.horizons = parser.value(QStringLiteral("horizons"));
    const struct
    {
        const char *name;
        DataFilter::Bound from;
        const char *example;
        std::optional<std::array<QString, 2>> BatchState::*range;
    } ranges[] = {{"dip", DataFilter::MinDip, "10,60", &BatchState::dip},
                  {"azimuth", DataFilter::MinAzimuth, "-30,30", &BatchState::azimuth}};
    for (const auto &range : ranges) {
        const QString name = QString::fromLatin1(range.name);
        if (!parser.isSet(name))
            continue;
        state.*range.range = parseFilterRange(parser.value(name), range.from);
        if (!(state.*range.range)) {
            fail(QStringLiteral("--%1 takes two numbers FROM,TO, FROM not above TO, for "
                                "example %2")
                     .arg(name, QString::fromLatin1(range.example)));
            return std::nullopt;
        }
    }
    return state;
}

// The import options as given, or nothing when one is wrong (the message has been written).
std::optional<ImportOptions> importOptions(const QCommandLineParser &parser)
{
    ImportOptions options;
    if (!readOption(parser, "columns", options.columns, parseNames,
                    "--columns takes three or four different column names "
                    "DEPTH,DIP,AZIMUTH[,QUALITY], for example DEPT,DPTR,DPAZ,ICCO") ||
        !readOption(parser, "types", options.types, parseNames,
                    "--types takes pick types separated by commas, for example "
                    "Bedding,Cross_Bedding"))
        return std::nullopt;
    if (options.columns && options.columns->size() != 3 && options.columns->size() != 4) {
        fail(QStringLiteral("--columns takes three or four different column names "
                            "DEPTH,DIP,AZIMUTH[,QUALITY], for example DEPT,DPTR,DPAZ,ICCO"));
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("quality-scale"))) {
        const QString name = parser.value(QStringLiteral("quality-scale"));
        bool known = false;
        for (QualityScale scale : {QualityScale::Automatic, QualityScale::Unit, QualityScale::Four,
                                   QualityScale::Hundred})
            if (name == qualityScaleName(scale)) {
                options.qualityScale = scale;
                known = true;
            }
        if (!known) {
            fail(QStringLiteral("--quality-scale takes auto, 0-1, 0-4 or 0-100"));
            return std::nullopt;
        }
    }
    if (parser.isSet(QStringLiteral("type-column"))) {
        options.typeColumn = parser.value(QStringLiteral("type-column")).trimmed();
        if (options.typeColumn->isEmpty()) {
            fail(QStringLiteral("--type-column takes a column name, for example DIPTYPE"));
            return std::nullopt;
        }
    }
    return options;
}

// Names joined for a sentence: "DIP", "DIP and DPTR", "DIP, DPTR and DIPM".
QString sentenceList(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           names.last();
}

// What the file offers, for a message that asks for a column by name.
QString fileColumns(const LogTable &table)
{
    QStringList names;
    for (const LogTable::Column &column : table.columns)
        names << column.name;
    return QStringLiteral("The file has the columns %1").arg(listedNames(names));
}

// The column called name, in any case. Throws FormatError, with the file's columns, when the
// file has none or more than one.
int columnNamed(const LogTable &table, const QString &name)
{
    int found = -1;
    for (int column = 0; column < int(table.columns.size()); ++column) {
        if (table.columns[column].name.trimmed().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found >= 0)
            throw FormatError(QStringLiteral("more than one column is called %1. %2.")
                                  .arg(name, fileColumns(table))
                                  .toStdString());
        found = column;
    }
    if (found < 0)
        throw FormatError(
            QStringLiteral("no column %1. %2.").arg(name, fileColumns(table)).toStdString());
    return found;
}

// The column the names say holds role, -1 for none. A role that several columns claim is the
// user's to choose: throws FormatError naming them, the file's columns and the option that
// chooses (fix).
int guessedColumn(const LogTable &table, const ColumnGuess &guess, ImportRole role, const char *fix)
{
    const std::vector<int> &candidates = guess.candidates[std::size_t(role)];
    if (candidates.size() < 2)
        return guess.mapping[role];
    QStringList names;
    for (int column : candidates)
        names << table.columns[column].name;
    throw FormatError(
        QStringLiteral("the columns %1 %2 look like the %3. %4; %5.")
            .arg(names.size() > kMostNamesListed ? listedNames(names) : sentenceList(names),
                 names.size() == 2 ? QStringLiteral("both") : QStringLiteral("all"),
                 importRoleName(role).toLower(), fileColumns(table), QString::fromLatin1(fix))
            .toStdString());
}

const char *const kNameColumns =
    "name the columns to read with --columns DEPTH,DIP,AZIMUTH[,QUALITY]";

// The columns and types to read: those the options name, the rest found by the columns' names.
// Throws FormatError, saying what the file has, when a column or a type cannot be found or a
// name fits several columns.
ImportChoice importChoice(const LogTable &table, const ImportOptions &options)
{
    const ColumnGuess guess = guessColumns(table);
    ImportChoice choice;
    choice.qualityScale = options.qualityScale;
    ColumnMapping &mapping = choice.mapping;
    // In the order of --columns.
    const ImportRole roles[] = {ImportRole::Depth, ImportRole::Dip, ImportRole::Azimuth,
                                ImportRole::Quality};
    if (options.columns) {
        // Named columns replace the whole guess: a quality column found by its name but not
        // named is not read, so three names give every reading class A.
        for (int i = 0; i < int(options.columns->size()); ++i)
            mapping[roles[i]] = columnNamed(table, options.columns->at(i));
    } else {
        // A quality column two columns claim is refused with the others: reading every pick
        // as class A would drop the qualities without a word.
        for (ImportRole role : roles) {
            mapping[role] = guessedColumn(table, guess, role, kNameColumns);
            if (mapping[role] < 0 && role != ImportRole::Quality)
                throw FormatError(QStringLiteral("no %1 column found. %2; %3.")
                                      .arg(importRoleName(role).toLower(), fileColumns(table),
                                           QString::fromLatin1(kNameColumns))
                                      .toStdString());
        }
    }
    if (options.typeColumn)
        mapping[ImportRole::Type] = columnNamed(table, *options.typeColumn);
    else if (options.types)
        // Without --types the type column reads nothing, and two of them are no matter.
        mapping[ImportRole::Type] =
            guessedColumn(table, guess, ImportRole::Type, "name the one to use with --type-column");
    if (!options.types)
        return choice;
    const int typeColumn = mapping[ImportRole::Type];
    if (typeColumn < 0)
        throw FormatError(QStringLiteral("--types needs a type column, and none was found. %1; "
                                         "name the one to use with --type-column.")
                              .arg(fileColumns(table))
                              .toStdString());
    // Each type given keeps the rows of every spelling of it in the file.
    const std::vector<TypeCount> counts = typeCounts(table, typeColumn);
    QStringList kept;
    for (const QString &type : *options.types) {
        bool found = false;
        for (const TypeCount &count : counts)
            if (count.type.compare(type, Qt::CaseInsensitive) == 0) {
                kept << count.type;
                found = true;
            }
        if (found)
            continue;
        QStringList present;
        for (const TypeCount &count : counts)
            present << QStringLiteral("%1 (%2)").arg(count.type).arg(count.count);
        throw FormatError(
            QStringLiteral("no pick of type %1 in the column %2. The file has the types %3.")
                .arg(type, table.columns[typeColumn].name, listedNames(present))
                .toStdString());
    }
    choice.keptTypes = kept;
    return choice;
}

// The stored preferences, put into force as the window does at start-up, so that IN is
// filtered, coloured and saved as it would be there.
void loadBatchPreferences(Project &project)
{
    const QtSettingsStore store;
    loadStoredPreferences(project, store);
}

void failImport(const QString &path, const std::exception &error)
{
    fail(QStringLiteral("Cannot import %1: %2").arg(path, QString::fromUtf8(error.what())));
}

// Reads the log table in contents, read from path, and the columns and types that options
// choose in it. Nothing when the table cannot be read or its columns or types cannot be told
// (the message has been written).
std::optional<std::pair<LogTable, ImportChoice>>
readImport(const QString &path, QByteArray contents, const ImportOptions &options)
{
    LogTable table;
    try {
        QBuffer buffer(&contents);
        table = readLogTable(buffer);
    } catch (const std::exception &error) {
        fail(QStringLiteral("Cannot read %1: %2").arg(path, QString::fromUtf8(error.what())));
        return std::nullopt;
    }
    try {
        ImportChoice choice = importChoice(table, options);
        return std::pair{std::move(table), std::move(choice)};
    } catch (const std::exception &error) {
        failImport(path, error);
        return std::nullopt;
    }
}

// Builds the project from the log table in contents, read from path, as a dip file builds it,
// with the columns and types that options choose. False when the table cannot be read, its
// columns or types cannot be told, or its readings are refused (the message has been written).
bool importInput(Project &project, const QString &path, const QByteArray &contents,
                 const ImportOptions &options)
{
    const auto import = readImport(path, contents, options);
    if (!import)
        return false;
    try {
        importLogTable(project, import->first, import->second);
    } catch (const std::exception &error) {
        failImport(path, error);
        return false;
    }
    resetColorZones(project.zones, project.data);
    project.projectFileName = path;
    return true;
}

// Opens IN as the program does: a project file as read, a dip file as New leaves it, a log
// table with --import as imported. IN is read once, whatever it is. False when it is refused
// (the message has been written).
bool openInput(Project &project, const BatchInput &in)
{
    const QString &path = in.path;
    const std::optional<QByteArray> contents = readInput(path);
    if (!contents)
        return false;
    if (in.import) {
        if (!importInput(project, path, *contents, *in.import))
            return false;
        project.dipFileName = path;
        return true;
    }
    const bool projectFile = isProjectFile(path, *contents);
    try {
        if (projectFile) {
            openProjectContents(project, *contents);
        } else {
            loadDipContents(project, *contents);
            resetColorZones(project.zones, project.data);
            project.dipFileName = path;
        }
    } catch (const std::exception &) {
        fail(QString::fromUtf8(projectFile ? kInvalidProjectFile : kInvalidDipFile));
        return false;
    }
    project.projectFileName = path;
    return true;
}

// Puts the options into force over the settings IN gave: each replaces only what it names (a
// horizon file replaces IN's horizons), then the filter is applied and the readings smoothed.
// False when a horizon file could not be read or was refused, or smoothing stopped on a fault
// (the message has been written).
bool applyState(Project &project, const BatchState &state)
{
    if (state.horizons) {
        const std::optional<QByteArray> contents = readInput(*state.horizons);
        if (!contents)
            return false;
        try {
            loadHorizonContents(project, *contents);
        } catch (const std::exception &) {
            fail(QStringLiteral("This is not a valid Strativa horizon file."));
            return false;
        }
    }
    if (state.fold)
        project.fold = *state.fold;
    if (state.window)
        project.window = *state.window;
    DataFilter &filter = project.filter;
    if (state.quality)
        filter.qualityChecks = *state.quality;
    if (state.dip) {
        filter.bounds[DataFilter::MinDip] = (*state.dip)[0];
        filter.bounds[DataFilter::MaxDip] = (*state.dip)[1];
    }
    if (state.azimuth) {
        filter.bounds[DataFilter::MinAzimuth] = (*state.azimuth)[0];
        filter.bounds[DataFilter::MaxAzimuth] = (*state.azimuth)[1];
    }
    applyDataFilter(project.data, filter);
    if (state.smoothing) {
        project.smoothing = *state.smoothing;
        project.smoothingOn = true;
        if (!smoothData(project.data, project.smoothing)) {
            fail(QStringLiteral("Smoothing stopped on a fault; nothing was written."));
            return false;
        }
    }
    return true;
}

// Runs write, which writes what a batch mode made to out; a failure is reported with its
// reason.
int writeOutput(const QString &out, const std::function<void()> &write)
{
    try {
        write();
    } catch (const std::exception &error) {
        const QString name = out == kStandardStream ? QStringLiteral("standard output") : out;
        fail(QStringLiteral("Cannot write %1: %2").arg(name, QString::fromStdString(error.what())));
        return 1;
    }
    return 0;
}

// Writes bytes to the file out as every save does, or to standard output when out is "-". A
// device or a FIFO named as out is written as it is (saveFile).
void writeBytes(const QString &out, const QByteArray &bytes)
{
    if (out != kStandardStream) {
        saveFile(out, bytes);
        return;
    }
    QFile file;
    // On the descriptor itself, so that a write that fails (a full disk) is seen here.
    if (!file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle))
        throw IoError(file.errorString().toStdString());
    writeWhole(file, bytes);
}

int writeOutput(const QString &out, const QByteArray &bytes)
{
    return writeOutput(out, [&] { writeBytes(out, bytes); });
}

int exportReadings(const BatchInput &in, const QString &out, const BatchState &state,
                   ExportChoice choice)
{
    Project project;
    loadBatchPreferences(project);
    if (!openInput(project, in) || !applyState(project, state))
        return 1;
    PrintZoneWriter writer;
    writeExport(writer, project, choice);
    return writeOutput(out, writer.bytes());
}

int saveProject(const BatchInput &in, const QString &out, const BatchState &state)
{
    Project project;
    loadBatchPreferences(project);
    if (!openInput(project, in) || !applyState(project, state))
        return 1;
    PrintZoneWriter writer;
    writeProject(writer, project);
    return writeOutput(out, writer.bytes());
}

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

int renderDisplays(const BatchInput &in, const QString &outDir, const BatchState &state,
                   const QString &format)
{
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
    QCoreApplication::processEvents();
    // Every display on screen, in the format asked: the pictures as Save Bitmap takes them (a
    // bitmap has the very bytes it writes), or each display drawn anew as Save as SVG draws it.
    for (const Dipmain::ShownDisplay &display : window.shownDisplays()) {
        const QString path = outDir + u'/' + display.name + u'.' + format;
        const QByteArray bytes = format == u"svg"   ? svgBytes(display.image.size(), display.name,
                                                               display.draw)
                                 : format == u"bmp" ? bmpBytes(display.image)
                                                    : pngBytes(display.image);
        if (const int status = writeOutput(path, bytes))
            return status;
    }
    return 0;
}

// Opens IN as the other batch modes do and writes the fits of both fold models to standard
// output as a table; a set of readings that defines no fold is said on standard error.
int fitFolds(const BatchInput &in, const BatchState &state)
{
    Project project;
    loadBatchPreferences(project);
    if (!openInput(project, in) || !applyState(project, state))
        return 1;
    const FoldFits fits = fitFold(project);
    if (!fits.cylindrical.fitted()) {
        fail(foldFitProblem(fits.cylindrical));
        return 1;
    }
    std::fputs(foldFitTable(fits).toUtf8().constData(), stdout);
    if (!fits.conical.fitted())
        fail(foldFitProblem(fits.conical));
    return 0;
}

// Opens IN as the other batch modes do and prints the pages as Print does into the PDF file
// out: on the paper the page layouts were made for (US Letter, portrait), at a resolution fine
// enough for the thinnest pen.
int printToPdf(const BatchInput &in, const QString &out, const BatchState &state,
               std::vector<PrintPage> pages)
{
    Project project;
    loadBatchPreferences(project);
    if (!openInput(project, in))
        return 1;
    // A fold given is a fold to be seen, as with --render.
    if (state.fold)
        project.display.showCurves = true;
    if (!applyState(project, state))
        return 1;
    const PrintJob job{std::move(pages), todayAsPlotted()};
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    constexpr int kResolution = 1200;
    return writeOutput(out, [&] { writeBytes(out, pdfBytes(project, job, letter, kResolution)); });
}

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

// A notice of the windowing system's start, held back until the start has succeeded.
struct StartNotice
{
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

std::vector<StartNotice> *heldNotices = nullptr;
const char *startFailure = nullptr;

// A windowing system that cannot start (no display) ends in a fatal message after several
// lines about plugins: the user gets the one line that says what happened instead, and the
// run fails rather than aborts.
void holdStartNotice(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", startFailure);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldNotices->push_back(
        {type, context.category, context.file, context.function, context.line, text});
}

// The application of a mode that draws. When the windowing system cannot start, failure is
// written and the program ends with status 1; otherwise what it noted while starting is passed
// on as if it had been said now.
std::unique_ptr<Application> startWindowingSystem(int &argc, char **argv, const char *failure)
{
    std::vector<StartNotice> held;
    heldNotices = &held;
    startFailure = failure;
    const QtMessageHandler previous = qInstallMessageHandler(holdStartNotice);
    auto app = std::make_unique<Application>(argc, argv);
    qInstallMessageHandler(previous);
    heldNotices = nullptr;
    for (const StartNotice &notice : held) {
        const QMessageLogContext context(notice.file.constData(), notice.line,
                                         notice.function.constData(), notice.category.constData());
        qt_message_output(notice.type, context, notice.text);
    }
    return app;
}

} // namespace

int runStrativa(int argc, char **argv)
{
    // A file that reaches the size limit of the session (ulimit -f) would end the program by this
    // signal in the middle of a save, the window and the session's work with it; ignored, the
    // write fails instead and the save reports it as it reports a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QString::fromUtf8(kAppName));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Interpretation of dipmeter readings by statistical curvature analysis."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("export"),
                      QStringLiteral("Write the readings of IN (a dip or project file) to the "
                                     "text file OUT (all readings, print zones) and exit.")});
    parser.addOption({QStringLiteral("render"),
                      QStringLiteral("Open IN (a dip or project file) and write the displays of "
                                     "a fresh main window as PNG files into OUTDIR, then exit.")});
    parser.addOption({QStringLiteral("save-project"),
                      QStringLiteral("Open IN (a dip or project file) and save it as the "
                                     "project file OUT, then exit.")});
    parser.addOption({QStringLiteral("fit"),
                      QStringLiteral("Open IN (a dip or project file), fit a cylindrical and a "
                                     "conical fold to the readings the Dip vs Azimuth plot "
                                     "shows (the depth window, the filter, the smoothing) and "
                                     "print both as a table, then exit. Poles in one cluster "
                                     "(flat or evenly dipping beds) or fewer than three "
                                     "readings define no fold: the reason is printed and the "
                                     "status is 1.")});
    parser.addOption({QStringLiteral("print"),
                      QStringLiteral("Open IN (a dip or project file) and print its pages as "
                                     "Print does into the PDF file OUT (Letter paper), then "
                                     "exit.")});
    addBatchOptions(parser);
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

    const bool exporting = parser.isSet(QStringLiteral("export"));
    const bool rendering = parser.isSet(QStringLiteral("render"));
    const bool saving = parser.isSet(QStringLiteral("save-project"));
    const bool printing = parser.isSet(QStringLiteral("print"));
    const bool fitting = parser.isSet(QStringLiteral("fit"));
    const bool importing = parser.isSet(QStringLiteral("import"));
    if (!exporting && anySet(parser, kExportOptionNames)) {
        fail(QStringLiteral("--filtered and --comma go with --export"));
        return 2;
    }
    if (!exporting && anySet(parser, kSpreadsheetOptionNames)) {
        fail(QStringLiteral("--csv and --window-only go with --export"));
        return 2;
    }
    if (parser.isSet(QStringLiteral("csv")) && parser.isSet(QStringLiteral("comma"))) {
        fail(QStringLiteral("--csv and --comma are two layouts: choose one"));
        return 2;
    }
    if (!rendering && anySet(parser, kRenderOptionNames)) {
        fail(QStringLiteral("--format goes with --render"));
        return 2;
    }
    if (!printing && anySet(parser, kPrintOptionNames)) {
        fail(QStringLiteral("--pages goes with --print"));
        return 2;
    }
    if (!importing && anySet(parser, kImportOptionNames)) {
        fail(QStringLiteral("--columns, --type-column, --types and --quality-scale go with "
                            "--import"));
        return 2;
    }
    if (!exporting && !rendering && !saving && !printing && !fitting) {
        if (importing) {
            fail(QStringLiteral("--import goes with --export, --render, --save-project, "
                                "--print or --fit"));
            return 2;
        }
        if (anySet(parser, kStateOptionNames)) {
            fail(QStringLiteral("--fold, --window, --quality, --dip, --azimuth, --smooth and "
                                "--horizons go with --export, --render, --save-project, "
                                "--print or --fit"));
            return 2;
        }
        if (args.size() > 1) {
            fail(QStringLiteral("Usage: strativa [FILE]"));
            return 2;
        }
        const std::unique_ptr<Application> app = startWindowingSystem(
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
        if (!args.isEmpty()) {
            QCoreApplication::processEvents();
            window.openAnyFile(args.front());
        }
        return app->exec();
    }

    if (int(exporting) + int(rendering) + int(saving) + int(printing) + int(fitting) != 1 ||
        args.size() != (fitting ? 1 : 2)) {
        fail(QStringLiteral("Usage: strativa --export IN OUT | --render IN OUTDIR | "
                            "--save-project IN OUT | --print IN OUT | --fit IN"));
        return 2;
    }
    const std::optional<BatchState> state = batchState(parser);
    if (!state)
        return 2;
    BatchInput in{args[0], std::nullopt};
    if (in.path == kStandardStream && state->horizons == kStandardStream) {
        fail(QStringLiteral("IN and --horizons cannot both be - : standard input is read once"));
        return 2;
    }
    if (importing) {
        in.import = importOptions(parser);
        if (!in.import)
            return 2;
    }
    std::vector<PrintPage> pages(std::begin(kAllPrintPages), std::end(kAllPrintPages));
    if (printing && parser.isSet(QStringLiteral("pages"))) {
        std::optional<std::vector<PrintPage>> chosen =
            parsePages(parser.value(QStringLiteral("pages")));
        if (!chosen) {
            fail(QStringLiteral("--pages takes page names separated by commas, from "
                                "montage, dad, dva, tangent and lt, for example tangent,dva"));
            return 2;
        }
        pages = std::move(*chosen);
    }
    const QString format = parser.value(QStringLiteral("format"));
    if (rendering && format != u"png" && format != u"bmp" && format != u"svg") {
        fail(QStringLiteral("--format takes png, bmp or svg"));
        return 2;
    }

    // A batch run writes nothing on success but its files.
    quietenQt();
    if (exporting || saving || fitting) {
        // Nothing to draw: the core application starts in a fraction of the time.
        const QCoreApplication app(argc, argv);
        if (fitting)
            return fitFolds(in, *state);
        if (saving)
            return saveProject(in, args[1], *state);
        // Choosing which readings pass, or smoothing them, is asking for the readings that
        // pass with the values shown.
        const bool filtered =
            parser.isSet(QStringLiteral("filtered")) || anySet(parser, kFilteringOptionNames);
        return exportReadings(in, args[1], *state,
                              {filtered, parser.isSet(QStringLiteral("comma")),
                               parser.isSet(QStringLiteral("csv")),
                               parser.isSet(QStringLiteral("window-only"))});
    }
    // --render and --print draw off screen, without a display; the fonts come from the
    // windowing system.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<Application> app = startWindowingSystem(
        argc, argv, "Cannot draw: the windowing system named by QT_QPA_PLATFORM did not start.");
    if (printing)
        return printToPdf(in, args[1], *state, std::move(pages));
    return renderDisplays(in, args[1], *state, format);
}

} // namespace strativa
