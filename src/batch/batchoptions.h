#pragma once

#include "analysis/datafilter.h"
#include "model/dipimport.h"
#include "model/project.h"

#include <QCommandLineParser>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

namespace strativa {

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

inline const char *const kStateOptionNames[] = {"fold",    "window", "quality", "dip",
                                                "azimuth", "smooth", "horizons"};
inline const char *const kImportOptionNames[] = {"columns", "type-column", "types",
                                                 "quality-scale"};
// The options that choose which readings pass or what values they show.
inline const char *const kFilteringOptionNames[] = {"quality", "dip", "azimuth", "smooth"};

// Whether any of the options names is given.
template <std::size_t N>
bool anySet(const QCommandLineParser &parser, const char *const (&names)[N])
{
    for (const char *name : names)
        if (parser.isSet(QString::fromLatin1(name)))
            return true;
    return false;
}

// The options every batch mode takes: --import and its options, --horizons and the settings.
void addCommonOptions(QCommandLineParser &parser);

// The state options as given, or nothing when one is wrong (the message has been written).
std::optional<BatchState> batchState(const QCommandLineParser &parser);

// The import options as given, or nothing when one is wrong (the message has been written).
std::optional<ImportOptions> importOptions(const QCommandLineParser &parser);

} // namespace strativa
