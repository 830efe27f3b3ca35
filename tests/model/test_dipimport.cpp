#include "model/dipfile.h"
#include "model/dipimport.h"
#include "model/errors.h"
#include "model/listreader.h"

#include <gtest/gtest.h>

using namespace strativa;

namespace {

LogTable table(std::initializer_list<const char *> header,
               std::initializer_list<std::vector<QString>> rows = {})
{
    LogTable t;
    for (const char *name : header)
        t.columns.push_back({QString::fromUtf8(name), {}, {}});
    for (const std::vector<QString> &row : rows) {
        const std::vector<QStringView> cells(row.begin(), row.end());
        t.appendRow(cells.data());
    }
    return t;
}

std::vector<QString> qualities(const DipDataSet &data)
{
    std::vector<QString> result;
    for (const Loose &q : data.quality)
        result.push_back(q.toString());
    return result;
}

TEST(DipImport, ColumnNamesSayWhatTheyHold)
{
    using R = ImportRole;
    const struct
    {
        const char *name;
        std::optional<ImportRole> role;
    } cases[] = {
        {"depth_mMDRF", R::Depth},     {"DEPT", R::Depth},          {"tdep", R::Depth},
        {"MD", R::Depth},              {"Depth (ft)", R::Depth},    {"DepthBelowKB", R::Depth},
        {"DIP", R::Dip},               {"dptr", R::Dip},            {"Dip_TRU", R::Dip},
        {"DIPM", R::Dip},              {"dip_deg", R::Dip},         {"Dip [deg]", R::Dip},
        {"dipazimuth_deg", R::Azimuth}, {"dip_azimuth", R::Azimuth}, {"DPAZ", R::Azimuth},
        {"Azimuth", R::Azimuth},       {"AZI", R::Azimuth},         {"dipaz.deg", R::Azimuth},
        {"ICCO", R::Quality},          {"Q", R::Quality},           {"Quality", R::Quality},
        {"type", R::Type},             {"DIPTYPE", R::Type},        {"pick_type", R::Type},
        {"DIPCODE", std::nullopt},     {"DEVI", std::nullopt},      {"DIPPER", std::nullopt},
        {"AZIMUTHAL", std::nullopt},   {"HAZI", std::nullopt},      {"MDT", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roleOfColumnName(QString::fromUtf8(c.name)), c.role) << c.name;
}

TEST(DipImport, GuessMapsEachRoleThatOneColumnClaims)
{
    const ColumnGuess csv = guessColumns(table({"depth_mMDRF", "dipazimuth_deg", "dip_deg", "type"}));
    EXPECT_EQ(csv.mapping.column, (std::array<int, 5>{0, 2, 1, -1, 3}));

    const ColumnGuess las = guessColumns(table({"TDEP", "Azimuth", "Dip_TRU", "Quality", "Type"}));
    EXPECT_EQ(las.mapping.column, (std::array<int, 5>{0, 2, 1, 3, 4}));

    // Two columns that both look like the dip: no guess, and both offered.
    const ColumnGuess twoDips = guessColumns(table({"DEPT", "DIP", "DPTR", "DPAZ"}));
    EXPECT_EQ(twoDips.mapping[ImportRole::Dip], -1);
    EXPECT_EQ(twoDips.candidates[std::size_t(ImportRole::Dip)], (std::vector<int>{1, 2}));
    EXPECT_EQ(twoDips.mapping[ImportRole::Azimuth], 3);
    EXPECT_FALSE(twoDips.mapping.complete());
}

TEST(DipImport, TallyAndReadingsSkipNullsTextAndUncheckedTypes)
{
    LogTable t = table({"DEPT", "DPTR", "DPAZ", "ICCO", "DIPTYPE"},
                       {{"101.0", "5", "10", "3", "BEDDING"},
                        {"100.0", "-999.25", "20", "3", "BEDDING"},  // null dip
                        {"102.0", "7", "30", "2", "FRACTURE"},       // type left out
                        {"103.0", "8", "40", "4", "BEDDING"},
                        {"104.0", "n/a", "50", "4", "BEDDING"},      // no number
                        {"99.5", "6", "60", "1", "CROSS_BEDDING"},
                        {"105.0", "9", "70", "-999.25", "BEDDING"}}); // null quality
    t.nullValue = -999.25;
    ImportChoice choice{guessColumns(t).mapping, QStringList{"BEDDING", "CROSS_BEDDING"}};
    ASSERT_TRUE(choice.mapping.complete());

    const ImportTally tally = tallyImport(t, choice);
    EXPECT_EQ(tally.read, 3);
    EXPECT_EQ(tally.nullRows, 2);
    EXPECT_EQ(tally.nonNumeric, 1);
    EXPECT_EQ(tally.otherTypes, 1);
    EXPECT_EQ(tally.skipped(), 4);

    const DipDataSet data = importReadings(t, choice);
    EXPECT_EQ(data.depth, (std::vector<double>{99.5, 101.0, 103.0}));
    EXPECT_EQ(data.dipRaw, (std::vector<double>{6, 5, 8}));
    EXPECT_EQ(data.azimuthShown, (std::vector<double>{60, 10, 40}));
    EXPECT_EQ(qualities(data), (std::vector<QString>{"D", "B", "A"})); // the 0-4 scale
    EXPECT_EQ(data.poleVector.size(), 3u);

    // Every type, and no quality column: each reading is of class A.
    choice.keptTypes.reset();
    choice.mapping[ImportRole::Quality] = -1;
    EXPECT_EQ(tallyImport(t, choice).read, 5);
    EXPECT_EQ(qualities(importReadings(t, choice)), std::vector<QString>(5, "A"));
}

TEST(DipImport, CellsAreNumbersAsTheFileWritesThem)
{
    // The null value compared as a number, numbers in any form parseNumber reads, and what only
    // looks like one.
    LogTable t = table({"DEPT", "DPTR", "DPAZ"}, {{"100", "-999.2500", "20"},
                                                  {"101", "1e1", "+20"},
                                                  {"102", "5.", "-.5"},
                                                  {"103", " 7 ", "30"},
                                                  {"104", "-", "30"},
                                                  {"105", "", "30"},
                                                  {"106", "1.2.3", "30"}});
    t.nullValue = -999.25;
    const ImportChoice choice{guessColumns(t).mapping, {}};
    const ImportTally tally = tallyImport(t, choice);
    EXPECT_EQ(tally.read, 3);
    EXPECT_EQ(tally.nullRows, 2);
    EXPECT_EQ(tally.nonNumeric, 2);
    const DipDataSet data = importReadings(t, choice);
    EXPECT_EQ(data.depth, (std::vector<double>{101, 102, 103}));
    EXPECT_EQ(data.dipRaw, (std::vector<double>{10, 5, 7}));
    EXPECT_EQ(data.azimuthRaw, (std::vector<double>{20, -0.5, 30}));
}

TEST(DipImport, ReadingsAreWhatTheSameDipFileGives)
{
    // Repeated depths take the heapsort's order, qualities the 0-100 scale, as with a dip file.
    const std::vector<std::vector<QString>> rows = {
        {"1000", "10", "20", "90"}, {"990", "11", "21", "20"}, {"1000", "12", "22", "60"},
        {"995", "13", "23", "75"},  {"1000", "14", "24", "10"}, {"990", "15", "25", "55"}};
    LogTable t = table({"Depth", "Dip", "Azimuth", "Quality"});
    QByteArray dipFile;
    for (const std::vector<QString> &row : rows) {
        const std::vector<QStringView> cells(row.begin(), row.end());
        t.appendRow(cells.data());
        dipFile += QStringList(row.begin(), row.end()).join(u' ').toUtf8() + "\n";
    }
    ListReader reader(dipFile);
    const DipDataSet fromDipFile = readDipReadings(reader);
    const DipDataSet imported = importReadings(t, {guessColumns(t).mapping, {}});
    EXPECT_EQ(imported.depth, fromDipFile.depth);
    EXPECT_EQ(imported.dipRaw, fromDipFile.dipRaw);
    EXPECT_EQ(imported.azimuthRaw, fromDipFile.azimuthRaw);
    EXPECT_EQ(qualities(imported), qualities(fromDipFile));
}

TEST(DipImport, RefusesWhatCannotBeAProject)
{
    const LogTable one = table({"Depth", "Dip", "Azimuth"}, {{"1000", "10", "20"}});
    EXPECT_THROW(importReadings(one, {guessColumns(one).mapping, {}}), FormatError);
    EXPECT_THROW(importReadings(one, {ColumnMapping{}, {}}), FormatError); // nothing chosen

    LogTable many = table({"Depth", "Dip", "Azimuth"});
    for (int i = 0; i <= kMaxReadings; ++i) {
        const QString depth = QString::number(i);
        const QStringView cells[] = {depth, u"10", u"20"};
        many.appendRow(cells);
    }
    const ImportChoice all{guessColumns(many).mapping, {}};
    EXPECT_EQ(tallyImport(many, all).read, kMaxReadings + 1);
    // Refused, with the rows still counted to the end for the import dialog's summary.
    ImportTally tally;
    EXPECT_THROW(importReadings(many, all, &tally), FormatError);
    EXPECT_EQ(tally.read, kMaxReadings + 1);
}

TEST(DipImport, TypesCountedMostFrequentFirst)
{
    const LogTable t = table({"Type"}, {{"Fracture"}, {"Bedding"}, {"Bedding"}, {"Breakout"},
                                        {"Fracture"}, {"Bedding"}});
    const std::vector<TypeCount> counts = typeCounts(t, 0);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0].type, QStringLiteral("Bedding"));
    EXPECT_EQ(counts[0].count, 3);
    EXPECT_EQ(counts[1].type, QStringLiteral("Fracture")); // before Breakout: first in the file
    EXPECT_EQ(counts[2].count, 1);
}

