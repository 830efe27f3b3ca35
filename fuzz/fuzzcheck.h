#pragma once

// What every fuzz target checks of the reader it runs: a file is either accepted, and then what
// the displays rely on holds of it, or refused with one of the readers' own errors. Anything
// else (another exception, a broken promise, a crash) aborts, so that libFuzzer keeps the input.

#include "model/dipfile.h"
#include "model/errors.h"
#include "model/project.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace strativa::fuzz {

[[noreturn]] inline void finding(const char *what, const char *detail = "")
{
    std::fprintf(stderr, "finding: %s %s\n", what, detail);
    std::abort();
}

inline void require(bool holds, const char *what)
{
    if (!holds)
        finding(what);
}

inline QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Runs read; a refusal may only be a FormatError, a ConversionError or an IoError.
template <typename Read> void refusedOnlyByOwnErrors(Read read)
{
    try {
        read();
    } catch (const FormatError &) {
    } catch (const ConversionError &) {
    } catch (const IoError &) {
    } catch (const std::exception &error) {
        finding(typeid(error).name(), error.what());
    } catch (...) {
        finding("an exception of no known type");
    }
}

inline bool finite(double value)
{
    return std::isfinite(value);
}

// A loose value the displays take the number of: a number is finite, a text converts to one or
// is refused where it is used.
inline bool finiteIfNumber(const Loose &value)
{
    return !value.isNumber() || finite(value.toDouble());
}

// What holds of the readings of an accepted file: within the capacity, one value of every
// column a reading, in depth order, every number a display draws finite, the depth range one
// the depth axis can tick.
inline void checkReadings(const DipDataSet &data, int fewest)
{
    const std::size_t n = data.depth.size();
    require(int(n) >= fewest && int(n) <= kMaxReadings, "reading count out of range");
    require(data.dipRaw.size() == n && data.azimuthRaw.size() == n && data.quality.size() == n &&
                data.dipShown.size() == n && data.azimuthShown.size() == n &&
                data.poleVector.size() == n,
            "columns of different lengths");
    for (std::size_t i = 0; i < n; ++i) {
        require(finite(data.depth[i]) && finite(data.dipRaw[i]) && finite(data.azimuthRaw[i]) &&
                    finite(data.dipShown[i]) && finite(data.azimuthShown[i]),
                "a reading's number is not finite");
        require(i == 0 || data.depth[i - 1] <= data.depth[i], "readings out of depth order");
        const PoleVector &pole = data.poleVector[i];
        require(finite(pole.x) && finite(pole.y) && finite(pole.z), "a pole vector not finite");
        require(finiteIfNumber(data.quality[i]), "a quality not finite");
    }
    require(n == 0 || depthRangeDrawable(data.depth.front(), data.depth.back()),
            "a depth range the axis cannot tick");
}

// What holds of the settings in force, whether from a project file or from the preferences: the
// ranges the displays divide by or loop over, numbers where the filter and the plots need them.
inline void checkSettings(const Project &project)
{
    const ColorZones &zones = project.zones;
    require(zones.zoneCount >= 1 && zones.zoneCount <= kMaxZones, "zone count out of range");
    for (Rgb colour : zones.zoneColor)
        require(colour <= 0xFFFFFF, "a colour beyond 24 bits");
    for (const QString &bound : project.filter.bounds) {
        bool numeric = false;
        parseNumber(bound, &numeric);
        require(numeric, "a filter bound that is no number");
    }
    const DisplaySettings &display = project.display;
    require(display.tangentLimit >= 1 && display.tangentLimit <= 89, "tangent limit");
    for (int limit : {display.dadLimit, display.dvaLimit, display.ldipLimit, display.tdipLimit})
        require(limit >= 1 && limit <= 90, "dip limit");
    const double bins = display.binCount.toDouble();
    require(bins >= 1 && bins <= 360, "bin count");
    require(finite(display.symbolType.toDouble()), "symbol type");
    for (const Loose *value :
         {&project.fold.longitudinal, &project.fold.plunge, &project.fold.vertex})
        require(finite(value->leadingNumber()), "fold model");
}

// What holds of a project once a file is in force.
inline void checkProject(const Project &project)
{
    checkReadings(project.data, 1);
    require(project.data.passesFilter.size() == project.data.depth.size(), "filter flags missing");
    require(finite(project.window.top) && finite(project.window.bottom), "window not finite");
    require(project.horizonCount() <= kMaxHorizons, "too many horizons");
    for (const Horizon &horizon : project.horizons)
        require(finite(horizon.depth.leadingNumber()), "a horizon depth not finite");
    require(project.interpretationCount() <= kMaxInterpretations, "too many interpretations");
    for (int k = 0; k <= project.zones.zoneCount && k <= kMaxZones; ++k)
        require(finite(project.zones.boundary[k]), "a zone boundary not finite");
    checkSettings(project);
}

} // namespace strativa::fuzz
