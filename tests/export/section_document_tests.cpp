// The section document: any section saved and read again is the same
// section, names in any language included; a damaged or newer document is
// refused whole, saying where.

#include "export/section_document.h"
#include "model/line_edit.h"
#include "model/store_invariants.h"
#include "state/affine_frame.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vrex {
namespace {

namespace gen = rc::gen;

// One foot a pixel from the top left, the same size as the canvas.
const Frame Canvas{0, 785, 0, 442, 785, 442, std::nullopt};

// A kind of 0 stands for LineKind::None, and k stands for lineKinds()[k − 1], as storeOf and
// linesOf convert it.
struct DrawnLine {
    std::string name;
    int kind = 0;
    std::vector<std::pair<int, int>> vertices;
};

// Names with quotes, backslashes, Greek and Chinese letters and line ends.
rc::Gen<std::string> lineName()
{
    // Each name joins a run of pieces, each chosen from the eight below, so empty names and
    // repeated pieces both occur.
    return gen::map(gen::container<std::vector<int>>(gen::inRange(0, 8)), [](const std::vector<int>& parts) {
        static const char* const Pieces[] = {"Top of clay",
                                             "\"quoted\"",
                                             "\\",
                                             "\xce\x86\xcf\x81\xce\xb3\xce\xb9\xce\xbb\xce\xbf\xcf\x82",
                                             "\xe5\x9c\xb0\xe5\xb1\x82",
                                             " ",
                                             "\n",
                                             ","};
        std::string name;
        for (const int p : parts)
            name += Pieces[p];
        return name;
    });
}

rc::Gen<DrawnLine> anyDrawnLine()
{
    // Gives up to 30 vertices a line, each coordinate over the whole Integer range; IntegerMax is
    // included because inRange excludes its upper end.
    return gen::build<DrawnLine>(
        gen::set(&DrawnLine::name, lineName()), gen::set(&DrawnLine::kind, gen::inRange(0, 9)),
        gen::set(&DrawnLine::vertices, gen::resize(30, gen::container<std::vector<std::pair<int, int>>>(
                                                           gen::pair(gen::inRange(IntegerMin, IntegerMax + 1),
                                                                     gen::inRange(IntegerMin, IntegerMax + 1))))));
}

PolylineStore storeOf(const std::vector<DrawnLine>& lines, bool larger)
{
    PolylineStore store;
    store.limits = larger ? LargerLimits : DesignedLimits;
    for (const DrawnLine& drawnLine : lines) {
        // Building through NewLine and AppendPoint lets the limits refuse any excess. Lines past
        // the limit are dropped along with every later one, and a line's vertices stop at the
        // first refusal.
        if (NewLine(store) != NewLineOutcome::Opened)
            break;
        CadLine& line = store.CadLines[store.CadLineCount];
        line.Label.name = drawnLine.name;
        line.Label.kind =
            drawnLine.kind == 0 ? LineKind::None : lineKinds()[static_cast<std::size_t>(drawnLine.kind - 1)];
        for (const auto& [x, y] : drawnLine.vertices)
            if (AppendPoint(store, {static_cast<Integer>(x), static_cast<Integer>(y)}) != AppendOutcome::Appended)
                break;
    }
    store.SelectedLine = 0;
    return store;
}

// The lines as a user sees them: vertices in drawing order, names, kinds.
std::vector<DrawnLine> linesOf(const PolylineStore& store)
{
    std::vector<DrawnLine> lines;
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        DrawnLine drawnLine{line.Label.name, static_cast<int>(line.Label.kind), {}};
        for (int j = 1; j <= line.PointCount; ++j) {
            // Vertices are read through PointIds, so which pool slots hold them has no effect on
            // the comparison.
            const CadPoint& p = store.CadPoints[line.PointIds[j]];
            drawnLine.vertices.emplace_back(p.X, p.Y);
        }
        lines.push_back(drawnLine);
    }
    return lines;
}

bool operator==(const DrawnLine& a, const DrawnLine& b)
{
    return a.name == b.name && a.kind == b.kind && a.vertices == b.vertices;
}

