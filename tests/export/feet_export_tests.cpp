// The lines in feet as other programs read them: the CSV's exact bytes, the
// DXF's entities, the table of formats that chooses between them, and the
// section file's JSON both ways.

#include "drawing_builder.h"

#include "export/dxf_layer_names.h"
#include "export/feet_export.h"
#include "export/feet_formats.h"
#include "export/section_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace vrex {
namespace {

// 2 ft per pixel across from 1000, -0.5 ft per pixel down from 300.
const Frame Frame2 = {1000, 2570, 300, 79, 785, 442, std::nullopt};

//  line 1: (0,0)-----(100,40)      line 2: (785,442)      line 3: no vertices
PolylineStore threeLines()
{
    PolylineStore store;
    support::addLine(store, {{0, 0}, {100, 40}});
    support::addLine(store, {{785, 442}});
    // An empty line still takes number 3, yet the tests below show it yields no CSV row and no DXF
    // entity.
    support::addLine(store, {});
    return store;
}

TEST(FeetCsv, HasTheHeaderThenOneRowPerVertexWithCrLf)
{
    EXPECT_EQ(buildFeetCsv(threeLines(), Frame2), "line,vertex,lateral_ft,elevation_ft,name,kind\r\n"
                                                  "1,1,1000,300,,\r\n"
                                                  "1,2,1200,280,,\r\n"
                                                  "2,1,2570,79,,\r\n");
}

// Names are free text: a separator, a quote or a line end inside one is
// quoted in the CSV (RFC 4180) and a blank in the pasted rows.
TEST(FeetCsv, EachRowCarriesItsLinesNameAndKindQuotedWhereTheyNeedIt)
{
    // Each case pairs a label with the tail expected after the coordinates, once for the CSV and
    // once for the tab-separated rows, which differ in quoting and line ends.
    const struct {
        LineLabel label;
        const char* csv;
        const char* tab;
    } cases[] = {
        {{"Clay", LineKind::Boundary}, "Clay,boundary", "Clay\tboundary"},
        {{"", LineKind::BottomOfCpts}, ",bottom of CPTs", "\tbottom of CPTs"},
        {{"Άμμος", LineKind::None}, "Άμμος,", "Άμμος\t"},
        {{"sand, loose", LineKind::Other}, "\"sand, loose\",other", "sand, loose\tother"},
        {{"the \"old\" fill", LineKind::None}, "\"the \"\"old\"\" fill\",", "the \"old\" fill\t"},
        {{"two\r\nrows\tand a tab", LineKind::WaterTable},
         "\"two\r\nrows\tand a tab\",water table",
         "two  rows and a tab\twater table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        PolylineStore store = threeLines();
        store.CadLines[2].Label = c.label;
        // A field is quoted when it holds a comma, a quote or a line end, and each inner quote is
        // doubled. The Greek name and the empty name need no quotes.
        EXPECT_EQ(buildFeetCsv(store, Frame2), std::string("line,vertex,lateral_ft,elevation_ft,name,kind\r\n"
                                                           "1,1,1000,300,,\r\n"
                                                           "1,2,1200,280,,\r\n"
                                                           "2,1,2570,79,") +
                                                   c.csv + "\r\n");
        // The pasted rows end in LF alone and are never quoted. Inside a name the CR LF pair
        // becomes two spaces and the tab one space, so no name can break a row or a column.
        EXPECT_EQ(buildFeetTabRows(store, Frame2), std::string("line\tvertex\tlateral_ft\televation_ft\tname\tkind\n"
                                                               "1\t1\t1000\t300\t\t\n"
                                                               "1\t2\t1200\t280\t\t\n"
                                                               "2\t1\t2570\t79\t") +
                                                       c.tab + "\n");
    }
}

TEST(FeetDxf, IsR12WithAPolylinePerLineAPointForALoneVertexAndNothingForAnEmptyLine)
{
    const std::string dxf = buildFeetDxf(threeLines(), Frame2);
    // Group 9 names the header variable $ACADVER, and group 1 gives its value AC1009, the R12
    // version string.
    EXPECT_NE(dxf.find("9\r\n$ACADVER\r\n1\r\nAC1009\r\n"), std::string::npos);
    // Counts every occurrence by resuming the search one byte past each hit.
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = dxf.find(what); at != std::string::npos; at = dxf.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("0\r\nPOLYLINE\r\n"), 1u);
    EXPECT_EQ(count("0\r\nVERTEX\r\n"), 2u);
    EXPECT_EQ(count("0\r\nSEQEND\r\n"), 1u);
    EXPECT_EQ(count("0\r\nPOINT\r\n"), 1u);
    EXPECT_NE(dxf.find("0\r\nVERTEX\r\n8\r\n0\r\n10\r\n1200\r\n20\r\n280\r\n30\r\n0\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("0\r\nPOINT\r\n8\r\n0\r\n10\r\n2570\r\n20\r\n79\r\n"), std::string::npos);
    EXPECT_TRUE(dxf.ends_with("0\r\nENDSEC\r\n0\r\nEOF\r\n"));
    // With no names or kinds, no layer needs declaring, so no TABLES section is written.
    EXPECT_EQ(dxf.find("TABLES"), std::string::npos); // all on layer 0, as it always was
}

//  line 1 "Clay" (boundary)   line 2 no name, water table   line 3 no name, no kind
//  line 4 "clay"              line 5 "Clay" again
TEST(FeetDxf, PutsEachLineOnTheLayerOfItsNameOrKindAndDeclaresThem)
{
    PolylineStore store;
    const LineLabel labels[] = {{"Clay", LineKind::Boundary},
                                {"", LineKind::WaterTable},
                                {"", LineKind::None},
                                {"clay", LineKind::None},
                                {"Clay", LineKind::Other}};
    // Five vertical two-vertex lines, one for each label; the label goes to CadLines[i + 1]
    // because lines are numbered from 1.
    for (int i = 0; i < 5; ++i) {
        support::addLine(store, {{10 * i, 10}, {10 * i, 20}});
        store.CadLines[i + 1].Label = labels[i];
    }
    const std::string dxf = buildFeetDxf(store, Frame2);
    std::vector<std::string> entityLayers;
    // Collects, in drawing order, the text after group code 8 of each POLYLINE, which is that
    // entity's layer.
    for (std::size_t at = dxf.find("0\r\nPOLYLINE\r\n8\r\n"); at != std::string::npos;
         at = dxf.find("0\r\nPOLYLINE\r\n8\r\n", at + 1)) {
        const std::size_t from = at + std::string("0\r\nPOLYLINE\r\n8\r\n").size();
        entityLayers.push_back(dxf.substr(from, dxf.find("\r\n", from) - from));
    }
    EXPECT_EQ(entityLayers, (std::vector<std::string>{"Clay", "water_table", "0", "clay-2", "Clay"}));
    const std::size_t tables = dxf.find("0\r\nSECTION\r\n2\r\nTABLES\r\n");
    ASSERT_NE(tables, std::string::npos);
    // The layer table has to come before the entities that name its layers.
    EXPECT_LT(tables, dxf.find("2\r\nENTITIES\r\n"));
    // Group 70 after the LAYER table header counts four entries: layer 0 and the three named
    // layers.
    EXPECT_NE(dxf.find("2\r\nLAYER\r\n70\r\n4\r\n0\r\nLAYER\r\n2\r\n0\r\n"), std::string::npos);
    // Each declared layer carries flags 0, colour 7 and the CONTINUOUS linetype.
    for (const char* layer : {"Clay", "water_table", "clay-2"})
        EXPECT_NE(
            dxf.find(std::string("0\r\nLAYER\r\n2\r\n") + layer + "\r\n70\r\n0\r\n62\r\n7\r\n6\r\nCONTINUOUS\r\n"),
            std::string::npos)
            << layer;
}

TEST(DxfLayerNames, KeepWhatAnR12ReaderTakesAndMapTheRest)
{
    // A layer name keeps ASCII letters, digits, "-", "_" and "$". Every other character, including
    // each space and each non-ASCII letter, becomes one "_". The result is cut to 31 characters,
    // and an empty text becomes layer "0".
    const struct {
        const char* text;
        const char* layer;
    } cases[] = {
        {"Clay-2_$", "Clay-2_$"},
        {"ground surface", "ground_surface"},
        {"bottom of CPTs", "bottom_of_CPTs"},
        {"Άμμος", "_____"}, // five letters of two bytes each: five marks
        {"a/b:c;d*e?f\"g<h>i|j=k`l", "a_b_c_d_e_f_g_h_i_j_k_l"},
        {"0123456789012345678901234567890123", "0123456789012345678901234567890"},
        {"Ωmega and a name longer than thirty-one", "_mega_and_a_name_longer_than_th"},
        {"", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dxfLayerName(c.text), c.layer) << c.text;
}

// Different texts that map to the same layer name are kept apart; the same
// text, and only it, shares a layer.
TEST(DxfLayerNames, DifferentNamesStayOnDifferentLayers)
{
    PolylineStore store;
    const char* names[] = {"Ψ", "Ω", "Ψ", "0", "long name of thirty-one letters!", "long name of thirty-one letters?",
                           "_"};
    for (const char* name : names) {
        support::addLine(store, {{1, 1}});
        // CadLineCount is the number of the line just added.
        store.CadLines[store.CadLineCount].Label.name = name;
    }
    // "Ψ" and "Ω" both map to "_", so the second text gets "_-2", while the repeated "Ψ" goes back
    // to "_". The name "0" gets "0-2", kept apart from layer 0. Both long names cut to the same 31
    // characters, so the second is trimmed to 29 to leave room for "-2". The literal "_" finds "_"
    // and "_-2" taken and gets "_-3".
    EXPECT_EQ(dxfLineLayers(store), (std::vector<std::string>{"_", "_-2", "_", "0-2", "long_name_of_thirty-one_letters",
                                                              "long_name_of_thirty-one_lette-2", "_-3"}));
}

TEST(FeetFormats, TheEndingChoosesTheWriterAndTheDialogOffersEveryRow)
{
    const PolylineStore store = threeLines();
    // format is the name of the row whose ending the path carries; bytes are what the chosen
    // writer must produce.
    const struct {
        const char* path;
        const char* format; // none: no row has the ending
        std::string bytes;
    } cases[] = {
        {"/d/a.csv", "CSV", buildFeetCsv(store, Frame2)},
        {"/d/a.CSV", "CSV", buildFeetCsv(store, Frame2)},
        {"/d/a.dxf", "DXF", buildFeetDxf(store, Frame2)},
        {"C:\\d\\A.Dxf", "DXF", buildFeetDxf(store, Frame2)},
        {"/d/a.dxf.txt", nullptr, buildFeetCsv(store, Frame2)},
        {"/d/dxf", nullptr, buildFeetCsv(store, Frame2)},
        {"", nullptr, buildFeetCsv(store, Frame2)},
    };
    for (const auto& c : cases) {
        // Endings match in any case and only at the very end of the path, so ".dxf.txt", a bare
        // "dxf" name and an empty path match no row.
        const FeetFormat* found = feetFormatEndingIn(c.path);
        EXPECT_EQ(found ? found->name : "none", c.format ? c.format : "none") << c.path;
        // Even with no matching row, feetFormatFor returns a writer, and the expected bytes show
        // it is the CSV one.
        EXPECT_EQ(feetFormatFor(c.path).write(store, Frame2), c.bytes) << c.path;
    }
    EXPECT_EQ(feetFormats().front().ending, ".csv"); // what a bare name is given
    // The dialog filter lists each row as its name and pattern, joined by ";;".
    EXPECT_EQ(feetDialogFilter(), "CSV (*.csv);;DXF (*.dxf)");
}

TEST(SectionFile, ReadsBackWhatItWroteWithAPictureInItsFolderKeptRelative)
{
    Section section;
    section.picture = SectionPicture{"/data/job 7/scan.png", 400, 200};
    section.wash = Wash::Full;
    section.frame = Frame2;
    section.snapping = true;
    // The folder given to the writer holds the picture, so the path is stored as "scan.png". The
    // false argument selects the non-Windows path rules, which the Windows test below sets to
    // true.
    const std::string json = buildSectionJson(section, "/data/job 7/", false);
    EXPECT_NE(json.find("\"path\": \"scan.png\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"version\": 1"), std::string::npos);

    const Frame canvas{0, 0, 0, 0, 785, 442, std::nullopt};
    // Read from another folder, the relative path is joined to that folder, and every other field
    // must come back equal.
    const auto read = readSectionJson(json, "/moved/job 7/", false, canvas);
    ASSERT_TRUE(std::holds_alternative<Section>(read));
    Section expected = section;
    expected.picture->path = "/moved/job 7/scan.png";
    EXPECT_EQ(std::get<Section>(read), expected);
}

TEST(SectionFile, AFileFromBeforeSnappingReadsWithSnappingOff)
{
    // A version 1 file with no snapping key at all.
    const auto read = readSectionJson(
        R"({"format": "vrex-graphics section", "version": 1, "wash": "washed", "picture": null,
            "frame": {"left": 0, "right": 9, "top": 0, "bottom": 1}})",
        "/data/", false, Frame2);
    ASSERT_TRUE(std::holds_alternative<Section>(read));
    EXPECT_FALSE(std::get<Section>(read).snapping);
}

TEST(SectionFile, KeepsAPictureOutsideItsFolderWhole)
{
    Section section;
    section.picture = SectionPicture{"/scans/a.jpg", 10, 10};
    section.frame = Frame2;
    // A picture outside the document's folder is written as a whole path and read back unchanged.
    const auto read = readSectionJson(buildSectionJson(section, "/data/", false), "/data/", false, Frame2);
    ASSERT_TRUE(std::holds_alternative<Section>(read));
    EXPECT_EQ(std::get<Section>(read).picture->path, "/scans/a.jpg");
}

TEST(SectionFile, OnWindowsARelativePathIsWrittenWithSlashesAndReadWithBackslashes)
{
    Section section;
    section.picture = SectionPicture{"C:\\jobs\\scans\\a.png", 10, 10};
    section.frame = Frame2;
    // The backslashes of the relative part are written as "/" and become backslashes again when
    // the path is joined to the new folder.
    const std::string json = buildSectionJson(section, "C:\\jobs\\", true);
    EXPECT_NE(json.find("\"path\": \"scans/a.png\""), std::string::npos) << json;
    const auto read = readSectionJson(json, "D:\\moved\\", true, Frame2);
    ASSERT_TRUE(std::holds_alternative<Section>(read));
    EXPECT_EQ(std::get<Section>(read).picture->path, "D:\\moved\\scans\\a.png");
}

TEST(SectionFile, RefusesWhatItCannotTrustWithTheReason)
{
    // Puts each body after a valid format, version and wash, so each case gets past those checks
    // and reaches a later one.
    const auto frame = [](const char* rest) {
        return std::string(R"({"format": "vrex-graphics section", "version": 1, "wash": "washed", )") + rest + "}";
    };
    // Where a text breaks several rules, the reason given shows which check comes first: an
    // unknown wash is named before an empty frame.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not JSON"},
        {"{\"format\": \"vrex-graphics section\", \"version\": 1", "not JSON"},
        {"[1, 2]", "not JSON"},
        {R"({"format": 7, "version": 1})", "not a section file"},
        {R"({"format": "vrex-graphics section"})", "no format version"},
        {R"({"format": "vrex-graphics section", "version": 2})",
         "written by a newer version of the program (format 2)"},
        {R"({"format": "vrex-graphics section", "version": 1, "wash": "dim", "frame": {}})",
         "no wash the program knows"},
        {frame(R"("picture": null)"), "no frame"},
        {frame(R"("frame": {"left": 0, "right": "9", "top": 0, "bottom": 1})"), "the frame's right is not a number"},
        {frame(R"("frame": {"left": 0, "right": 9, "top": 0, "bottom": 1}, "picture": {"width": 3})"),
         "the picture has no path"},
        {frame(R"("frame": {"left": 0, "right": 9, "top": 0, "bottom": 1}, "snapping": "on")"),
         "snapping is neither true nor false"},
        // A frame the dialog would refuse, refused in the dialog's words.
        {frame(R"("frame": {"left": 9, "right": 9, "top": 0, "bottom": 1})"),
         "the left and right edges cannot have the same lateral distance"},
        {frame(R"("frame": {"left": 0, "right": 9, "top": 1, "bottom": 1})"),
         "the top and bottom edges cannot have the same elevation"},
        {frame(R"("frame": {"left": 0, "right": 1e12, "top": 0, "bottom": 1})"),
         "feet beyond 1000000000 cannot be set"},
    };
    // Each refusal is the string held in the variant, compared whole.
    for (const auto& c : cases) {
        const auto read = readSectionJson(c.text, "/data/", false, Frame2);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        EXPECT_EQ(std::get<std::string>(read), c.reason) << c.text;
    }
}

TEST(SectionFile, IsNamedAfterTheExportFileWithoutItsEnding)
{
    // The ending after the last dot is dropped, whatever its case, and ".section.json" is added; a
    // name with no ending simply gains it.
    EXPECT_EQ(sectionFilePath("/d/Vrex-CAD-float.csv"), "/d/Vrex-CAD-float.section.json");
    EXPECT_EQ(sectionFilePath("C:\\d\\KEPT.CSV"), "C:\\d\\KEPT.section.json");
    EXPECT_EQ(sectionFilePath("/d/lines"), "/d/lines.section.json");
}

} // namespace
} // namespace vrex
