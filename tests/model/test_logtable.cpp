/*
 * Tests the log-table readers. readLasTable reads LAS 1.2 and 2.0 text, wrapped or not.
 * readDelimitedTable reads text split by commas, semicolons, tabs or runs of blanks. readLogTable
 * takes a QIODevice and returns a LogTable whose kind shows which of the two forms it found. Each
 * test builds its bytes inline and checks the columns (name, unit, description), the rows and
 * cells as text, the well section's values and units, and which cells count as null. Refusals are
 * FormatError with short messages that name the line, and a device larger than ListReader's limit
 * is refused before it is read whole.
 */
#include "model/errors.h"
#include "model/listreader.h"
#include "model/logtable.h"
#include "patterndevice.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace strativa;

namespace {

// Section names appear in full and in lower case, beside a leading comment line, ~Parameter and
// ~Other sections, and a TIME value with a colon inside it. The data rows are split by blanks, by
// commas and by tabs, with a comment line among them. The second row's dip is the file's NULL
// value.
const QByteArray kLasUnwrapped = "# an interpretation of image-log picks\r\n"
                                 "~Version Information\r\n"
                                 " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\r\n"
                                 " WRAP.   NO  : ONE LINE PER DEPTH STEP\r\n"
                                 "~well\r\n"
                                 " STRT.M   113.19 : START DEPTH\r\n"
                                 " NULL.    -999.25 : NULL VALUE\r\n"
                                 " WELL.    ACME 4-7-93-4 : WELL\r\n"
                                 " TIME.    12:30 : LOGGED AT\r\n"
                                 "~Curve Information\r\n"
                                 " DEPT.M        : Measured depth\r\n"
                                 " dptr.deg      : True dip\r\n"
                                 " DPAZ.deg      : Dip azimuth\r\n"
                                 " DIPTYPE.      : Pick type\r\n"
                                 "~Parameter\r\n"
                                 " BHS.  OPEN : Borehole status\r\n"
                                 "~Other\r\n"
                                 "Picked on the static image.\r\n"
                                 "~A  DEPT DPTR DPAZ DIPTYPE\r\n"
                                 "113.19  4.5  120.0  BEDDING\r\n"
                                 "# a comment among the data\r\n"
                                 "113.50,-999.25,88.1,FRACTURE\r\n"
                                 "114.02\t6.25\t131.5\tBEDDING\r\n";

// WRAP YES spreads one depth step over several lines, so the reader has to gather four values per
// row across line ends. For example, 1000.0 / 12.5 245.0 / 3 becomes row 0, and -9999 is this
// file's NULL.
const QByteArray kLasWrapped = "~V\n VERS. 1.2 :\n WRAP. YES :\n"
                               "~W\n NULL. -9999 :\n"
                               "~C\n DEPTH.FT :\n DIP.DEG :\n AZI.DEG :\n QUAL. :\n"
                               "~A\n1000.0\n 12.5 245.0\n 3\n1000.5\n -9999 250.0 2\n";

TEST(LogTable, ReadsLasFilesWrappedOrNot)
{
    const LogTable flat = readLasTable(kLasUnwrapped);
    EXPECT_EQ(flat.kind, LogTable::Kind::Las);
    ASSERT_EQ(flat.columns.size(), 4u);
    EXPECT_EQ(flat.columns[1].name, QStringLiteral("DPTR")); // mnemonics in any case
    EXPECT_EQ(flat.columns[0].unit, QStringLiteral("M"));
    EXPECT_EQ(flat.columns[2].description, QStringLiteral("Dip azimuth"));
    // There are three rows because the comment line among the data gives none.
    ASSERT_EQ(std::size_t(flat.rowCount()), 3u);
    EXPECT_EQ(flat.row(1), (std::vector<QString>{"113.50", "-999.25", "88.1", "FRACTURE"}));
    EXPECT_EQ(flat.cell(2, 3), QStringLiteral("BEDDING"));
    // Cell (1,1) holds -999.25, which matches the NULL line of the well section. Cell (1,2), 88.1,
    // does not.
    EXPECT_TRUE(flat.isNull(flat.cell(1, 1)));
    EXPECT_FALSE(flat.isNull(flat.cell(1, 2)));
    // The lookup finds the well line by mnemonic whatever its case, so "well" finds WELL.
    EXPECT_EQ(flat.wellValue(u"well"), QStringLiteral("ACME 4-7-93-4"));
    EXPECT_EQ(flat.wellValue(u"TIME"), QStringLiteral("12:30")); // the value up to the last colon
    EXPECT_EQ(flat.wellUnit(u"STRT"), QStringLiteral("M"));
    // A mnemonic missing from the well section gives an empty optional, not an empty string.
    EXPECT_FALSE(flat.wellValue(u"UWI").has_value());

    // Only the file's first byte order mark is none: one that begins a line is a character,
    // and a line of data is no section line for it.
    const LogTable marked = readLasTable("~V\n VERS. 2.0 :\n~C\n DEPT.M :\n DIP.DEG :\n~A\n"
                                         "100 5\n\xEF\xBB\xBF~A 7\n");
    // The marked line counts as a data row of two values, a text and 7, rather than opening a new
    // ~A section.
    EXPECT_EQ(marked.rowCount(), 2);

    const LogTable wrapped = readLasTable(kLasWrapped);
    ASSERT_EQ(std::size_t(wrapped.rowCount()), 2u);
    EXPECT_EQ(wrapped.row(0), (std::vector<QString>{"1000.0", "12.5", "245.0", "3"}));
    // The second row's dip is -9999, this file's NULL, not the -999.25 of the other LAS file.
    EXPECT_TRUE(wrapped.isNull(wrapped.cell(1, 1)));
}

TEST(LogTable, DelimitedTablesTakeTheNullValueOfWellLogs)
{
    // The text has no LAS header with a NULL line, yet -999.25 still counts as null.
    const LogTable table = readDelimitedTable("Depth,Dip,Azimuth\n1000,-999.25,245\n");
    EXPECT_TRUE(table.isNull(table.cell(0, 1)));
    EXPECT_FALSE(table.isNull(table.cell(0, 2)));
}

TEST(LogTable, RefusesWhatIsNoTableOfPicks)
{
    const QByteArray cases[] = {
        "~V\n VERS. 2.0 :\n~C\n DEPT.M :\n DIP.DEG :\n~A\n100 5 7\n",           // too many values
        "~V\n VERS. 2.0 :\n WRAP. YES :\n~C\n DEPT.M :\n DIP.DEG :\n~A\n100\n", // cut short
        "~V\n VERS. 2.0 :\n~A\n100 5\n",                                        // no curves
        "~C\n DEPT.M :\n~A\n100\n",                                             // no version
        "~V\n VERS. 2.0 :\n~C\n DEPT.M :\n~A\n100\n~C\n DIP.DEG :\n~A\n1 5\n",  // late curve
        "DEPT DIP\n~V\n",                                                       // text first
        "Depth;Dip;Azimuth\n1000;12,5;245\n",                                   // decimal comma
        "Depth,Dip,Azimuth\n1000,12\n",                                         // a field short
        "~V\n VERS. 2.0 :\n~C\n DEPT.M :\n DIPTYPE. :\n~A\n100 \"BED\n",        // quote open
        "\n\n",                                                                 // nothing
    };
    // Each case goes through readLogTable, so the reader must also decide which form the bytes are
    // before refusing them.
    for (const QByteArray &bytes : cases) {
        QBuffer buffer;
        buffer.setData(bytes);
        EXPECT_THROW(readLogTable(buffer), FormatError) << bytes.toStdString();
    }
}

TEST(LogTable, QuotedLasValuesAreOneValueEach)
{
    // A pick type with blanks, one with a comma and a tab, a doubled quote, an empty text, and
    // a line beyond ASCII, which is read apart from the plain ones.
    const LogTable table =
        readLasTable("~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n"
                     "~C\n DEPT.M :\n DPAZ.deg :\n DPTR.deg :\n ICCO. :\n TYPE. :\n~A\n"
                     "74.4894  353.5862  9.656075  20  \"Resistive Nodular Event\"\n"
                     "75.1,12.5,3.25,20,\"Bed, \tboundary \"\n"
                     "\"76.0\" 12 4 20 \"say \"\"bed\"\"\"\n"
                     "77.0 12 4 20 \"\"\n"
                     "78.0 12 4 20 \"Lamin\xC3\xA9 bed\"\n");
    // There are five rows, one per data line, because each quoted text counts as a single value
    // however many blanks, commas or tabs it holds.
    ASSERT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.row(0), (std::vector<QString>{"74.4894", "353.5862", "9.656075", "20",
                                                  "Resistive Nodular Event"}));
    // The blank before the closing quote is dropped, while the comma and tab inside the quotes are
    // kept.
    EXPECT_EQ(table.cell(1, 4), QStringLiteral("Bed, \tboundary"));
    // A quoted depth comes back as its text, without the quotes.
    EXPECT_EQ(table.cell(2, 0), QStringLiteral("76.0"));
    // A doubled quote inside quotes stands for one quote.
    EXPECT_EQ(table.cell(2, 4), QStringLiteral("say \"bed\""));
    // An empty quoted text counts as null.
    EXPECT_TRUE(table.isNull(table.cell(3, 4)));
    // The UTF-8 bytes of the last row are decoded, so the name keeps its é.
    EXPECT_EQ(table.cell(4, 4), QStringLiteral("Lamin\u00e9 bed"));

