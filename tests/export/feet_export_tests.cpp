// The lines in feet as other programs read them: the CSV's exact bytes, the
// DXF's entities, the table of formats that chooses between them, and the
// section file's JSON both ways.

#include "drawing_builder.h"

#include "export/feet_export.h"
#include "export/feet_formats.h"
#include "export/section_file.h"

#include <gtest/gtest.h>

#include <variant>

namespace vrex {
namespace {

// 2 ft per pixel across from 1000, -0.5 ft per pixel down from 300.
const Frame Frame2 = {1000, 2570, 300, 79, 785, 442};

//  line 1: (0,0)-----(100,40)      line 2: (785,442)      line 3: no vertices
PolylineStore threeLines()
{
    PolylineStore store;
    support::addLine(store, {{0, 0}, {100, 40}});
    support::addLine(store, {{785, 442}});
    support::addLine(store, {});
    return store;
}

TEST(FeetCsv, HasTheHeaderThenOneRowPerVertexWithCrLf)
{
    EXPECT_EQ(buildFeetCsv(threeLines(), Frame2), "line,vertex,lateral_ft,elevation_ft\r\n"
                                                  "1,1,1000,300\r\n"
                                                  "1,2,1200,280\r\n"
                                                  "2,1,2570,79\r\n");
}

TEST(FeetCsv, TheClipboardRowsAreTheSameSeparatedByTabs)
{
    EXPECT_EQ(buildFeetTabRows(threeLines(), Frame2), "line\tvertex\tlateral_ft\televation_ft\n"
                                                      "1\t1\t1000\t300\n"
                                                      "1\t2\t1200\t280\n"
                                                      "2\t1\t2570\t79\n");
}

TEST(FeetDxf, IsR12WithAPolylinePerLineAPointForALoneVertexAndNothingForAnEmptyLine)
{
    const std::string dxf = buildFeetDxf(threeLines(), Frame2);
    EXPECT_NE(dxf.find("9\r\n$ACADVER\r\n1\r\nAC1009\r\n"), std::string::npos);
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
}

TEST(FeetFormats, TheEndingChoosesTheWriterAndTheDialogOffersEveryRow)
{
    const PolylineStore store = threeLines();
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
        const FeetFormat* found = feetFormatEndingIn(c.path);
        EXPECT_EQ(found ? found->name : "none", c.format ? c.format : "none") << c.path;
        EXPECT_EQ(feetFormatFor(c.path).write(store, Frame2), c.bytes) << c.path;
    }
    EXPECT_EQ(feetFormats().front().ending, ".csv"); // what a bare name is given
    EXPECT_EQ(feetDialogFilter(), "CSV (*.csv);;DXF (*.dxf)");
}

TEST(SectionFile, ReadsBackWhatItWroteWithAPictureInItsFolderKeptRelative)
{
    Section section;
    section.picture = SectionPicture{"/data/job 7/scan.png", 400, 200};
    section.wash = Wash::Full;
    section.frame = Frame2;
    section.snapping = true;
    const std::string json = buildSectionJson(section, "/data/job 7/", false);
    EXPECT_NE(json.find("\"path\": \"scan.png\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"version\": 1"), std::string::npos);

    const Frame canvas{0, 0, 0, 0, 785, 442};
    const auto read = readSectionJson(json, "/moved/job 7/", false, canvas);
    ASSERT_TRUE(std::holds_alternative<Section>(read));
    Section expected = section;
    expected.picture->path = "/moved/job 7/scan.png";
    EXPECT_EQ(std::get<Section>(read), expected);
}

TEST(SectionFile, AFileFromBeforeSnappingReadsWithSnappingOff)
{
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
    const auto read = readSectionJson(buildSectionJson(section, "/data/", false), "/data/", false, Frame2);
    ASSERT_TRUE(std::holds_alternative<Section>(read));
    EXPECT_EQ(std::get<Section>(read).picture->path, "/scans/a.jpg");
}

TEST(SectionFile, OnWindowsARelativePathIsWrittenWithSlashesAndReadWithBackslashes)
{
    Section section;
    section.picture = SectionPicture{"C:\\jobs\\scans\\a.png", 10, 10};
    section.frame = Frame2;
    const std::string json = buildSectionJson(section, "C:\\jobs\\", true);
    EXPECT_NE(json.find("\"path\": \"scans/a.png\""), std::string::npos) << json;
    const auto read = readSectionJson(json, "D:\\moved\\", true, Frame2);
    ASSERT_TRUE(std::holds_alternative<Section>(read));
    EXPECT_EQ(std::get<Section>(read).picture->path, "D:\\moved\\scans\\a.png");
}

TEST(SectionFile, RefusesWhatItCannotTrustWithTheReason)
{
    const auto frame = [](const char* rest) {
        return std::string(R"({"format": "vrex-graphics section", "version": 1, "wash": "washed", )") + rest + "}";
    };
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
    for (const auto& c : cases) {
        const auto read = readSectionJson(c.text, "/data/", false, Frame2);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        EXPECT_EQ(std::get<std::string>(read), c.reason) << c.text;
    }
}

TEST(SectionFile, IsNamedAfterTheExportFileWithoutItsEnding)
{
    EXPECT_EQ(sectionFilePath("/d/Vrex-CAD-float.csv"), "/d/Vrex-CAD-float.section.json");
    EXPECT_EQ(sectionFilePath("C:\\d\\KEPT.CSV"), "C:\\d\\KEPT.section.json");
    EXPECT_EQ(sectionFilePath("/d/lines"), "/d/lines.section.json");
}

} // namespace
} // namespace vrex