RC_GTEST_PROP(SectionDocumentProperties, AnySectionSavedAndReadIsTheSameSection, ())
{
    // Both limit settings are tried, and the read document must report the same one.
    const bool larger = *gen::arbitrary<bool>();
    // Up to 60 lines, more than the 43 a designed section holds, so some runs reach the limit.
    const auto drawn = *gen::resize(60, gen::container<std::vector<DrawnLine>>(anyDrawnLine()));
    const PolylineStore store = storeOf(drawn, larger);
    Section section;
    section.frame = Canvas;
    // Sevenths, thirds, ninths and elevenths have no short decimal form, so the written numbers
    // must read back as the very same doubles. The ranges keep right above left and bottom below
    // top.
    section.frame.left = *gen::inRange(-100000, 100000) / 7.0;
    section.frame.right = section.frame.left + *gen::inRange(1, 100000) / 3.0;
    section.frame.top = *gen::inRange(-5000, 5000) / 9.0;
    section.frame.bottom = section.frame.top - *gen::inRange(1, 5000) / 11.0;
    section.wash = *gen::element(Wash::Washed, Wash::Full, Wash::Hidden);
    section.snapping = *gen::arbitrary<bool>();
    // This picture lies inside the document's folder and its name has non-ASCII letters, so it is
    // written as a relative path and resolved again on reading.
    if (*gen::arbitrary<bool>())
        section.picture = SectionPicture{"/home/ann/scans/\xce\xa4\xce\xbf\xce\xbc\xce\xae A.png", 6000, 4000};
    if (*gen::arbitrary<bool>())
        section.references = {{10, 20, 0}, {700, 20, 1200.5}, {30, 5, 100}, {30, 400, -20.25}};
    if (*gen::arbitrary<bool>())
        section.modelBottom = *gen::inRange(-100000, 100000) / 13.0;
    for (const std::string& name : *gen::resize(4, gen::container<std::vector<std::string>>(lineName())))
        section.regionNames.push_back({*gen::inRange(0, 785), *gen::inRange(0, 442), name});

    // Written and read with the same folder, so a relative picture path resolves to the path that
    // was saved.
    const std::string text = buildDocumentJson(store, section, "/home/ann/", false);
    const auto read = readDocumentJson(text, "/home/ann/", false, Canvas);
    RC_ASSERT(std::holds_alternative<SectionDocument>(read));
    const SectionDocument& document = std::get<SectionDocument>(read);
    RC_ASSERT(linesOf(document.store) == linesOf(store));
    RC_ASSERT(document.store.limits == store.limits);
    RC_ASSERT(document.section == section);
    // The read store must also pass the store's own invariant checks, not just look the same.
    RC_ASSERT(checkStoreInvariants(document.store).empty());
    // Written again, byte for byte the same: nothing drifts through a save.
    RC_ASSERT(buildDocumentJson(document.store, document.section, "/home/ann/", false) == text);
}

TEST(SectionDocument, APictureBesideTheDocumentIsKeptRelativeToIt)
{
    Section section;
    section.frame = Canvas;
    section.picture = SectionPicture{"/home/ann/jobs/scan.png", 10, 10};
    const std::string text = buildDocumentJson(PolylineStore{}, section, "/home/ann/jobs/", false);
    // A picture beside the document is stored by its bare file name.
    EXPECT_NE(text.find("\"path\":\"scan.png\""), std::string::npos) << text;
    // Moved with its picture to another folder, it finds the picture there.
    const auto read = readDocumentJson(text, "/mnt/usb/", false, Canvas);
    ASSERT_TRUE(std::holds_alternative<SectionDocument>(read));
    EXPECT_EQ(std::get<SectionDocument>(read).section.picture->path, "/mnt/usb/scan.png");

    // On Windows a relative path is read with its own separator and written
    // with "/" again, so that a document saved twice is the same bytes.
    section.picture = SectionPicture{"C:\\jobs\\pictures\\scan.png", 10, 10};
    const std::string windows = buildDocumentJson(PolylineStore{}, section, "C:\\jobs\\", true);
    EXPECT_NE(windows.find("\"path\":\"pictures/scan.png\""), std::string::npos) << windows;
    const auto again = readDocumentJson(windows, "D:\\copy\\", true, Canvas);
    ASSERT_TRUE(std::holds_alternative<SectionDocument>(again));
    EXPECT_EQ(std::get<SectionDocument>(again).section.picture->path, "D:\\copy\\pictures\\scan.png");
    // With an empty folder, the path stays relative, but its backslashes still become "/".
    section.picture->path = "pictures\\scan.png"; // relative to the working folder, as a script gives it
    EXPECT_NE(buildDocumentJson(PolylineStore{}, section, {}, true).find("\"path\":\"pictures/scan.png\""),
              std::string::npos);
}

