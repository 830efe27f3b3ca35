#pragma once

#include "model/project.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

namespace strativa {

// Structural zoning: a well split into contiguous depth zones, each explained by one structure
// (beds of one uniform dip, a cylindrical fold or a conical fold), the number of zones chosen by
// the readings.
//
// Every zone is scored by the negative log-likelihood of its best model with the scatter
// estimated in the zone: beds of a uniform dip scatter their poles round one direction (two
// angles of misfit a reading); a fold's poles lie near a great circle (a cylinder) or a small
// circle (a cone) and anywhere along it (one angle of misfit, and an even spread over the half
// circle). Each zone pays Schwarz's price, half the logarithm of the number of readings, for each
// of its parameters and its boundary, times the penalty the user chooses, so that scatter alone
// does not split a zone. The optimal partition is found by dynamic programming with pruning
// (PELT) over candidate boundaries every few readings, each boundary then placed to the reading.
// The sums over the poles (their orientation matrix and their sum) add up, so every candidate
// zone is scored from prefix sums in constant time. Picks that fit neither their neighbourhood
// nor then their zone's structure (fractures, breakouts) take no part in the scores.

enum class ZoneModel { Uniform, Cylindrical, Conical };

// "uniform", "cylindrical", "conical": the words of the batch table.
QString zoneModelName(ZoneModel model);

struct StructuralZone
{
    // The zone's readings, as indices into those given: first and last inclusive. The zone
    // runs from its first reading's depth to its last's.
    int first = 0;
    int last = 0;
    double top = 0;
    double bottom = 0;
    ZoneModel model = ZoneModel::Uniform;
    // A fold zone's fold (degrees), fitted by the fold fit to the zone's readings.
    double longitudinal = 0;
    double plunge = 0;
    double vertex = 0;
    // A uniform zone's mean bedding (degrees).
    double dip = 0;
    double azimuth = 0;
    // Root-mean-square angle of the readings from the model, degrees.
    double rmsMisfit = 0;
    int readingCount = 0;
};

struct ZoningOptions
{
    // The price of a zone as a multiple of Schwarz's: below 1 more zones, above 1 fewer.
    double penalty = 1;
    int maxZones = kMaxZones;
};

struct Zoning
{
    std::vector<StructuralZone> zones;
    // The penalty in force: raised above the one asked for when that gave too many zones.
    double penalty = 1;
    // The readings set aside as fitting neither their neighbourhood nor their zone.
    int outliers = 0;
};

// The readings of a well, sorted by depth, prepared once for zoning at any penalty: the poles,
// the candidate boundaries and the picks that fit no structure of their neighbourhood.
class ZoneProposer
{
public:
    ZoneProposer(std::span<const double> depths, std::span<const double> dips,
                 std::span<const double> azimuths);
    ~ZoneProposer();
    ZoneProposer(ZoneProposer &&) noexcept;
    ZoneProposer &operator=(ZoneProposer &&) noexcept;

    Zoning propose(const ZoningOptions &options = {}) const;

    int readingCount() const;
    // The fewest readings a zone holds: a few tens, more on a long well, where boundaries are
    // first sought every few readings.
    int minimumZone() const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

// The readings that zoning uses, those the plots show: of the whole well, passing the filter,
// with their shown (smoothed while smoothing is on) dips and azimuths.
struct ZoningReadings
{
    std::vector<double> depths;
    std::vector<double> dips;
    std::vector<double> azimuths;
};
ZoningReadings zoningReadings(const Project &project);

// The zones as a table for scripts: the header "top bottom model L P V dip azimuth rms n",
// then a line a zone; "-" where a column does not apply to its model.
QString zoningTable(const Zoning &zoning);

// The zones as colour zones: a boundary between two zones half-way between the last reading of
// one and the first of the next, the outer boundaries at the well's first and last depth (the
// readings the filter sets aside belong to the zones too), the colours kept. No zones leave
// the colour zones as they are.
ColorZones colorZonesOf(const Zoning &zoning, const ColorZones &current, double wellTop,
                        double wellBottom);

} // namespace strativa