    // One value still: the quotes make no row longer than its curves, and a refusal names the
    // line of a row that is.
    try {
        readLasTable("~V\n VERS. 2.0 :\n~C\n DEPT.M :\n TYPE. :\n~A\n1 \"A B\"\n2 A B\n");
        ADD_FAILURE() << "a row of three values for two curves read";
    } catch (const FormatError &error) {
        EXPECT_STREQ(error.what(), "line 8: 3 values for 2 curves");
    }
}

TEST(LogTable, LinesEndAtLineFeedsCarriageReturnsOrBoth)
{
    const QByteArray las = "# picks\n~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n WELL. ACME 7 :\n"
                           "~C\n DEPT.M :\n DIP.deg :\n AZI.deg :\n~A\n100 5 7\n101 6 8\n";
    const QByteArray csv = "Depth,Dip,Azimuth\n100,5,7\n\n101,6,8\n";
    for (const QByteArray &bytes : {las, csv}) {
        // The same tests run with each line end as a bare carriage return, and with CRLF, which
        // the next line produces.
        QByteArray carriageReturns = bytes;
        carriageReturns.replace('\n', '\r');
        QByteArray both = bytes;
        both.replace("\n", "\r\n");
        for (const QByteArray &ends : {bytes, carriageReturns, both}) {
            QBuffer buffer;
            buffer.setData(ends);
            const LogTable table = readLogTable(buffer);
            // The kind is chosen from the content whatever the line ends are.
            EXPECT_EQ(table.kind, bytes == las ? LogTable::Kind::Las : LogTable::Kind::Delimited);
            ASSERT_EQ(table.rowCount(), 2) << ends.toStdString();
            // The blank line among the CSV rows gives no row.
            EXPECT_EQ(table.row(1), (std::vector<QString>{"101", "6", "8"}));
            EXPECT_EQ(table.columns[2].name,
                      bytes == las ? QStringLiteral("AZI") : QStringLiteral("Azimuth"));
        }
    }
}