TEST(SectionDocument, ADamagedOrNewerDocumentIsRefusedSayingWhere)
{
    PolylineStore store;
    NewLine(store);
    AppendPoint(store, {10, 20});
    AppendPoint(store, {30, 40});
    Section section;
    section.frame = Canvas;
    section.modelBottom = -40;
    section.regionNames = {{100, 200, "Clay"}};
    const std::string good = buildDocumentJson(store, section, {}, false);
    // Replaces the first occurrence of from in the good text. A pattern missing from that text
    // fails the test, so no case can pass by accident.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The line already has two vertices, [10,20] and [30,40]; nineteen more make 21, one past the
    // 20 a line holds.
    std::string nineteenMore;
    for (int i = 0; i < 19; ++i)
        nineteenMore += ",[1,1]";
    // Each reason is a prefix. It names where the fault is, as a text line or a field path such as
    // lines[1].vertices[2], counted from 1.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "not JSON at line 1, column 1"},
        {good.substr(0, good.size() / 2), "not JSON at line"},
        {replaced("\"wash\"", "\"wash\" ,,"), "not JSON at line 6"},
        {"[1, 2]", "not a section document"},
        {replaced("section document", "section"), "format: not a section document"},
        {replaced("\"version\": 1", "\"version\": 3"),
         "written by a newer version of the program (format 3); this one reads format 2"},
        {replaced("\"version\": 1", "\"version\": \"1\""), "version: missing or not a whole number"},
        {replaced("\"larger\": false", "\"larger\": 1"), "larger: neither true nor false"},
        {replaced("\"left\":0.0", "\"left\":\"0\""), "the frame's left is not a number"},
        {replaced("\"right\":785.0", "\"right\":0"), "the left and right edges cannot have the same lateral distance"},
        {replaced("\"right\":785.0", "\"right\":1e12"), "feet beyond 1000000000 cannot be set"},
        {replaced("\"wash\": \"washed\"", "\"wash\": \"pale\""), "no wash the program knows"},
        {replaced("\"lines\": [", "\"lines\": 3, \"x\": ["), "lines: not a list"},
        {replaced("\"kind\":\"\"", "\"kind\":\"gravel pit\""), "lines[1].kind: not a kind of line the program knows"},
        {replaced("\"name\":\"\"", "\"name\":7"), "lines[1].name: not text"},
        {replaced("[30,40]", "[30,40.5]"), "lines[1].vertices[2]: not two whole numbers of pixels"},
        {replaced("[30,40]", "[30,40000]"), "lines[1].vertices[2]: not two whole numbers of pixels"},
        {replaced("[30,40]", "[30]"), "lines[1].vertices[2]: not two whole numbers of pixels"},
        {replaced("[30,40]", "[30,40]" + nineteenMore), "lines[1]: 21 vertices, more than the 20 a line holds"},
        {replaced("\"model\": {", "\"model\": 3, \"x\": {"), "model: not an object"},
        {replaced("\"bottom\":-40.0", "\"bottom\":\"deep\""), "model.bottom: not a number of feet"},
        {replaced("\"bottom\":-40.0", "\"bottom\":1e12"), "model.bottom: not a number of feet"},
        {replaced("\"materials\":[", "\"materials\":7,\"y\":["), "model.materials: not a list"},
        {replaced("\"x\":100", "\"x\":100.5"), "model.materials[1]: not two whole numbers of pixels"},
        {replaced("\"name\":\"Clay\"", "\"name\":false"), "model.materials[1].name: not text"},
    };
    for (const auto& c : cases) {
        const auto read = readDocumentJson(c.text, {}, false, Canvas);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        // The check is a prefix match, because a JSON error goes on to give the column after the
        // line.
        EXPECT_TRUE(std::get<std::string>(read).starts_with(c.reason))
            << "got: " << std::get<std::string>(read) << "\nwanted: " << c.reason;
    }
}

TEST(SectionDocument, ADocumentWithoutTheModelOpensWithTheFramesBottomAndNoNames)
{
    PolylineStore store;
    Section section;
    section.frame = Canvas;
    // With no model bottom and no region names, no model object is written.
    const std::string text = buildDocumentJson(store, section, {}, false);
    EXPECT_EQ(text.find("model"), std::string::npos); // as documents were before there were regions
    const auto read = readDocumentJson(text, {}, false, Canvas);
    ASSERT_TRUE(std::holds_alternative<SectionDocument>(read));
    EXPECT_EQ(std::get<SectionDocument>(read).section.modelBottom, std::nullopt);
    EXPECT_TRUE(std::get<SectionDocument>(read).section.regionNames.empty());
}

