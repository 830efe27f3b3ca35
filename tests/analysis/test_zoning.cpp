/*
 * Tests the zone proposer on synthetic wells stacked from pieces of beds and of cylindrical or
 * conical folds, where each piece's first reading is a known boundary. Each well's depths, dips
 * and azimuths go to a ZoneProposer, and the resulting zones are checked against the pieces: their
 * count, boundaries within kBoundaryTolerance readings, model per zone, and contiguous first/last
 * indices with matching depths. Further tests cover the penalty and zone limit, the text table and
 * colour zones, empty and short input, and a recovery rate over 100 seeded random wells.
 */
#include "analysis/zoning.h"
#include "syntheticzones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

using namespace strativa;
using test::ZonedWell;

namespace {

// Boundaries are found within this many readings of where the structure changes.
constexpr int kBoundaryTolerance = 5;

// Builds a fresh proposer from the well's three parallel arrays and runs one proposal; the default
// options are those the parameterised cases expect.
Zoning zonesOf(const ZonedWell &well, const ZoningOptions &options = {})
{
    return ZoneProposer(well.depths, well.dips, well.azimuths).propose(options);
}

// Whether the zones are the well's pieces: as many, each boundary within the tolerance.
bool recovered(const Zoning &zoning, const ZonedWell &well)
{
    // Boundaries are reading indices, so zone k + 1 must start near boundary k. For a boundary at
    // 300, a zone starting at 304 passes and one starting at 306 fails.
    if (zoning.zones.size() != well.boundaries.size() + 1)
        return false;
    for (std::size_t k = 0; k < well.boundaries.size(); ++k)
        if (std::abs(zoning.zones[k + 1].first - well.boundaries[k]) > kBoundaryTolerance)
            return false;
    return true;
}

// Smallest angle between two azimuths on the circle: for 350 and 10, d is 340 and the result is
// 20; fmod folds differences beyond 360.
double angleBetween(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

test::FoldReadings beds(double dip, double azimuth, int count, unsigned seed, double outliers = 0)
{
    // Both scatter arguments are fixed at 3 degrees and the next one at 0; only the outlier
    // fraction varies between cases.
    return test::syntheticBeds(dip, azimuth, 3, 3, 0, count, seed, outliers);
}

test::FoldReadings fold(double l, double p, double v, int count, unsigned seed, double outliers = 0)
{
    // The same 3 degrees of scatter as beds(), with the outlier fraction passed by designated
    // initializer.
    return test::syntheticFold(l, p, v, 3, count, seed, {.outliers = outliers});
}

// name becomes the test-name suffix; models lists the expected model of each zone from the top
// down.
struct ZoningCase
{
    const char *name;
    ZonedWell well;
    std::vector<ZoneModel> models;
};

class ZoningCases : public testing::TestWithParam<ZoningCase>
{
};

TEST_P(ZoningCases, FindsTheStructuresAndWhereTheyChange)
{
    const ZoningCase &c = GetParam();
    const Zoning zoning = zonesOf(c.well);
    // Asserted rather than expected, because the loops below index zones by the well's piece
    // count.
    ASSERT_TRUE(recovered(zoning, c.well)) << zoningTable(zoning).toStdString();
    for (std::size_t k = 0; k < c.models.size(); ++k)
        EXPECT_EQ(zoning.zones[k].model, c.models[k]) << k << "\n"
                                                      << zoningTable(zoning).toStdString();
    // Contiguous, and each zone's depths those of its first and last reading.
    EXPECT_EQ(zoning.zones.front().first, 0);
    // The zones must cover every reading, so the last ends at the final index.
    EXPECT_EQ(zoning.zones.back().last, int(c.well.depths.size()) - 1);
    for (std::size_t k = 0; k < zoning.zones.size(); ++k) {
        const StructuralZone &zone = zoning.zones[k];
        if (k > 0) {
            EXPECT_EQ(zone.first, zoning.zones[k - 1].last + 1);
        }
        EXPECT_EQ(zone.top, c.well.depths[std::size_t(zone.first)]);
        EXPECT_EQ(zone.bottom, c.well.depths[std::size_t(zone.last)]);
        // first and last are inclusive, so a zone of indices 0 to 99 holds 100 readings.
        EXPECT_EQ(zone.readingCount, zone.last - zone.first + 1);
    }
}

using M = ZoneModel;
// The name generator uses ZoningCase::name, so each case needs a unique name made of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(
    SyntheticWells, ZoningCases,
    testing::Values(
        ZoningCase{"BedsFoldBeds",
                   ZonedWell()
                       .then(beds(5, 90, 300, 1))
                       .then(fold(40, 20, 0, 400, 2))
                       .then(beds(25, 200, 300, 3)),
                   {M::Uniform, M::Cylindrical, M::Uniform}},
        ZoningCase{"TwoFoldsOfDifferentAxes",
                   ZonedWell().then(fold(40, 10, 0, 400, 4)).then(fold(130, 30, 0, 400, 5)),
                   {M::Cylindrical, M::Cylindrical}},
        ZoningCase{"ConeAboveCylinder",
                   ZonedWell().then(fold(60, 20, 40, 500, 6)).then(fold(200, 15, 0, 500, 7)),
                   {M::Conical, M::Cylindrical}},
        ZoningCase{
            "SingleFoldStaysOneZone", ZonedWell().then(fold(40, 20, 0, 2000, 8)), {M::Cylindrical}},
        ZoningCase{"FlatBedsStayOneZone", ZonedWell().then(beds(3, 120, 1500, 9)), {M::Uniform}},
        ZoningCase{"OutliersAmongBedsAndFold",
                   ZonedWell()
                       .then(beds(5, 90, 300, 10, 0.05))
                       .then(fold(40, 20, 0, 400, 11, 0.05))
                       .then(beds(25, 200, 300, 12, 0.05)),
                   {M::Uniform, M::Cylindrical, M::Uniform}}),
    [](const testing::TestParamInfo<ZoningCase> &info) { return std::string(info.param.name); });

TEST(Zoning, ReportsTheFoldAndTheBedsOfEachZone)
{
    const ZonedWell well = ZonedWell().then(beds(25, 200, 300, 21)).then(fold(40, 20, 30, 600, 22));
    const Zoning zoning = zonesOf(well);
    ASSERT_EQ(zoning.zones.size(), 2u) << zoningTable(zoning).toStdString();
    const StructuralZone &bedsZone = zoning.zones[0];
    EXPECT_NEAR(bedsZone.dip, 25, 1);
    EXPECT_NEAR(bedsZone.azimuth, 200, 2);
    // Two 3-degree scatter components give about sqrt(3 * 3 + 3 * 3), roughly 4.24, which is the
    // expected misfit.
    EXPECT_NEAR(bedsZone.rmsMisfit, 3 * std::sqrt(2.0), 1);
    const StructuralZone &foldZone = zoning.zones[1];
    // V is 30, so the fold piece must come out as a cone rather than a cylinder.
    ASSERT_EQ(foldZone.model, ZoneModel::Conical);
    // Compared through angleBetween so that a trend reported near 360 or 0 is not counted as far
    // off.
    EXPECT_LT(angleBetween(foldZone.longitudinal, 40), 3);
    EXPECT_NEAR(foldZone.plunge, 20, 3);
    EXPECT_NEAR(foldZone.vertex, 30, 5);
}

TEST(Zoning, PenaltyAndZoneLimitBoundTheNumberOfZones)
{
    // Six structures: a lower penalty never finds fewer zones than a higher one, and a limit
    // on the zones raises the penalty until they fit.
    ZonedWell well;
    // Even k gives beds and odd k gives folds, each with its own seed 30 + k, so neighbouring
    // pieces always differ in kind.
    for (unsigned k = 0; k < 6; ++k)
        well.then(k % 2 ? fold(60.0 * k, 10 + 4.0 * k, 0, 300, 30 + k)
                        : beds(5 + 8.0 * k, 50.0 * k, 200, 30 + k));
    const ZoneProposer proposer(well.depths, well.dips, well.azimuths);
    std::size_t previous = 0;
    // Penalties fall in turn; previous starts at 0, so the first count always passes.
    for (double penalty : {8.0, 2.0, 1.0, 0.5}) {
        const std::size_t count = proposer.propose({.penalty = penalty}).zones.size();
        EXPECT_GE(count, previous) << penalty;
        previous = count;
    }
    EXPECT_EQ(proposer.propose().zones.size(), 6u);
    // With at most 3 zones allowed, the reported penalty must have been raised above the requested
    // 1.
    const Zoning limited = proposer.propose({.penalty = 1, .maxZones = 3});
    EXPECT_LE(limited.zones.size(), 3u);
    EXPECT_GT(limited.penalty, 1);
}

TEST(Zoning, TableAndColourZones)
{
    Zoning zoning;
    // Azimuth 359.999 is printed as 0.00 in the table, so the value is wrapped rather than shown
    // as 360.00.
    zoning.zones.push_back(
        {0, 99, 1000, 1099, ZoneModel::Uniform, 0, 0, 0, 4.5, 359.999, 3.2, 100});
    zoning.zones.push_back(
        {100, 299, 1100, 1299, ZoneModel::Conical, 40.25, 20, -12.5, 0, 0, 2.5, 200});
    EXPECT_EQ(zoningTable(zoning).toStdString(),
              "top bottom model L P V dip azimuth rms n\n"
              "1000 1099 uniform - - - 4.50 0.00 3.20 100\n"
              "1100 1299 conical 40.25 20.00 -12.50 - - 2.50 200\n");

    ColorZones current;
    current.zoneColor[1] = 0x123456;
    // The inner boundary lands halfway between the zones' bottom 1099 and the next top 1100, that
    // is 1099.5, while the outer boundaries take 990 and 1300; zone 1's existing colour is kept.
    const ColorZones zones = colorZonesOf(zoning, current, 990, 1300);
    EXPECT_EQ(zones.zoneCount, 2);
    EXPECT_EQ(zones.boundary[0], 990);
    EXPECT_EQ(zones.boundary[1], 1099.5);
    EXPECT_EQ(zones.boundary[2], 1300);
    EXPECT_EQ(zones.zoneColor[1], 0x123456u);
    // Empty zoning leaves the current zone count unchanged.
    EXPECT_EQ(colorZonesOf({}, current, 990, 1300).zoneCount, current.zoneCount);
}

TEST(Zoning, FewOrNoReadings)
{
    EXPECT_TRUE(ZoneProposer({}, {}, {}).propose().zones.empty());
    // Twelve readings are too few to split, so they form one zone.
    const ZonedWell well = ZonedWell().then(beds(10, 10, 12, 40));
    const Zoning zoning = zonesOf(well);
    ASSERT_EQ(zoning.zones.size(), 1u);
    EXPECT_EQ(zoning.zones[0].readingCount, 12);
}

// A random well: two to four pieces of 150 to 500 readings, each beds of a random dip, a
// cylindrical or a conical fold, picked with 2 to 5 degrees of scatter and up to 5 % outliers;
// neighbouring pieces differ clearly (beds' poles, folds' axes 25 degrees or more apart).
ZonedWell randomWell(unsigned seed)
{
    // Seeded, so each well is the same on every run and a failing seed can be replayed.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    // unit() lies in [0, 1), so pieces is 2, 3 or 4; the count below likewise ranges from 150 to
    // 499.
    const int pieces = 2 + int(unit(random) * 3);
    const double noise = 2 + 3 * unit(random);
    const double outliers = 0.05 * unit(random);
    ZonedWell well;
    double lastAzimuth = -1000;
    int lastKind = -1;
    for (int k = 0; k < pieces; ++k) {
        const int kind = int(unit(random) * 3);
        const int count = 150 + int(unit(random) * 350);
        double azimuth = 360 * unit(random);
        // Only neighbours of the same kind need an azimuth 60 degrees or more from the previous
        // one; a change of kind already marks the boundary.
        if (kind == lastKind)
            while (angleBetween(azimuth, lastAzimuth) < 60)
                azimuth = 360 * unit(random);
        // k stays below 4, so seed * 16 + k gives each piece of every well a distinct seed.
        const unsigned pieceSeed = seed * 16 + unsigned(k);
        if (kind == 0)
            well.then(test::syntheticBeds(10 + 30 * unit(random), azimuth, noise, noise, 0, count,
                                          pieceSeed, outliers));
        else
            well.then(test::syntheticFold(azimuth, 5 + 30 * unit(random),
                                          kind == 1 ? 0 : (unit(random) < 0.5 ? -30 : 30), noise,
                                          count, pieceSeed, {.outliers = outliers}));
        lastKind = kind;
        lastAzimuth = azimuth;
    }
    return well;
}

TEST(Zoning, RecoversTheZonesOfRandomWells)
{
    int hits = 0;
    constexpr int kWells = 100;
    for (unsigned seed = 1; seed <= kWells; ++seed) {
        const ZonedWell well = randomWell(seed);
        const Zoning zoning = zonesOf(well);
        const bool hit = recovered(zoning, well);
        hits += hit;
        if (!hit)
            std::printf("well %u: %zu pieces\n%s", seed, well.boundaries.size() + 1,
                        zoningTable(zoning).toUtf8().constData());
    }
    std::printf("recovered %d of %d wells\n", hits, kWells);
    // Some random wells may legitimately fail, so the test requires 95 of 100 and prints the
    // tables of the misses.
    EXPECT_GE(hits, 95);
}

} // namespace
