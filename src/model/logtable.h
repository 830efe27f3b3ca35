#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QIODevice;

namespace strativa {

// A table of well-log picks as another program delivers it: a Log ASCII Standard file (LAS 1.2
// or 2.0) or delimited text with a header row. The values stay text as the file gives them
// (real files carry pick types such as BEDDING among the numbers); which columns hold the
// depth, dip, azimuth and quality is decided later, by the user or by their names.
class LogTable
{
public:
    enum class Kind { Las, Delimited };
    struct Column
    {
        QString name; // the curve mnemonic or the header
        QString unit;
        QString description;
    };
    // A ~Well item: mnemonic (upper case), unit and value.
    struct WellItem
    {
        QString mnemonic;
        QString unit;
        QString value;
    };

    Kind kind = Kind::Delimited;
    std::vector<Column> columns;
    std::vector<WellItem> well;
    std::optional<double> nullValue; // the ~Well NULL: a value that stands for none
    // Delimited text whose first line is a row, not a header: its columns are "Column 1", ...
    bool headerless = false;

    int rowCount() const;
    // The text of a cell, row by row from 0, column by column in the order of columns.
    QStringView cell(int row, int column) const;
    // A row's cells as strings.
    std::vector<QString> row(int row) const;
    // Makes room for the cells of a text of so many characters.
    void reserveCells(qsizetype characters);
    // Adds a row of as many cells as there are columns.
    void appendRow(const QStringView *cells);
    // Adds a cell after the last; rows fill column by column.
    void appendCell(QStringView cell);
    // Adds the cells that the spans (start and size) mark in a Latin-1 text.
    void appendLatin1Cells(QByteArrayView text,
                           const std::vector<std::pair<qsizetype, qsizetype>> &cells);

    // The value of a ~Well item, or nothing when the file has none.
    std::optional<QString> wellValue(QStringView mnemonic) const;
    // The unit of a ~Well item (the depth unit of STRT, say).
    QString wellUnit(QStringView mnemonic) const;
    // Whether a cell holds the null value (or nothing at all).
    bool isNull(QStringView cell) const;

private:
    // All cells in one text, each ending where cellEnds says: a file of small cells takes a few
    // bytes a cell rather than a string object and an allocation each, so that even the largest
    // file the readers take stays within some hundred megabytes.
    QString cellText_;
    std::vector<quint32> cellEnds_;
};

// The most columns a table of picks may have. Files of picks have some dozen; a file of
// thousands is no table of picks, and laying out its columns for the choice would take the
// import dialog minutes.
inline constexpr int kMaxTableColumns = 1000;

// Reads a LAS file of version 1.2 or 2.0: the ~Version, ~Well, ~Curve, ~Parameter, ~Other and
// ~ASCII sections (the first letter after "~" names the section, in any case), wrapped or not,
// comment lines beginning with "#", lines ended by LF, CRLF or CR. A value of the ~ASCII
// section in double quotes is one value, blanks, tabs and commas included, without its quotes.
// Throws FormatError when the file is no LAS file of picks, has more than kMaxTableColumns
// curves, or is of version 3.0 or later ("LAS 3.0 files are not supported").
LogTable readLasTable(const QByteArray &bytes);

// The null value of well logs, written where a log has no value.
inline constexpr double kLogNullValue = -999.25;

// Reads delimited text with one header row. The delimiter is the one of tab, semicolon and
// comma that the header uses most, or blanks when it uses none; fields may be quoted with
// double quotes. A first line with a number among its fields is no header but the first row,
// and the columns are numbered. The null value is that of well logs, kLogNullValue. Numbers
// written with a decimal comma are refused: they would be read as two fields or as text. Lines
// end at LF, CRLF or CR. Throws FormatError, also for a first line of more than
// kMaxTableColumns fields.
LogTable readDelimitedTable(const QByteArray &bytes);

// Reads a device to its end (within the readers' size limit) as a LAS file when its first line
// that is no comment begins with "~", as delimited text otherwise.
LogTable readLogTable(QIODevice &device);

} // namespace strativa
