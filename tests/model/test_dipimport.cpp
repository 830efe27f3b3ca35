/*
 * Tests importing dips from a LogTable of named text columns. roleOfColumnName and guessColumns
 * map the columns to roles, and an ImportChoice carries that mapping, the kept types and a quality
 * scale. tallyImport counts how rows would be read or skipped, and importReadings builds the
 * sorted DipDataSet from the same rules and fills in a tally when given one. Other checks cover
 * recordsBedding, listedNames, typeCounts and applyLasWell filling a WellInfo from the table's
 * well section. One test confirms that an import gives exactly what readDipReadings gives for the
 * same rows written as a dip file.
 */
#include "model/dipfile.h"
#include "model/dipimport.h"
#include "model/errors.h"
#include "model/listreader.h"

#include <gtest/gtest.h>

using namespace strativa;

namespace {

// Builds a table whose columns take the header names, with their other two fields left empty. Each
// row becomes an array of QStringView, one per column, for appendRow; the views point into row,
// which lives until appendRow returns.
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

// Turns qualities into strings for whole-column comparison.
std::vector<QString> qualities(const DipDataSet &data)
{
    std::vector<QString> result;
    for (const Loose &q : data.quality)
        result.push_back(q.toString());
    return result;
}

// The role roleOfColumnName gives each name, or none. Names that only begin like a role, such as
// DIPCODE, DIPPER, AZIMUTHAL or MDT, get none.
TEST(DipImport, ColumnNamesSayWhatTheyHold)
{
    using R = ImportRole;
    const struct
    {
        const char *name;
        std::optional<ImportRole> role;
    } cases[] = {
        {"depth_mMDRF", R::Depth},
        {"DEPT", R::Depth},
        {"tdep", R::Depth},
        {"MD", R::Depth},
        {"Depth (ft)", R::Depth},
        {"DepthBelowKB", R::Depth},
        {"DIP", R::Dip},
        {"dptr", R::Dip},
        {"Dip_TRU", R::Dip},
        {"DIPM", R::Dip},
        {"dip_deg", R::Dip},
        {"Dip [deg]", R::Dip},
        {"dipazimuth_deg", R::Azimuth},
        {"dip_azimuth", R::Azimuth},
        {"DPAZ", R::Azimuth},
        {"Azimuth", R::Azimuth},
        {"AZI", R::Azimuth},
        {"dipaz.deg", R::Azimuth},
        {"Dip Azimuth", R::Azimuth},
        {"Dip Direction", R::Azimuth},
        {"DIPDIR", R::Azimuth},
        {"Dip_Dir", R::Azimuth},
        {"Dip Azi", R::Azimuth},
        {"dip-azimuth", R::Azimuth},
        {"Dip Direction (deg)", R::Azimuth},
        {"ICCO", R::Quality},
        {"Q", R::Quality},
        {"Quality", R::Quality},
        {"type", R::Type},
        {"DIPTYPE", R::Type},
        {"pick_type", R::Type},
        {"Dip Type", R::Type},
        {"Pick Type", R::Type},
        {"DIPCODE", std::nullopt},
        {"DEVI", std::nullopt},
        {"DIPPER", std::nullopt},
        {"AZIMUTHAL", std::nullopt},
        {"HAZI", std::nullopt},
        {"MDT", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roleOfColumnName(QString::fromUtf8(c.name)), c.role) << c.name;
}

TEST(DipImport, GuessMapsEachRoleThatOneColumnClaims)
{
    const ColumnGuess csv = guessColumns(table({"depth_mMDRF", "dipazimuth_deg", "dip_deg", "type"}));
    // mapping.column is indexed by role (depth, dip, azimuth, quality, type), and -1 marks a role
    // with no column. Here depth is 0, dip is 2, azimuth is 1, there is no quality column and type
    // is 3.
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
    // Of 7 rows, the null dip and null quality rows count as nulls, "n/a" as not a number and
    // FRACTURE as another type. That leaves the rows at 101, 103 and 99.5, with 4 skipped in all.
    LogTable t = table({"DEPT", "DPTR", "DPAZ", "ICCO", "DIPTYPE"},
                       {{"101.0", "5", "10", "3", "BEDDING"},
                        {"100.0", "-999.25", "20", "3", "BEDDING"},  // null dip
                        {"102.0", "7", "30", "2", "FRACTURE"},       // type left out
                        {"103.0", "8", "40", "4", "BEDDING"},
                        {"104.0", "n/a", "50", "4", "BEDDING"},      // no number
                        {"99.5", "6", "60", "1", "CROSS_BEDDING"},
                        {"105.0", "9", "70", "-999.25", "BEDDING"}}); // null quality
    // Null cells are those whose number equals -999.25.
    t.nullValue = -999.25;
    // Only the BEDDING and CROSS_BEDDING types are kept.
    ImportChoice choice{guessColumns(t).mapping, QStringList{"BEDDING", "CROSS_BEDDING"}};
    ASSERT_TRUE(choice.mapping.complete());

    const ImportTally tally = tallyImport(t, choice);
    EXPECT_EQ(tally.read, 3);
    EXPECT_EQ(tally.nullRows, 2);
    EXPECT_EQ(tally.nonNumeric, 1);
    EXPECT_EQ(tally.otherTypes, 1);
    EXPECT_EQ(tally.skipped(), 4);

    const DipDataSet data = importReadings(t, choice);
    // Imported readings are sorted by depth, with each dip and azimuth kept beside its depth.
    EXPECT_EQ(data.depth, (std::vector<double>{99.5, 101.0, 103.0}));
    EXPECT_EQ(data.dipRaw, (std::vector<double>{6, 5, 8}));
    EXPECT_EQ(data.azimuthShown, (std::vector<double>{60, 10, 40}));
    // The qualities 1, 3 and 4 are on the 0 to 4 scale: 0.25 is D, 0.75 is not above three
    // quarters so B, and 1 is A.
    EXPECT_EQ(qualities(data), (std::vector<QString>{"D", "B", "A"})); // the 0-4 scale
    EXPECT_EQ(data.poleVector.size(), 3u);

    // Every type, and no quality column: each reading is of class A.
    choice.keptTypes.reset();
    choice.mapping[ImportRole::Quality] = -1;
    EXPECT_EQ(tallyImport(t, choice).read, 5);
    EXPECT_EQ(qualities(importReadings(t, choice)), std::vector<QString>(5, "A"));
}

TEST(DipImport, QualityColumnsAreReadOnTheirScale)
{
    // A confidence of 0 to 1, read as such by Automatic: all 1.0 is all A; a spread takes the
    // same quarters as the 0-4 and 0-100 scales. Chosen, a scale reads the same numbers on it,
    // and numbers beyond its top stay numbers.
    const QStringList best = {"1.0", "1.0", "1.0"};
    const QStringList spread = {"0.1", "0.25", "0.3", "0.5", "0.6", "0.75", "0.8", "0.95"};
    const QStringList fours = {"4", "3", "1", "0"};
    using S = QualityScale;
    // classes is what each case's qualities come out as, and readOn is the scale the tally reports
    // having used. The "0.5" among text comes back as ".5", the string form of the unscaled
    // number.
    const struct
    {
        QStringList values;
        QualityScale chosen;
        std::vector<QString> classes; // in file order: the depths ascend
        QualityScale readOn;
    } cases[] = {
        {best, S::Automatic, {"A", "A", "A"}, S::Unit},
        {spread, S::Automatic, {"D", "D", "C", "C", "B", "B", "A", "A"}, S::Unit},
        {spread, S::Unit, {"D", "D", "C", "C", "B", "B", "A", "A"}, S::Unit},
        {best, S::Four, {"D", "D", "D"}, S::Four},
        {fours, S::Automatic, {"A", "B", "D", "D"}, S::Four},
        {fours, S::Unit, {"4", "3", "A", "D"}, S::Unit},
        {{"90", "60", "20"}, S::Automatic, {"A", "B", "D"}, S::Hundred},
        {{"90", "60", "20"}, S::Four, {"90", "60", "20"}, S::Four},
        {{"20", "10"}, S::Automatic, {"20", "10"}, S::Automatic}, // on no scale
        {{"0.5", "A"}, S::Automatic, {".5", "A"}, S::Automatic},  // text among them
        {{"0.5", "A"}, S::Unit, {"C", "A"}, S::Unit},
    };
    for (const auto &c : cases) {
        LogTable t = table({"DEPT", "DPTR", "DPAZ", "ICCO"});
        for (int i = 0; i < c.values.size(); ++i) {
            // Depths 100, 101 and so on rise, so the output order is the file order.
            const QString depth = QString::number(100 + i);
            const QStringView cells[] = {depth, u"10", u"20", c.values[i]};
            t.appendRow(cells);
        }
        const ImportChoice choice{guessColumns(t).mapping, {}, c.chosen};
        ImportTally tally;
        // Passing a tally lets importReadings report the quality scale it chose.
        const DipDataSet data = importReadings(t, choice, &tally);
        EXPECT_EQ(qualities(data), c.classes) << c.values.join(u' ').toStdString();
        EXPECT_EQ(tally.qualityScale, c.readOn) << c.values.join(u' ').toStdString();
    }
}

TEST(DipImport, RowsWhoseDipOrAzimuthIsNoAngleAreLeftOut)
{
    // Another program's null (-999 in a file whose NULL is -999.25), a dip of 120, an azimuth
    // of 1.2e29; the ends of the ranges and azimuths of -180 to 180 are angles.
    LogTable t = table({"DEPT", "DPTR", "DPAZ"}, {{"100", "-999", "20"},
                                                  {"101", "120", "20"},
                                                  {"102", "10", "1.2e29"},
                                                  {"103", "10", "-999"},
                                                  {"104", "-0.5", "20"},
                                                  {"105", "0", "360"},
                                                  {"106", "90", "-180"},
                                                  {"107", "12", "-45"}});
    // -999 is not the file's null, so it is tested as an angle and fails the range.
    t.nullValue = -999.25;
    const ImportChoice choice{guessColumns(t).mapping, {}};
    const ImportTally tally = tallyImport(t, choice);
    EXPECT_EQ(tally.read, 3);
    // Five rows fail the range: dips of -999, 120 and -0.5, and azimuths of 1.2e29 and -999. The
    // ends pass: a dip of 0 or 90, and azimuths of 360 and -180.
    EXPECT_EQ(tally.outOfRange, 5);
    EXPECT_EQ(tally.skipped(), 5);
    const DipDataSet data = importReadings(t, choice);
    EXPECT_EQ(data.depth, (std::vector<double>{105, 106, 107}));
    EXPECT_EQ(data.azimuthRaw, (std::vector<double>{360, -180, -45}));
}

TEST(DipImport, BeddingTypesAreTheSurfacesOfBeds)
{
    // Names of bed surfaces in any letter case and with underscores, spaces or hyphens are
    // bedding. Cross-bedding, deformed or slumped beds, "bed" inside another word, other events
    // and an empty type are not.
    for (const char *type : {"BEDDING", "BED", "BED_BOUNDARY", "BEDDING_PLANE", "Bed Boundary",
                             "bedding", "Bedset-Surface"})
        EXPECT_TRUE(recordsBedding(QString::fromUtf8(type))) << type;
    for (const char *type :
         {"CROSS_BEDDING", "DEFORMED_BED_BOUND", "Cross-bedding", "CROSSBED", "BEDDING_CONVOLUTE",
          "Slumped bed", "EMBEDDED_CLAST", "BREAKOUT", "Resistive Nodular Event", ""})
        EXPECT_FALSE(recordsBedding(QString::fromUtf8(type))) << type;
}

TEST(DipImport, NamesListedForAMessageAreFew)
{
    QStringList names;
    for (int i = 1; i <= 1000; ++i)
        names << QStringLiteral("C%1").arg(i);
    EXPECT_EQ(listedNames(names.first(3)), QStringLiteral("C1, C2, C3"));
    // Past kMostNamesListed names the rest are counted; 1000 names list 20 and end with "and 980
    // more".
    EXPECT_EQ(listedNames(names),
              names.first(kMostNamesListed).join(QStringLiteral(", ")) + ", and 980 more");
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
    // The null is compared as a number, so "-999.2500" is null. The empty cell is counted as null
    // too, while "-" and "1.2.3" are not numbers. " 7 " reads as 7, which leaves depths 101, 102
    // and 103.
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
    // Each row goes into the table and, joined by spaces, into dip file text, so both readers see
    // the same readings.
    for (const std::vector<QString> &row : rows) {
        const std::vector<QStringView> cells(row.begin(), row.end());
        t.appendRow(cells.data());
        dipFile += QStringList(row.begin(), row.end()).join(u' ').toUtf8() + "\n";
    }
    ListReader reader(dipFile);
    const DipDataSet fromDipFile = readDipReadings(reader);
    // The guessed mapping finds Depth, Dip, Azimuth and Quality. The qualities 90 to 10 go on the
    // 0 to 100 scale in both readers.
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
    // An empty ColumnMapping chooses no columns and is refused.
    EXPECT_THROW(importReadings(one, {ColumnMapping{}, {}}), FormatError); // nothing chosen

    // A depth too large to be one is named in short, not in 300 digits.
    const LogTable wild = table({"Depth", "Dip", "Azimuth"},
                                {{"1000", "10", "20"}, {"1e300", "10", "20"}, {"1001", "1", "2"}});
    try {
        importReadings(wild, {guessColumns(wild).mapping, {}});
        ADD_FAILURE() << "a depth of 1e300 imported";
    } catch (const FormatError &error) {
        // The refused depth is printed in short exponent form in the error text.
        EXPECT_STREQ(error.what(), "a depth of 1e+300 is not a depth");
    }

    LogTable many = table({"Depth", "Dip", "Azimuth"});
    // kMaxReadings + 1 rows, all valid.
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
    // The tally is filled in to the last row even though the import throws.
    EXPECT_EQ(tally.read, kMaxReadings + 1);
}

TEST(DipImport, TypesCountedMostFrequentFirst)
{
    const LogTable t = table({"Type"}, {{"Fracture"}, {"Bedding"}, {"Bedding"}, {"Breakout"},
                                        {"Fracture"}, {"Bedding"}});
    // Counts the values of column 0, most frequent first; ties keep the order in which they first
    // appear.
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
    // UWI comes before LOC and wins for the County text. PROV and CTRY are joined into State, and
    // EKB and GL set kb and gl.
    t.well = {{"WELL", "", "ACME FIREBAG 4-7"}, {"UWI", "", "1AA040709304W400"},
              {"LOC", "", "ignored: UWI comes first"}, {"PROV", "", "ALBERTA"},
              {"CTRY", "", "Canada"}, {"EKB", "M", "656.5"}, {"GL", "M", "652.3"},
              {"STRT", "FT", "113.2"}};
    WellInfo well;
    // gl is set beforehand so the test shows GL overwrites it.
    well.gl = 1.0;
    applyLasWell(t, 0, well);
    EXPECT_EQ(well.wellName, QStringLiteral("ACME FIREBAG 4-7"));
    // Applying the well section sets the location type to General.
    EXPECT_EQ(well.locationType, LocationType::General);
    EXPECT_EQ(well.text[WellInfo::County], QStringLiteral("1AA040709304W400"));
    EXPECT_EQ(well.text[WellInfo::State], QStringLiteral("ALBERTA, Canada"));
    EXPECT_EQ(well.kb, Loose(656.5));
    EXPECT_EQ(well.gl, Loose(652.3));
    // Units come from the depth column's M, ahead of STRT's FT.
    EXPECT_EQ(well.units, Units::Metric); // the depth column's unit before STRT's

    // A file that says nothing of the well leaves the header as it was.
    WellInfo kept;
    kept.kb = 20.0;
    kept.units = Units::English;
    // A table with no well section leaves kb and units as set. The location type stays at the
    // Township a new WellInfo starts with.
    applyLasWell(table({"DEPT"}), 0, kept);
    EXPECT_EQ(kept.kb, Loose(20.0));
    EXPECT_EQ(kept.locationType, LocationType::Township);
    EXPECT_EQ(kept.units, Units::English);
}

} // namespace
