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
// unit after "_", "." or a blank ("dip_deg"); a depth also by any name beginning with "depth".
// The longest name that fits decides, so that "dip_azimuth" is an azimuth, not a dip.
std::optional<ImportRole> roleOfColumnName(QStringView name);

// The role's name as the import dialog and the command line show it ("Depth", ...).
QString importRoleName(ImportRole role);

// The values of a type column and how many rows carry each, the most frequent first (in the
// order of the file among equal counts).
struct TypeCount
{
    QString type;
    int count = 0;
};
std::vector<TypeCount> typeCounts(const LogTable &table, int column);

// The columns the readings come from and, with a type column, the types kept.
struct ImportChoice
{
    ColumnMapping mapping;
    // With a type column, the types whose rows are read (as the file writes them); nothing
    // keeps every type.
    std::optional<QStringList> keptTypes;
};

// What an import of the table by choice would do with its rows.
struct ImportTally
{
    int read = 0;       // rows that become readings
    int nullRows = 0;   // rows with a mapped value missing or the file's null value
    int nonNumeric = 0; // rows whose depth, dip or azimuth is no number
    int otherTypes = 0; // rows of types not kept
    int skipped() const { return nullRows + nonNumeric + otherTypes; }
};
ImportTally tallyImport(const LogTable &table, const ImportChoice &choice);

// The readings of the rows the tally reads, as a dip file's readings come out of
// readDipReadings: sorted by depth with the same sort, with quality classes on the same scales
// and pole vectors. Quality values that are numbers stay numbers until then; without a quality
// column every reading is of class "A". Throws FormatError for an incomplete mapping, more than
// kMaxReadings readings, fewer than two, or readings the displays could not draw. The rows are
// tallied on the way, into tally when given, which is complete when it throws for the count of
// the readings or for readings that cannot be drawn.
DipDataSet importReadings(const LogTable &table, const ImportChoice &choice,
                          ImportTally *tally = nullptr);

// The well of a LAS file's ~Well section put into well: WELL is the well name; UWI (or LOC)
// the first location line and PROV, STAT and CTRY the second, in the General format; EKB or KB
// the KB, EGL or GL the GL; the depth unit (of the depth column, or of STRT) M or FT the
// units. What the file does not give stays as it is.
void applyLasWell(const LogTable &table, int depthColumn, WellInfo &well);

} // namespace strativa
