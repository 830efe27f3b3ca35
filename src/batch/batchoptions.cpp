/*
 * Declares the options that every batch mode shares and turns their values into a BatchState and
 * ImportOptions. An option that is not given leaves its optional empty, so a later step replaces
 * only the settings that were named. The first value that is wrong writes its own message and
 * gives nothing back, and the command line then treats that as a usage error. Only the values are
 * checked here. Horizon files are named but not read, and the filter ranges stay as text for
 * parseFilterRange's result.
 */
#include "batchoptions.h"

#include "batchio.h"
#include "optionvalues.h"

#include <QCommandLineParser>

namespace strativa {

namespace {

// Reads the option name, when given, into target with parse; false, with message written,
// when its value does not parse.
template <typename T>
bool readOption(const QCommandLineParser &parser, const char *name, std::optional<T> &target,
                std::optional<T> (*parse)(const QString &), const char *message)
{
    // An option that is not given is not an error and leaves target as it was.
    if (!parser.isSet(QString::fromLatin1(name)))
        return true;
    // target takes parse's result even when that result is empty, so a value that does not parse
    // leaves target empty and the caller sees false.
    target = parse(parser.value(QString::fromLatin1(name)));
    if (!target)
        fail(QString::fromLatin1(message));
    return target.has_value();
}

} // namespace

void addCommonOptions(QCommandLineParser &parser)
{
    // With no value name the option is a flag, so only isSet matters for --import.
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
    // The value name makes this a valued option. A list of the wrong length passes parseNames and
    // is refused later in importOptions.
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
    // Besides the value name this option carries the default "auto". The help text tells how the
    // automatic scale picks 0-1, 0-4 or 0-100.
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

std::optional<BatchState> batchState(const QCommandLineParser &parser)
{
    BatchState state;
    // The reads are chained with ||, so they stop at the first bad value in the order fold,
    // window, smooth, quality. Only that one message is written.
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
    // Only the path is kept here. The horizon file is read later, when the state is applied, and
    // it may be "-".
    if (parser.isSet(QStringLiteral("horizons")))
        state.horizons = parser.value(QStringLiteral("horizons"));
    // A small table lets one loop check both filter ranges. from is the lower bound handed to
    // parseFilterRange, and range is a pointer to the BatchState member to fill.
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
        // For example, --dip 10,60 calls parseFilterRange("10,60", DataFilter::MinDip) and stores
        // its result in state.dip. An empty result is taken as refusal.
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

std::optional<ImportOptions> importOptions(const QCommandLineParser &parser)
{
    ImportOptions options;
    // --columns and --types are both split by parseNames. A value it refuses stops here with the
    // message for that option.
    if (!readOption(parser, "columns", options.columns, parseNames,
                    "--columns takes three or four different column names "
                    "DEPTH,DIP,AZIMUTH[,QUALITY], for example DEPT,DPTR,DPAZ,ICCO") ||
        !readOption(parser, "types", options.types, parseNames,
                    "--types takes pick types separated by commas, for example "
                    "Bedding,Cross_Bedding"))
        return std::nullopt;
    // The number of names is checked apart from the parse. "DEPT,DPTR" parses as two names but is
    // refused here with the same message as a value that does not parse.
    if (options.columns && options.columns->size() != 3 && options.columns->size() != 4) {
        fail(QStringLiteral("--columns takes three or four different column names "
                            "DEPTH,DIP,AZIMUTH[,QUALITY], for example DEPT,DPTR,DPAZ,ICCO"));
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("quality-scale"))) {
        const QString name = parser.value(QStringLiteral("quality-scale"));
        bool known = false;
        // The given text is compared with == against each scale's name, so the case must match.
        // "0-4" selects QualityScale::Four, and "AUTO" is refused.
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
        // The name is trimmed first, so a value made only of blanks counts as empty and is
        // refused.
        options.typeColumn = parser.value(QStringLiteral("type-column")).trimmed();
        if (options.typeColumn->isEmpty()) {
            fail(QStringLiteral("--type-column takes a column name, for example DIPTYPE"));
            return std::nullopt;
        }
    }
    // Options that are not given stay empty, and qualityScale stays Automatic unless
    // --quality-scale named another scale.
    return options;
}

} // namespace strativa