TEST(SectionDocument, TooManyLinesForTheSettingAreRefusedAndTheLargerSettingTakesThem)
{
    std::string lines;
    // Builds 44 empty lines, one more than the designed limit of 43.
    for (int i = 0; i < 44; ++i)
        lines += std::string(i ? "," : "") + "{\"vertices\":[]}";
    // The text is left without its closing brace, so each read below closes it: once bare, and
    // once with "larger" set.
    const std::string text = "{\"format\":\"vrex-graphics section document\",\"version\":1,\"wash\":\"washed\","
                             "\"frame\":{\"left\":0,\"right\":785,\"top\":0,\"bottom\":442},\"lines\":[" +
                             lines + "]";
    const auto designed = readDocumentJson(text + "}", {}, false, Canvas);
    ASSERT_TRUE(std::holds_alternative<std::string>(designed));
    EXPECT_EQ(std::get<std::string>(designed), "lines: 44 lines, more than the 43 a section holds");
    const auto larger = readDocumentJson(text + ",\"larger\":true}", {}, false, Canvas);
    ASSERT_TRUE(std::holds_alternative<SectionDocument>(larger));
    EXPECT_EQ(std::get<SectionDocument>(larger).store.CadLineCount, 44);
}

TEST(SectionDocument, TheTiltedFramesPointsAreKeptAndFittedAgainAndPointsThatGiveNoMapRefused)
{
    Section section;
    section.frame = Canvas;
    // Three points, each a pixel x and y with a lateral and an elevation in feet.
    // frameFromCalibration fits a frame from them, and that fitted frame replaces the plain one.
    section.calibration = {{66.375, 40.5, 100, 300}, {733, 45.125, 1100, 300}, {730.5, 405.125, 1100, 120}};
    const auto fitted = frameFromCalibration(Canvas, section.calibration);
    ASSERT_TRUE(std::holds_alternative<Frame>(fitted));
    section.frame = std::get<Frame>(fitted);
    const std::string text = buildDocumentJson(PolylineStore{}, section, {}, false);
    EXPECT_NE(text.find("\"version\": 2,"), std::string::npos); // a program without the points refuses it whole
    const auto read = readDocumentJson(text, {}, false, Canvas);
    ASSERT_TRUE(std::holds_alternative<SectionDocument>(read)) << std::get<std::string>(read);
    // The points survive the round trip, and the frame fitted again from them equals the saved
    // frame.
    EXPECT_EQ(std::get<SectionDocument>(read).section, section);
    // Without points the first format is written, as before.
    Section plain;
    plain.frame = Canvas;
    EXPECT_NE(buildDocumentJson(PolylineStore{}, plain, {}, false).find("\"version\": 1,"), std::string::npos);

    std::string onOneLine = text;
    // Moving the third point's y to the second's leaves the ys at 40.5, 45.125 and 45.125, all
    // within 10 pixels of one line, so no map can be fitted.
    onOneLine.replace(onOneLine.find("\"y\":405.125"), std::string("\"y\":405.125").size(), "\"y\":45.125");
    const auto refused = readDocumentJson(onOneLine, {}, false, Canvas);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_EQ(std::get<std::string>(refused),
              "calibration: the points lie on one line, or within 10 pixels of one: they cannot give a map");
    std::string notAPoint = text;
    // The first "lateral":1100.0 belongs to the second point, so the reason names calibration[2].
    notAPoint.replace(notAPoint.find("\"lateral\":1100.0"), std::string("\"lateral\":1100.0").size(),
                      "\"lateral\":null");
    const auto refusedToo = readDocumentJson(notAPoint, {}, false, Canvas);
    ASSERT_TRUE(std::holds_alternative<std::string>(refusedToo));
    EXPECT_EQ(std::get<std::string>(refusedToo), "calibration[2]: not x, y, lateral and elevation");
}

TEST(SectionDocument, OnlyTextThatOpensWithABraceIsTakenForADocument)
{
    EXPECT_TRUE(looksLikeDocument("{\"format\": 1}"));
    // Three leading bytes and whitespace before the brace are passed over.
    EXPECT_TRUE(looksLikeDocument("\xEF\xBB\xBF \r\n{"));
    EXPECT_FALSE(looksLikeDocument("LoopingStart"));
    EXPECT_FALSE(looksLikeDocument(""));
}

} // namespace
} // namespace vrex
