#pragma once

#include "loose.h"
#include "rgb.h"

#include <QString>

#include <array>
#include <vector>

namespace strativa {

// Capacities of a project. They are behaviour the user sees (the import refuses a 25001st
// reading, the horizon editor has 20 rows), not an allocation strategy.
inline constexpr int kMaxReadings = 25000;
inline constexpr int kMaxHorizons = 20;
inline constexpr int kMaxInterpretations = 50;
inline constexpr int kMaxZones = 16;

// Display geometry is in twips; the screen and the bitmaps have 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;

// Unit normal of a bedding plane: x east, y north, z up.
struct PoleVector
{
    double x = 0;
    double y = 0;
    double z = 0;
};

// The readings of the well, column by column, in ascending depth order after every load.
// Depth, dip and azimuth are numbers once a load has completed (a text where one is
// expected fails the load); the quality is a class letter, or the number the file gave when
// it is on no scale that maps to a class.
struct DipDataSet
{
    std::vector<double> depth;
    std::vector<double> dipRaw;     // as read; smoothing never changes it
    std::vector<double> azimuthRaw; // as read: 0..360 or -180..180
    std::vector<Loose> quality;
    std::vector<double> dipShown;     // what every display uses: raw, or smoothed
    std::vector<double> azimuthShown; // while smoothing is on
    std::vector<PoleVector> poleVector;
    std::vector<char> passesFilter; // only readings that pass are drawn, smoothed or counted

    int count() const { return int(depth.size()); }
    int lastIndex() const { return count() - 1; }
    bool empty() const { return depth.empty(); }
    // Grows or shrinks every column to n readings.
    void resize(int n);
};

enum class Units { Metric, English };
enum class LocationType { General, Township };

struct WellInfo
{
    QString wellName;
    // The six text fields of the header, in file order.
    enum Field { County, State, Section, Township, Range, Comments, FieldCount };
    std::array<QString, FieldCount> text;
    Loose kb;
    Loose gl;
    Units units = Units::English;
    LocationType locationType = LocationType::Township;

    bool operator==(const WellInfo &) const = default;
};

struct Horizon
{
    Loose name;
    Loose depth;

    bool operator==(const Horizon &) const = default;
};

struct FoldModel
{
    Loose longitudinal = 0.0;
    Loose plunge = 10.0;
    Loose vertex = 0.0;

    bool operator==(const FoldModel &) const = default;
};

struct DepthWindow
{
    double top = 0;
    double bottom = 0;

    bool operator==(const DepthWindow &) const = default;
};

// Depth zones that colour the readings: zone k runs from boundary[k] to boundary[k + 1].
struct ColorZones
{
    int zoneCount = 8;
    std::array<double, kMaxZones + 1> boundary{};
    std::array<Rgb, kMaxZones> zoneColor = {
        rgb(0, 0, 255),   rgb(166, 202, 240), rgb(0, 255, 255),   rgb(0, 128, 128),
        rgb(0, 128, 0),   rgb(0, 255, 0),     rgb(128, 128, 0),   rgb(255, 255, 0),
        rgb(255, 128, 0), rgb(255, 0, 0),     rgb(128, 0, 0),     rgb(255, 0, 128),
        rgb(128, 0, 128), rgb(255, 0, 255),   rgb(192, 192, 192), rgb(128, 128, 128)};

    bool operator==(const ColorZones &) const = default;
};

struct DisplaySettings
{
    bool showHorizons = true;
    bool showTadpoles = true;
    bool showCurves = true;
    bool toolbarHelp = false;
    int curveWidth = 2;
    Loose symbolType = 2.0;
    // Derived from the symbol type when it is chosen: the radius of a reading's circle in
    // twips and whether it has a black outline.
    double symbolRadius = 2 * kTwipsPerPixel;
    bool symbolOutline = true;
    int tangentLimit = 45;
    int dadLimit = 90;
    int dvaLimit = 90;
    int ldipLimit = 90;
    int tdipLimit = 90;
    Loose binCount = 18.0;

    bool operator==(const DisplaySettings &) const = default;
};

// Which readings take part: quality classes and inclusive dip and azimuth ranges, kept as the
// texts the user typed.
struct DataFilter
{
    enum Check { All, A, B, C, D, CheckCount };
    std::array<int, CheckCount> qualityChecks = {1, 0, 0, 0, 0};
    enum Bound { MinDip, MaxDip, MinAzimuth, MaxAzimuth, BoundCount };
    std::array<QString, BoundCount> bounds = {QStringLiteral("0"), QStringLiteral("90"),
                                              QStringLiteral("-180"), QStringLiteral("180")};

    bool operator==(const DataFilter &) const = default;
};

struct SmoothingParams
{
    bool median = true;      // else the mean
    bool depthWindow = true; // else a window of a number of readings
    QString windowLength = QStringLiteral("10");

    bool operator==(const SmoothingParams &) const = default;
};

// A named snapshot of the analysis state, as saved in the project file. The values are kept
// as they were saved or read; they are converted when the interpretation is put into force.
struct Interpretation
{
    QString name;
    Loose top;
    Loose bottom;
    FoldModel fold;
    bool showHorizons = true;
    bool showTadpoles = true;
    std::array<int, DataFilter::CheckCount> qualityChecks{};
    std::array<Loose, DataFilter::BoundCount> filterTexts;
    bool showCurves = true;
    Loose curveWidth;
    Loose symbolType;
    Loose tangentLimit;
    Loose dvaLimit;
    Loose dadLimit;
    Loose ldipLimit;
    Loose tdipLimit;
    Loose binCount;
    Loose zoneCount;
    std::array<Loose, kMaxZones> zoneColor;
    std::array<Loose, kMaxZones + 1> boundary; // 1 to zoneCount; 0 is the data's top

    bool operator==(const Interpretation &) const = default;
};

// Everything the program knows about the open project. One instance lives for the whole run.
struct Project
{
    DipDataSet data;
    WellInfo well;
    std::vector<Horizon> horizons;               // at most kMaxHorizons, by ascending depth
    std::vector<Interpretation> interpretations; // at most kMaxInterpretations

    FoldModel fold;
    DepthWindow window;
    ColorZones zones;
    DisplaySettings display;
    DataFilter filter;
    SmoothingParams smoothing;
    bool smoothingOn = false;

    // The interpretation saved or retrieved last, whose name heads the displays; cleared by
    // zooming.
    QString shownInterpretationName;

    bool loaded = false;         // false while a load is in progress
    bool projectChanged = false; // differs from the last saved state
    QString projectFileName;
    QString dipFileName;

    int horizonCount() const { return int(horizons.size()); }
    int interpretationCount() const { return int(interpretations.size()); }

    // Clears what belongs to one well before another is loaded: the readings, the
    // interpretations, the horizons, the well name, text and elevations. The units and
    // location format, the fold model, the display settings and the colour zones carry over.
    void resetForNewLoad();
};

} // namespace strativa
