/*
 * Checks the CAD export writer against the reference file and against the record layout it builds:
 * the sixteen records that a drawing with no lines still gets, the frame of records around each
 * line's vertices, coordinates, line numbering after a deletion, groups and index faults. The
 * export path is then checked case by case against the environment and documents folder that a
 * Services value supplies. Writes go through a fake writeWholeFile, so the failure report and a
 * retry can be seen without a disk.
 */
#include "export/cad_export.h"

#include "drawing_builder.h"
#include "fake_environment.h"
#include "file_bytes.h"
#include "model/store_invariants.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace vrex {
namespace {

using support::addLine;

// Splits the text into records that must each end in CR LF, failing the test on any text after the
// last CR LF, so a record ended by LF alone or a missing final line end is caught; an empty text
// gives no records.
std::vector<std::string> records(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// These are the fixed records of each line's frame: B2 follows the line's LoopingStart record,
// each vertex record begins with B3Prefix, and B4 closes the line.
const std::string B2 = "LoopingComment       InLineData comment >           X    Y    Type";
const std::string B4 = "LoopEnd              Endof >                        ________EndOf ";
const std::string B3Prefix = "InLine               Point >                        ";

class CadExport : public ::testing::Test {
protected:
    PolylineStore store;
};

TEST_F(CadExport, WorkedExampleMatchesTheReferenceFileByteForByte)
{
    addLine(store, {{120, 45}, {300, 60}});
    addLine(store, {{50, 200}, {180, 210}, {260, 190}});
    EXPECT_EQ(buildCadExportText(store), support::readExistingFile(VREX_TEST_DATA "/worked_example.csv"));
}

// Nine header records, five that end the lines and two of trailer make sixteen; r[8] is record 9,
// where the line count is written.
TEST_F(CadExport, EmptyTableGivesTheSixteenFixedRecords)
{
    const std::vector<std::string> r = records(buildCadExportText(store));
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r[8], "Define        CADline >                     CADline #=0");
    EXPECT_EQ(r[9], "LoopEnd          Endof >                        ___EndOf");
    EXPECT_EQ(r[15], "DataFIle                                EndOfDataFile");
}

TEST_F(CadExport, LineWithoutVerticesHasOnlyItsFrame)
{
    addLine(store, {{1, 2}});
    addLine(store, {});
    const std::vector<std::string> r = records(buildCadExportText(store));
    // A line's frame is three records plus one per vertex, so the one-vertex line adds 4 and the
    // empty line adds 3; in the empty line, B4 follows B2 directly.
    ASSERT_EQ(r.size(), 16u + 4u + 3u);
    EXPECT_EQ(r[13], "LoopingStart     CADline Loop >                 CADline=2   #=0");
    EXPECT_EQ(r[14], B2);
    EXPECT_EQ(r[15], B4);
}

TEST_F(CadExport, NegativeCoordinatesKeepTheirSignAfterTheTwoSpaces)
{
    addLine(store, {{-12, -3}, {0, 7}});
    const std::vector<std::string> r = records(buildCadExportText(store));
    EXPECT_EQ(r[11], B3Prefix + "-12  -3  UN");
    EXPECT_EQ(r[12], B3Prefix + "0  7  UN");
}

TEST_F(CadExport, LinesAreNumberedInTableOrderAfterADeletion)
{
    for (int k = 0; k < 4; ++k)
        addLine(store, {{k, k}});
    store.SelectedLine = 2;
    PointEditState drag;
    DeleteSelectedLine(store, drag);
    const std::vector<std::string> r = records(buildCadExportText(store));
    std::vector<std::string> starts, points;
    for (const std::string& rec : r) {
        if (rec.rfind("LoopingStart", 0) == 0)
            starts.push_back(rec.substr(rec.find("CADline=")));
        if (rec.rfind(B3Prefix, 0) == 0)
            points.push_back(rec.substr(B3Prefix.size()));
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"CADline=1   #=1", "CADline=2   #=1", "CADline=3   #=1"}));
    EXPECT_EQ(points, (std::vector<std::string>{"0  0  UN", "2  2  UN", "3  3  UN"}));
    EXPECT_EQ(r[8], "Define        CADline >                     CADline #=3");
}

TEST_F(CadExport, GroupsAreWrittenBetweenTheLineDataAndTheTrailer)
{
    // The group is set in the store directly with no lines drawn, so the trend line numbers 4 and
    // 11 are written as they stand although no such lines exist.
    store.TrendGroupCount = 1;
    TrendGroup& group = store.TrendGroups[1];
    group.GroupName = "Sand";
    group.GroupSuffix = "-top";
    group.TrendCount = 2;
    group.TrendLines[1] = 4;
    group.TrendLines[2] = 11;
    const std::vector<std::string> r = records(buildCadExportText(store));
    // The group adds four records to the sixteen; its name and suffix are written joined, and each
    // trend line gets its own InLine record.
    ASSERT_EQ(r.size(), 16u + 4u);
    EXPECT_EQ(r[13], " ");
    EXPECT_EQ(r[14], "Define GroupOf >                  Trends Sand-top");
    EXPECT_EQ(r[15], "InLine                                  4");
    EXPECT_EQ(r[16], "InLine                                  11");
    EXPECT_EQ(r[17], "End GroupData                     End");
    EXPECT_EQ(r[18], "               >        End ");
}