TEST(DipImport, LasWellSectionFillsTheWellHeader)
{
    LogTable t = table({"DEPT", "DIP", "AZI"});
    t.columns[0].unit = QStringLiteral("M");
    t.well = {{"WELL", "", "ACME FIREBAG 4-7"}, {"UWI", "", "1AA040709304W400"},
              {"LOC", "", "ignored: UWI comes first"}, {"PROV", "", "ALBERTA"},
              {"CTRY", "", "Canada"}, {"EKB", "M", "656.5"}, {"GL", "M", "652.3"},
              {"STRT", "FT", "113.2"}};
    WellInfo well;
    well.gl = 1.0;
    applyLasWell(t, 0, well);
    EXPECT_EQ(well.wellName, QStringLiteral("ACME FIREBAG 4-7"));
    EXPECT_EQ(well.locationType, LocationType::General);
    EXPECT_EQ(well.text[WellInfo::County], QStringLiteral("1AA040709304W400"));
    EXPECT_EQ(well.text[WellInfo::State], QStringLiteral("ALBERTA, Canada"));
    EXPECT_EQ(well.kb, Loose(656.5));
    EXPECT_EQ(well.gl, Loose(652.3));
    EXPECT_EQ(well.units, Units::Metric); // the depth column's unit before STRT's

    // A file that says nothing of the well leaves the header as it was.
    WellInfo kept;
    kept.kb = 20.0;
    kept.units = Units::English;
    applyLasWell(table({"DEPT"}), 0, kept);
    EXPECT_EQ(kept.kb, Loose(20.0));
    EXPECT_EQ(kept.locationType, LocationType::Township);
    EXPECT_EQ(kept.units, Units::English);
}

} // namespace
