#pragma once

#include "logtable.h"
#include "project.h"

#include <QStringList>

#include <array>
#include <optional>

namespace strativa {

// What a column of a log table can give a reading. Type names the kind of pick (bedding,
// fracture, breakout), by which the user keeps only the picks that record bedding.
enum class ImportRole { Depth, Dip, Azimuth, Quality, Type };
inline constexpr int kImportRoleCount = 5;

// The column of each role, -1 for none. Depth, dip and azimuth are needed; without a quality
// column every reading is of class A, without a type column every row is a pick.
struct ColumnMapping
{
    std::array<int, kImportRoleCount> column{-1, -1, -1, -1, -1};

    int &operator[](ImportRole role) { return column[std::size_t(role)]; }
    int operator[](ImportRole role) const { return column[std::size_t(role)]; }
    bool complete() const;
    bool operator==(const ColumnMapping &) const = default;
};

// The columns whose names say what they hold: for each role every column that looks like it,
// and the mapping of the roles that exactly one column claims. A role that two columns claim
// (DIP and DPTR, say) stays unmapped: the choice is the user's, not a guess.
struct ColumnGuess
{
    ColumnMapping mapping;
    std::array<std::vector<int>, kImportRoleCount> candidates;
};
ColumnGuess guessColumns(const LogTable &table);

// The role a column's name says it holds, if any: the name in any case, alone or followed by a
// unit after "_", "." or a blank ("dip_deg"), words joined by "_", "-" or a blank alike ("Dip
// Azimuth", "Dip_Dir"); a depth also by any name beginning with "depth". The longest name that
// fits decides, so that "dip_azimuth" is an azimuth, not a dip.
std::optional<ImportRole> roleOfColumnName(QStringView name);

// The role's name as the import dialog and the command line show it ("Depth", ...).
QString importRoleName(ImportRole role);

// Names (of columns, of types) for a message: at most the first kMostNamesListed, separated by
// commas, and how many more there are ("DEPT, DPTR, ..., and 980 more"). A file of a thousand
// columns is not listed whole.
inline constexpr int kMostNamesListed = 20;
QString listedNames(const QStringList &names);

// The values of a type column and how many rows carry each, the most frequent first (in the
// order of the file among equal counts).
struct TypeCount
{
    QString type;
    int count = 0;
};
std::vector<TypeCount> typeCounts(const LogTable &table, int column);

// Whether a pick type records a bedding surface, the picks whose dips a fold bends: BEDDING,
// BED, BED_BOUNDARY, BEDDING_PLANE, "Bed Boundary" (names beginning with the word bed, beds,
// bedding or bedset, in any case). Cross-bedding and deformed or slumped beds are not: their
// dips are depositional or disturbed and would scatter a fold.
bool recordsBedding(QStringView type);

// The scale of the numbers of a quality column, from its worst value 0 to its best: 0-1 (a
// confidence such as ICCO), 0-4 or 0-100. Automatic takes 0-1 when every quality read is a number
// from 0 to 1, and otherwise the dip file's rules (setQualityClasses).
enum class QualityScale { Automatic, Unit, Four, Hundred };
// Its name as the command line writes it: "auto", "0-1", "0-4", "0-100".
QString qualityScaleName(QualityScale scale);

// The columns the readings come from and, with a type column, the types kept.
struct ImportChoice
{
    ColumnMapping mapping;
    // With a type column, the types whose rows are read (as the file writes them); nothing
    // keeps every type.
    std::optional<QStringList> keptTypes;
    QualityScale qualityScale = QualityScale::Automatic;
};

// Dips outside 0 to 90 and azimuths outside -180 to 360 are no angles of a plane but null
// values of another program (-999, -9999) or broken values: their rows are left out.
bool dipInRange(double dip);
bool azimuthInRange(double azimuth);

// What an import of the table by choice would do with its rows.
struct ImportTally
{
    int read = 0;       // rows that become readings
    int nullRows = 0;   // rows with a mapped value missing or the file's null value
    int nonNumeric = 0; // rows whose depth, dip or azimuth is no number
    int outOfRange = 0; // rows whose dip or azimuth is no angle (dipInRange, azimuthInRange)
    int otherTypes = 0; // rows of types not kept
    // Set by importReadings: the scale numeric qualities were read on, Automatic for none
    // (no quality column, qualities that are text, or numbers on no scale the rules know).
    QualityScale qualityScale = QualityScale::Automatic;
    int skipped() const { return nullRows + nonNumeric + outOfRange + otherTypes; }
};
ImportTally tallyImport(const LogTable &table, const ImportChoice &choice);

// The readings of the rows the tally reads, as a dip file's readings come out of
// readDipReadings: sorted by depth with the same sort, with pole vectors and the same checks.
// Numeric qualities become classes on the choice's scale, numbers outside it stay; without a
// quality column every reading is of class "A". Throws FormatError for an incomplete mapping,
// more than kMaxReadings readings, fewer than two, or readings the displays could not draw. The
// rows are tallied on the way, into tally when given, which is complete when it throws for the
// count of the readings or for readings that cannot be drawn. rowsRead, when given, says of each
// of its first rows of the table (as many as it holds) whether it is read.
DipDataSet importReadings(const LogTable &table, const ImportChoice &choice,
                          ImportTally *tally = nullptr, std::vector<char> *rowsRead = nullptr);

// The well of a LAS file's ~Well section put into well: WELL is the well name; UWI (or LOC)
// the first location line and PROV, STAT and CTRY the second, in the General format; EKB or KB
// the KB, EGL or GL the GL; the depth unit (of the depth column, or of STRT) M or FT the
// units. What the file does not give stays as it is.
void applyLasWell(const LogTable &table, int depthColumn, WellInfo &well);

} // namespace strativa
