#include "batchinput.h"

#include "batchio.h"

#include "analysis/smoothing.h"
#include "app/preferencesio.h"
#include "app/projectio.h"
#include "model/errors.h"
#include "model/listreader.h"
#include "plots/depthaxis.h"

#include <QBuffer>

namespace strativa {

namespace {

const char *const kInvalidDipFile = "This is not a valid Strativa data file.";
const char *const kInvalidProjectFile = "This is not a valid Strativa project file.";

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

} // namespace

void loadBatchPreferences(Project &project)
{
    const IniSettingsStore store;
    loadStoredPreferences(project, store);
}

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

} // namespace strativa
