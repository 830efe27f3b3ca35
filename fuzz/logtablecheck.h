#pragma once

// What the log table targets check once a reader has accepted a table: the table itself, then
// the rest of the import as the import dialog and New Project from a log table run it (the
// columns guessed from their names, the types counted, the rows tallied for the preview, then
// the readings read and put into a project).

#include "fuzzcheck.h"

#include "app/projectio.h"
#include "model/dipimport.h"
#include "model/logtable.h"

#include <functional>

namespace strativa::fuzz {

// The cells of every row and column: they lie one after another in the table's text, nothing
// between them, and hold no more characters than the file had bytes (a character of the text
// comes from a byte or more); each is one the reader can give (cellFits).
inline void checkCells(const LogTable &table, qsizetype bytes,
                       const std::function<bool(QStringView)> &cellFits)
{
    const int rows = table.rowCount();
    const int columns = int(table.columns.size());
    require(rows >= 0 && (columns > 0 || rows == 0), "rows without columns");
    require(qint64(rows) * columns <= bytes, "more cells than bytes");
    qsizetype characters = 0;
    const QChar *next = nullptr;
    for (int row = 0; row < rows; ++row) {
        require(table.row(row).size() == std::size_t(columns), "a row of another width");
        for (int column = 0; column < columns; ++column) {
            const QStringView cell = table.cell(row, column);
            require(cell.size() >= 0 && cell.size() <= bytes, "a cell larger than the file");
            require(next == nullptr || cell.data() == next, "cells apart in the table's text");
            next = cell.data() + cell.size();
            characters += cell.size();
            require(cellFits(cell), "a cell the reader cannot give");
        }
    }
    require(characters <= bytes, "cells of more characters than the file has bytes");
}

// The import of the table: the columns that the names claim, or else the first three as a
// user would map them, every type or the most frequent alone.
inline void checkImport(const LogTable &table)
{
    const int columns = int(table.columns.size());
    const ColumnGuess guess = guessColumns(table);
    for (int role = 0; role < kImportRoleCount; ++role) {
        const std::vector<int> &candidates = guess.candidates[std::size_t(role)];
        for (int column : candidates)
            require(column >= 0 && column < columns, "a candidate column out of the table");
        const int mapped = guess.mapping.column[std::size_t(role)];
        require(mapped == (candidates.size() == 1 ? candidates.front() : -1),
                "a role mapped that not exactly one column claims");
    }

    ImportChoice choice{guess.mapping, {}};
    if (!choice.mapping.complete() && columns >= 3)
        choice.mapping = ColumnMapping{{0, 1, 2, -1, -1}};

    const int typeColumn = choice.mapping[ImportRole::Type];
    const std::vector<TypeCount> types = typeCounts(table, typeColumn);
    int typed = 0;
    for (std::size_t i = 0; i < types.size(); ++i) {
        require(types[i].count > 0, "a type of no row");
        require(i == 0 || types[i - 1].count >= types[i].count, "types out of order");
        typed += types[i].count;
    }
    require(typed == (typeColumn >= 0 ? table.rowCount() : 0), "types miscounted");

    const ImportTally every = tallyImport(table, choice);
    if (!choice.mapping.complete()) {
        require(every.read == 0 && every.skipped() == 0, "a tally without a mapping");
        return;
    }
    require(every.read + every.skipped() == table.rowCount(), "rows lost from the tally");
    require(every.otherTypes == 0, "a type left out with every type kept");
    if (!types.empty()) {
        choice.keptTypes = QStringList{types.front().type};
        const ImportTally kept = tallyImport(table, choice);
        require(kept.read + kept.skipped() == table.rowCount(), "rows lost from the tally");
        require(kept.otherTypes == table.rowCount() - types.front().count,
                "rows of other types miscounted");
        require(kept.read <= every.read, "more rows read of one type than of all");
    }
    const int read = tallyImport(table, choice).read;

    refusedOnlyByOwnErrors([&] {
        const DipDataSet readings = importReadings(table, choice);
        checkReadings(readings, 2);
        require(readings.count() == read, "readings other than the tally's");
    });
    refusedOnlyByOwnErrors([&] {
        Project project;
        importLogTable(project, table, choice);
        checkProject(project);
        require(project.data.count() == read, "a project of other readings than the tally's");
    });
}

} // namespace strativa::fuzz