TEST_F(CadExport, IndexOutsideItsTableFaultsInsteadOfReadingPastIt)
{
    addLine(store, {{1, 1}});
    // The first check points a vertex past the pool; slot 1 is restored before the second check,
    // so that fault comes from the vertex count alone.
    store.CadLines[1].PointIds[1] = PoolSlots + 1;
    EXPECT_THROW(buildCadExportText(store), RuntimeFault);
    store.CadLines[1].PointIds[1] = 1;
    store.CadLines[1].PointCount = LinePointSlots + 1;
    EXPECT_THROW(buildCadExportText(store), RuntimeFault);
}

TEST(CadExportPath, ProfileFolderFirstThenTheDesktopsDocumentsFolder)
{
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::string> documents;
        bool windows;
        std::string path;
    };
    // The cases show the rules. A set USERPROFILE wins over HOME and the documents folder, even
    // when it is empty, which gives "/My Documents/...". Without it, a documents folder that is
    // known and not empty is used as given, Dokumente included. Otherwise the file goes under
    // HOME/My Documents off Windows, while on Windows HOME is ignored, giving "\My Documents\...".
    // The separator follows windowsPaths, not the strings, as the mixed path of the second case
    // shows.
    const Case cases[] = {
        {{{"USERPROFILE", "C:\\Users\\ann"}}, "C:\\Docs", true, "C:\\Users\\ann\\My Documents\\Vrex-CAD-float.csv"},
        {{{"USERPROFILE", "C:\\Users\\ann"}, {"HOME", "/h"}},
         "/h/Documents",
         false,
         "C:\\Users\\ann/My Documents/Vrex-CAD-float.csv"},
        // The profile's bytes go into the path as they are, valid text or not.
        {{{"USERPROFILE", "/home/\xff\xfe"}}, std::nullopt, false, "/home/\xff\xfe/My Documents/Vrex-CAD-float.csv"},
        {{{"USERPROFILE", ""}}, "/home/ann/Documents", false, "/My Documents/Vrex-CAD-float.csv"},
        {{{"HOME", "/home/ann"}}, "/home/ann/Documents", false, "/home/ann/Documents/Vrex-CAD-float.csv"},
        {{{"HOME", "/home/ann"}}, "/home/ann/Dokumente", false, "/home/ann/Dokumente/Vrex-CAD-float.csv"},
        {{}, "C:\\Users\\ann\\Documents", true, "C:\\Users\\ann\\Documents\\Vrex-CAD-float.csv"},
        // No documents folder known: the profile's place under HOME.
        {{{"HOME", "/home/ann"}}, std::nullopt, false, "/home/ann/My Documents/Vrex-CAD-float.csv"},
        {{{"HOME", "/home/ann"}}, "", false, "/home/ann/My Documents/Vrex-CAD-float.csv"},
        {{{"HOME", "/home/ann"}}, std::nullopt, true, "\\My Documents\\Vrex-CAD-float.csv"},
        {{}, std::nullopt, false, "/My Documents/Vrex-CAD-float.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Services services;
        services.windowsPaths = c.windows;
        services.environment = support::environmentOf(c.environment);
        services.documentsFolder = [&c] { return c.documents; };
        EXPECT_EQ(cadExportPath(services), c.path);
    }
}

class CadExportWrite : public ::testing::Test {
protected:
    CadExportWrite()
    {
        services.environment = support::environmentOf({{"HOME", "/home/ann"}});
        // The fake writer records every call and returns writeResult: empty stands for success,
        // and a string is the reason the write failed, which a test sets before calling.
        services.writeWholeFile = [this](const std::string& path, const std::string& text) {
            writes.emplace_back(path, text);
            return writeResult;
        };
        addLine(store, {{120, 45}, {300, 60}});
        addLine(store, {{50, 200}});
    }

    PolylineStore store;
    Services services;
    std::vector<std::pair<std::string, std::string>> writes;
    std::optional<std::string> writeResult;
};

TEST_F(CadExportWrite, SuccessfulWriteGetsTheWholeText)
{
    // The text is built before the write, so the file's contents can be compared with what the
    // builder alone produces; the path comes from HOME.
    const std::string expected = buildCadExportText(store);
    EXPECT_FALSE(WriteCadExportFile(store, services).has_value());
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, "/home/ann/My Documents/Vrex-CAD-float.csv");
    EXPECT_EQ(writes[0].second, expected);
}

TEST_F(CadExportWrite, FailedWriteKeepsTheDrawingAndSaysWhereAndWhy)
{
    // The failure must carry the path tried and the writer's reason unchanged, and the store and
    // its invariants must be as they were, so a failed save loses nothing.
    writeResult = "Permission denied";
    const std::string before = buildCadExportText(store);
    const std::optional<ExportFailure> failure = WriteCadExportFile(store, services);
    EXPECT_EQ(writes.size(), 1u);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, "/home/ann/My Documents/Vrex-CAD-float.csv");
    EXPECT_EQ(failure->reason, "Permission denied");
    EXPECT_EQ(buildCadExportText(store), before);
    EXPECT_EQ(checkStoreInvariants(store), "");

    // The user can try again once the cause is gone.
    writeResult.reset();
    EXPECT_FALSE(WriteCadExportFile(store, services).has_value());
    EXPECT_EQ(writes.back().second, before);
}

TEST_F(CadExportWrite, IndexFaultIsReportedAsAFailedWriteWithoutWriting)
{
    // Slot 0 lies below the pool's first slot, so building the text faults; the fault becomes a
    // failure naming the path, and writeWholeFile is never called.
    store.CadLines[2].PointIds[1] = 0;
    const std::optional<ExportFailure> failure = WriteCadExportFile(store, services);
    EXPECT_TRUE(writes.empty());
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, "/home/ann/My Documents/Vrex-CAD-float.csv");
    EXPECT_EQ(failure->reason, "Subscript out of range");
}

} // namespace
} // namespace vrex