TEST(LogTable, RefusalsSayWhatIsWrongInShort)
{
    // Header names such as "0x" are not numbers, so the line reads as a header of kMaxTableColumns
    // + 1 names. The expected messages show a limit of 1000.
    QByteArray manyColumns;
    for (int i = 0; i <= kMaxTableColumns; ++i)
        manyColumns += (i > 0 ? "," : "") + QByteArray::number(i) + "x";
    QByteArray manyCurves = "~V\n VERS. 2.0 :\n~C\n";
    for (int i = 0; i <= kMaxTableColumns; ++i)
        manyCurves += " C" + QByteArray::number(i) + ". :\n";
    const struct
    {
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"~Version\n VERS.  3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0\n WRAP. NO :\n"
         " DLM . COMMA :\n~Well\n~Log_Definition\n DEPT.M :\n~Log_Data | Log_Definition\n1\n",
         "LAS 3.0 files are not supported"},
        {manyColumns + "\n", "line 1: 1001 columns, more than 1000"},
        {manyCurves, "line 1004: more than 1000 curves"},
        {"~V\n VERS. 2.0 :\n~C\n DEPT.M :\n TYPE. :\n~A\n1 \"BED\n",
         "line 7: a double quote not closed"},
    };
    for (const auto &c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        try {
            readLogTable(buffer);
            ADD_FAILURE() << c.message;
        } catch (const FormatError &error) {
            // Each message must match exactly, line number included.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // As many columns as a table may have are read.
    manyColumns.truncate(manyColumns.lastIndexOf(','));
    // Cutting at the last comma drops the last name, which leaves exactly kMaxTableColumns
    // columns. That is the most a table may have, and it is read.
    EXPECT_EQ(readDelimitedTable(manyColumns + "\n").columns.size(), std::size_t(kMaxTableColumns));
}

TEST(LogTable, ReadsDelimitedTextByItsHeader)
{
    struct Case
    {
        QByteArray bytes;
        std::vector<QString> header;
        std::vector<QString> firstRow;
    };
    // The cases cover a byte order mark with quoted fields, semicolons with doubled quotes, tabs,
    // uneven runs of blanks, and a first line made of numbers.
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "depth_mMDRF,dipazimuth_deg,dip_deg,type\r\n"
         "1224.56,\"120.5\",45.2,\"Cross, bedding\"\r\n",
         {"depth_mMDRF", "dipazimuth_deg", "dip_deg", "type"},
         {"1224.56", "120.5", "45.2", "Cross, bedding"}},
        {"TDEP;Azimuth;Dip_TRU;Quality;Type\n1000.5;245;12.5;A;\"say \"\"hi\"\"\"\n",
         {"TDEP", "Azimuth", "Dip_TRU", "Quality", "Type"},
         {"1000.5", "245", "12.5", "A", "say \"hi\""}},
        {"Depth\tDip\tAzimuth\n1000\t12.5\t245\n",
         {"Depth", "Dip", "Azimuth"},
         {"1000", "12.5", "245"}},
        {"Depth  Dip  Azimuth\n1000   12.5 245\n",
         {"Depth", "Dip", "Azimuth"},
         {"1000", "12.5", "245"}},
        // A dip file has no header: its first line is a row, and the columns are numbered.
        {"1000 12.5 245 A\n",
         {"Column 1", "Column 2", "Column 3", "Column 4"},
         {"1000", "12.5", "245", "A"}},
    };
    for (const Case &c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        // Every case here must come back as Delimited, each with one data row after its header or
        // numbered columns.
        const LogTable table = readLogTable(buffer);
        EXPECT_EQ(table.kind, LogTable::Kind::Delimited);
        std::vector<QString> header;
        for (const LogTable::Column &column : table.columns)
            header.push_back(column.name);
        EXPECT_EQ(header, c.header);
        ASSERT_EQ(std::size_t(table.rowCount()), 1u);
        EXPECT_EQ(table.row(0), c.firstRow);
    }
}

TEST(LogTable, FilesBeyondTheLimitAreRefusedWithoutBeingReadWhole)
{
    // A LAS file of 200 MB through a pipe: a header, then data lines without end.
    constexpr qint64 kMegabyte = 1024 * 1024;
    // The device hands out the LAS header once and then repeats a data line up to 200 MB. It is
    // sequential, so it gives no size to refuse up front.
    test::PatternDevice device("1204.5 12.35 245.1\n", 200 * kMegabyte, true,
                               "~V\n VERS. 2.0 :\n WRAP. NO :\n~C\n DEPT.M :\n DPTR.deg :\n"
                               " DPAZ.deg :\n~A\n");
    EXPECT_THROW(readLogTable(device), FormatError);
    // Reading has to stop within a megabyte past ListReader::kMaxFileBytes, the same limit the
    // list reader applies.
    EXPECT_LE(device.handedOut(), ListReader::kMaxFileBytes + kMegabyte);
}

} // namespace
