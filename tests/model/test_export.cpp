#include "model/dipfile.h"
#include "model/export.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace strativa;

// The expected files in tests/data are the exact bytes the export writes. After an intended
// change of the layout, regenerate export_small.txt with
//   build/src/strativa --export tests/data/small.dip tests/data/export_small.txt
// and read the difference before committing it.
TEST(Export, AllDataInPrintZonesMatchesTheExpectedFile)
{
    Project project;
    installReadings(project, readDipFile(QStringLiteral(STRATIVA_TEST_DATA "/small.dip")));
    PrintZoneWriter out;
    writeExport(out, project, {});
    QFile expected(QStringLiteral(STRATIVA_TEST_DATA "/export_small.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.bytes(), expected.readAll());
}

TEST(Export, CommaLayoutAndFilteredRows)
{
    Project project;
    installReadings(project, readDipFile(QStringLiteral(STRATIVA_TEST_DATA "/small.dip")));
    project.well.wellName = QStringLiteral("Test 1-22");
    project.data.passesFilter = {0, 1, 0, 0};
    project.data.dipShown[1] = 11.5; // smoothed value: only the filtered rows show it

    PrintZoneWriter comma;
    writeExport(comma, project, {false, true});
    EXPECT_TRUE(comma.bytes().startsWith("Test 1-22\r\ndepth,dip,azimuth,quality\r\n"));
    EXPECT_TRUE(comma.bytes().contains(" 1250.5 , 12 , 245 ,A\r\n"));

    PrintZoneWriter filtered;
    writeExport(filtered, project, {true, true});
    EXPECT_EQ(filtered.bytes(),
              QByteArray("Test 1-22\r\ndepth,dip,azimuth,quality\r\n 1250.5 , 11.5 , 245 ,A\r\n"));
}

TEST(Export, CsvForSpreadsheetsAndTheDepthWindow)
{
    Project project;
    installReadings(project, readDipFile(QStringLiteral(STRATIVA_TEST_DATA "/small.dip")));
    project.well.wellName = QStringLiteral("Test 1-22");
    ASSERT_EQ(project.data.depth[2], 1275);
    project.data.quality[2] = QStringLiteral("D, \"poor\"");
    project.data.dipShown[2] = 0.25;
    project.data.passesFilter = {1, 1, 1, 1};

    // One header row, no title, the numbers with their leading zero and no blanks: a data
    // frame or a spreadsheet reads it as it is.
    PrintZoneWriter csv;
    writeExport(csv, project, {false, true, true, false});
    EXPECT_EQ(csv.bytes(), QByteArray("depth,dip,azimuth,quality\r\n"
                                      "1200,7.25,-10,B\r\n"
                                      "1250.5,12,245,A\r\n"
                                      "1275,0.5,359.9,\"D, \"\"poor\"\"\"\r\n"
                                      "1300,45,180,C\r\n"));

    // The window keeps the readings within it, ends included, in every layout.
    project.window = {1250.5, 1275};
    PrintZoneWriter window;
    writeExport(window, project, {true, false, true, true});
    EXPECT_EQ(window.bytes(), QByteArray("depth,dip,azimuth,quality\r\n"
                                         "1250.5,12,245,A\r\n"
                                         "1275,0.25,359.9,\"D, \"\"poor\"\"\"\r\n"));
    PrintZoneWriter zones;
    writeExport(zones, project, {false, false, false, true});
    EXPECT_EQ(zones.bytes().count('\n'), 4);
}
