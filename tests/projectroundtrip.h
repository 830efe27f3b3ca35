#pragma once

// Whether a project file survives a save: what the reader took from it, written and read again,
// is the same project, and writing that gives the same bytes again. Shared by the unit tests and
// the project file's fuzz target.

#include "model/horizonfile.h"
#include "model/listreader.h"
#include "model/numberformat.h"
#include "model/projectfile.h"

#include <QByteArray>

#include <algorithm>
#include <string>

namespace strativa::roundtrip {

// Two values alike as the file keeps them: numbers (or numeric texts) that the file writes with
// the same 15 digits, a zero of either sign being zero (the settings kept as integers have no
// negative zero), or the same text.
//
// The very largest doubles, beyond what 15 digits can say and read back, are saved as the
// largest that they can.
inline bool sameValue(const Loose &a, const Loose &b)
{
    const auto written = [](double value) {
        constexpr double kLargestWritten = 1.79769313486231e308;
        return formatShortest(std::clamp(value, -kLargestWritten, kLargestWritten) + 0.0);
    };
    if (a.isNumeric() && b.isNumeric())
        return written(a.toDouble()) == written(b.toDouble());
    return a.isText() && b.isText() && a.text() == b.text();
}

// Horizon depths are kept as singles, which the file writes in their own shortest form.
inline bool sameHorizonDepth(const Loose &a, const Loose &b)
{
    const auto single = [](const Loose &depth) {
        const std::optional<double> value = horizonDepth(depth.toDouble());
        return value ? formatShortestSingle(float(*value)) : formatShortest(depth.toDouble());
    };
    return single(a) == single(b);
}

// The first difference between two interpretations, or an empty text.
inline std::string stateDifference(const Interpretation &a, const Interpretation &b)
{
    if (a.name != b.name)
        return "name";
    const std::pair<const Loose *, const Loose *> values[] = {
        {&a.top, &b.top},
        {&a.bottom, &b.bottom},
        {&a.fold.longitudinal, &b.fold.longitudinal},
        {&a.fold.plunge, &b.fold.plunge},
        {&a.fold.vertex, &b.fold.vertex},
        {&a.symbolType, &b.symbolType},
        {&a.binCount, &b.binCount},
        {&a.zoneCount, &b.zoneCount},
    };
    for (const auto &[first, second] : values)
        if (!sameValue(*first, *second))
            return "setting " + first->toString().toStdString() + " became " +
                   second->toString().toStdString();
    // The width and the limits are put in force as 16-bit integers, and the settings in force
    // are saved as such: a limit of .6 read is the limit of 1 saved.
    const std::pair<const Loose *, const Loose *> integers[] = {
        {&a.curveWidth, &b.curveWidth}, {&a.tangentLimit, &b.tangentLimit},
        {&a.dvaLimit, &b.dvaLimit},     {&a.dadLimit, &b.dadLimit},
        {&a.ldipLimit, &b.ldipLimit},   {&a.tdipLimit, &b.tdipLimit},
    };
    for (const auto &[first, second] : integers)
        if (toInt16(*first) != toInt16(*second))
            return "width or limit " + first->toString().toStdString() + " became " +
                   second->toString().toStdString();
    if (a.showHorizons != b.showHorizons || a.showTadpoles != b.showTadpoles ||
        a.showCurves != b.showCurves || a.qualityChecks != b.qualityChecks)
        return "check marks";
    for (int j = 0; j < DataFilter::BoundCount; ++j)
        if (!sameValue(a.filterTexts[j], b.filterTexts[j]))
            return "filter";
    for (int k = 0; k < kMaxZones; ++k)
        if (!sameValue(a.zoneColor[k], b.zoneColor[k]))
            return "zone colour";
    for (int k = 1; k <= toInt16(a.zoneCount); ++k)
        if (!sameValue(a.boundary[k], b.boundary[k]))
            return "boundary";
    return {};
}

// The first difference between two projects as read, or an empty text.
inline std::string projectDifference(const ProjectFile &a, const ProjectFile &b)
{
    if (a.well.wellName != b.well.wellName || a.well.text != b.well.text ||
        !sameValue(a.well.kb, b.well.kb) || !sameValue(a.well.gl, b.well.gl) ||
        a.well.units != b.well.units || a.well.locationType != b.well.locationType)
        return "well header";
    if (std::string state = stateDifference(a.currentState, b.currentState); !state.empty())
        return "settings: " + state;
    if (a.interpretations.size() != b.interpretations.size())
        return "interpretation count";
    for (std::size_t i = 0; i < a.interpretations.size(); ++i)
        if (std::string state = stateDifference(a.interpretations[i], b.interpretations[i]);
            !state.empty())
            return "interpretation " + std::to_string(i) + ": " + state;
    if (a.horizons.size() != b.horizons.size())
        return "horizon count";
    for (std::size_t i = 0; i < a.horizons.size(); ++i)
        if (!sameValue(a.horizons[i].name, b.horizons[i].name) ||
            !sameHorizonDepth(a.horizons[i].depth, b.horizons[i].depth))
            return "horizon " + std::to_string(i);
    if (a.data.count() != b.data.count())
        return "reading count";
    for (int i = 0; i < a.data.count(); ++i)
        if (!sameValue(a.data.depth[i], b.data.depth[i]) ||
            !sameValue(a.data.dipRaw[i], b.data.dipRaw[i]) ||
            !sameValue(a.data.azimuthRaw[i], b.data.azimuthRaw[i]) ||
            !sameValue(a.data.quality[i], b.data.quality[i]))
            return "reading " + std::to_string(i);
    return {};
}

// The project as a save writes it: the file read over a fresh project and installed there.
inline QByteArray saved(ProjectFile file)
{
    Project project;
    installProject(project, std::move(file));
    PrintZoneWriter out;
    writeProject(out, project);
    return out.bytes();
}

inline ProjectFile reread(const QByteArray &bytes)
{
    ListReader reader(bytes);
    return readProject(reader, Project());
}

// For a file the reader accepted (read over a fresh project): an empty text when its save reads
// back as the same project and saves again as the same bytes, else what went wrong. The writer's
// file being refused is a difference too.
inline std::string saveDifference(const ProjectFile &first)
{
    // Installing puts the horizons in depth order, as Open does; compare with them so ordered.
    ProjectFile expected = first;
    const auto deeper = [](const Horizon &a, const Horizon &b) {
        return a.depth.leadingNumber() < b.depth.leadingNumber();
    };
    if (!std::is_sorted(expected.horizons.begin(), expected.horizons.end(), deeper))
        sortHorizonsByDepth(expected.horizons);
    const QByteArray bytes = saved(first);
    ProjectFile second;
    try {
        second = reread(bytes);
    } catch (const std::exception &error) {
        return std::string("the saved file was refused: ") + error.what();
    }
    if (std::string difference = projectDifference(expected, second); !difference.empty())
        return "read back otherwise: " + difference;
    if (saved(second) != bytes)
        return "saved again otherwise";
    return {};
}

} // namespace strativa::roundtrip
